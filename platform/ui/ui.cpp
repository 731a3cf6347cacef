/*
 * Lists the scene-file fields of images and buttons, works out the area an image covers, and
 * drives a button's pressed look. The look is computed from the clock on demand: set_held stores a
 * starting value and time, and press_look derives the current value from them, so nothing has to
 * be updated per frame.
 */
#include <algorithm>
#include <cmath>

#include "../scene/object.h"
#include "../time/clock.h"
#include "button.h"
#include "image.h"

namespace tw {

void Image::describe(TypeBuilder<Image>& t) {
    t.field("sprite", &Image::sprite, "resource path; none fills with the colour")
        .field("color", &Image::color, "tint and opacity; white by default")
        .field("raycast", &Image::raycast, "takes taps and covers what lies behind; true by default")
        .field("sorting_order", &Image::sorting_order, "higher draws on top; 100 by default")
        .field("preserve_aspect", &Image::preserve_aspect, "fit without stretching")
        .field("enabled", &Image::enabled, "shown; true by default");
}

// A size set on the object wins; otherwise the sprite's own size, or 1 by 1 without a sprite, is
// scaled. The result is a centre and half extents: a sprite 2 wide at scale -1.5 gives w = 3, and
// pivot 0 puts the centre 1.5 right of the position.
Rect Image::world_rect() const {
    const GameObject& o = object();
    if (o.size.x > 0 && o.size.y > 0) return o.world_rect();
    const Vec3 s = o.world_scale();
    const Vec2 native = sprite ? sprite->world_size() : Vec2{1, 1};
    const float w = native.x * std::abs(s.x), h = native.y * std::abs(s.y);
    const Vec3 p = o.world_position();
    return {{p.x + (0.5f - o.pivot.x) * w, p.y + (0.5f - o.pivot.y) * h}, {w / 2, h / 2}};
}

namespace {
constexpr float kPressSeconds = 0.06f;    // the look goes in this fast
constexpr float kReleaseSeconds = 0.12f;  // and springs back a little slower
}  // namespace

// Counted from the start of the frame the change came in, so a press shows in that frame's picture.
void Button::set_held(bool held) {
    if (held == held_) return;
    // Sampled first, because press_look reads held_ and look_since_, which change next. A release
    // halfway through a press thus starts from the half-pressed look without a jump.
    look_from_ = press_look();
    look_since_ = Clock::main().now() - Clock::main().delta();
    held_ = held;
}

float Button::press_look() const {
    const double elapsed = Clock::main().now() - look_since_;
    if (elapsed < 0) return held_ ? 1.0f : 0.0f;  // the clock started again: long settled
    const auto seconds = static_cast<float>(elapsed);
    // From 0, 0.03 s of holding gives 0.5; letting go then takes 0.06 s to reach 0.
    return held_ ? std::min(1.0f, look_from_ + seconds / kPressSeconds)
                 : std::max(0.0f, look_from_ - seconds / kReleaseSeconds);
}

// With the button not held and a start of 0, press_look gives 0 whatever look_since_ still says.
void Button::on_disable() {
    held_ = false;
    look_from_ = 0;
}

void Button::describe(TypeBuilder<Button>& t) {
    t.field("interactable", &Button::interactable, "answers taps; true by default")
        .field("onClick", &Button::on_click, "handlers called on a tap: \"handler @Object\"");
}

}  // namespace tw
