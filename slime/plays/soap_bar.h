// A bar of soap that shows where it was cut: grooves stamped along the
// stroke, and a top that is carved down step by step as the strokes add up.
// A fully carved bar is a fresh one again once the finger lifts.
#pragma once

#include <vector>

#include "platform/api.h"
#include "platform/scene/not_copied.h"

namespace slime {

class SoapBar : public tw::Component {
public:
    std::vector<const tw::Sprite*> states;  ///< the bar from fresh to fully carved
    const tw::Sprite* carveMark = nullptr;  ///< the groove stamped along a stroke
    const tw::Sprite* shaving = nullptr;    ///< the shavings cut from this bar (its colour)
    tw::Color markTint{1, 1, 1, 1};         ///< the grooves' colour, a deeper shade of the bar's
    float strokePerState = 6;               ///< world units of cutting that carve one step deeper
    float markSpacing = 0.22f;              ///< world units of stroke between two grooves
    int maxMarks = 24;                      ///< grooves shown at once; the oldest is reused
    float carved = 0;                       ///< world units cut since the bar was fresh

    /// A stroke of `distance` world units reached `world` on the bar.
    void carve(tw::Vec3 world, float distance);
    /// The bar fresh again: first state, no grooves.
    void Renew();
    int state() const;

    void start() override;
    void update() override;
    /// It acts only in the frame a finger lifts.
    bool idle() const override { return !tw::input().held(); }
    static void describe(tw::TypeBuilder<SoapBar>& t);

private:
    void stamp(tw::Vec3 world);
    tw::NotCopied<std::vector<tw::GameObject*>> marks_;  // its own grooves; a copy finds its own at start
    int next_mark_ = 0;
    float since_mark_ = 0;
    tw::Vec3 last_point_;
};

}  // namespace slime
