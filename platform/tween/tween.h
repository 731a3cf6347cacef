// Tweens: move an object to a local position or x, scale it, fade a sprite's
// opacity, over a duration with easing, loops and a completion action.
//
// Targets are absolute; the start value is read when the tween is created.
// Nothing waits for a tween. A tween whose object goes away ends quietly; a
// completion action goes with the component that set it.
// Two tweens on one property both run, in the order they were started, so
// the one started later wins each frame.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "../core/math.h"
#include "easing.h"
#include "../scene/handle.h"

namespace tw {

class GameObject;
class Component;

enum class TweenProperty : std::uint8_t { Position, PositionX, PositionY, Scale, Alpha };
enum class LoopKind : std::uint8_t {
    Restart,  ///< every loop runs from the start value to the target again
    Yoyo,     ///< odd loops run to the target, even loops back to the start value
};

class Tweens;

/// Set-up of a tween just created: chain calls right after creation.
class TweenRef {
public:
    TweenRef(Tweens* tweens, std::uint32_t id) : tweens_(tweens), id_(id) {}
    TweenRef& ease(Ease kind);
    /// Number of passes (1 = no repeat); each pass takes the full duration.
    TweenRef& loops(int count, LoopKind kind = LoopKind::Restart);
    /// Called once, after the last pass, unless `owner` (whose state the action touches) is gone by then.
    TweenRef& on_complete(const Component& owner, std::function<void()> action);
    /// An action that touches only the target object or things that outlive it (it ends with the target).
    TweenRef& on_complete(std::function<void()> action);
    std::uint32_t id() const { return id_; }

private:
    Tweens* tweens_;
    std::uint32_t id_;
};

class Tweens {
public:
    TweenRef move_local(GameObject& target, Vec3 to, float seconds);
    TweenRef move_local_x(GameObject& target, float x, float seconds);
    TweenRef move_local_y(GameObject& target, float y, float seconds);
    TweenRef scale(GameObject& target, Vec3 to, float seconds);
    /// Fades the opacity of the object's sprite renderer or image (whichever it has).
    TweenRef alpha(GameObject& target, float to, float seconds);
    /// Fades a colour that lives on `target` (ends with the object).
    TweenRef alpha(GameObject& target, Color& color, float to, float seconds);

    /// Advances every tween by dt seconds, then runs completion actions.
    void update(float dt);
    /// Ends every tween of the object without completing it.
    void drop_target(const GameObject* target);
    void cancel(std::uint32_t id);
    bool is_tweening(const GameObject& target) const;
    std::size_t size() const { return live_.size(); }
    void clear();
    /// Room for this many tweens without growing (benchmarks, big scenes).
    void reserve(std::size_t count);

    static Tweens& main();

private:
    friend class TweenRef;
    struct Tween {
        HandleId target;
        Color* color;  ///< for alpha tweens
        Vec3 from, to;
        float duration, elapsed;
        std::uint32_t id;
        std::int32_t passes_left;
        std::int32_t completion;  ///< index into completions_, -1 = none
        Ease ease;
        TweenProperty property;
        LoopKind loop;
    };
    TweenRef add(GameObject& target, Color* color, TweenProperty property, Vec3 from, Vec3 to, float seconds);
    Tween* by_id(std::uint32_t id);
    static void apply(const Tween& t, GameObject& target, float progress);
    void release_completion(std::int32_t slot);

    std::vector<Tween> live_;
    struct Completion {
        HandleId owner;  ///< generation 0: none
        std::function<void()> action;
    };
    std::vector<Completion> completions_;
    std::vector<std::int32_t> free_completions_;
    std::vector<std::int32_t> due_completions_;
    std::uint32_t next_id_ = 1;
};

}  // namespace tw
