// A bar of soap that shows where it was cut: grooves stamped along the
// stroke inside its top face, a top that is carved down step by step as the
// strokes add up, and a bar that wears down to a small stub. A worn stub slides
// away once the finger lifts and a fresh bar slides into its place.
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
    float stubScale = 0.4f;                 ///< the worn stub's size as a part of the fresh bar's
    float footY = -0.8f;                    ///< local y of the bar's foot, which stays put while it wears
    tw::Vec2 faceMin{-1.34f, -0.13f};       ///< the fresh top face, local units: where grooves may go
    tw::Vec2 faceMax{1.34f, 0.97f};
    float faceSinkPerState = 0.11f;         ///< how far the top face comes down per carved step, local units
    float slideSeconds = 0.6f;              ///< a fresh bar's slide into place (the stub's slide away is shorter)

    /// A stroke of `distance` world units reached `world` on the bar.
    void carve(tw::Vec3 world, float distance);
    /// The bar fresh again, at once: first state, full size, no grooves.
    void Renew();
    int state() const;
    /// How far the bar is worn down, 0 fresh .. 1 a stub.
    float wear() const;
    /// A stub is sliding out or a fresh bar in: strokes cut nothing meanwhile.
    bool swapping() const { return swapping_; }

    void start() override;
    void update() override;
    /// It acts only in the frame a finger lifts.
    bool idle() const override { return !tw::input().held(); }
    static void describe(tw::TypeBuilder<SoapBar>& t);

private:
    void stamp(tw::Vec3 world);
    void show_wear();
    float worn_size() const;
    tw::Routine swap_for_a_fresh_bar();
    tw::NotCopied<std::vector<tw::GameObject*>> marks_;  // its own grooves; a copy finds its own at start
    tw::Vec3 home_, home_scale_{1, 1, 1};  // the fresh bar's place and size, taken at start
    bool swapping_ = false;
    int next_mark_ = 0;
    float since_mark_ = 0;
    tw::Vec3 last_point_;
};

}  // namespace slime
