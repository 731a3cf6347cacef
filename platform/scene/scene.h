// Loaded scenes and the scene manager: finding objects, keeping objects
// alive across loads, copying templates, removals and the scene switch at
// the end of the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "object.h"

namespace tw {

class Scene {
public:
    Scene(int build_index, std::string name) : build_index_(build_index), name_(std::move(name)) {}
    ~Scene();
    int build_index() const { return build_index_; }
    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject& add_root(std::string name);
    /// Takes ownership of a detached object as the last root.
    GameObject& adopt_root(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> detach_root(GameObject* object);

private:
    friend class GameObject;
    friend class SceneManager;
    int build_index_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

/// Walks a tree depth-first in scene order (parents before children).
template <class F> void walk(GameObject& o, F&& f) {
    f(o);
    for (std::size_t i = 0; i < o.children().size(); ++i) walk(*o.children()[i], f);
}

class SceneManager {
public:
    /// Builds a scene by build index into a fresh Scene (set by the loader).
    using Builder = std::function<std::unique_ptr<Scene>(int build_index)>;
    void set_builder(Builder builder) { builder_ = std::move(builder); }
    /// Build index of a scene name from the build table, -1 if unknown.
    using NameLookup = std::function<int(std::string_view)>;
    void set_name_lookup(NameLookup lookup) { lookup_ = std::move(lookup); }

    /// Asks for a scene; it replaces the current one at the end of this frame.
    void load(int build_index);
    void load(std::string_view name);
    /// Loads at once (start-up and tests), waking the new scene.
    void load_now(int build_index);
    bool load_pending() const { return pending_ >= 0; }

    Scene* current() const { return current_.get(); }
    int current_index() const { return current_ ? current_->build_index() : -1; }
    /// The scene that holds objects kept alive across loads.
    Scene& kept() { return kept_; }

    /// First active object with this name, in scene order: the current scene, then kept-alive objects.
    GameObject* find(std::string_view name) const;
    /// First object with this name whether active or not (the driver's queries).
    GameObject* find_any(std::string_view name) const;
    /// A path "A/B/#2": A found as find_any, then children by name or by index.
    GameObject* find_path(std::string_view path, bool active_only = false) const;
    /// Calls f for every object of every loaded scene, in scene order.
    void for_each(const std::function<void(GameObject&)>& f) const;

    /// Moves a root object (or the root it belongs to) into the kept-alive scene. When a kept-alive
    /// root of that name exists already (its scene was loaded again), the newcomer is removed instead.
    void keep_alive(GameObject& object);
    /// Copies `original` (its subtree and components) as the last child of `parent` (or a root of the current scene).
    GameObject& instantiate(const GameObject& original, GameObject* parent);
    /// Removes the object at the end of this frame, or `delay` seconds from now.
    void destroy(GameObject& object, double delay = 0);

    /// End of frame: removes objects marked for removal, then switches scene if one was asked for.
    void end_of_frame();
    /// Destroys every scene (shutdown).
    void clear();

    /// Every component of the loaded scenes in scene order, rebuilt after the tree changes. During a frame
    /// the list stays as it was at the frame's start (walks over it stay valid); it is rebuilt between frames.
    const std::vector<Component*>& components();
    /// The components whose type has a frame callback, in scene order (same lifetime as components()).
    const std::vector<Component*>& updatables();
    /// Components that have not started yet, in scene order; started ones are dropped as they start.
    std::vector<Component*>& pending_start();
    void mark_dirty() { dirty_ = true; }
    /// Holds the lists steady while a frame walks them (set by the engine around its steps).
    void hold_lists(bool hold);
    /// Changes each time the component list is rebuilt.
    std::uint64_t version() const { return version_; }

    static SceneManager& main();

private:
    void wake(GameObject& root);
    void remove_now(GameObject& object);
    /// Drops what other parts of the engine keep pointing at an object that goes.
    static void forget_object(GameObject& object);
    void switch_scene();

    Builder builder_;
    NameLookup lookup_;
    std::unique_ptr<Scene> current_;
    Scene kept_{-1, "KeptAlive"};
    int pending_ = -1;
    std::vector<GameObject*> doomed_;
    std::vector<GameObject*> removing_, removing_tops_;  // end_of_frame's working lists
    void rebuild_lists();
    std::vector<Component*> components_, updatables_, pending_start_;
    bool dirty_ = true;
    bool held_ = false;
    std::uint64_t version_ = 0;
};

/// Wakes components of active objects under `root` that have not woken yet (used after activation).
void wake_tree(GameObject& root);

}  // namespace tw
