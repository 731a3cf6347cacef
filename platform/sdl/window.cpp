#include "window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "browser.h"
#include "house_ad_overlay.h"
#include "save_notice.h"
#include "mixer_audio.h"
#include "parental_gate.h"
#include "platform/app/ads.h"
#include "platform/app/app_services.h"
#include "platform/app/launch.h"
#include "platform/core/log.h"
#include "platform/driver/driver.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/resources.h"
#include "platform/store/settings_store.h"
#include "platform/time/clock.h"
#include "pointer_feed.h"
#include "renderer.h"
#include "screenshot.h"

namespace tw::sdl {

namespace {

/// How long one frame lasts at the rate the game aims for.
double frame_seconds() { return 1.0 / Clock::main().target_frame_rate(); }

std::filesystem::path settings_folder(const LaunchOptions& o) {
    if (!o.data_dir.empty()) return o.data_dir;
    if constexpr (browser::kInPage) return browser::save_folder();
    char* pref = SDL_GetPrefPath("TwirlSquish", "TwirlSquish");
    if (!pref) return xdg_data_dir();
    std::filesystem::path folder(pref);
    SDL_free(pref);
    return folder;
}

// A portrait window that fits the desktop: most of its height, 9:16.
SDL_Rect window_size() {
    // In a page the canvas fills the browser's window and the game letterboxes itself in it.
    if constexpr (browser::kInPage) {
        int w = 0, h = 0;
        browser::canvas_size(w, h);
        return {0, 0, std::max(w, 180), std::max(h, 320)};
    }
    SDL_Rect usable{0, 0, 720, 1280};
    SDL_GetDisplayUsableBounds(0, &usable);
    int h = std::min(1280, usable.h * 9 / 10);
    int w = h * 9 / 16;
    if (w > usable.w * 9 / 10) {
        w = usable.w * 9 / 10;
        h = w * 16 / 9;
    }
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(w, 180), std::max(h, 320)};
}

// The game's logo as the window's icon; a pink dot when the art is not baked.
void set_icon(SDL_Window* window) {
    SDL_Surface* icon = nullptr;
    if (const Sprite* logo = Resources::main().sprite("Loading/Logo")) icon = IMG_Load(logo->file.string().c_str());
    if (!icon) {
        icon = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!icon) return;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const int dx = x - 32, dy = y - 32;
                const Uint32 c = dx * dx + dy * dy < 900 ? 0xfff48fb1u : 0x00000000u;
                static_cast<Uint32*>(icon->pixels)[y * icon->pitch / 4 + x] = c;
            }
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

class Window {
public:
    explicit Window(const LaunchOptions& o) : options_(o) {}
    ~Window();
    int run();
    /// Opens the window, starts the game and its services; false (with a message) when it cannot.
    bool start();
    /// One displayed frame: every waiting SDL event, the game's step of `seconds`, the picture
    /// (unless `shown` is false: a page's play script steps several frames per picture).
    void run_frame(double seconds, bool shown = true);
    bool running() const { return running_; }
    SDL_Window* sdl_window() const { return window_; }

private:
    bool open();
    bool start_engine();
    void install_services();
    void handle(const SDL_Event& e);
    void handle_window_event(const SDL_WindowEvent& e);
    void feed(const PointerEvent& p);
    void release_game_pointers();
    void release_all_pointers();
    void set_paused(bool paused);
    Overlay* front();
    void step(double seconds);
    void draw();
    double sleep_allowance();
    double sleep_until_due();
    void woke(double slept, bool was_paused);
    void run_in_page();
    void toggle_fullscreen();
    void finish_script();
    void draw_overlays(Renderer& r);
    bool take_screenshot(const std::filesystem::path& file, std::string& error);

