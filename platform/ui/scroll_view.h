// Scroll view: its object's rectangle is the viewport; child 0 is the
// content, scrolled vertically and clipped to the viewport.
#pragma once

#include <array>
#include <cstddef>

#include "../scene/component.h"
#include "../scenefile/registry.h"

namespace tw {

class ScrollView : public Component {
public:
    Handle<GameObject> content;  ///< the scrolled object; child 0 when not set
    /// World units the clip stays inside the rectangle's edge, so that scrolled items never cross
    /// the frame's own border; 0 by default (at most the content's padding, or items at rest are cut).
    float inset = 0;

    /// Vertical normalised position: 0 shows the bottom of the content, 1 the top.
    float vertical_position() const { return position_; }
    void set_vertical_position(float position);
    /// Height of the content (from its layout rectangle) in world units.
    float content_height() const;
    /// The world rectangle that clips the content: the object's rectangle less `inset` all round.
    Rect viewport() const;
    /// Scrolls by a drag of `dy` world units (finger moving up = positive).
    void drag(float dy);
    /// A finger came down on the list: a fling in progress stops where it is.
    void hold();
    /// The mouse wheel over the list: scrolls like a drag of `dy` and counts as the player's move.
    void wheel(float dy);
    /// How often the player has taken hold of the list (a finger down or the wheel); a scripted
    /// scroll compares it with the count it started at and gives way to the player.
    unsigned player_moves() const { return player_moves_; }
    /// The finger let go: after a drag the list glides on at the finger's last speed and slows down.
    void let_go();
    /// World units per second the list is gliding at (0 while held or at rest).
    float glide_speed() const { return glide_; }
    /// Scrolls so that `rect` (world) is wholly inside the viewport, if the content allows it.
    void reveal(const Rect& rect);
    /// Places the content for the current position (after a layout change).
    void apply();

    void awake() override;
    void update() override;
    bool idle() const override;  ///< not held, not gliding, and the content sits where the position puts it
    static void describe(TypeBuilder<ScrollView>& t);

private:
    GameObject* content_object() const;
    float content_y(const GameObject& content) const;
    void glide(float seconds);
    float position_ = 1;
    bool held_ = false;
    float glide_ = 0;
    unsigned player_moves_ = 0;
    // The finger's travel over the last frames while held, to measure its speed at release.
    struct Sample {
        double time;
        float travel;
    };
    std::array<Sample, 8> samples_{};
    std::size_t sample_count_ = 0;
    float travel_ = 0;
};

}  // namespace tw
