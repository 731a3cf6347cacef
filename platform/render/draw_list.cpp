/*
 * Gathers the drawable components of the scene tree and keeps them sorted by sorting order, then
 * by tree position. build collects again when the scene version changes, picks up edited sorting
 * orders and filters out what is disabled or inactive; fresh skips that work while the version is
 * unchanged. The entries hold raw component pointers, so they may be used only while the tree they
 * came from stands.
 */
#include "draw_list.h"

#include <algorithm>

#include "../fx/particles.h"
#include "../mesh/mesh_filter.h"
#include "../scene/scene.h"
#include "../ui/button.h"
#include "../ui/image.h"
#include "../ui/scroll_view.h"
#include "sprite_renderer.h"
#include "../ui/text.h"

namespace tw {

DrawList& DrawList::main() {
    static DrawList list;
    return list;
}

namespace {
// The search starts at the parent, so a scroll view never clips its own object, and only the
// nearest one clips.
const ScrollView* clip_of(const GameObject& o) {
    for (const GameObject* p = o.parent(); p; p = p->parent())
        if (auto* sv = p->get<ScrollView>()) return sv;
    return nullptr;
}

const Button* press_of(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (auto* b = p->get<Button>()) return b;
    return nullptr;
}

// The kind set here must match the component's real type, because current_order casts by it
// without a check. False means the component is not drawn.
bool fill(Drawable& d, Component* c) {
    if (auto* s = dynamic_cast<SpriteRenderer*>(c)) {
        d.kind = Drawable::Kind::Sprite;
        d.order = s->sorting_order;
    } else if (auto* i = dynamic_cast<Image*>(c)) {
        d.kind = Drawable::Kind::Image;
        d.order = i->sorting_order;
    } else if (auto* t = dynamic_cast<Text*>(c)) {
        d.kind = Drawable::Kind::Text;
        d.order = t->sorting_order;
    } else if (auto* p = dynamic_cast<ParticleEmitter*>(c)) {
        d.kind = Drawable::Kind::Particles;
        d.order = p->sorting_order;
    } else if (auto* m = dynamic_cast<MeshRenderer*>(c)) {
        d.kind = Drawable::Kind::Mesh;
        d.order = m->sorting_order;
    } else {
        return false;
    }
    return true;
}

int current_order(const Drawable& d) {
    switch (d.kind) {
        case Drawable::Kind::Sprite: return static_cast<SpriteRenderer*>(d.component)->sorting_order;
        case Drawable::Kind::Image: return static_cast<Image*>(d.component)->sorting_order;
        case Drawable::Kind::Text: return static_cast<Text*>(d.component)->sorting_order;
        case Drawable::Kind::Particles: return static_cast<ParticleEmitter*>(d.component)->sorting_order;
        case Drawable::Kind::Mesh: return static_cast<MeshRenderer*>(d.component)->sorting_order;
    }
    return 0;
}
}  // namespace

const std::vector<Drawable>& DrawList::fresh() {
    auto& scenes = SceneManager::main();
    // Called for its effect on the version; the comparison below would otherwise use an old
    // number.
    scenes.components();  // brings the version up to date
    // On the unchanged path, enabled and active flags keep the state of the last build.
    return scenes.version() == version_ ? visible_ : build();
}

const std::vector<Drawable>& DrawList::build() {
    auto& scenes = SceneManager::main();
    const auto& components = scenes.components();
    bool resort = false;
    // This has to come before the loop below, which dereferences the stored components.
    if (scenes.version() != version_) {
        collect(components);
        version_ = scenes.version();
        resort = true;
    }
    // The list stays sorted between frames; only a changed sorting order sorts it again.
    visible_.clear();
    for (Drawable& d : all_) {
        const int order = current_order(d);
        if (order != d.order) {
            d.order = order;
            resort = true;
        }
        // Filled in the order of the last sort, so this result stands only if no sorting order
        // changed; otherwise it is rebuilt after the sort.
        if (d.component->enabled && d.component->object().active_in_hierarchy()) visible_.push_back(d);
    }
    if (!resort) return visible_;
    // Tree indices are unique, so ties are fully decided and the unstable std::sort still gives a
    // steady order.
    std::sort(all_.begin(), all_.end(), [](const Drawable& a, const Drawable& b) {
        return a.order != b.order ? a.order < b.order : a.tree_index < b.tree_index;
    });
    visible_.clear();
    for (const Drawable& d : all_)
        if (d.component->enabled && d.component->object().active_in_hierarchy()) visible_.push_back(d);
    return visible_;
}

void DrawList::collect(const std::vector<Component*>& components) {
    all_.clear();
    int index = 0;
    for (Component* c : components) {
        // The index advances for components that are skipped too; gaps do no harm, as only the
        // relative order is compared.
        Drawable d{Drawable::Kind::Sprite, c, nullptr, 0, index++};
        if (!fill(d, c)) continue;
        d.clip = clip_of(c->object());
        d.press = press_of(c->object());
        all_.push_back(d);
    }
    visible_.reserve(all_.size());
}

PressLook press_look(const Drawable& d) {
    const float look = d.press ? d.press->press_look() : 0;
    if (look <= 0) return {};
    // Every screen's buttons answer the same way: 6 % smaller and a little darker while held.
    const GameObject& o = d.press->object();
    const Image* image = o.get<Image>();
    const Vec2 centre = image ? image->world_rect().center : o.world_position().xy();
    // At a look of 0.5 the scale is 0.97 and the shade 0.91.
    return {1 - 0.06f * look, 1 - 0.18f * look, centre};
}

bool DrawList::inside_clip(const Drawable& d, Vec2 world) { return !d.clip || d.clip->viewport().contains(world); }

}  // namespace tw
