// A named node of the scene tree: transform, active flag, ordered children
// and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../core/math.h"
#include "../core/transform.h"
#include "handle.h"

namespace tw {

class Component;
class Scene;

class GameObject {
public:
    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    // --- transform (local to the parent) ---
    /// Local position, world units.
    const Vec3& position() const { return position_; }
    void set_position(Vec3 position);
    /// Local rotation.
    const Quat& rotation() const { return rotation_; }
    void set_rotation(const Quat& rotation);
    /// Local rotation as Euler angles in degrees (z, then x, then y), as last set or derived from the rotation.
    Vec3 euler() const { return euler_; }
    void set_euler(Vec3 degrees);
    /// Local scale; 1, 1, 1 by default.
    const Vec3& scale() const { return scale_; }
    void set_scale(Vec3 scale);
    /// Takes the local transform, layout size and pivot of another object.
    void copy_transform(const GameObject& from);
    /// Layout rectangle of UI objects: size in world units (0 = the sprite's own size) and pivot (0..1).
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};

    /// Local space to world space, and its inverse; cached until this object or an ancestor moves.
    const Mat4& local_to_world() const;
    const Mat4& world_to_local() const;
    Vec3 world_position() const;
    /// Moves the object so that its origin lands on a world point (its local position changes).
    void set_world_position(Vec3 world);
    Quat world_rotation() const;
    /// The product of the local scales up to the root.
    Vec3 world_scale() const;
    /// Converts a point of this object's local space to world space, and back.
    Vec3 to_world(Vec3 local) const;
    Vec3 to_local(Vec3 world) const;
    /// The object's layout rectangle in world space (size scaled by the world scale).
    Rect world_rect() const;

    // --- activity ---
    bool active_self() const { return active_; }
    /// Active itself and every ancestor active (cached, kept up to date as flags and parents change).
    bool active_in_hierarchy() const { return active_in_hierarchy_; }
    /// Activates or deactivates; components get on_enable / on_disable as their hierarchy state changes.
    void set_active(bool active);

    // --- tree ---
    GameObject* parent() const { return parent_; }
    int child_count() const { return static_cast<int>(children_.size()); }
    /// Child at index, or null when out of range.
    GameObject* child(int index) const;
    /// Direct child by name, or null.
    GameObject* child(std::string_view name) const;
    /// Index among the parent's children (or the scene's roots).
    int sibling_index() const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    /// Adds a new empty child as the last child.
    GameObject& add_child(std::string name);
    /// Moves this object under `new_parent` (null = a root of its scene) as the last child, keeping local values.
    void set_parent(GameObject* new_parent);
    Scene* scene() const { return scene_; }
    /// True when `ancestor` is this object or one of its ancestors.
    bool is_descendant_of(const GameObject* ancestor) const;
    /// "A/B/C" from the root.
    std::string path() const;

    // --- components ---
    template <class T> T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    /// The first T on this object or its nearest ancestor that has one.
    template <class T> T* get_in_parent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->get<T>()) return t;
        return nullptr;
    }
    template <class T, class... Args> T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    void attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool pending_destroy() const { return pending_destroy_; }
    /// Made by instantiate: a copy of another object, or inside one (added to a copy later too; an object
    /// moved by set_parent keeps what it was).
    bool is_copy() const { return copied_; }
    /// This object's slot in the handle table (Handle<GameObject> reads null once it is gone).
    HandleId handle_id() const { return id_; }

private:
    friend class Scene;
    friend class SceneManager;
    void set_scene_recursive(Scene* scene);
    /// Brings the cached hierarchy state of this subtree up to date, with on_enable / on_disable (and the
    /// first wake in a loaded scene) for each object whose state changes.
    void update_activity(bool parent_active);
    void mark_tree_dirty() const;
    /// Marks this object's and its subtree's world transform stale.
    void mark_transform_dirty();
    void refresh_world() const;

    HandleId id_;
    std::string name_;
    Vec3 position_;
    Quat rotation_{1, 0, 0, 0};
    Vec3 euler_;
    Vec3 scale_{1, 1, 1};
    // World transform cache: a stale object has only stale descendants.
    mutable Mat4 world_{1.0f}, inverse_{1.0f};
    mutable Quat world_rotation_{1, 0, 0, 0};
    mutable Vec3 world_scale_{1, 1, 1};
    mutable bool world_stale_ = true;
    bool active_ = true;
    bool active_in_hierarchy_ = true;
    bool pending_destroy_ = false;
    bool copied_ = false;  // set on a copy's whole subtree, and taken on by children added to it
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace tw
