#include "scene.h"

#include <algorithm>

#include "../core/log.h"
#include "../input/input.h"
#include "../input/pointer_router.h"
#include "../scenefile/registry.h"
#include "../time/clock.h"
#include "../time/invoke.h"
#include "child_index.h"
#include "../tween/tween.h"
#include "component.h"

namespace tw {

Scene::~Scene() {
    // Last root first, so that later objects (which may point at earlier ones) go first.
    while (!roots_.empty()) roots_.pop_back();
}

GameObject& Scene::add_root(std::string name) {
    auto o = std::make_unique<GameObject>(std::move(name));
    return adopt_root(std::move(o));
}

GameObject& Scene::adopt_root(std::unique_ptr<GameObject> object) {
    object->parent_ = nullptr;
    object->set_scene_recursive(this);
    roots_.push_back(std::move(object));
    SceneManager::main().mark_dirty();
    return *roots_.back();
}

std::unique_ptr<GameObject> Scene::detach_root(GameObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == object; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    SceneManager::main().mark_dirty();
    return owned;
}

SceneManager& SceneManager::main() {
    static SceneManager manager;
    return manager;
}

void wake_tree(GameObject& root) {
    // Wake in scene order; only objects active in the hierarchy wake.
    walk(root, [](GameObject& o) {
        if (!o.active_in_hierarchy()) return;
        for (std::size_t i = 0; i < o.components().size(); ++i) {
            Component& c = *o.components()[i];
            if (c.awoken()) continue;
            c.awoken_ = true;
            SceneManager::main().mark_dirty();  // it may start now: the lists take it in
            c.awake();
            c.on_enable();
        }
    });
}

void SceneManager::wake(GameObject& root) { wake_tree(root); }

void SceneManager::load(int build_index) {
    pending_ = build_index;
}

void SceneManager::load(std::string_view name) {
    const int index = lookup_ ? lookup_(name) : -1;
    if (index < 0) {
        Log::line("no scene named '" + std::string(name) + "' in the build table");
        return;
    }
    load(index);
}

void SceneManager::load_now(int build_index) {
    pending_ = build_index;
    switch_scene();
}

namespace {
GameObject* find_in(const std::vector<std::unique_ptr<GameObject>>& roots, std::string_view name, bool active_only) {
    GameObject* found = nullptr;
    auto visit = [&](auto&& self, GameObject& o) -> void {
        if (found) return;
        if (active_only && !o.active_self()) return;  // nothing below an inactive object is active
        if (o.name() == name && !o.pending_destroy()) {
            found = &o;
            return;
        }
        for (std::size_t i = 0; i < o.children().size() && !found; ++i) self(self, *o.children()[i]);
    };
    for (std::size_t i = 0; i < roots.size() && !found; ++i) visit(visit, *roots[i]);
    return found;
}
}  // namespace

GameObject* SceneManager::find(std::string_view name) const {
    if (current_)
        if (auto* o = find_in(current_->roots(), name, true)) return o;
    return find_in(kept_.roots(), name, true);
}

GameObject* SceneManager::find_any(std::string_view name) const {
    if (current_)
        if (auto* o = find_in(current_->roots(), name, false)) return o;
    return find_in(kept_.roots(), name, false);
}

GameObject* SceneManager::find_path(std::string_view path, bool active_only) const {
    auto slash = path.find('/');
    const auto head = path.substr(0, slash);
    GameObject* o = active_only ? find(head) : find_any(head);
    while (o && slash != std::string_view::npos) {
        const auto start = slash + 1;
        slash = path.find('/', start);
        const auto part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!part.empty() && part[0] == '#') {
            const auto index = child_index(part);
            if (!index) return nullptr;
            o = o->child(*index);
        } else {
            o = o->child(part);
        }
        if (o && active_only && !o->active_self()) return nullptr;
    }
    return o;
}

void SceneManager::for_each(const std::function<void(GameObject&)>& f) const {
    if (current_)
        for (auto& r : current_->roots()) walk(*r, f);
    for (auto& r : kept_.roots()) walk(*r, f);
}

void SceneManager::keep_alive(GameObject& object) {
    GameObject* root = &object;
    while (root->parent()) root = root->parent();
    if (root->scene() == &kept_ || !root->scene()) return;
    // A scene loaded again would add a second copy at each visit: the one kept first stays the only one.
    for (auto& kept : kept_.roots())
        if (kept->name() == root->name()) {
            root->set_active(false);
            destroy(*root);
            return;
        }
    auto owned = root->scene()->detach_root(root);
    if (owned) kept_.adopt_root(std::move(owned));
}

namespace {
void copy_into(const GameObject& from, GameObject& to, CopyMap& map) {
    map.add(from, to);
    to.copy_transform(from);
    if (!from.active_self()) to.set_active(false);
    for (auto& c : from.components()) {
        auto copy = ComponentRegistry::main().clone(*c);
        map.add(*c, *copy);
        to.attach(std::move(copy));
    }
    for (auto& child : from.children()) copy_into(*child, to.add_child(child->name()), map);
}

// References that point inside the copied subtree move to the copy's own objects, through the field tables.
void remap_references(GameObject& copy, const CopyMap& map) {
    walk(copy, [&](GameObject& o) {
        for (auto& c : o.components()) {
            if (!c->type()) continue;
            for (const FieldInfo& f : c->type()->fields)
                if (f.remap) f.remap(*c, map);
        }
    });
}
}  // namespace

