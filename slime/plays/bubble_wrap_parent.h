// The bubble-wrap sheet: its direct children are its bubbles.
#pragma once

#include <vector>

#include "platform/api.h"

namespace slime {

class BubbleWrapParent : public tw::Component {
public:
    std::vector<tw::AudioSource*> popSounds;  ///< one is played at random per pop

    /// Makes every bubble of the sheet intact again, in child order; "count" is left alone.
    void Reset();
    /// Plays one of `popSounds`, drawn at random.
    void PlayPopSound();

    /// The sheet of the loaded scenes whose object is active, or null.
    static BubbleWrapParent* active_sheet();
    static void describe(tw::TypeBuilder<BubbleWrapParent>& t);
};

}  // namespace slime
