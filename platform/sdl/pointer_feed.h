// Turns SDL mouse and finger events into the game's pointer events, each
// event once: the twins SDL makes up (a touch reported again as a mouse, a
// mouse as a touch) are dropped.
#pragma once

#include <SDL.h>

#include <array>
#include <optional>

#include "platform/core/math.h"

namespace tw::sdl {

struct PointerEvent {
    enum class Kind { Down, Move, Up, Wheel } kind;
    int finger;      ///< 0 is the primary pointer (the mouse, or the first finger down)
    Vec2 position;   ///< logical canvas pixels (for the wheel: where the mouse was last seen)
    float notches = 0;  ///< Wheel: positive turned away from the player
};

class PointerFeed {
public:
    /// Asks SDL not to make up twins in the first place (before SDL_Init).
    static void set_hints();

    /// The pointer event an SDL event stands for, if any. Expects the renderer's
    /// logical size to be set: SDL then reports mouse positions in canvas pixels
    /// and finger positions normalised to the canvas (letterbox taken off).
    std::optional<PointerEvent> translate(const SDL_Event& e);
    /// Releases every pointer that is down (the game stops hearing them).
    template <class Sink> void release_all(Sink&& sink) {
        for (int i = 0; i < static_cast<int>(slots_.size()); ++i)
            if (slots_[static_cast<std::size_t>(i)].down) sink(PointerEvent{PointerEvent::Kind::Up, i, {}});
        slots_ = {};
        mouse_down_ = false;
    }

private:
    struct Slot {
        bool down = false;
        SDL_FingerID id = 0;
    };
    std::optional<PointerEvent> finger(const SDL_TouchFingerEvent& f, Uint32 type);
    int slot_of(SDL_FingerID id) const;
    int free_slot() const;

    std::array<Slot, 10> slots_{};
    bool mouse_down_ = false;
    Vec2 mouse_at_;  // canvas pixels; SDL reports the wheel without a position in them
};

}  // namespace tw::sdl
