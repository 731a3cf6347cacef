#include "pointer_router.h"

#include <algorithm>
#include <cmath>

#include "../render/draw_list.h"
#include "../render/camera.h"
#include "../render/sprite_renderer.h"
#include "../scene/component.h"
#include "../scene/scene.h"
#include "../ui/button.h"
#include "../ui/image.h"
#include "../ui/scroll_view.h"
#include "collider.h"
#include "input.h"
#include "../ui/slider.h"

namespace tw {

PointerRouter& PointerRouter::main() {
    static PointerRouter router;
    return router;
}

void PointerRouter::release_press() {
    press_button(nullptr);
    pressed_button_ = pressed_scroll_ = pressed_slider_ = pressed_collider_ = {};
    dragging_ = false;
}

void PointerRouter::reset() {
    release_press();
    fingers_ = {};
}

void PointerRouter::forget(const GameObject* removed) {
    for (Handle<GameObject>* held : {&pressed_button_, &pressed_scroll_, &pressed_slider_, &pressed_collider_})
        if (held->get() == removed) *held = {};
    for (Sweeping& f : fingers_)
        if (f.over.get() == removed) f.over = {};
}

GameObject* PointerRouter::ui_hit(Vec2 world) const { return ui_hit(world, DrawList::main().current()); }

GameObject* PointerRouter::ui_hit(Vec2 world, const std::vector<Drawable>& list) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->kind != Drawable::Kind::Image) continue;
        auto* image = static_cast<Image*>(it->component);
        if (!image->raycast || !image->world_rect().contains(world) || !DrawList::inside_clip(*it, world)) continue;
        return &image->object();
    }
    return nullptr;
}

GameObject* PointerRouter::collider_hit(Vec2 world) const {
    const auto& all = SceneManager::main().components();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        auto* c = dynamic_cast<Collider2D*>(*it);
        if (c && c->enabled && c->object().active_in_hierarchy() && c->contains(world)) return &c->object();
    }
    return nullptr;
}

bool PointerRouter::over_ui(Vec2 screen) const {
    return ui_hit(View::screen_to_world(screen).xy(), DrawList::main().fresh()) != nullptr;
}

GameObject* PointerRouter::hit(Vec2 screen) const {
    const Vec2 world = View::screen_to_world(screen).xy();
    if (GameObject* o = ui_hit(world)) return o;
    return collider_hit(world);
}

void PointerRouter::pointer_callback(GameObject* o, void (*call)(Component&)) {
    if (!o) return;
    for (std::size_t i = 0; i < o->components().size(); ++i) {
        Component& c = *o->components()[i];
        if (c.enabled) call(c);
    }
}

namespace {
GameObject* owner_of(GameObject* hit, auto pick) {
    for (GameObject* o = hit; o; o = o->parent())
        if (pick(*o)) return o;
    return nullptr;
}
constexpr float kDragStart = 0.12f;  // world units a finger moves before a press becomes a scroll
constexpr float kWheelStep = 0.8f;   // world units a list moves per wheel notch: about half an item
constexpr float kSweepStep = 0.1f;  // world units between the points a sliding finger is tested at
constexpr float kStopsOnly = 1.0f;   // world units per second: a touch on a list gliding faster only stops it
}  // namespace

// The button under the finger shows that it is held; only one at a time.
// The held look is let go through its handle: a whole scene may have gone since the press.
void PointerRouter::press_button(GameObject* button) {
    Button* next = button ? button->get<Button>() : nullptr;
    if (Button* held = held_look_.get(); held && held != next) held->set_held(false);
    pressed_button_ = button;
    held_look_ = next && next->interactable ? next : nullptr;
    if (held_look_) held_look_->set_held(true);
}

void PointerRouter::down(Vec2 screen) {
    release_press();
    press_at_ = last_ = screen;
    const Vec2 world = View::screen_to_world(screen).xy();
    if (GameObject* ui = ui_hit(world)) {
        pressed_scroll_ = owner_of(ui, [](GameObject& o) { return o.get<ScrollView>() != nullptr; });
        ScrollView* list = pressed_scroll_ ? pressed_scroll_->get<ScrollView>() : nullptr;
        const bool was_gliding = list && std::abs(list->glide_speed()) > kStopsOnly;
        if (list) list->hold();
        // A finger that catches a gliding list stops it; that touch is not a tap on an item.
        if (!was_gliding) press_button(owner_of(ui, [](GameObject& o) { return o.get<Button>() != nullptr; }));
        pressed_slider_ = owner_of(ui, [](GameObject& o) { return o.get<Slider>() != nullptr; });
        if (GameObject* slider = pressed_slider_.get()) slider->get<Slider>()->set_from_world_x(world.x);
        return;
    }
    pressed_collider_ = collider_hit(world);
    pointer_callback(pressed_collider_.get(), [](Component& c) { c.on_pointer_down(); });
}

