// Pictures of the current frame: the scene (and whatever the window shows in
// front of it) drawn by SDL's software renderer into an off-screen surface of
// the logical canvas, written as PNG.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/photo.h"

namespace tw::sdl {

class Renderer;

class SoftwareCanvas {
public:
    SoftwareCanvas();
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    bool ready() const { return renderer_ != nullptr; }
    /// Draws the current scene, then `extra` on top (overlays).
    void draw(const std::function<void(Renderer&)>& extra = {});
    /// The last drawing, 1080 x 1920 ARGB8888.
    SDL_Surface* surface() const { return surface_; }
    const Renderer* renderer() const { return renderer_.get(); }

    /// Draws only `subjects` (see Renderer::draw_only) and reads the pixels back.
    bool photograph(const std::vector<const GameObject*>& subjects, Picture& out, std::string& error);

    /// Draws and writes a PNG of `width` pixels across (0: the full canvas).
    bool shoot(const std::filesystem::path& file, int width, std::string& error,
               const std::function<void(Renderer&)>& extra = {});

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* target_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

/// Writes the surface as an RGB PNG, shrunk by area averaging to `width` pixels across (0: as it is).
bool write_png(SDL_Surface* surface, const std::filesystem::path& file, int width, std::string& error);

/// Gives the game a camera for photos of the look, drawn off screen (window and headless runs alike).
void install_photo_camera();

/// Width of driver screenshots: TWIRL_SCREENSHOT_WIDTH from the environment, else 0 (full size).
int screenshot_width();

}  // namespace tw::sdl
