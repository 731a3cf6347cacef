/*
 * Carries a reset or a pop sound to the sheet's parts; a bubble calls Reset through BubbleSheet
 * once the pop count passes its limit.
 */
#include "bubble_wrap_parent.h"

#include "bubble_wrap.h"
#include "placement.h"

namespace slime {

void BubbleWrapParent::describe(tw::TypeBuilder<BubbleWrapParent>& t) {
    t.field("popSounds", &BubbleWrapParent::popSounds, "pop sounds, one at random per pop")
        .handler("Reset", &BubbleWrapParent::Reset)
        .handler("PlayPopSound", &BubbleWrapParent::PlayPopSound);
}

void BubbleWrapParent::Reset() {
    // Children without a BubbleWrap are skipped.
    for (int i = 0; i < object().child_count(); ++i)
        if (auto* bubble = object().child(i)->get<BubbleWrap>()) bubble->Reset();
}

void BubbleWrapParent::PlayPopSound() { play_random(popSounds); }

}  // namespace slime
