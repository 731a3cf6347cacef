// The GL mesh pass draws what SDL_RenderGeometry draws: the slime toy in a real window with
// SDL's GLES2 renderer (on the display of $DISPLAY, Xvfb in the tests), kneaded, every slime
// type in turn and a squishy pressed, each frame drawn twice into the same window, once with
// meshes through SDL and once through the pass, read back and compared pixel by pixel. A
// sprite laid over the slime after the meshes shows whether GL was left as SDL believes it is.
//   twirl_gl_mesh_test
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/api.h"
#include "platform/app/launch.h"
#include "platform/core/log.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/sdl/gl_mesh_pass.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"
#include "shell/game.h"
#include "slime/body/jellyfier.h"
#include "slime/body/slime_manager.h"
#include "tests/support/sdl_mouse.h"
#include "tests/support/window_launch.h"

namespace {

namespace fs = std::filesystem;

constexpr SDL_FPoint kSlime{454, 760};   // canvas point on the slime
constexpr SDL_FPoint kHeart{265, 1550};  // on the heart squishy

// Where the two drawings of a frame differ: pixels with a channel more than `kNear` apart.
// The same rasteriser draws the same triangles from the same vertices; only the clip-space
// arithmetic differs in its last bits (SDL scales on the CPU, then projects; the pass does
// both in one multiply-add), which can move an edge past a pixel centre. Such pixels lie on
// silhouettes, one here and there: a hundred in a window of 746 k is plenty (none showed).
constexpr int kNear = 3;
constexpr long kMostApart = 100;

struct Picture {
    int width = 0, height = 0;
    std::vector<Uint32> pixels;
};

Picture read_back(SDL_Renderer* target) {
    Picture p;
    SDL_GetRendererOutputSize(target, &p.width, &p.height);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(target, &viewport);
    p.pixels.resize(static_cast<std::size_t>(p.width) * p.height);
    SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_ARGB8888, p.pixels.data(), p.width * 4);
    return p;
}

void save(const Picture& p, const std::string& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Uint32*>(p.pixels.data()), p.width, p.height, 32,
                                                        p.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_SaveBMP(s, file.c_str()), SDL_FreeSurface(s);
}

constexpr SDL_Color kPink{240, 90, 160, 255};
// Inside the two triangles drawn last, one wound each way (see drawn_by).
constexpr SDL_FPoint kWoundOneWay{kSlime.x - 150, kSlime.y - 170}, kWoundTheOther{kSlime.x + 150, kSlime.y - 170};

// The drawing's pixel at a canvas point (SDL scales the canvas into the window, with bars).
Uint32 at_canvas(const Picture& p, SDL_Renderer* target, SDL_FPoint c) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(target, &sx, &sy);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(target, &viewport);
    const auto x = static_cast<int>((static_cast<float>(viewport.x) + c.x) * sx);
    const auto y = static_cast<int>((static_cast<float>(viewport.y) + c.y) * sy);
    return p.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)];
}

bool pink(Uint32 argb) {
    const auto near = [](Uint32 v, int want) { return std::abs(static_cast<int>(v & 255) - want) <= 3; };
    return near(argb >> 16, kPink.r) && near(argb >> 8, kPink.g) && near(argb, kPink.b);
}

// The scene as `renderer` draws it, then a picture laid over the slime by SDL after the meshes.
Picture drawn_by(tw::sdl::Renderer& renderer) {
    renderer.draw_scene();
    const tw::Sprite* over = tw::Resources::main().sprite("UI/Particle");
    renderer.sprite(over, {kSlime.x - 120, kSlime.y - 120, 240, 240}, {0.3f, 0.9f, 0.4f, 0.8f});
    renderer.fill({kSlime.x - 200, kSlime.y + 150, 400, 30}, {0.2f, 0.3f, 0.9f, 0.7f});
    // Triangles wound both ways, as SDL's own geometry may come: GL's face culling must be off again.
    const SDL_Color pink = kPink;
    const SDL_Vertex clockwise[3] = {{{kSlime.x - 200, kSlime.y - 200}, pink, {0, 0}},
                                     {{kSlime.x - 100, kSlime.y - 200}, pink, {0, 0}},
                                     {{kSlime.x - 150, kSlime.y - 120}, pink, {0, 0}}};
    const SDL_Vertex counter[3] = {clockwise[0], clockwise[2], clockwise[1]};
    SDL_RenderGeometry(renderer.target(), nullptr, clockwise, 3, nullptr, 0);
    SDL_Vertex moved[3] = {counter[0], counter[1], counter[2]};
    for (SDL_Vertex& v : moved) v.position.x += 300;
    SDL_RenderGeometry(renderer.target(), nullptr, moved, 3, nullptr, 0);
    renderer.end_frame();
    return read_back(renderer.target());
}

