// The 3D physics of the loaded scenes: ray casts on the colliders and the
// contact step, which tells listeners once when two colliders start touching.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../scene/handle.h"
#include "collider3d.h"

namespace tw {

class GameObject;

struct RaycastHit {
    Collider3D* collider = nullptr;
    GameObject* object = nullptr;
    std::string tag;
    Vec3 point;
    float distance = 0;
};

class Physics {
public:
    /// The nearest collider that the ray enters, any distance away; false when none.
    bool raycast(const Ray& ray, RaycastHit& hit);
    /// The nearest collider that `accept` takes and the ray enters; false when none.
    bool raycast(const Ray& ray, RaycastHit& hit, bool (*accept)(const Collider3D&));
    /// The engine's contact step: pairs of active colliders of which at least one moved since the last
    /// step are tested; a pair that starts touching notifies the listeners of both objects, once, and
    /// again only after the two have parted.
    void step();
    /// Forgets poses and contacts (scene switch).
    void reset();

    static Physics& main();

private:
    struct Tracked {
        Collider3D* collider;
        Solid last;
        bool moved;
        bool active;
    };
    struct Pair {
        Collider3D *a, *b;
    };
    struct Start {
        Handle<Collider3D> a, b;  // a listener called first may remove the other pair's colliders
        Vec3 point;
    };
    void refresh();
    bool touching(const Collider3D* a, const Collider3D* b) const;
    void set_touching(Collider3D* a, Collider3D* b, bool on);
    static void notify(Handle<Collider3D> self, Handle<Collider3D> other, Vec3 point);

    std::vector<Tracked> tracked_, previous_;
    std::vector<Pair> contacts_;
    std::vector<Start> starts_;
    std::uint64_t version_ = ~0ULL;
};

}  // namespace tw
