// The engine: owns the main loop's order of work and ties the pieces
// together. A back end (window or headless) feeds input and calls frame().
#pragma once

#include <filesystem>
#include <string>

namespace tw {

class Component;

struct EngineOptions {
    std::filesystem::path data_dir;       ///< the game's data/ folder (scenes, tables, app.json)
    std::filesystem::path resources_dir;  ///< baked sprites and sounds
    std::filesystem::path store_file;     ///< the settings store (empty: in memory)
    bool fixed_step = true;               ///< frames of exactly 1/60 s (headless)
    unsigned long long seed = 0;          ///< random seed; 0 keeps the built-in one
};

class Engine {
public:
    /// Sets everything up and loads scene 0. Throws SceneError when the build table cannot be read.
    void start(const EngineOptions& options);
    /// One frame. The order of work, written down once:
    ///  1. time: the clock advances (1/60 s in headless mode);
    ///  2. start: components that have not started yet, in scene order;
    ///  3. input: queued pointer events become this frame's state; the UI takes
    ///     them first (buttons, scroll views, sliders), then 2D colliders;
    ///  4. frame callbacks (update) of active, enabled components, in scene order;
    ///  5. contacts: 3D colliders that started touching are told (after the walk, never inside it);
    ///  6. particle collisions gathered by the emitters during the walk go to the
    ///     components of each emitter's object;
    ///  7. waiting routines whose wait is over resume;
    ///  8. delayed and repeating calls that are due run;
    ///  9. tweens advance, then their completion actions run;
    /// 10. the ads service delivers answers (on the main thread);
    /// 11. end of frame: removals, then the scene switch if one was asked for
    ///     (the new scene wakes now and starts in the next frame's step 2).
    void frame(double real_seconds = 1.0 / 60);
    /// Tears everything down (scenes, routines, tweens).
    void shutdown();

    /// Game seconds until a frame has work to do: 0 when something moves or acts on the next frame
    /// (a tween, a busy component, a pointer held, a scene switch), else the time until the next
    /// routine or delayed call is due; infinity when nothing is. The window sleeps that long.
    double seconds_until_due();
    /// Counts `seconds` of game time spent asleep with nothing due (the next frame follows at once).
    void skip_idle(double seconds);

    /// Called by the back end when the app is paused (minimised, focus lost on a phone) or resumed.
    void set_paused(bool paused);
    bool paused() const { return paused_; }

    /// Scene loads refused since start() (a broken scene file); a headless run that had any fails.
    int scenes_refused() const { return scenes_refused_; }

    static Engine& main();

private:
    int scenes_refused_ = 0;
    void start_pending();
    void update_all();
    /// A component that starts, or acts in every frame, needs the next frame.
    static bool needs_next_frame(const Component& c);
    bool paused_ = false;
};

}  // namespace tw
