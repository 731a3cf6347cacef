#include "scroll_view.h"

#include <algorithm>
#include <cmath>

#include "../scene/object.h"
#include "../scene/scene.h"
#include "../time/clock.h"

namespace tw {

void ScrollView::describe(TypeBuilder<ScrollView>& t) {
    t.field("content", &ScrollView::content, "the scrolled object; child 0 when not set")
        .field("inset", &ScrollView::inset, "world units the clip stays inside the frame's edge; 0 by default");
}

GameObject* ScrollView::content_object() const {
    if (GameObject* c = content.get()) return c;
    return object().child(0);
}

Rect ScrollView::viewport() const {
    Rect r = object().world_rect();
    r.half = {std::max(0.0f, r.half.x - inset), std::max(0.0f, r.half.y - inset)};
    return r;
}

float ScrollView::content_height() const {
    const GameObject* c = content_object();
    return c ? c->size.y : 0;
}

void ScrollView::set_vertical_position(float position) {
    position_ = std::clamp(position, 0.0f, 1.0f);
    apply();
}

float ScrollView::content_y(const GameObject& c) const {
    // The content hangs from its top edge: at 1 its top meets the viewport's top,
    // at 0 it has moved up by the part that does not fit.
    const float view_h = object().size.y;
    const float extra = std::max(0.0f, c.size.y - view_h);
    return view_h / 2 + (1 - position_) * extra;
}

void ScrollView::apply() {
    GameObject* c = content_object();
    if (!c) return;
    c->pivot = {0.5f, 1.0f};
    c->set_position({0, content_y(*c), c->position().z});
}

bool ScrollView::idle() const {
    if (held_ || glide_ != 0) return false;
    const GameObject* c = content_object();
    return !c || (c->pivot.x == 0.5f && c->pivot.y == 1.0f && c->position().x == 0 && c->position().y == content_y(*c));
}

namespace {
constexpr double kSpeedWindow = 0.1;   // seconds of finger travel that set the fling's speed
constexpr float kGlideTime = 0.325f;   // seconds for a glide to lose about two thirds of its speed
constexpr float kGlideStop = 0.05f;    // world units per second below which a glide ends
}  // namespace

void ScrollView::hold() {
    ++player_moves_;
    held_ = true;
    glide_ = 0;
    travel_ = 0;
    sample_count_ = 0;
}

void ScrollView::wheel(float dy) {
    ++player_moves_;
    glide_ = 0;
    drag(dy);
}

void ScrollView::let_go() {
    if (!held_) return;
    held_ = false;
    // The speed over the last tenth of a second: a finger that stopped before lifting flings nothing.
    const double now = Clock::main().now();
    glide_ = 0;
    for (std::size_t i = 0; i < sample_count_; ++i) {
        const Sample& s = samples_[i];
        if (now - s.time > kSpeedWindow + 1e-6) continue;
        const double span = now - s.time;
        if (span > 0) glide_ = static_cast<float>((travel_ - s.travel) / span);
        break;
    }
}

void ScrollView::glide(float seconds) {
    if (glide_ == 0 || seconds <= 0) return;
    const float before = position_;
    drag(glide_ * seconds);
    glide_ *= std::exp(-seconds / kGlideTime);
    // At either end, or slow enough, the list comes to rest.
    if (position_ == before || std::abs(glide_) < kGlideStop) glide_ = 0;
}

void ScrollView::drag(float dy) {
    if (held_) travel_ += dy;
    GameObject* c = content_object();
    if (!c) return;
    const float extra = std::max(0.0f, c->size.y - object().size.y);
    if (extra <= 0) return;
    const float scale = std::abs(object().world_scale().y);
    set_vertical_position(position_ - dy / (extra * (scale > 0 ? scale : 1)));
}

void ScrollView::reveal(const Rect& r) {
    GameObject* c = content_object();
    if (!c) return;
    const float scale = std::abs(object().world_scale().y);
    const float extra = std::max(0.0f, c->size.y - object().size.y) * (scale > 0 ? scale : 1);
    if (extra <= 0) return;
    const Rect v = viewport();
    float shift = 0;  // how far the content must move up (+) or down (-)
    if (r.top() > v.top()) shift = v.top() - r.top();
    if (r.bottom() < v.bottom()) shift = v.bottom() - r.bottom();
    set_vertical_position(position_ - shift / extra);
}

void ScrollView::awake() { apply(); }
void ScrollView::update() {
    const Clock& clock = Clock::main();
    if (held_) {
        // Oldest first; the oldest sample drops out when the record is full.
        if (sample_count_ == samples_.size()) {
            std::move(samples_.begin() + 1, samples_.end(), samples_.begin());
            --sample_count_;
        }
        samples_[sample_count_++] = {clock.now(), travel_};
    } else {
        glide(static_cast<float>(clock.delta()));
    }
    apply();
}

}  // namespace tw