    const LaunchOptions& options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_renderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<SoftwareCanvas> canvas_;
    PointerFeed feed_;
    std::array<bool, Input::kMaxFingers> game_down_{};
    ParentalGate gate_{[](const std::string& url) {
        Log::line("opening in the browser: " + url);
        if (SDL_OpenURL(url.c_str()) != 0) Log::line(std::string("could not open the browser: ") + SDL_GetError());
    }};
    HouseAdOverlay ads_;
    Driver driver_;
    bool scripted_ = false, running_ = true, engine_started_ = false;
    bool minimised_ = false, unfocused_ = false;
    int frames_left_ = 0;
    int exit_code_ = 0;
    int quiet_frames_ = 0;        ///< frames in a row after which nothing was due
    bool presented_ = false;      ///< the first frame is on the screen
    bool asleep_paused_ = false;  ///< a page's sleep began with the game paused
};

bool Window::open() {
#ifdef __GLIBC__
    // Pictures come and go in blocks of megabytes (pixels being read, the GL driver's copies).
    // glibc raises its mmap threshold once such a block is freed and serves later ones from the
    // heap, whose freed space stays resident; fixed, every such block goes back when it is freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    PointerFeed::set_hints();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "no window: %s (try --headless --script FILE)\n", SDL_GetError());
        return false;
    }
    // Without a display SDL falls back to an invisible window; say so instead, unless it was asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        std::fprintf(stderr, "no display to open a window on (try --headless --script FILE)\n");
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    const SDL_Rect r = window_size();
    window_ = SDL_CreateWindow("Twirl & Squish", r.x, r.y, r.w, r.h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    if (!window_) {
        std::fprintf(stderr, "no window: %s\n", SDL_GetError());
        return false;
    }
    sdl_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl_renderer_) sdl_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_renderer_) {
        std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdl_renderer_, &info) == 0) Log::line(std::string("window renderer: ") + info.name);
    // The game draws into a fixed portrait canvas; SDL scales it into the window with bars.
    SDL_RenderSetLogicalSize(sdl_renderer_, static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight));
    renderer_ = std::make_unique<Renderer>(sdl_renderer_);
    return true;
}

bool Window::start_engine() {
    if (!options_.script.empty()) {
        std::string error;
        if (!driver_.load(options_.script, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return false;
        }
        scripted_ = true;
    }
    EngineOptions e;
    e.data_dir = options_.game_data;
    e.resources_dir = options_.resources;
    e.store_file = settings_folder(options_) / "settings.db";
    // A page runs its play script at exact 1/60 s frames, like a headless run.
    e.fixed_step = browser::kInPage && scripted_;
    e.seed = options_.seed;
    try {
        Engine::main().start(e);
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "%s\n", ex.what());
        return false;
    }
    engine_started_ = true;
    return true;
}

void Window::install_services() {
    audio_ = open_audio();
    AudioBackend::set_main(audio_.get());
    AppServices::main().set_opener([this](const std::string& url) { gate_.ask(url); });
    HouseAds::main().set_presenter(&ads_);
    install_photo_camera();
    Driver::set_screenshot([this](const std::filesystem::path& file, std::string& error) {
        return take_screenshot(file, error);
    });
    // In a page the store's file lives in memory until the page has copied it to IndexedDB.
    if constexpr (browser::kInPage) SettingsStore::main().set_carry(browser::persist);
}

Window::~Window() {
    Driver::set_screenshot(nullptr);
    AppServices::main().set_opener(nullptr);
    if (HouseAds::main().presenter() == &ads_) HouseAds::main().set_presenter(nullptr);
    // Sources still in the scene stop their voices on the way out, so the sound goes last.
    if (engine_started_) Engine::main().shutdown();
    AudioBackend::set_main(nullptr);
    audio_.reset();
    if (renderer_) {
        const TextureCache& t = renderer_->sprite_textures();
        Log::line("sprite textures: peak " + std::to_string(t.peak_bytes() >> 10) + " kB of a " +
                  std::to_string(t.budget() >> 10) + " kB budget, the busiest frame " +
                  std::to_string(t.busiest_frame_bytes() >> 10) + " kB");
    }
    canvas_.reset();
    renderer_.reset();
    if (sdl_renderer_) SDL_DestroyRenderer(sdl_renderer_);
    if (window_) SDL_DestroyWindow(window_);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

Overlay* Window::front() {
    if (gate_.is_open()) return &gate_;
    if (ads_.is_open()) return &ads_;
    return nullptr;
}

void Window::release_game_pointers() {
    for (int i = 0; i < Input::kMaxFingers; ++i)
        if (game_down_[static_cast<std::size_t>(i)]) Input::main().pointer_up(i);
    game_down_ = {};
}

void Window::release_all_pointers() {
    feed_.release_all([](const PointerEvent&) {});
    release_game_pointers();
}

void Window::feed(const PointerEvent& p) {
    if (Overlay* o = front()) {
        if (p.kind != PointerEvent::Kind::Wheel) o->pointer(p);
        return;
    }
    if (Engine::main().paused()) return;
    auto& input = Input::main();
    if (p.kind == PointerEvent::Kind::Wheel) return input.wheel(p.position, p.notches);
    const auto i = static_cast<std::size_t>(p.finger);
    switch (p.kind) {
        case PointerEvent::Kind::Down:
            input.pointer_down(p.finger, p.position);
            game_down_[i] = true;
            break;
        case PointerEvent::Kind::Move: input.pointer_move(p.finger, p.position); break;
        case PointerEvent::Kind::Up:
            if (game_down_[i]) input.pointer_move(p.finger, p.position);
            input.pointer_up(p.finger);
            game_down_[i] = false;
            break;
        case PointerEvent::Kind::Wheel: break;
    }
}

void Window::set_paused(bool paused) {
    if (paused == Engine::main().paused()) return;
    if (paused) release_game_pointers();
    Engine::main().set_paused(paused);
    Log::line(paused ? "paused: the window is hidden or lost focus" : "resumed");
}

void Window::handle_window_event(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;  // a page's hidden tab
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: unfocused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused_ = false; break;
        default: return;
    }
    // A lift that happened while the window was away never arrives: every finger starts over, or a
    // stale one would hold the primary slot and every new tap would count as a second finger.
    if (e.event == SDL_WINDOWEVENT_FOCUS_LOST || e.event == SDL_WINDOWEVENT_FOCUS_GAINED) release_all_pointers();
    set_paused(minimised_ || unfocused_);
}

