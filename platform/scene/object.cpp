#include "object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "component.h"
#include "scene.h"

namespace tw {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, so that no component outlives the objects it may point at.
    children_.clear();
    components_.clear();
}

namespace {
Vec3 rotate_z(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Vec3 GameObject::to_world(Vec3 p) const {
    for (const GameObject* o = this; o; o = o->parent_) {
        p = {p.x * o->scale.x, p.y * o->scale.y, p.z * o->scale.z};
        p = rotate_z(p, o->rotation.z) + o->position;
    }
    return p;
}

Vec3 GameObject::to_local(Vec3 p) const {
    if (parent_) p = parent_->to_local(p);
    p = rotate_z(p - position, -rotation.z);
    auto safe = [](float v, float k) { return k == 0 ? 0.0f : v / k; };
    return {safe(p.x, scale.x), safe(p.y, scale.y), safe(p.z, scale.z)};
}

Vec3 GameObject::world_position() const { return parent_ ? parent_->to_world(position) : position; }

Vec3 GameObject::world_scale() const {
    Vec3 s = scale;
    for (const GameObject* o = parent_; o; o = o->parent_) s = {s.x * o->scale.x, s.y * o->scale.y, s.z * o->scale.z};
    return s;
}

Rect GameObject::world_rect() const {
    const Vec3 s = world_scale();
    const Vec3 p = world_position();
    const float w = size.x * std::abs(s.x), h = size.y * std::abs(s.y);
    return {{p.x + (0.5f - pivot.x) * w, p.y + (0.5f - pivot.y) * h}, {w / 2, h / 2}};
}

bool GameObject::active_in_hierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::set_active(bool active) {
    if (active_ == active) return;
    const bool was = active_in_hierarchy();
    active_ = active;
    propagate_activity(was);
    mark_tree_dirty();
}

void GameObject::propagate_activity(bool was_active) {
    const bool now = active_in_hierarchy();
    if (was_active == now) return;
    if (now && scene_) wake_tree(*this);
    walk(*this, [&](GameObject& o) {
        // Objects below an inactive child keep their state.
        if (o.active_in_hierarchy() != now && &o != this) return;
        for (auto& c : o.components_) {
            if (!c->awoken_) continue;
            if (now)
                c->on_enable();
            else
                c->on_disable();
        }
    });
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
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

GameObject& GameObject::add_child(std::string name) {
    auto child = std::make_unique<GameObject>(std::move(name));
    child->parent_ = this;
    child->scene_ = scene_;
    GameObject& ref = *child;
    children_.push_back(std::move(child));
    mark_tree_dirty();
    return ref;
}

void GameObject::set_parent(GameObject* new_parent) {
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
    if (!self) return;
    mark_tree_dirty();
    if (new_parent) {
        parent_ = new_parent;
        set_scene_recursive(new_parent->scene_);
        new_parent->children_.push_back(std::move(self));
    } else if (scene_) {
        parent_ = nullptr;
        scene_->adopt_root(std::move(self));
    }
}

bool GameObject::is_descendant_of(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

void GameObject::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    components_.push_back(std::move(component));
    mark_tree_dirty();
}

void GameObject::set_scene_recursive(Scene* scene) {
    walk(*this, [&](GameObject& o) { o.scene_ = scene; });
}

void GameObject::mark_tree_dirty() const { SceneManager::main().mark_dirty(); }

}  // namespace tw
