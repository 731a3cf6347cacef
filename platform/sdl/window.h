// The desktop front end on SDL2: a portrait window with the game, its sound,
// mouse and touch, the grown-ups' check before external addresses and the
// house adverts; and screenshots for headless runs.
#pragma once

#include <memory>

struct SDL_Window;

namespace tw {
struct LaunchOptions;
}

namespace tw::sdl {

/// Opens the window and plays until it is closed (or, with a play script, until the script ends: its exit code).
int run_window(const LaunchOptions& options);

/// Lets `screenshot FILE` of a headless run write a PNG of the current frame
/// (drawn off screen by SDL's software renderer, only when asked). The
/// environment variable TWIRL_SCREENSHOT_WIDTH shrinks the pictures.
void install_headless_screenshot(const LaunchOptions& options);

class Window;

/// The game's own window, stepped by hand: tests push SDL events and let its
/// event pump deliver them (SDL_VIDEODRIVER=dummy needs no display).
class WindowForTests {
public:
    explicit WindowForTests(const LaunchOptions& options);
    ~WindowForTests();
    /// Opens the window and starts the game; false when it cannot.
    bool start();
    /// One frame as the window plays it: its waiting events, a game step of `seconds`, the picture.
    void frame(double seconds);
    SDL_Window* sdl_window() const;

private:
    std::unique_ptr<Window> window_;
};

}  // namespace tw::sdl
