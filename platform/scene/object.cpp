/*
 * Keeps objects in a tree that owns its children, and passes changes down it in two ways.
 * Transform setters only mark the subtree stale; world matrices are worked out when something
 * reads them, ancestors first. Activity is pushed down at once by update_activity, which calls the
 * component callbacks on its way. Changes to the tree or to activity also flag the shared
 * SceneManager, so that it rebuilds its component lists. The child and root lists hold ownership,
 * while parent_ and scene_ are plain back pointers that must be updated when an object moves.
 */
#include "object.h"

#include <algorithm>
#include <cmath>

#include "component.h"
#include "scene.h"

namespace tw {

GameObject::GameObject(std::string name) : id_(HandleTable::objects().add(this)), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, so that no component outlives the objects it may point at.
    HandleTable::objects().remove(id_);
    // Cleared by hand because members die in reverse order of declaration, which would take
    // components_ before children_. Handles to this object already read null while these
    // destructors run.
    children_.clear();
    components_.clear();
}

void GameObject::set_position(Vec3 position) {
    position_ = position;
    mark_transform_dirty();
}

void GameObject::set_rotation(const Quat& rotation) {
    rotation_ = glm::normalize(rotation);
    euler_ = euler_from_quat(rotation_);
    mark_transform_dirty();
}

void GameObject::set_euler(Vec3 degrees) {
    // The angles are kept as given, not derived back from the quaternion: after setting 370
    // degrees, euler() still returns 370, though the rotation equals one of 10.
    euler_ = degrees;
    rotation_ = quat_from_euler(degrees);
    mark_transform_dirty();
}

void GameObject::set_scale(Vec3 scale) {
    scale_ = scale;
    mark_transform_dirty();
}

void GameObject::copy_transform(const GameObject& from) {
    position_ = from.position_;
    rotation_ = from.rotation_;
    euler_ = from.euler_;
    scale_ = from.scale_;
    size = from.size;
    pivot = from.pivot;
    mark_transform_dirty();
}

void GameObject::mark_transform_dirty() {
    if (world_stale_) return;  // its subtree is stale already
    world_stale_ = true;
    for (auto& c : children_) c->mark_transform_dirty();
}

void GameObject::refresh_world() const {
    if (!world_stale_) return;
    const Mat4 local = trs(position_, rotation_, scale_);
    const Mat4 local_inverse = inverse_trs(position_, rotation_, scale_);
    if (parent_) {
        // Refreshing upwards first keeps the rule mark_transform_dirty relies on: an object that
        // is fresh has no stale ancestor, so its early return can't skip a fresh descendant.
        parent_->refresh_world();
        world_ = parent_->world_ * local;
        // The inverse of a product reverses its order: world is parent * local, so its inverse is
        // local inverse * parent inverse.
        inverse_ = local_inverse * parent_->inverse_;
        world_rotation_ = parent_->world_rotation_ * rotation_;
        world_scale_ = {scale_.x * parent_->world_scale_.x, scale_.y * parent_->world_scale_.y,
                        scale_.z * parent_->world_scale_.z};
    } else {
        world_ = local;
        inverse_ = local_inverse;
        world_rotation_ = rotation_;
        world_scale_ = scale_;
    }
    world_stale_ = false;
}

const Mat4& GameObject::local_to_world() const {
    refresh_world();
    return world_;
}

const Mat4& GameObject::world_to_local() const {
    refresh_world();
    return inverse_;
}

Vec3 GameObject::to_world(Vec3 p) const { return transform_point(local_to_world(), p); }

Vec3 GameObject::to_local(Vec3 p) const { return transform_point(world_to_local(), p); }

Vec3 GameObject::world_position() const { return translation_of(local_to_world()); }

void GameObject::set_world_position(Vec3 world) { set_position(parent_ ? parent_->to_local(world) : world); }

Quat GameObject::world_rotation() const {
    refresh_world();
    return world_rotation_;
}

Vec3 GameObject::world_scale() const {
    refresh_world();
    return world_scale_;
}

