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
    bool idle() const override;  ///< the content already sits where the position puts it
    static void describe(TypeBuilder<ScrollView>& t);

private:
    GameObject* content_object() const;
    float content_y(const GameObject& content) const;
    float position_ = 1;
};

/// Slider: a horizontal track; the value follows the finger and raises its event.
class Slider : public Component {
public:
    float min_value = 0, max_value = 1;
    Event on_value_changed;  ///< handlers read `value()` themselves
    GameObject* handle = nullptr;  ///< the knob, moved along the track
    float initial_value = 0;       ///< value at scene start (no event)

    float value() const { return value_; }
    /// Writing the value clamps it and raises the event when it changed.
    void set_value(float v);
    /// Sets the value from a world x on the track.
    void set_from_world_x(float x);

    void awake() override;
    static void describe(TypeBuilder<Slider>& t);

private:
    void place_handle();
    float value_ = 0;
};

/// Lays out its active children in a grid, top to bottom, and sizes itself to fit.
class GridLayout : public Component {
public:
    Vec2 cell{1.6f, 1.6f};   ///< cell size, world units
    Vec2 spacing{0.15f, 0.15f};
    int columns = 1;
    float padding = 0.15f;

    /// Positions the children now (done at start and when the tree changes).
    void arrange();
    void start() override;
    void update() override;
    bool idle() const override { return object().child_count() == arranged_count_; }
    static void describe(TypeBuilder<GridLayout>& t);

private:
    int arranged_count_ = -1;
};

}  // namespace tw
