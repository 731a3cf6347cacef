/*
 * Turns stroke distance into a carved look: carve adds each move to two running totals, one that
 * picks the bar's picture through state and one that spaces the grooves laid by stamp. The grooves
 * are child objects gathered in start and used as a ring, so start has to run before a groove can
 * show. Renew clears both totals and hides the grooves, and update calls it when a release finds
 * the last picture showing.
 */
#include "soap_bar.h"

#include <cmath>

namespace slime {

void SoapBar::describe(tw::TypeBuilder<SoapBar>& t) {
    t.field("states", &SoapBar::states, "pictures from fresh to fully carved")
        .field("carveMark", &SoapBar::carveMark, "the groove stamped along a stroke")
        .field("shaving", &SoapBar::shaving, "the shavings cut from this bar")
        .field("markTint", &SoapBar::markTint, "the grooves' colour")
        .field("strokePerState", &SoapBar::strokePerState, "world units of cutting per carved step")
        .field("markSpacing", &SoapBar::markSpacing, "world units of stroke between grooves")
        .field("maxMarks", &SoapBar::maxMarks, "grooves shown at once")
        .field("carved", &SoapBar::carved, "world units cut since fresh")
        .handler("Renew", &SoapBar::Renew);
}

void SoapBar::start() {
    // The grooves are made once and reused, so cutting allocates nothing. A copy of a started
    // bar holds copies of the original's grooves: those become its own.
    for (auto& child : object().children())
        if (child->name() == "Carve_Mark" && static_cast<int>(marks_.size()) < maxMarks) marks_.push_back(child.get());
    // One step above the bar's own picture, so that the grooves draw over it.
    const int order = object().get<tw::SpriteRenderer>() ? object().get<tw::SpriteRenderer>()->sorting_order + 1 : 1;
    for (int i = static_cast<int>(marks_.size()); i < maxMarks; ++i) {
        tw::GameObject& mark = object().add_child("Carve_Mark");
        auto& r = tw::add_component<tw::SpriteRenderer>(mark);
        r.sprite = carveMark;
        r.color = markTint;
        r.sorting_order = order;
        mark.set_active(false);
        marks_.push_back(&mark);
    }
    tw::SceneManager::main().mark_dirty();
    Renew();
}

// Whole steps of cutting, capped at the last picture: with four states and 6 units a step, 13
// units give 2, and 30 units give 5, capped to 3. A step of zero or less cannot divide the total,
// so it counts as uncut.
int SoapBar::state() const {
    if (states.empty() || strokePerState <= 0) return 0;
    return std::min(static_cast<int>(states.size()) - 1, static_cast<int>(carved / strokePerState));
}

void SoapBar::carve(tw::Vec3 world, float distance) {
    carved += distance;
    since_mark_ += distance;
    if (since_mark_ >= markSpacing) {
        // The excess is dropped and a move lays one groove at most: at 0.22 spacing, a move of 0.5
        // stamps once and the next groove needs a full 0.22 again.
        since_mark_ = 0;
        stamp(world);
    }
    // Set after stamp, which needs the previous point to find the stroke's direction.
    last_point_ = world;
    if (auto* r = object().get<tw::SpriteRenderer>(); r && !states.empty())
        r->sprite = states[static_cast<std::size_t>(state())];
}

void SoapBar::stamp(tw::Vec3 world) {
    if (marks_.empty()) return;
    tw::GameObject& mark = *marks_[static_cast<std::size_t>(next_mark_)];
    next_mark_ = (next_mark_ + 1) % static_cast<int>(marks_.size());
    const tw::Vec3 along = world - last_point_;
    const float degrees = std::atan2(along.y, along.x) * 57.2958f;
    mark.set_world_position({world.x, world.y, object().world_position().z});
    mark.set_euler({0, 0, degrees});
    mark.set_active(true);
}

void SoapBar::update() {
    // A bar cut down to its last step comes back fresh when the finger lifts: a new bar to cut.
    if (!states.empty() && state() == static_cast<int>(states.size()) - 1 && tw::input().released_this_frame()) Renew();
}

void SoapBar::Renew() {
    carved = 0;
    since_mark_ = 0;
    for (tw::GameObject* m : marks_) m->set_active(false);
    if (auto* r = object().get<tw::SpriteRenderer>(); r && !states.empty()) r->sprite = states.front();
}

}  // namespace slime
