// A real SDL mouse event at a canvas point (1080 x 1920), pushed for the
// window's own event pump to deliver: for tools and checks that drive the
// game's window without the test fixture.
#pragma once

#include <SDL.h>

namespace test_support {

/// SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP (left button) or SDL_MOUSEMOTION (left button held).
inline void push_mouse(SDL_Window* w, Uint32 type, float canvas_x, float canvas_y) {
    int x = 0, y = 0;
    SDL_RenderLogicalToWindow(SDL_GetRenderer(w), canvas_x, canvas_y, &x, &y);
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = SDL_GetWindowID(w);
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.windowID = SDL_GetWindowID(w);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

}  // namespace test_support