// F11: the desktop's own full screen, or the browser's in a page.
void Window::toggle_fullscreen() {
    if constexpr (browser::kInPage) {
        browser::toggle_fullscreen();
    } else {
        const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

void Window::handle(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
        running_ = false;
        return;
    }
    if (e.type == SDL_WINDOWEVENT) return handle_window_event(e.window);
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        if (e.key.keysym.sym == SDLK_F11) {
            toggle_fullscreen();
        } else if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
            // Back closes the grown-ups' check, or an advert whose countdown has ended; it never quits or skips anything.
            if (Overlay* o = front()) o->back();
        }
        return;
    }
    if (auto p = feed_.translate(e)) feed(*p);
}

void Window::step(double seconds) {
    const bool covered = front() != nullptr;
    if (Overlay* o = front()) o->tick(seconds);
    // The grown-ups' lock-out runs on while the check is closed.
    if (front() != &gate_) gate_.tick(seconds);
    if (!scripted_) {
        Engine::main().frame(seconds);
    } else {
        if (frames_left_ == 0) {
            frames_left_ = driver_.run_until_wait();
            if (driver_.finished() && frames_left_ == 0) {
                driver_.print_summary();
                exit_code_ = driver_.exit_code();
                // Kept open (to measure a screen, say): from here on it plays like any launch.
                if (options_.keep_open && exit_code_ == 0) {
                    scripted_ = false;
                    return;
                }
                running_ = false;
                return;
            }
        }
        if (frames_left_ > 0) {
            Engine::main().frame(seconds);
            --frames_left_;
        }
    }
    // Something opened in front of the game during this frame: the game lets go of its pointers.
    if (!covered && front()) release_game_pointers();
}

void Window::draw_overlays(Renderer& r) {
    draw_save_notice(r);
    ads_.draw(r);
    gate_.draw(r);
}

void Window::draw() {
    renderer_->draw_scene();
    draw_overlays(*renderer_);
    SDL_RenderPresent(sdl_renderer_);
    renderer_->end_frame();
    if (!presented_ && SDL_getenv("TWIRL_REPORT_FIRST_PRESENT")) {
        // For tools/measure.sh: the wall clock, comparable with the moment it launched the game.
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        std::printf("first present at %lld us\n", static_cast<long long>(us.count()));
        std::fflush(stdout);
    }
    if constexpr (browser::kInPage)
        if (!presented_) browser::first_frame_shown();
    // The icon is only the desktop's: its picture is read once the first frame is up, not before.
    if (!presented_) set_icon(window_);
    presented_ = true;
}

// How long the window may sleep before its next frame: 0 not at all, infinity until an event.
double Window::sleep_allowance() {
    auto& engine = Engine::main();
    const bool paused = engine.paused();
    // A scripted run counts frames, and an overlay animates by itself: both keep drawing.
    if (scripted_ || front()) return 0;
    const double due = engine.seconds_until_due();
    quiet_frames_ = due > 0 ? quiet_frames_ + 1 : 0;
    // One more frame after the last busy one, for what a component only picks up a frame later.
    if (!paused && (quiet_frames_ < 2 || due < 2 * frame_seconds())) return 0;
    if (paused || std::isinf(due)) return std::numeric_limits<double>::infinity();
    return due - frame_seconds();
}

