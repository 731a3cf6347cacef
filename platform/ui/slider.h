// Slider: a horizontal track whose value follows the finger.
#pragma once

#include "../scene/component.h"
#include "../scenefile/registry.h"

namespace tw {

/// Slider: a horizontal track; the value follows the finger and raises its event.
class Slider : public Component {
public:
    float min_value = 0, max_value = 1;
    Event on_value_changed;  ///< handlers read `value()` themselves
    Handle<GameObject> handle;     ///< the knob, moved along the track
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

}  // namespace tw
