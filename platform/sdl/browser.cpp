#include "browser.h"

#ifdef __EMSCRIPTEN__

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <memory>

namespace tw::sdl::browser {

namespace {

struct Loop {
    Frame frame;
    Woke woke;
    double last_ms = 0;
    bool asleep = false;
    double slept_from_ms = 0;
    long timer = 0;
};

Loop& loop() {
    static Loop l;
    return l;
}

void wake() {
    Loop& l = loop();
    if (!l.asleep) return;
    l.asleep = false;
    if (l.timer) emscripten_clear_timeout(l.timer);
    l.timer = 0;
    const double now = emscripten_get_now();
    l.woke((now - l.slept_from_ms) / 1000.0);
    // The next frame's time leaves the sleep out (it was counted as idle time already).
    l.last_ms = now;
    emscripten_resume_main_loop();
}

void woken_by_timer(void*) {
    loop().timer = 0;
    wake();
}

// Every SDL event (a touch, a key, the tab shown again) ends a sleep.
int woken_by_event(void*, SDL_Event*) {
    if (loop().asleep) emscripten_async_call([](void*) { wake(); }, nullptr, 0);
    return 0;
}

void tick() {
    Loop& l = loop();
    const double now = emscripten_get_now();
    const double elapsed = l.last_ms > 0 ? (now - l.last_ms) / 1000.0 : 0;
    l.last_ms = now;
    const double sleep = l.frame(elapsed);
    if (sleep < 0) {
        emscripten_cancel_main_loop();
        return;
    }
    if (sleep == 0) return;
    // Nothing is due: no animation frame is asked for until an event or the due time.
    emscripten_pause_main_loop();
    l.asleep = true;
    l.slept_from_ms = now;
    if (!std::isinf(sleep)) l.timer = emscripten_set_timeout(woken_by_timer, sleep * 1000.0, nullptr);
}

struct Persisting {
    std::function<void(bool)> done;
};

}  // namespace

void run_frames(Frame frame, Woke woke) {
    loop().frame = std::move(frame);
    loop().woke = std::move(woke);
    SDL_AddEventWatch(woken_by_event, nullptr);
    emscripten_set_main_loop(tick, 0, 0);
}

std::filesystem::path save_folder() { return "/save"; }

}  // namespace tw::sdl::browser

extern "C" EMSCRIPTEN_KEEPALIVE void twirl_persisted(void* token, int reached) {
    std::unique_ptr<tw::sdl::browser::Persisting> p(static_cast<tw::sdl::browser::Persisting*>(token));
    p->done(reached != 0);
}

// One copy to IndexedDB at a time; what is asked meanwhile waits for the next
// one, which starts after the running copy ends and so holds every write made
// before the request.
EM_JS(void, twirl_js_persist, (void* token), {
    var p = Module.twirlPersist || (Module.twirlPersist = {running: false, waiting: []});
    p.waiting.push(token);
    if (p.running) return;
    var run = function() {
        var batch = p.waiting;
        p.waiting = [];
        p.running = true;
        var finish = function(err) {
            p.running = false;
            if (err) console.log("saves: IndexedDB refused the copy: " + err);
            batch.forEach(function(t) { _twirl_persisted(t, err ? 0 : 1); });
            if (p.waiting.length) run();
        };
        if (Module.twirlStorageRefused) return setTimeout(function() { finish(Module.twirlStorageRefused); }, 0);
        try { FS.syncfs(false, finish); } catch (e) { finish(e); }
    };
    run();
});

EM_JS(void, twirl_js_toggle_fullscreen, (), {
    var d = document;
    if (d.fullscreenElement || d.webkitFullscreenElement)
        (d.exitFullscreen || d.webkitExitFullscreen).call(d);
    else {
        var e = d.documentElement;
        var ask = e.requestFullscreen || e.webkitRequestFullscreen;
        if (ask) Promise.resolve(ask.call(e)).catch(function(err) { console.log("full screen refused: " + err); });
    }
});

EM_JS(void, twirl_js_first_frame, (), {
    if (Module.twirlFirstFrame) Module.twirlFirstFrame();
});

EM_JS(void, twirl_js_script_finished, (int code), {
    Module.twirlScriptExit = code;
    if (Module.twirlScriptFinished) Module.twirlScriptFinished(code);
});

namespace tw::sdl::browser {

void persist(std::function<void(bool)> done) { twirl_js_persist(new Persisting{std::move(done)}); }

void toggle_fullscreen() { twirl_js_toggle_fullscreen(); }

void canvas_size(int& width, int& height) {
    double w = 0, h = 0;
    emscripten_get_element_css_size("#canvas", &w, &h);
    width = static_cast<int>(std::lround(w));
    height = static_cast<int>(std::lround(h));
}

void first_frame_shown() { twirl_js_first_frame(); }

void script_finished(int code) { twirl_js_script_finished(code); }

}  // namespace tw::sdl::browser

#endif  // __EMSCRIPTEN__

#ifdef __EMSCRIPTEN__
#include "platform/driver/driver.h"

// The driver's queries for the page's tests: Module.ccall('twirl_read', 'string', ['string'], ['mesh ...']).
extern "C" EMSCRIPTEN_KEEPALIVE const char* twirl_read(const char* query) {
    static tw::Driver reader;
    static std::string answer;
    answer = reader.read(query ? query : "").value_or("unknown");
    return answer.c_str();
}
#endif
