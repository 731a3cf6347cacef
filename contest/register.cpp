#include "match_scene.h"
#include "platform/driver/driver.h"
#include "shell/game.h"

namespace contest {

namespace {
const MatchScene_Script* current_contest() {
    for (tw::Component* c : tw::SceneManager::main().components())
        if (auto* m = dynamic_cast<const MatchScene_Script*>(c)) return m;
    return nullptr;
}

// "contest Dress2": the resource path the dressing gave that slot, "none" when it left it alone
// (readable whether or not the pictures are baked).
void register_driver_queries() {
    tw::Driver::add_state("contest", {[](const std::string& slot) -> std::optional<std::string> {
                                          const MatchScene_Script* m = current_contest();
                                          const std::string* path = m ? m->dressed(slot) : nullptr;
                                          return path ? *path : std::string("none");
                                      },
                                      [](const std::string&, const std::string&) { return false; }});
}
}  // namespace

void register_components() {
    tw::ComponentRegistry::main().add<MatchScene_Script>("MatchScene_Script");
    register_driver_queries();
}

}  // namespace contest
