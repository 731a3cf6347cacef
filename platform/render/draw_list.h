// What is drawn this frame, in draw order: sorting order first, then scene
// order. The renderer reads it; hit tests walk it from the top.
#pragma once

#include <cstdint>
#include <vector>

#include "../core/math.h"

namespace tw {

class Component;
class ScrollView;
class ParticleEmitter;
class Button;

struct Drawable {
    enum class Kind : std::uint8_t { Sprite, Image, Text, Particles, Mesh } kind;
    Component* component;
    const ScrollView* clip;  ///< the scroll view whose viewport clips it, or null
    int order;
    int tree_index;
    const Button* press = nullptr;  ///< the button (its own or an ancestor's) whose pressed look it shows
};

/// How a drawable of a held button is drawn: shrunk towards the button's centre and darkened.
struct PressLook {
    float scale = 1;  ///< 1 at rest
    float shade = 1;  ///< colour multiplier, 1 at rest
    Vec2 centre;      ///< world point it shrinks towards
};
/// The pressed look of a drawable this frame.
PressLook press_look(const Drawable& d);

class DrawList {
public:
    /// The visible drawables (active, enabled), sorted; the sorted list is kept and sorted again only
    /// when the tree or a sorting order changed.
    const std::vector<Drawable>& build();
    const std::vector<Drawable>& current() const { return visible_; }
    /// The list as last built, or built again when the tree has changed since (its drawables would be
    /// gone): for hit tests between the frame's start and its drawing.
    const std::vector<Drawable>& fresh();
    /// True when the point lies inside the drawable's clip viewport (or it has none).
    static bool inside_clip(const Drawable& d, Vec2 world);

    static DrawList& main();

private:
    void collect(const std::vector<Component*>& components);
    std::vector<Drawable> all_, visible_;
    std::uint64_t version_ = ~0ULL;
};

}  // namespace tw
