// One bubble of the bubble-wrap sheet: a finger that touches or slides onto
// it pops it; pops are counted in the settings store under "count".
#pragma once

#include "platform/api.h"

namespace slime {

/// The sheet a bubble lies on (one of the bubble's ancestors).
class BubbleSheet {
public:
    /// Plays one of the sheet's pop sounds.
    virtual void PlayPopSound() = 0;
    /// Makes every bubble of the sheet intact again.
    virtual void Reset() = 0;

protected:
    ~BubbleSheet() = default;
};

class BubbleWrap : public tw::Component {
public:
    /// The bubble's picture and its touch area; left empty, the bubble's own parts are used.
    tw::SpriteRenderer* renderer = nullptr;
    tw::Collider2D* collider = nullptr;
    const tw::Sprite* explodedBubble = nullptr;  ///< the popped picture
    const tw::Sprite* bubble = nullptr;          ///< the intact picture, taken from the renderer at start

    /// Shows the intact picture and lets the bubble pop again.
    void Reset();

    void start() override;
    void update() override;
    /// Only a count past the limit has anything to do.
    bool idle() const override;
    void on_pointer_down() override { Pop(); }
    void on_pointer_enter() override { Pop(); }
    static void describe(tw::TypeBuilder<BubbleWrap>& t);

    /// Pops counted since the sheet last reset itself (settings key "count").
    static constexpr const char* kCountKey = "count";
    /// The sheet becomes intact again once the count passes this.
    static constexpr int kPopsBeforeReset = 65;

private:
    void Pop();
};

}  // namespace slime
