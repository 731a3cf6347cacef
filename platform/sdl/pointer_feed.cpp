/*
 * Maps one SDL mouse or finger event to at most one pointer event. A finger takes a slot in a
 * table of ten, and the slot's index is the number the game sees; the mouse uses number 0 without
 * marking the slot, so mouse_down_ and slots_[0].down must not both be true. translate() deals
 * with the mouse and the wheel itself and hands fingers to finger(). When a finger's press is
 * refused, its later moves and release yield nothing either.
 */
#include "pointer_feed.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace tw::sdl {

void PointerFeed::set_hints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

int PointerFeed::slot_of(SDL_FingerID id) const {
    // A freed slot goes back to id 0, which may be a real finger's id, so down has to be tested as
    // well.
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].down && slots_[i].id == id) return static_cast<int>(i);
    return -1;
}

int PointerFeed::free_slot() const {
    // The mouse holds slot 0 while its button is down.
    for (std::size_t i = mouse_down_ ? 1 : 0; i < slots_.size(); ++i)
        if (!slots_[i].down) return static_cast<int>(i);
    return -1;
}

std::optional<PointerEvent> PointerFeed::finger(const SDL_TouchFingerEvent& f, Uint32 type) {
    if (f.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
    const Vec2 at{f.x * kScreenWidth, f.y * kScreenHeight};  // outside 0..1 in the letterbox
    int slot = slot_of(f.fingerId);
    if (type == SDL_FINGERDOWN) {
        // A second Down from a finger already held is ignored, and so is a finger that finds no
        // slot free: the eleventh, or the tenth while the mouse button is down.
        if (slot >= 0 || (slot = free_slot()) < 0) return std::nullopt;
        slots_[static_cast<std::size_t>(slot)] = {true, f.fingerId};
        return PointerEvent{PointerEvent::Kind::Down, slot, at};
    }
    if (slot < 0) return std::nullopt;
    if (type == SDL_FINGERUP) {
        slots_[static_cast<std::size_t>(slot)] = {};
        return PointerEvent{PointerEvent::Kind::Up, slot, at};
    }
    return PointerEvent{PointerEvent::Kind::Move, slot, at};
}

std::optional<PointerEvent> PointerFeed::translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            const Vec2 at{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            mouse_at_ = at;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                // A finger already holds the primary slot: the mouse waits its turn.
                if (mouse_down_ || slots_[0].down) return std::nullopt;
                mouse_down_ = true;
                return PointerEvent{PointerEvent::Kind::Down, 0, at};
            }
            // The press was refused, or release_all() has cleared it since.
            if (!mouse_down_) return std::nullopt;
            mouse_down_ = false;
            return PointerEvent{PointerEvent::Kind::Up, 0, at};
        }
        case SDL_MOUSEMOTION:
            // Mouse and finger would share number 0 here, so the mouse must not move a finger's
            // pointer.
            if (e.motion.which == SDL_TOUCH_MOUSEID || slots_[0].down) return std::nullopt;
            mouse_at_ = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            return PointerEvent{PointerEvent::Kind::Move, 0, mouse_at_};
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            float notches = e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            if (notches == 0) return std::nullopt;
            return PointerEvent{PointerEvent::Kind::Wheel, 0, mouse_at_, notches};
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return finger(e.tfinger, e.type);
        default: return std::nullopt;
    }
}

}  // namespace tw::sdl
