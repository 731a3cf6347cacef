// The base of every component: lifecycle callbacks, pointer callbacks,
// waiting routines and delayed calls that belong to it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "../time/routine.h"
#include "handle.h"

namespace tw {

class GameObject;
struct ComponentType;
struct ParticleCollision;
void wake_tree(GameObject& root);

class Component {
public:
    Component();
    /// Copies the component's fields (for templates); runtime state (owner, started, routines) is not copied.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& object() const { return *object_; }
    const ComponentType* type() const { return type_; }

    /// Behaviours can be switched off; a disabled component gets no frame callbacks.
    bool enabled = true;

    // --- lifecycle (see Engine::frame for the order) ---
    virtual void awake() {}        ///< once, when its object is first active in a loaded scene, before any start
    virtual void start() {}        ///< once, before its first frame
    virtual void update() { updates_ = false; }  ///< every frame while active and enabled
    /// True while update() would change nothing until an input, routine, delayed call or tween
    /// changes something; the window then sleeps instead of drawing frames. A component that
    /// overrides update() is taken as busy unless it says otherwise here.
    virtual bool idle() const { return false; }
    virtual void on_enable() {}    ///< its object became active in the hierarchy
    virtual void on_disable() {}   ///< its object stopped being active in the hierarchy

    // --- pointer callbacks on the object's 2D collider ---
    virtual void on_pointer_down() {}   ///< the primary pointer was pressed on the collider
    virtual void on_pointer_held() {}   ///< every frame the pointer stays down after a press on the collider
    virtual void on_pointer_up() {}     ///< the pointer was released after a press on the collider
    virtual void on_pointer_enter() {}  ///< the pointer moved onto the collider

    /// A particle of the emitter on this object collided (delivered after the frame callbacks).
    virtual void on_particle_collision(const ParticleCollision&) {}

    // --- waiting routines (owned by this component, destroyed with it) ---
    /// Runs the routine at once up to its first wait.
    void start_routine(Routine routine);
    void stop_all_routines();

    // --- delayed and repeating calls ---
    /// Calls the public handler `name` of this component after `delay` seconds.
    void invoke(std::string_view name, double delay);
    /// Calls `name` after `delay` seconds and then every `interval` seconds.
    void invoke_repeating(std::string_view name, double delay, double interval);
    /// Cancels pending calls of `name` (every pending call when empty).
    void cancel_invoke(std::string_view name = {});
    /// Lambda forms of the above; the id cancels one.
    int invoke_after(double delay, std::function<void()> fn, double interval = 0);
    void cancel_invoke(int id);

    bool started() const { return started_; }
    bool awoken() const { return awoken_; }
    /// This component's slot in the handle table (Handle<T> reads null once it is gone).
    HandleId handle_id() const { return id_; }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;
    friend class ComponentRegistry;
    friend void wake_tree(GameObject& root);
    HandleId id_;
    GameObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool updates_ = true;  ///< cleared by the base update(): this type has no frame callback of its own
};

}  // namespace tw
