/*
 * Runs the five parts on threads of their own, waits for them all, then rethrows the first
 * exception in list order.
 */
#include "plays.h"

#include <future>
#include <vector>

namespace baker {

void bake_plays(const BakeContext& ctx) {
    std::vector<std::future<void>> parts;
    for (auto* part : {plays::bake_bubbles, plays::bake_soap, plays::bake_shapes, plays::bake_board, plays::bake_maker})
        parts.push_back(std::async(std::launch::async, part, std::cref(ctx)));
    for (auto& part : parts) part.wait();
    for (auto& part : parts) part.get();
}

}  // namespace baker
