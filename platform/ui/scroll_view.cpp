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
    c->position = {0, content_y(*c), c->position.z};
}

bool ScrollView::idle() const {
    const GameObject* c = content_object();
    return !c || (c->pivot.x == 0.5f && c->pivot.y == 1.0f && c->position.x == 0 && c->position.y == content_y(*c));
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
    if (v == value_) return;
    value_ = v;
    place_handle();
    on_value_changed.fire();
}

void Slider::set_from_world_x(float x) {
    const Rect r = object().world_rect();
    if (r.half.x <= 0) return;
    const float t = std::clamp((x - r.left()) / (2 * r.half.x), 0.0f, 1.0f);
    set_value(min_value + t * (max_value - min_value));
}

void Slider::place_handle() {
    if (!handle || max_value <= min_value) return;
    const float t = (value_ - min_value) / (max_value - min_value);
    handle->position.x = (t - 0.5f) * object().size.x;
}

void GridLayout::describe(TypeBuilder<GridLayout>& t) {
    t.field("cell", &GridLayout::cell, "cell size in world units")
        .field("spacing", &GridLayout::spacing, "gap between cells")
        .field("columns", &GridLayout::columns, "cells per row; 1 by default")
        .field("padding", &GridLayout::padding, "margin around the grid");
}

void GridLayout::arrange() {
    GameObject& o = object();
    const int cols = std::max(1, columns);
    int index = 0;
    const float width = cols * cell.x + (cols - 1) * spacing.x;
    for (auto& child : o.children()) {
        if (!child->active_self()) continue;
        const int row = index / cols, col = index % cols;
        // Children sit below the content's top edge (the content hangs from its top).
        child->position.x = -width / 2 + cell.x / 2 + col * (cell.x + spacing.x);
        child->position.y = -padding - cell.y / 2 - row * (cell.y + spacing.y);
        ++index;
    }
    const int rows = (index + cols - 1) / cols;
    o.size = {std::max(o.size.x, width + 2 * padding), rows * cell.y + std::max(0, rows - 1) * spacing.y + 2 * padding};
    o.pivot = {0.5f, 1.0f};
    arranged_count_ = o.child_count();
    if (auto* sv = o.parent() ? o.parent()->get<ScrollView>() : nullptr) sv->apply();
}

void GridLayout::start() { arrange(); }

void GridLayout::update() {
    if (object().child_count() != arranged_count_) arrange();
}

}  // namespace tw