void PointerRouter::move(Vec2 screen) {
    const Vec2 world = View::screen_to_world(screen).xy();
    const float ppu = View::pixels_per_unit();
    if (GameObject* slider = pressed_slider_.get()) {
        slider->get<Slider>()->set_from_world_x(world.x);
    } else if (GameObject* scroll = pressed_scroll_.get()) {
        const float moved = std::abs(screen.y - press_at_.y) / ppu;
        if (!dragging_ && moved > kDragStart) {
            dragging_ = true;
            press_button(nullptr);  // a scroll is not a tap
        }
        if (dragging_) scroll->get<ScrollView>()->drag((last_.y - screen.y) / ppu);
    }
    last_ = screen;
}

// A finger tells each collider it touches or slides onto; the path between two reports is
// walked in small steps, so that a quick slide does not jump over a bubble. A hovering mouse
// (no button down) tells nothing.
void PointerRouter::sweep(int finger, Vec2 from, Vec2 to) {
    Sweeping& f = fingers_[static_cast<std::size_t>(finger)];
    const Vec2 a = View::screen_to_world(from).xy(), b = View::screen_to_world(to).xy();
    const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / kSweepStep)));
    for (int i = 1; i <= steps; ++i) {
        const Vec2 world = a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps));
        GameObject* over = ui_hit(world) ? nullptr : collider_hit(world);
        if (over && over != f.over.get()) pointer_callback(over, [](Component& c) { c.on_pointer_enter(); });
        f.over = over;
    }
}

void PointerRouter::track_finger(int finger, int kind, Vec2 screen) {
    Sweeping& f = fingers_[static_cast<std::size_t>(finger)];
    switch (kind) {
        case Input::Pending::Down:
            if (f.down) return;
            f = {true, screen, {}};
            sweep(finger, screen, screen);
            break;
        case Input::Pending::Move:
            if (!f.down) return;
            sweep(finger, f.at, screen);
            f.at = screen;
            break;
        case Input::Pending::Up: f = {}; break;
        default: break;
    }
}

void PointerRouter::up(Vec2 screen) {
    const Vec2 world = View::screen_to_world(screen).xy();
    if (GameObject* pressed = pressed_button_.get()) {
        GameObject* over = ui_hit(world);
        auto* button = pressed->get<Button>();
        if (over && over->is_descendant_of(pressed) && button->interactable && button->enabled &&
            pressed->active_in_hierarchy()) {
            Input::main().set_selected(pressed);
            button->on_click.fire();
        }
    }
    pointer_callback(pressed_collider_.get(), [](Component& c) { c.on_pointer_up(); });
    if (GameObject* scroll = pressed_scroll_.get())
        if (auto* list = scroll->get<ScrollView>()) list->let_go();
    release_press();
}

void PointerRouter::wheel(Vec2 screen, float notches) {
    const Vec2 world = View::screen_to_world(screen).xy();
    GameObject* ui = ui_hit(world);
    GameObject* owner = ui ? owner_of(ui, [](GameObject& o) { return o.get<ScrollView>() != nullptr; }) : nullptr;
    // A list switched off (behind an open menu, say) stays where it is.
    if (!owner || !owner->get<ScrollView>()->enabled) return;
    // Turning the wheel away from the player shows what lies above, as a finger moving down does.
    owner->get<ScrollView>()->wheel(-notches * kWheelStep);
}

void PointerRouter::route() {
    Input& input = Input::main();
    // Hit tests read what is drawn; a frame without pointer events needs no draw list.
    if (!input.frame_events_.empty()) DrawList::main().build();
    for (const auto& e : input.frame_events_) {
        if (e.finger == 0) {  // UI and presses on colliders follow the primary pointer
            switch (e.kind) {
                case Input::Pending::Down: down(e.position); break;
                case Input::Pending::Move: move(e.position); break;
                case Input::Pending::Up: up(last_); break;
                case Input::Pending::Wheel: wheel(e.position, e.notches); break;
            }
        }
        if (e.kind != Input::Pending::Wheel) track_finger(e.finger, e.kind, e.position);
    }
    if (input.held()) pointer_callback(pressed_collider_.get(), [](Component& c) { c.on_pointer_held(); });
}

}  // namespace tw