Rect GameObject::world_rect() const {
    const Vec3 s = world_scale();
    const Vec3 p = world_position();
    const float w = size.x * std::abs(s.x), h = size.y * std::abs(s.y);
    // The result is a centre and half extents. With x = 10, pivot.x = 0 and w = 4, the centre is
    // 10 + 0.5 * 4 = 12 and the half width 2, so it spans 10 to 14.
    return {{p.x + (0.5f - pivot.x) * w, p.y + (0.5f - pivot.y) * h}, {w / 2, h / 2}};
}

void GameObject::set_active(bool active) {
    if (active_ == active) return;
    active_ = active;
    update_activity(!parent_ || parent_->active_in_hierarchy_);
    mark_tree_dirty();
}

void GameObject::update_activity(bool parent_active) {
    const bool now = parent_active && active_;
    if (now == active_in_hierarchy_) return;  // nothing below changes either
    active_in_hierarchy_ = now;
    // By index up to the count at the start: a callback may attach components, which this walk leaves alone.
    // A callback that flips this object's state again (hiding an ancestor, say) has walked the subtree
    // with the new state itself: this walk stops there, so that nothing below is left with the old one.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count && active_in_hierarchy_ == now; ++i) {
        Component& c = *components_[i];
        if (now && !c.awoken_ && scene_) {
            // Set before the callbacks, so that a walk started from inside awake() doesn't wake
            // the component a second time.
            c.awoken_ = true;
            mark_tree_dirty();  // it may start now: the lists take it in
            c.awake();
            c.on_enable();
        } else if (c.awoken_) {
            // Components that never woke get neither call, so on_disable can't arrive before
            // awake().
            if (now)
                c.on_enable();
            else
                c.on_disable();
        }
    }
    // The size is read again on each pass. A child that a callback adds here has already taken
    // this object's state in add_child, so its own call returns at once.
    for (std::size_t i = 0; i < children_.size() && active_in_hierarchy_ == now; ++i) children_[i]->update_activity(now);
}

GameObject* GameObject::child(int index) const {
    if (index < 0 || index >= child_count()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

GameObject* GameObject::child(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

int GameObject::sibling_index() const {
    // With neither parent nor scene the search falls back to the object's own children, which
    // can't contain it, and ends in -1.
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

GameObject& GameObject::add_child(std::string name) {
    auto child = std::make_unique<GameObject>(std::move(name));
    child->parent_ = this;
    child->scene_ = scene_;
    // Left at its default of true under an inactive parent, the child would look unchanged when
    // the parent is activated, and update_activity would skip its components.
    child->active_in_hierarchy_ = active_in_hierarchy_;
    child->copied_ = copied_;
    GameObject& ref = *child;
    children_.push_back(std::move(child));
    mark_tree_dirty();
    return ref;
}

void GameObject::set_parent(GameObject* new_parent) {
    // is_descendant_of counts the object itself, so this refuses both self-parenting and cycles.
    if (new_parent == parent_ || (new_parent && new_parent->is_descendant_of(this))) return;
    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& list = parent_->children_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == this; });
        self = std::move(*it);
        list.erase(it);
    } else if (scene_) {
        self = scene_->detach_root(this);
    }
    // An object with no parent and no scene is owned elsewhere, so there is nothing to move and
    // its state stays untouched.
    if (!self) return;
    mark_tree_dirty();
    world_stale_ = false;  // forces the walk below: the new parent changes every world transform
    mark_transform_dirty();
    if (new_parent) {
        parent_ = new_parent;
        set_scene_recursive(new_parent->scene_);
        new_parent->children_.push_back(std::move(self));
    } else if (scene_) {
        parent_ = nullptr;
        scene_->adopt_root(std::move(self));
    }
    // Runs last so that callbacks see the new parent and scene. Moving between two active parents
    // changes no state and calls nothing.
    update_activity(!parent_ || parent_->active_in_hierarchy_);
}

bool GameObject::is_descendant_of(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

// Doesn't wake the component: that is left to wake_tree or to a later activation.
void GameObject::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    components_.push_back(std::move(component));
    mark_tree_dirty();
}

void GameObject::set_scene_recursive(Scene* scene) {
    walk(*this, [&](GameObject& o) { o.scene_ = scene; });
}

// Only sets a flag, so many edits in a row cost one rebuild, and lists held during a frame stay as
// they are.
void GameObject::mark_tree_dirty() const { SceneManager::main().mark_dirty(); }

}  // namespace tw
