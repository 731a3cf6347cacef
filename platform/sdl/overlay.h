// Something the window puts in front of the game (the grown-ups' check, a
// house advert). While one is open it takes every pointer event.
#pragma once

#include "pointer_feed.h"

namespace tw::sdl {

class Renderer;

class Overlay {
public:
    virtual ~Overlay() = default;
    virtual bool is_open() const = 0;
    virtual void pointer(const PointerEvent& e) = 0;
    /// Real seconds since the last displayed frame (not called while the game is paused).
    virtual void tick(double) {}
    /// Draws in logical canvas pixels, over the game.
    virtual void draw(Renderer& r) = 0;
    /// The Escape key: close if that is allowed.
    virtual void back() {}
};

/// A tappable rectangle of an overlay: pressed and released inside counts.
struct HitBox {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

}  // namespace tw::sdl
