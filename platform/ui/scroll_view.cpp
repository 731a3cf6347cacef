#include "scroll_view.h"

#include <algorithm>
#include <cmath>

#include "../scene/object.h"
#include "../scene/scene.h"

namespace tw {

void ScrollView::describe(TypeBuilder<ScrollView>& t) {
    t.field("content", &ScrollView::content, "the scrolled object; child 0 when not set");
}

GameObject* ScrollView::content_object() const { return content ? content : object().child(0); }

Rect ScrollView::viewport() const { return object().world_rect(); }

float ScrollView::content_height() const {
    const GameObject* c = content_object();
    return c ? c->size.y : 0;
}

void ScrollView::set_vertical_position(float position) {
    position_ = std::clamp(position, 0.0f, 1.0f);
    apply();
}

void ScrollView::apply() {
    GameObject* c = content_object();
    if (!c) return;
    // The content hangs from its top edge: at 1 its top meets the viewport's top,
    // at 0 it has moved up by the part that does not fit.
    const float view_h = object().size.y;
    const float extra = std::max(0.0f, c->size.y - view_h);
    c->pivot = {0.5f, 1.0f};
    c->set_position({0, view_h / 2 + (1 - position_) * extra, c->position().z});
}

void ScrollView::drag(float dy) {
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
void ScrollView::update() { apply(); }

}  // namespace tw
