#include "input.h"

#include "../scene/object.h"

namespace tw {

Input& Input::main() {
    static Input input;
    return input;
}

void Input::pointer_down(int finger, Vec2 p) { queue_.push_back({Pending::Down, finger, p}); }
void Input::pointer_move(int finger, Vec2 p) { queue_.push_back({Pending::Move, finger, p}); }
void Input::pointer_up(int finger) { queue_.push_back({Pending::Up, finger, {}}); }
void Input::wheel(Vec2 p, float notches) { queue_.push_back({Pending::Wheel, 0, p, notches}); }

void Input::begin_frame() {
    pressed_ = released_ = false;
    // Touches that ended last frame go; the rest become stationary until they move.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
    for (auto& t : touches_) {
        t.phase = Touch::Phase::Stationary;
        t.delta = {};
    }
    frame_events_.clear();
    for (const Pending& e : queue_) {
        if (e.finger < 0 || e.finger >= kMaxFingers) continue;
        // With multi-touch off only the first finger goes down or moves; a lift always counts, so
        // that a finger put down before the switch is never left holding a touch.
        if (!multi_touch_ && e.finger != 0 && e.kind != Pending::Up) continue;
        Finger& f = fingers_[static_cast<std::size_t>(e.finger)];
        Touch* touch = nullptr;
        for (auto& t : touches_)
            if (t.finger == e.finger) touch = &t;
        switch (e.kind) {
            case Pending::Down:
                if (f.down) break;  // a second press without a release is the same touch
                f = {true, e.position, e.position};
                touches_.push_back({e.finger, e.position, {}, Touch::Phase::Began});
                if (e.finger == 0) pressed_ = true;
                break;
            case Pending::Move:
                if (!f.down) {
                    if (e.finger == 0) f.position = e.position;  // the mouse hovers
                    break;
                }
                if (touch) {
                    touch->delta = touch->delta + (e.position - f.position);
                    touch->position = e.position;
                    if (touch->phase != Touch::Phase::Began) touch->phase = Touch::Phase::Moved;
                }
                f.position = e.position;
                break;
            case Pending::Wheel: break;  // no finger state; the router scrolls what lies under it
            case Pending::Up:
                if (!f.down) break;
                f.down = false;
                if (touch) touch->phase = Touch::Phase::Ended;
                if (e.finger == 0) released_ = true;
                break;
        }
        frame_events_.push_back(e);
    }
    queue_.clear();
}

void Input::forget_objects() { selected_ = {}; }

GameObject* Input::selected() const { return selected_.get(); }

void Input::set_selected(GameObject* o) { selected_ = o; }

}  // namespace tw
