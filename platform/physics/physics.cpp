#include "physics.h"

#include <algorithm>

#include "../scene/object.h"
#include "../scene/scene.h"

namespace tw {

Physics& Physics::main() {
    static Physics physics;
    return physics;
}

namespace {
bool takes_part(const Collider3D* c) { return c->enabled && c->object().active_in_hierarchy(); }
}  // namespace

// The collider list follows the scene tree; poses seen before carry over, so that a
// collider is "moved" only when its solid really changed.
void Physics::refresh() {
    auto& scenes = SceneManager::main();
    // Asked for first: a tree changed since the last rebuild (removals, a new scene) is brought up to
    // date here, so that its version shows the change and no removed collider stays tracked.
    const auto& components = scenes.components();
    if (scenes.version() != version_) {
        previous_.swap(tracked_);
        tracked_.clear();
        for (Component* c : components) {
            auto* col = dynamic_cast<Collider3D*>(c);
            if (!col) continue;
            auto old = std::find_if(previous_.begin(), previous_.end(), [&](const Tracked& t) { return t.collider == col; });
            tracked_.push_back(old != previous_.end() ? *old : Tracked{col, {}, true, false});
            if (old == previous_.end()) tracked_.back().last.radius = -1;  // never seen: counts as moved
        }
        std::erase_if(contacts_, [&](const Pair& p) {
            auto known = [&](const Collider3D* c) {
                return std::any_of(tracked_.begin(), tracked_.end(), [&](const Tracked& t) { return t.collider == c; });
            };
            return !known(p.a) || !known(p.b);
        });
        version_ = scenes.version();
    }
}

bool Physics::raycast(const Ray& ray, RaycastHit& hit) {
    return raycast(ray, hit, [](const Collider3D&) { return true; });
}

bool Physics::raycast(const Ray& ray, RaycastHit& hit, bool (*accept)(const Collider3D&)) {
    refresh();
    bool found = false;
    for (const Tracked& t : tracked_) {
        if (!takes_part(t.collider) || !accept(*t.collider)) continue;
        const auto d = ray_hit(ray, t.collider->world_solid());
        if (!d || (found && *d >= hit.distance)) continue;
        found = true;
        hit.collider = t.collider;
        hit.distance = *d;
    }
    if (found) {
        hit.object = &hit.collider->object();
        hit.tag = hit.collider->tag;
        hit.point = ray.at(hit.distance);
    }
    return found;
}

bool Physics::touching(const Collider3D* a, const Collider3D* b) const {
    return std::any_of(contacts_.begin(), contacts_.end(),
                       [&](const Pair& p) { return (p.a == a && p.b == b) || (p.a == b && p.b == a); });
}

void Physics::set_touching(Collider3D* a, Collider3D* b, bool on) {
    if (on) {
        contacts_.push_back({a, b});
        return;
    }
    std::erase_if(contacts_, [&](const Pair& p) { return (p.a == a && p.b == b) || (p.a == b && p.b == a); });
}

void Physics::step() {
    refresh();
    for (Tracked& t : tracked_) {
        const bool was_active = t.active;
        t.active = takes_part(t.collider);
        if (!t.active) continue;
        const Solid now = t.collider->world_solid();
        // Switched back on, it is tested again: what it touches then starts, once.
        t.moved = !was_active || !(now == t.last);
        t.last = now;
    }
    // A collider switched off parts from everything it touched.
    std::erase_if(contacts_, [&](const Pair& p) { return !takes_part(p.a) || !takes_part(p.b); });
    starts_.clear();
    for (std::size_t i = 0; i < tracked_.size(); ++i) {
        for (std::size_t j = i + 1; j < tracked_.size(); ++j) {
            const Tracked &s = tracked_[i], &t = tracked_[j];
            if (!s.active || !t.active || (!s.moved && !t.moved)) continue;
            if (&s.collider->object() == &t.collider->object()) continue;
            const auto point = contact(s.last, t.last);
            const bool was = touching(s.collider, t.collider);
            if (point && !was) starts_.push_back({s.collider, t.collider, *point});
            if (point.has_value() != was) set_touching(s.collider, t.collider, point.has_value());
        }
    }
    // Delivered after the walk, so that a listener may change the scene freely.
    for (const Start& s : starts_) {
        notify(s.a, s.b, s.point);
        notify(s.b, s.a, s.point);
    }
}

void Physics::notify(Handle<Collider3D> self, Handle<Collider3D> other, Vec3 point) {
    if (!self || !other) return;
    const auto& list = self->object().components();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (auto* l = dynamic_cast<CollisionListener*>(list[i].get())) l->on_collision_start({self.get(), other.get(), point});
}

void Physics::reset() {
    tracked_.clear();
    previous_.clear();
    contacts_.clear();
    starts_.clear();
    version_ = ~0ULL;
}

}  // namespace tw