bool same_look(tw::sdl::Renderer& through_sdl, tw::sdl::Renderer& through_gl, const std::string& label) {
    const std::uint64_t before = through_gl.gl_meshes()->meshes_drawn();
    const Picture a = drawn_by(through_sdl), b = drawn_by(through_gl);
    const std::uint64_t meshes = through_gl.gl_meshes()->meshes_drawn() - before;
    long apart = 0;
    int widest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        int most = 0;
        for (int shift = 0; shift < 32; shift += 8)
            most = std::max(most, std::abs(static_cast<int>((a.pixels[i] >> shift) & 255) -
                                           static_cast<int>((b.pixels[i] >> shift) & 255)));
        widest = std::max(widest, most);
        apart += most > kNear;
    }
    // Both drawings could be wrong alike (GL state left over from one frame to the next).
    const bool both_ways = pink(at_canvas(b, through_gl.target(), kWoundOneWay)) &&
                           pink(at_canvas(b, through_gl.target(), kWoundTheOther));
    if (!both_ways) std::printf("FAIL %s: a triangle SDL drew after the meshes is missing\n", label.c_str());
    const bool ok = meshes >= 4 && apart <= kMostApart && both_ways;  // the slime and three squishies
    std::printf("%s %s: %llu meshes by the pass, %ld pixels apart (of %zu), widest difference %d\n",
                ok ? "ok  " : "FAIL", label.c_str(), static_cast<unsigned long long>(meshes), apart, a.pixels.size(),
                widest);
    if (!ok) {
        const std::string stem = (fs::temp_directory_path() / ("twirl-gl-mesh-" + label)).string();
        save(a, stem + "-sdl.bmp"), save(b, stem + "-gl.bmp");
        std::printf("     both drawings: %s-sdl.bmp, %s-gl.bmp\n", stem.c_str(), stem.c_str());
    }
    return ok;
}

const char* renderer_name(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(r, &info) == 0 ? info.name : "unknown";
}

}  // namespace

int main() {
    if (!fs::exists(fs::path(TWIRL_RESOURCES) / "sprites.json")) {
        std::printf("the art is not baked; nothing to draw\n");
        return 0;
    }
    unsetenv("SDL_VIDEODRIVER");
    setenv("SDL_RENDER_DRIVER", "opengles2", 1);
    setenv("SDL_RENDER_BATCHING", "1", 1);  // as a phone draws: batched
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    tw::Log::set_echo(std::getenv("TWIRL_ECHO") != nullptr);
    game::register_all();
    const tw::LaunchOptions options = test_support::window_launch("twirl-gl-mesh");
    int failures = 0;
    {
        tw::sdl::WindowForTests window(options);
        if (!window.start()) return std::printf("the window did not open\n"), 1;
        SDL_Window* w = window.sdl_window();
        SDL_Renderer* target = SDL_GetRenderer(w);
        if (std::string(renderer_name(target)) != "opengles2")
            return std::printf("asked for the opengles2 renderer, SDL gave %s\n", renderer_name(target)), 1;
        tw::sdl::Renderer through_sdl(target), through_gl(target);
        through_sdl.use_gl_meshes(false);
        if (through_sdl.gl_meshes() || !through_gl.gl_meshes())
            return std::printf("the GL mesh pass did not open on opengles2\n"), 1;
        tw::SceneManager::main().load(6);
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) window.frame(1.0 / 60);
        };
        frames(60);
        failures += !same_look(through_sdl, through_gl, "at-rest");
        auto* manager = tw::find("SlimeManager")->get<slime::SlimeManager>();
        for (std::size_t t = 0; t < manager->slimes.size(); ++t) {
            manager->SetSlime(static_cast<int>(t));
            frames(10);
            // A finger kneads it in a small circle: a dent that moves, the body turned a little.
            test_support::push_mouse(w, SDL_MOUSEBUTTONDOWN, kSlime.x, kSlime.y);
            for (int i = 0; i < 20; ++i) {
                const float a = static_cast<float>(i) * 0.3f;
                test_support::push_mouse(w, SDL_MOUSEMOTION, kSlime.x + 60 * std::cos(a), kSlime.y + 60 * std::sin(a));
                frames(1);
            }
            auto* body = tw::find("Slime")->get<slime::Jellyfier>();
            if (body->largest_displacement() < 1e-3f) std::printf("FAIL the finger missed the slime\n"), ++failures;
            failures += !same_look(through_sdl, through_gl, "kneaded-" + manager->slimes[t].name);
            test_support::push_mouse(w, SDL_MOUSEBUTTONUP, kSlime.x, kSlime.y);
            frames(20);
        }
        test_support::push_mouse(w, SDL_MOUSEBUTTONDOWN, kHeart.x, kHeart.y);
        for (int i = 0; i < 15; ++i) test_support::push_mouse(w, SDL_MOUSEMOTION, kHeart.x + 4 * i, kHeart.y - 6 * i), frames(1);
        failures += !same_look(through_sdl, through_gl, "squishy-held");
        test_support::push_mouse(w, SDL_MOUSEBUTTONUP, kHeart.x + 60, kHeart.y - 90);
        frames(1);
    }
    fs::remove_all(options.data_dir);
    if (!failures) std::printf("the GL mesh pass draws what SDL draws\n");
    return failures ? 1 : 0;
}
