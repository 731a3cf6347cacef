// Routes this frame's pointer events: the UI takes the pointer first
// (buttons, scroll views, sliders), and only what the UI does not take
// reaches the 2D colliders behind it.
#pragma once

#include <array>
#include <vector>

#include "../core/math.h"
#include "../scene/handle.h"
#include "input.h"

namespace tw {

class GameObject;
class Button;
class ScrollView;
struct Drawable;
class Slider;

class PointerRouter {
public:
    /// Handles the events that Input::begin_frame applied this frame.
    void route();
    /// The object a tap at this screen point would reach: the topmost UI image, else the topmost collider.
    GameObject* hit(Vec2 screen) const;
    /// A UI image that takes the pointer lies at this screen point (what is behind it gets no touch).
    bool over_ui(Vec2 screen) const;
    /// Forgets the objects of a finished press (scene switch).
    void reset();
    /// Forgets an object that is being removed at once (its handle would read null after the removal anyway).
    void forget(const GameObject* removed);

    static PointerRouter& main();

private:
    void release_press();
    void track_finger(int finger, int kind, Vec2 screen);
    void sweep(int finger, Vec2 from, Vec2 to);
    void down(Vec2 screen);
    void move(Vec2 screen);
    void up(Vec2 screen);
    void wheel(Vec2 screen, float notches);
    void press_button(GameObject* button);
    GameObject* ui_hit(Vec2 world) const;
    static GameObject* ui_hit(Vec2 world, const std::vector<Drawable>& list);
    GameObject* collider_hit(Vec2 world) const;
    void pointer_callback(GameObject* o, void (*call)(class Component&));

    // The press in progress, held across frames: handles read null once their object is gone.
    Handle<GameObject> pressed_button_, pressed_scroll_, pressed_slider_, pressed_collider_;
    // Every finger that is down, wherever it went down, tells the colliders it comes over.
    struct Sweeping {
        bool down = false;
        Vec2 at;
        Handle<GameObject> over;
    };
    std::array<Sweeping, Input::kMaxFingers> fingers_{};
    Handle<Button> held_look_;  // the button showing the pressed look
    Vec2 press_at_, last_;
    bool dragging_ = false;
};

}  // namespace tw
