/*
 * Steps a named object's sprite through a list of frames on a repeating timer, with a brief mirror
 * flip after each step. Flag and counterOfLimit hold the state between calls: stopping leaves the
 * counter alone, so a restart goes on with the next frame, and only start() rewinds it.
 */
#include "bowl_mixing_animation.h"

namespace slime {

void BowlMixingAnimation::describe(tw::TypeBuilder<BowlMixingAnimation>& t) {
    t.field("animArray", &BowlMixingAnimation::animArray, "frames of the bowl's content")
        .field("waitInSeconds", &BowlMixingAnimation::waitInSeconds, "seconds between two frames")
        .field("NameOfSprite", &BowlMixingAnimation::NameOfSprite, "the object whose sprite is animated")
        .field("limit", &BowlMixingAnimation::limit, "number of frames, taken at start")
        .field("counterOfLimit", &BowlMixingAnimation::counterOfLimit, "frames shown so far")
        .field("Flag", &BowlMixingAnimation::Flag, "true while stopped")
        .handler("StartAnimation", &BowlMixingAnimation::StartAnimation)
        .handler("StopAnimation", &BowlMixingAnimation::StopAnimation)
        .handler("ToggleAnimation", &BowlMixingAnimation::ToggleAnimation)
        .handler("Animate", &BowlMixingAnimation::Animate)
        .handler("ShakeLayer", &BowlMixingAnimation::ShakeLayer);
}

void BowlMixingAnimation::start() {
    Flag = true;
    counterOfLimit = 0;
    limit = static_cast<int>(animArray.size());
}

void BowlMixingAnimation::StartAnimation() {
    // Without this test a second call would schedule Animate again while the timer runs.
    if (!Flag) return;
    invoke_repeating("Animate", waitInSeconds, waitInSeconds);
    if (tw::GameObject* o = tw::find(NameOfSprite)) tw::tweens().alpha(*o, 1.0f, 0.5f);
    Flag = false;
}

void BowlMixingAnimation::StopAnimation() {
    cancel_invoke("Animate");
    Flag = true;
}

void BowlMixingAnimation::ToggleAnimation() {
    if (Flag)
        StartAnimation();
    else
        StopAnimation();
}

void BowlMixingAnimation::Animate() {
    // After the last frame the timer ticks on without effect, and Flag stays false until
    // StopAnimation. limit is the size seen by start(), so animArray must not shrink later.
    if (counterOfLimit >= limit) return;
    tw::GameObject* o = tw::find(NameOfSprite);
    // Returning before the count means the same frame is tried again at the next tick.
    if (!o) return;
    if (auto* r = o->get<tw::SpriteRenderer>()) r->sprite = animArray[static_cast<std::size_t>(counterOfLimit)];
    start_routine(layerFlip());
    counterOfLimit += 1;
}

void BowlMixingAnimation::ShakeLayer() { start_routine(layerFlip()); }

tw::Routine BowlMixingAnimation::layerFlip() {
    co_await tw::wait(0.5);
    if (tw::GameObject* o = tw::find(NameOfSprite); o && o->get<tw::SpriteRenderer>())
        o->get<tw::SpriteRenderer>()->flip_x = true;
    // A frame shown at 1 s is mirrored at 1.5 s and turned back at 2 s. The object is looked up
    // afresh after each wait because it may have gone meanwhile.
    co_await tw::wait(0.5);
    if (tw::GameObject* o = tw::find(NameOfSprite); o && o->get<tw::SpriteRenderer>())
        o->get<tw::SpriteRenderer>()->flip_x = false;
}

}  // namespace slime
