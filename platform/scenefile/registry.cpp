/*
 * Fills the shared table of component types and makes or copies components from it. Both paths
 * stamp the component with its table entry, which later leads from a bare Component back to its
 * concrete class's functions.
 */
#include "registry.h"

#include "../audio/audio_source.h"
#include "../fx/particles.h"
#include "../input/collider.h"
#include "../mesh/mesh_filter.h"
#include "../physics/collider3d.h"
#include "../render/camera.h"
#include "../render/sprite_renderer.h"
#include "../ui/button.h"
#include "../ui/image.h"
#include "../ui/scroll_view.h"
#include "../fx/animator.h"
#include "../ui/slider.h"
#include "../ui/grid_layout.h"
#include "../ui/text.h"

namespace tw {

ComponentRegistry& ComponentRegistry::main() {
    static ComponentRegistry registry = [] {
        ComponentRegistry r;
        // The engine's own components; game subsystems add theirs at start-up.
        r.add<SpriteRenderer>("SpriteRenderer");
        r.add<Camera>("Camera");
        r.add<Image>("Image");
        r.add<Text>("Text");
        r.add<Button>("Button");
        r.add<ScrollView>("ScrollView");
        r.add<Slider>("Slider");
        r.add<GridLayout>("GridLayout");
        r.add<BoxCollider2D>("BoxCollider2D");
        r.add<CircleCollider2D>("CircleCollider2D");
        r.add<AudioSource>("AudioSource");
        r.add<ParticleEmitter>("ParticleEmitter");
        r.add<Animator>("Animator");
        r.add<MeshFilter>("MeshFilter");
        r.add<MeshRenderer>("MeshRenderer");
        r.add<SphereCollider>("SphereCollider");
        r.add<BoxCollider>("BoxCollider");
        r.add<CapsuleCollider>("CapsuleCollider");
        // Entries are heap-allocated, so the raw pointers in by_type_ stay valid when the registry
        // is moved out.
        return r;
    }();
    return registry;
}

std::unique_ptr<Component> ComponentRegistry::create(const ComponentType& type) const {
    auto c = type.create();
    // The type's factory only constructs the object; without this, clone() could not find the copy
    // function.
    c->type_ = &type;
    return c;
}

// Needs an original whose type is set, since it is dereferenced unchecked. References are not
// remapped here; FieldInfo::remap is a separate step.
std::unique_ptr<Component> ComponentRegistry::clone(const Component& original) const {
    auto c = original.type()->clone(original);
    c->type_ = original.type();
    return c;
}

}  // namespace tw
