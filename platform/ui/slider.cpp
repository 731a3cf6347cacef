/*
 * Keeps a clamped value and a knob in step. A world x becomes a fraction of the track, then a
 * value through set_value(), which moves the knob and fires the event.
 */
#include "slider.h"

#include <algorithm>

#include "../scene/object.h"

namespace tw {

void Slider::describe(TypeBuilder<Slider>& t) {
    t.field("min_value", &Slider::min_value, "0 by default")
        .field("max_value", &Slider::max_value, "1 by default")
        .field("value", &Slider::initial_value, "value at scene start")
        .field("handle", &Slider::handle, "the knob moved along the track")
        .field("onValueChanged", &Slider::on_value_changed, "handlers called when the value changes");
}

void Slider::awake() {
    value_ = std::clamp(initial_value, min_value, max_value);
    place_handle();
}

void Slider::set_value(float v) {
    v = std::clamp(v, min_value, max_value);
    // An unchanged value fires nothing, so a handler that writes the same value back doesn't loop.
    if (v == value_) return;
    value_ = v;
    place_handle();
    // Fired last, because handlers read the new value() themselves.
    on_value_changed.fire();
}

void Slider::set_from_world_x(float x) {
    const Rect r = object().world_rect();
    if (r.half.x <= 0) return;
    const float t = std::clamp((x - r.left()) / (2 * r.half.x), 0.0f, 1.0f);
    set_value(min_value + t * (max_value - min_value));
}

void Slider::place_handle() {
    GameObject* knob = handle.get();
    if (!knob || max_value <= min_value) return;
    const float t = (value_ - min_value) / (max_value - min_value);
    // Measured from the track's centre: t = 0.25 on a width of 4 gives x = -1.
    knob->set_position({(t - 0.5f) * object().size.x, knob->position().y, knob->position().z});
}

}  // namespace tw
