/*
 * Draws scenes off screen with SDL's software renderer and hands the pixels on, as a PNG file or
 * as RGBA bytes in memory. A canvas builds a surface, an SDL renderer over it and a Renderer on
 * top; drawing and reading back depend on all three. The two install functions register callbacks,
 * each with its own canvas that is made on first use and kept for later calls.
 */
#include "screenshot.h"

#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

#include "platform/app/launch.h"
#include "platform/driver/driver.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "renderer.h"
#include "window.h"

namespace tw::sdl {

namespace {
constexpr int kWidth = static_cast<int>(kScreenWidth), kHeight = static_cast<int>(kScreenHeight);

// Area-averaged shrink of an ARGB8888 surface into a new RGB24 one.
SDL_Surface* shrink(SDL_Surface* src, int width) {
    // The aspect is kept and the height rounded down: 1080 x 1920 at width 400 gives 1920 * 400 /
    // 1080 = 711.
    const int height = static_cast<int>(static_cast<long>(src->h) * width / src->w);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (!out) return nullptr;
    const auto* in = static_cast<const Uint8*>(src->pixels);
    auto* px = static_cast<Uint8*>(out->pixels);
    for (int y = 0; y < height; ++y) {
        // Each output row averages source rows y0 up to but not including y1; from 1920 to 711
        // rows, row 0 takes 0 and 1, row 1 takes 2 to 4. The max keeps at least one row, so n
        // cannot be zero below.
        const int y0 = y * src->h / height, y1 = std::max(y0 + 1, (y + 1) * src->h / height);
        for (int x = 0; x < width; ++x) {
            const int x0 = x * src->w / width, x1 = std::max(x0 + 1, (x + 1) * src->w / width);
            unsigned long sum[3] = {0, 0, 0}, n = 0;
            for (int sy = y0; sy < y1; ++sy) {
                const auto* row = reinterpret_cast<const Uint32*>(in + sy * src->pitch);
                for (int sx = x0; sx < x1; ++sx, ++n) {
                    const Uint32 p = row[sx];
                    sum[0] += (p >> 16) & 0xff;
                    sum[1] += (p >> 8) & 0xff;
                    sum[2] += p & 0xff;
                }
            }
            Uint8* d = px + y * out->pitch + x * 3;
            // Adding n / 2 rounds to nearest: a sum of 5 over 2 pixels gives 3, not 2.
            for (int c = 0; c < 3; ++c) d[c] = static_cast<Uint8>((sum[c] + n / 2) / n);
        }
    }
    return out;
}
}  // namespace

// Each step needs the one before, so a failure anywhere leaves renderer_ null, which is what the
// other methods test.
SoftwareCanvas::SoftwareCanvas() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) target_ = SDL_CreateSoftwareRenderer(surface_);
    if (target_) renderer_ = std::make_unique<Renderer>(target_);
}

SoftwareCanvas::~SoftwareCanvas() {
    // The Renderer goes first because its textures belong to target_, and the surface last because
    // target_ draws into it.
    renderer_.reset();
    if (target_) SDL_DestroyRenderer(target_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareCanvas::draw(const std::function<void(Renderer&)>& extra) {
    if (!renderer_) return;
    renderer_->draw_scene();
    if (extra) extra(*renderer_);
    // SDL may queue draw calls; presenting makes sure they have reached surface_ before anyone
    // reads it.
    SDL_RenderPresent(target_);
}

bool SoftwareCanvas::shoot(const std::filesystem::path& file, int width, std::string& error,
                           const std::function<void(Renderer&)>& extra) {
    if (!renderer_) {
        error = std::string("no software renderer: ") + SDL_GetError();
        return false;
    }
    draw(extra);
    return write_png(surface_, file, width, error);
}

bool SoftwareCanvas::photograph(const std::vector<const GameObject*>& subjects, Picture& out, std::string& error) {
    if (!renderer_) {
        error = std::string("no software renderer: ") + SDL_GetError();
        return false;
    }
    renderer_->draw_only(subjects);
    SDL_RenderPresent(target_);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R, G, B, A
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    const auto row_bytes = static_cast<std::size_t>(rgba->w) * 4;
    // Copied row by row, since a surface's pitch may be wider than its pixels while the output is
    // tightly packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * row_bytes,
                    static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch, row_bytes);
    // The canvas is opaque: the background colour is under everything.
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    SDL_FreeSurface(rgba);
    return true;
}

void install_photo_camera() {
    Photos::main().set_camera([](const std::vector<const GameObject*>& subjects, Picture& out, std::string& error) {
        static SoftwareCanvas canvas;
        return canvas.photograph(subjects, out, error);
    });
}

bool write_png(SDL_Surface* surface, const std::filesystem::path& file, int width, std::string& error) {
    // Pictures are never enlarged: a width of 0, or one not below the surface's own, keeps the
    // size.
    SDL_Surface* out = width > 0 && width < surface->w ? shrink(surface, width)
                                                       : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
    if (!out) {
        error = SDL_GetError();
        return false;
    }
    std::error_code ec;
    // A folder that cannot be made is not reported here; saving the PNG then fails and sets the
    // error.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const bool ok = IMG_SavePNG(out, file.string().c_str()) == 0;
    if (!ok) error = file.string() + ": " + IMG_GetError();
    SDL_FreeSurface(out);
    return ok;
}

int screenshot_width() {
    const char* w = std::getenv("TWIRL_SCREENSHOT_WIDTH");
    // Text that is not a number reads as 0, and negative numbers are raised to 0, so both mean
    // full size.
    return w ? std::max(0, std::atoi(w)) : 0;
}

void install_headless_screenshot(const LaunchOptions& options) {
    // The random player gets no camera: thousands of taps would leave thousands of full-size pictures.
    if (!options.monkey) install_photo_camera();
    // The canvas is made at the first screenshot: runs that take none never touch SDL.
    Driver::set_screenshot([](const std::filesystem::path& file, std::string& error) {
        static SoftwareCanvas canvas;
        return canvas.shoot(file, screenshot_width(), error);
    });
}

}  // namespace tw::sdl