GameObject& SceneManager::instantiate(const GameObject& original, GameObject* parent) {
    GameObject* copy;
    if (parent) {
        copy = &parent->add_child(original.name());
    } else {
        copy = &current_->add_root(original.name());
    }
    CopyMap map;
    copy_into(original, *copy, map);
    remap_references(*copy, map);
    walk(*copy, [](GameObject& o) { o.copied_ = true; });
    if (copy->active_in_hierarchy()) wake(*copy);
    dirty_ = true;
    return *copy;
}

void SceneManager::destroy(GameObject& object, double delay) {
    if (delay > 0) {
        // An ownerless call that checks by handle that the object is still there. It captures the
        // handle alone so that it fits std::function's own storage on 32-bit phones too (no allocation).
        InvokeQueue::main().add(nullptr, {}, delay, 0, [target = Handle<GameObject>(&object)] {
            if (GameObject* o = target.get()) SceneManager::main().destroy(*o);
        });
        return;
    }
    if (object.pending_destroy_) return;
    object.pending_destroy_ = true;
    doomed_.push_back(&object);
}

void SceneManager::remove_now(GameObject& object) {
    // Tweens on the object and its subtree end quietly; the input forgets it.
    walk(object, [](GameObject& o) { forget_object(o); });
    if (object.parent()) {
        auto& list = object.parent()->children_;
        std::erase_if(list, [&](auto& c) { return c.get() == &object; });
    } else if (object.scene()) {
        object.scene()->detach_root(&object);  // the returned owner dies here
    }
    dirty_ = true;
}

void SceneManager::forget_object(GameObject& o) {
    Tweens::main().drop_target(&o);
    PointerRouter::main().forget(&o);
    if (Input::main().selected() == &o) Input::main().set_selected(nullptr);
}

void SceneManager::end_of_frame() {
    // Removal waits for the frame's end so that callers walking the tree stay valid.
    // The lists are members that keep their room, so that a frame removing objects allocates nothing.
    while (!doomed_.empty()) {
        removing_.swap(doomed_);
        doomed_.clear();
        // Drop entries whose ancestor is also doomed; removing the ancestor takes them along.
        removing_tops_.clear();
        for (GameObject* o : removing_) {
            bool covered = false;
            for (GameObject* p = o->parent(); p && !covered; p = p->parent()) covered = p->pending_destroy_;
            if (!covered) removing_tops_.push_back(o);
        }
        removing_.clear();
        for (GameObject* o : removing_tops_) remove_now(*o);
    }
    if (pending_ >= 0) switch_scene();
}

void SceneManager::switch_scene() {
    const int index = pending_;
    pending_ = -1;
    if (!builder_) return;
    // Build first: a scene that cannot be built leaves the player where she is.
    auto next = builder_(index);
    if (!next) {
        Log::line("scene " + std::to_string(index) + " could not be loaded; staying on scene " +
                  std::to_string(current_index()));
        return;
    }
    if (current_) {
        for (auto& r : current_->roots()) walk(*r, [](GameObject& o) { Tweens::main().drop_target(&o); });
        current_.reset();
    }
    dirty_ = true;
    current_ = std::move(next);
    for (std::size_t i = 0; i < current_->roots().size(); ++i) wake(*current_->roots()[i]);
}

void SceneManager::clear() {
    if (current_) {
        for (auto& r : current_->roots()) walk(*r, [](GameObject& o) { Tweens::main().drop_target(&o); });
    }
    current_.reset();
    for (auto& r : kept_.roots()) walk(*r, [](GameObject& o) { Tweens::main().drop_target(&o); });
    while (!kept_.roots_.empty()) kept_.roots_.pop_back();
    doomed_.clear();
    pending_ = -1;
    dirty_ = true;
}

const std::vector<Component*>& SceneManager::components() {
    if (dirty_ && !held_) rebuild_lists();
    return components_;
}

const std::vector<Component*>& SceneManager::updatables() {
    if (dirty_ && !held_) rebuild_lists();
    return updatables_;
}

std::vector<Component*>& SceneManager::pending_start() {
    if (dirty_ && !held_) rebuild_lists();
    return pending_start_;
}

void SceneManager::hold_lists(bool hold) {
    if (dirty_) rebuild_lists();
    held_ = hold;
}

void SceneManager::rebuild_lists() {
    components_.clear();
    updatables_.clear();
    pending_start_.clear();
    auto collect = [&](GameObject& o) {
        for (auto& c : o.components()) {
            components_.push_back(c.get());
            if (!c->type() || c->type()->has_update) updatables_.push_back(c.get());
            // Only woken ones can start; an object that wakes later marks the tree changed, which brings it in.
            if (c->awoken() && !c->started()) pending_start_.push_back(c.get());
        }
    };
    if (current_)
        for (auto& r : current_->roots()) walk(*r, collect);
    for (auto& r : kept_.roots()) walk(*r, collect);
    dirty_ = false;
    ++version_;
}

}  // namespace tw
