// The bubble-wrap sheet: its direct children are its bubbles.
#pragma once

#include <vector>

#include "bubble_wrap.h"
#include "platform/api.h"

namespace slime {

class BubbleWrapParent : public tw::Component, public BubbleSheet {
public:
    std::vector<tw::AudioSource*> popSounds;  ///< one is played at random per pop

    /// Makes every bubble of the sheet intact again, in child order; "count" is left alone.
    void Reset() override;
    /// Plays one of `popSounds`, drawn at random.
    void PlayPopSound() override;

    static void describe(tw::TypeBuilder<BubbleWrapParent>& t);
};

}  // namespace slime
