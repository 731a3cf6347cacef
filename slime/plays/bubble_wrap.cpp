#include "bubble_wrap.h"

#include "placement.h"

namespace slime {

void BubbleWrap::describe(tw::TypeBuilder<BubbleWrap>& t) {
    t.field("renderer", &BubbleWrap::renderer, "shows the bubble")
        .field("collider", &BubbleWrap::collider, "the area the finger enters")
        .field("explodedBubble", &BubbleWrap::explodedBubble, "the popped picture")
        .field("bubble", &BubbleWrap::bubble, "the intact picture, taken at start")
        .handler("Reset", &BubbleWrap::Reset);
}

void BubbleWrap::start() {
    renderer = own_part(object(), renderer);
    collider = own_part(object(), collider);
    if (renderer) bubble = renderer->sprite;
}

void BubbleWrap::Pop() {
    // A popped bubble's collider is off; the router may still name it in the frame it popped.
    if (!renderer || !collider || !collider->enabled) return;
    renderer->sprite = explodedBubble;
    collider->enabled = false;
    if (auto* sheet = object().get_in_parent<BubbleSheet>()) sheet->PlayPopSound();
    tw::prefs().set(kCountKey, tw::prefs().get(kCountKey) + 1);
}

void BubbleWrap::update() {
    if (tw::prefs().get(kCountKey) <= kPopsBeforeReset) return;
    // The first bubble to see the count past the limit resets it and its sheet; the others then read 0.
    tw::prefs().set(kCountKey, 0);
    if (auto* sheet = object().get_in_parent<BubbleSheet>()) sheet->Reset();
}

bool BubbleWrap::idle() const { return tw::prefs().get(kCountKey) <= kPopsBeforeReset; }

void BubbleWrap::Reset() {
    if (!renderer) return;
    renderer->sprite = bubble;
    if (collider) collider->enabled = true;
}

}  // namespace slime
