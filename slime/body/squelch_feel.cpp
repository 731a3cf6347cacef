#include "squelch_feel.h"

#include <algorithm>
#include <cmath>

namespace slime {

void SquelchFeel::begin(float dt) {
    dt_ = std::max(dt, 1e-3f);
    fastest_ = 0;
    fingers_ = 0;
    for (Track& t : tracks_) t.seen = false;
}

void SquelchFeel::finger(int id, tw::Vec2 at) {
    ++fingers_;
    auto known = std::find_if(tracks_.begin(), tracks_.end(), [&](const Track& t) { return t.live && t.id == id; });
    if (known != tracks_.end()) {
        const tw::Vec2 moved = at - known->at;
        fastest_ = std::max(fastest_, std::hypot(moved.x, moved.y) / dt_ / kFastSpeed);
        known->at = at;
        known->seen = true;
        return;
    }
    // A finger that just arrived has no speed yet; beyond ten fingers the rest go unheard.
    auto free = std::find_if(tracks_.begin(), tracks_.end(), [](const Track& t) { return !t.live; });
    if (free != tracks_.end()) *free = {id, at, true, true};
}

tw::TouchFeel SquelchFeel::end(float dent) {
    // A finger off the slime this frame starts afresh when it comes back.
    for (Track& t : tracks_) t.live = t.live && t.seen;
    const float depth = std::clamp(dent / kDeepDent, 0.0f, 1.0f);
    deepest_ = std::max(deepest_, depth);
    return {fastest_, depth, fingers_};
}

void SquelchFeel::lift() {
    for (Track& t : tracks_) t.live = false;
    deepest_ = 0;
}

}  // namespace slime
