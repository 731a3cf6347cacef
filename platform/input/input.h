// Touch and mouse input as the game sees it. Back ends (and the driver) feed
// raw pointer events; the engine turns them into this frame's state, UI taps
// and collider callbacks.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "../core/math.h"
#include "../scene/handle.h"

namespace tw {

class GameObject;

struct Touch {
    int finger = 0;
    Vec2 position;   ///< logical screen pixels, origin top left
    Vec2 delta;      ///< movement since the last frame
    enum class Phase : std::uint8_t { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

class Input {
public:
    static constexpr int kMaxFingers = 10;

    // --- fed by the back ends (between frames) ---
    void pointer_down(int finger, Vec2 screen);
    void pointer_move(int finger, Vec2 screen);
    void pointer_up(int finger);
    /// The mouse wheel turned by `notches` (positive: away from the player) with the pointer at `screen`.
    void wheel(Vec2 screen, float notches);

    // --- read by the game during a frame ---
    int touch_count() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_[static_cast<std::size_t>(index)]; }
    /// Primary pointer (finger 0 or the mouse) is down.
    bool held() const { return fingers_[0].down; }
    bool pressed_this_frame() const { return pressed_; }
    bool released_this_frame() const { return released_; }
    Vec2 pointer_position() const { return fingers_[0].position; }
    /// When off, only finger 0 counts.
    void set_multi_touch(bool on) { multi_touch_ = on; }
    bool multi_touch() const { return multi_touch_; }

    /// The object that the last tap selected (the button tapped last), or null.
    GameObject* selected() const;
    void set_selected(GameObject* o);

    /// No pointer is down or queued and nothing was pressed or released in this frame.
    bool quiet() const { return queue_.empty() && touches_.empty() && !pressed_ && !released_; }

    /// Applies queued events to this frame's state (the engine's input step).
    void begin_frame();
    /// Forgets pointers and selection (scene switch keeps nothing pointing at dead objects).
    void forget_objects();

    static Input& main();

private:
    struct Finger {
        bool down = false;
        Vec2 position, last;
    };
    struct Pending {
        enum Kind : std::uint8_t { Down, Move, Up, Wheel } kind;
        int finger;
        Vec2 position;
        float notches = 0;  ///< Wheel only
    };
    std::vector<Pending> queue_;
    std::array<Finger, kMaxFingers> fingers_{};
    std::vector<Touch> touches_;
    bool pressed_ = false, released_ = false;
    bool multi_touch_ = true;
    Handle<GameObject> selected_;
    friend class PointerRouter;
    std::vector<Pending> frame_events_;
};

}  // namespace tw
