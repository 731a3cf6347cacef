// Small helpers the slime toy's plays share: the pointer's world point, a
// random sound of a list and the parts of a copied template inside its own subtree.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/api.h"

namespace slime {

/// The first T on `root` or below it, depth first in child order; null when none.
template <class T> T* find_in_subtree(tw::GameObject& root) {
    if (auto* t = root.get<T>()) return t;
    for (const auto& child : root.children())
        if (auto* t = find_in_subtree<T>(*child)) return t;
    return nullptr;
}

/// `part` when it belongs to `root`'s subtree, otherwise the subtree's own T. A template's
/// references point into the template; a copy must use its own parts.
template <class T> T* own_part(tw::GameObject& root, T* part) {
    if (part && part->object().is_descendant_of(&root)) return part;
    return find_in_subtree<T>(root);
}

/// The pointer's world point under the scene camera, at depth 0.
inline tw::Vec3 pointer_world() {
    const tw::Vec3 w = tw::View::screen_to_world(tw::input().pointer_position());
    return {w.x, w.y, 0};
}

/// Plays one source of the list, drawn at random; an empty list plays nothing.
inline void play_random(const std::vector<tw::AudioSource*>& sources) {
    if (sources.empty()) return;
    tw::AudioSource* s = sources[static_cast<std::size_t>(tw::Random::range(0, static_cast<int>(sources.size())))];
    if (s) s->play();
}

/// The same, `gain` times as loud and `pitch` times as high, each pop up to `wander` octaves
/// higher or lower again at random, so that a row of pops never sounds twice alike.
inline void play_random(const std::vector<tw::AudioSource*>& sources, float gain, float pitch, float wander) {
    if (sources.empty()) return;
    tw::AudioSource* s = sources[static_cast<std::size_t>(tw::Random::range(0, static_cast<int>(sources.size())))];
    if (!s) return;
    // A generator of its own: drawing from the game's would shift every later random choice.
    static std::uint32_t state = 0x2545f491u;
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const float u = static_cast<float>(state >> 8) / 16777216.0f;
    s->play_varied(gain, pitch * std::exp2(wander * (2 * u - 1)));
}

}  // namespace slime
