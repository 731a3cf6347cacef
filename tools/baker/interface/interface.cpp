#include "interface.h"

#include <future>
#include <vector>

namespace baker {

void bake_interface(const BakeContext& ctx) {
    // The full-screen pictures dominate the time, so each part gets its own thread.
    std::vector<std::future<void>> parts;
    for (auto* part : {ui::bake_backgrounds, ui::bake_ads, ui::bake_buttons, ui::bake_panels, ui::bake_loading,
                       ui::bake_tabs})
        parts.push_back(std::async(std::launch::async, part, std::cref(ctx)));
    // get() rethrows a part's failure; waiting for all first keeps no thread running past a throw.
    for (auto& part : parts) part.wait();
    for (auto& part : parts) part.get();
}

}  // namespace baker
