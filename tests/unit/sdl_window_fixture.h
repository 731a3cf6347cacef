// A test that runs the game in its own SDL window (dummy video and audio
// drivers) and feeds it real SDL mouse, finger and wheel events through the
// window's event pump, at canvas points.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/app/launch.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/sdl/window.h"

namespace testing_window {

namespace fs = std::filesystem;

// Runs the game one fixed step at a time and turns canvas points into SDL events. A test calls
// open_window first, since the other instance helpers use window_ without a null check. The input
// helpers map a canvas point to window pixels through the window's renderer, then push an event
// onto SDL's queue. Pushing only queues it, so a test runs frames() afterwards for the game to
// react.
class SdlWindowTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    static bool art_baked() { return fs::exists(fs::path(TWIRL_RESOURCES) / "sprites.json"); }
    /// Opens the window on a fresh data folder named after `name`.
    bool open_window(const std::string& name) {
        // SDL picks its drivers when the subsystems start, so both variables must be set before
        // start().
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        tw::Log::set_echo(false);
        data_ = fs::temp_directory_path() / ("twirl-window-" + name + "-" + std::to_string(::getpid()));
        // The name and process id can recur, so leftovers are cleared before the game sees the
        // folder.
        fs::remove_all(data_);
        options_.data_dir = data_;
        options_.resources = TWIRL_RESOURCES;
        options_.game_data = TWIRL_GAME_DATA;
        options_.seed = 1;
        window_ = std::make_unique<tw::sdl::WindowForTests>(options_);
        return window_->start();
    }
    void TearDown() override {
        // The window goes first, so the game is gone before its data folder is deleted. data_ is
        // still empty if the test never called open_window.
        window_.reset();
        if (!data_.empty()) fs::remove_all(data_);
    }

    void frames(int n) {
        // Each step is 1/60 s whatever the real time, so frames(30) passes the game half a second.
        for (int i = 0; i < n; ++i) window_->frame(kFrame);
    }
    // Window pixels of a canvas point (the renderer maps them back to the canvas).
    SDL_FPoint window_point(tw::Vec2 canvas) const {
        int wx = 0, wy = 0;
        SDL_RenderLogicalToWindow(SDL_GetRenderer(window_->sdl_window()), canvas.x, canvas.y, &wx, &wy);
        return {static_cast<float>(wx), static_cast<float>(wy)};
    }
    Uint32 window_id() const { return SDL_GetWindowID(window_->sdl_window()); }

    void finger(Uint32 type, SDL_FingerID id, tw::Vec2 canvas) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 3;
        e.tfinger.fingerId = id;
        e.tfinger.windowID = window_id();
        int w = 0, h = 0;
        SDL_GetWindowSize(window_->sdl_window(), &w, &h);
        const SDL_FPoint p = window_point(canvas);
        // SDL finger positions are fractions of the window, unlike mouse pixels: x = 270 in a
        // window 540 wide gives 0.5.
        e.tfinger.x = p.x / static_cast<float>(w);
        e.tfinger.y = p.y / static_cast<float>(h);
        SDL_PushEvent(&e);
    }
    void mouse_button(Uint32 type, tw::Vec2 canvas) {
        const SDL_FPoint p = window_point(canvas);
        SDL_Event e{};
        e.type = type;
        e.button.windowID = window_id();
        e.button.button = SDL_BUTTON_LEFT;
        // Any type other than SDL_MOUSEBUTTONDOWN is sent as released.
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<Sint32>(p.x);
        e.button.y = static_cast<Sint32>(p.y);
        SDL_PushEvent(&e);
    }
    void mouse_motion(tw::Vec2 canvas) {
        const SDL_FPoint p = window_point(canvas);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = window_id();
        e.motion.x = static_cast<Sint32>(p.x);
        e.motion.y = static_cast<Sint32>(p.y);
        SDL_PushEvent(&e);
    }
    void wheel(int notches) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = window_id();
        e.wheel.y = notches;
        e.wheel.preciseY = static_cast<float>(notches);
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        SDL_PushEvent(&e);
    }

    fs::path data_;
    tw::LaunchOptions options_;
    std::unique_ptr<tw::sdl::WindowForTests> window_;
};

}  // namespace testing_window