// Asleep with nothing due, game time went on; paused, it stood still.
void Window::woke(double slept, bool was_paused) {
    if (!was_paused) Engine::main().skip_idle(slept);
}

double Window::sleep_until_due() {
    const double allowed = sleep_allowance();
    if (allowed == 0) return 0;
    const bool paused = Engine::main().paused();
    const Uint64 start = SDL_GetPerformanceCounter();
    if (std::isinf(allowed))
        SDL_WaitEvent(nullptr);
    else
        SDL_WaitEventTimeout(nullptr, static_cast<int>(allowed * 1000));
    const double slept =
        static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
    woke(slept, paused);
    return slept;
}

bool Window::take_screenshot(const std::filesystem::path& file, std::string& error) {
    if (!canvas_) canvas_ = std::make_unique<SoftwareCanvas>();
    return canvas_->shoot(file, screenshot_width(), error, [this](Renderer& r) { draw_overlays(r); });
}

bool Window::start() {
    if (!open() || !start_engine()) return false;
    install_services();
    return true;
}

void Window::run_frame(double seconds, bool shown) {
    for (SDL_Event e; SDL_PollEvent(&e);) handle(e);
    if (!running_) return;
    if (!Engine::main().paused()) step(seconds);
    if (!running_ || !shown) return;
    draw();
}

void Window::finish_script() {
    if (scripted_ && !driver_.finished()) {
        // Closed before the script's end: its remaining checks did not run.
        driver_.print_summary();
        std::fprintf(stderr, "the window was closed before the script ended\n");
        exit_code_ = 1;
    }
}

// The page's frames: the browser calls back once per animation frame, and is
// asked for none while the game sleeps.
void Window::run_in_page() {
    if constexpr (browser::kInPage) {
        auto frame = [this](double elapsed) {
            // A play script's frames are exactly 1/60 s of game time each: as many as fit in half
            // of the browser's frame are stepped, and the last of them is drawn.
            const Uint64 start = SDL_GetPerformanceCounter();
            const auto spent = [start] {
                return static_cast<double>(SDL_GetPerformanceCounter() - start) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
            };
            while (scripted_ && running_ && spent() < 0.5 * frame_seconds()) run_frame(frame_seconds(), false);
            if (running_) run_frame(scripted_ ? frame_seconds() : elapsed);
            if (!running_) {
                draw();  // the page keeps showing where the script ended
                finish_script();
                browser::script_finished(exit_code_);
                return -1.0;
            }
            const double allowed = sleep_allowance();
            asleep_paused_ = Engine::main().paused();
            return allowed;
        };
        browser::run_frames(frame, [this](double slept) { woke(slept, asleep_paused_); });
    }
}

int Window::run() {
    if (!start()) return 2;
    if constexpr (browser::kInPage) {
        run_in_page();
        return 0;
    }
    const Uint64 ticks_per_second = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    while (running_) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) / static_cast<double>(ticks_per_second);
        last = now;
        run_frame(elapsed);
        if (!running_) break;
        // Vsync may be missing (a virtual display) or faster than the game asks: keep to its rate by hand.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(ticks_per_second);
        const double left = Clock::main().time_left_in_frame(spent);
        if (left > 0) SDL_Delay(static_cast<Uint32>(left * 1000));
        // The next frame's time leaves out the sleep (counted as idle game time already).
        last += static_cast<Uint64>(sleep_until_due() * static_cast<double>(ticks_per_second));
    }
    finish_script();
    return exit_code_;
}

int run_window(const LaunchOptions& o) {
    if constexpr (browser::kInPage) {
        // The page plays on after main() returns: the window and its options stay.
        static const LaunchOptions kept = o;
        static Window* window = new Window(kept);
        return window->run();
    }
    Window window(o);
    return window.run();
}

WindowForTests::WindowForTests(const LaunchOptions& o) : window_(std::make_unique<Window>(o)) {}
WindowForTests::~WindowForTests() = default;
bool WindowForTests::start() { return window_->start(); }
void WindowForTests::frame(double seconds) { window_->run_frame(seconds); }
SDL_Window* WindowForTests::sdl_window() const { return window_->sdl_window(); }

}  // namespace tw::sdl
