// Scroll view: its object's rectangle is the viewport; child 0 is the
// content, scrolled vertically and clipped to the viewport.
#pragma once

#include "../scene/component.h"
#include "../scenefile/registry.h"

namespace tw {

class ScrollView : public Component {
public:
    GameObject* content = nullptr;  ///< the scrolled object; child 0 when not set

    /// Vertical normalised position: 0 shows the bottom of the content, 1 the top.
    float vertical_position() const { return position_; }
    void set_vertical_position(float position);
    /// Height of the content (from its layout rectangle) in world units.
    float content_height() const;
    /// The world rectangle that clips the content.
    Rect viewport() const;
    /// Scrolls by a drag of `dy` world units (finger moving up = positive).
    void drag(float dy);
    /// Scrolls so that `rect` (world) is wholly inside the viewport, if the content allows it.
    void reveal(const Rect& rect);
    /// Places the content for the current position (after a layout change).
    void apply();

    void awake() override;
    void update() override;
    static void describe(TypeBuilder<ScrollView>& t);

private:
    GameObject* content_object() const;
    float position_ = 1;
};

}  // namespace tw
