/*
 * Measures what percentage of an object's drawn picture a player can see, by sampling a grid of
 * points over it. The frame's draw list gives the target and, after it, the pictures that may
 * cover it; sprites and images become Placed rectangles, while a mesh is rasterised into a
 * Coverage grid. Both routes end in share_shown, which counts the drawn samples and those left
 * visible. Targets are pointers into the draw list, so that list has to stay unchanged until the
 * count is done.
 */
#include "visibility.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "../core/transform.h"
#include "../mesh/mesh_filter.h"
#include "../scene/object.h"
#include "../ui/image.h"
#include "../ui/scroll_view.h"
#include "alpha_mask.h"
#include "camera.h"
#include "draw_list.h"
#include "projection.h"
#include "sprite_renderer.h"

namespace tw {

namespace {

// A pixel counts as drawn from this opacity on (soft edges and glows below it
// are barely seen), and as hidden under a picture at least this opaque.
constexpr float kDrawn = 0.1f;
constexpr float kHides = 0.5f;
// Interface pictures are images and sprites of the interface band of sorting orders.
constexpr int kInterfaceOrder = 100;

/// One drawn picture, as the renderer places it: a rectangle turned about a pivot.
struct Placed {
    const Sprite* sprite = nullptr;  ///< null fills the rectangle with the tint
    const AlphaMask* mask = nullptr;
    Rect rect;
    Vec2 pivot;
    float cos_a = 1, sin_a = 0;
    bool flip_x = false, flip_y = false;
    float tint = 1;                ///< the tint's opacity
    float border = 0;              ///< nine-slice border in world units (0 = stretched)
    const ScrollView* clip = nullptr;

    /// Bounding box of the turned rectangle.
    Rect bounds() const {
        // Each half extent of the box takes its share of both sides, so halves of 2 by 1 turned by
        // 90 degrees become 1 by 2. The centre turns as well, since the pivot need not be the
        // middle.
        const float hx = std::abs(cos_a) * rect.half.x + std::abs(sin_a) * rect.half.y;
        const float hy = std::abs(sin_a) * rect.half.x + std::abs(cos_a) * rect.half.y;
        const Vec2 c = unturn(rect.center, -1);
        return {c, {hx, hy}};
    }
    /// Turns a point about the pivot, by the picture's angle (sign 1) or back (sign -1).
    Vec2 unturn(Vec2 p, float sign) const {
        // With sign 1 a world point goes back into the upright frame of rect, and with -1 an
        // upright point goes out to the world. At 90 degrees, sign 1 gives s = -1, so a point one
        // unit above the pivot lands one unit to its right.
        const float dx = p.x - pivot.x, dy = p.y - pivot.y;
        const float s = -sign * sin_a;
        return {pivot.x + dx * cos_a - dy * s, pivot.y + dx * s + dy * cos_a};
    }
};

/// The turn of the object on the screen, in radians anticlockwise (as the renderer draws it).
float world_angle(const GameObject& o) { return turn_about_z(o.world_rotation()) * 3.14159265f / 180; }

void turn(Placed& p, const GameObject& o) {
    const float a = world_angle(o);
    p.cos_a = std::cos(a);
    p.sin_a = std::sin(a);
    p.pivot = o.world_position().xy();
}

std::optional<Placed> place_sprite(const SpriteRenderer& s) {
    if (!s.sprite || s.color.a <= 0) return std::nullopt;
    Placed p;
    p.sprite = s.sprite;
    p.mask = alpha_mask(*s.sprite);
    if (!p.mask) return std::nullopt;
    const Vec3 scale = s.object().world_scale();
    p.rect = s.world_bounds();
    // Two mirrorings cancel out: a flipped sprite under a negative x scale reads its mask
    // unflipped.
    p.flip_x = s.flip_x != (scale.x < 0);
    p.flip_y = scale.y < 0;
    p.tint = s.color.a;
    turn(p, s.object());
    return p;
}

std::optional<Placed> place_image(const Image& i) {
    if (i.color.a <= 0) return std::nullopt;
    Placed p;
    p.rect = i.world_rect();
    p.tint = i.color.a;
    turn(p, i.object());
    if (!i.sprite) return p;
    p.sprite = i.sprite;
    p.mask = alpha_mask(*i.sprite);
    if (!p.mask) return std::nullopt;
    const float w = static_cast<float>(i.sprite->width), h = static_cast<float>(i.sprite->height);
    if (i.preserve_aspect && w > 0 && h > 0) {
        // The smaller ratio fits the whole picture inside the rectangle, about the same centre. A
        // 200 by 100 pixel sprite in halves of 1 by 1 gives k = 0.01 and halves of 1 by 0.5.
        const float k = std::min(2 * p.rect.half.x / w, 2 * p.rect.half.y / h);
        p.rect.half = {w * k / 2, h * k / 2};
    }
    if (i.sprite->slice > 0) {
        const Vec3 s = i.object().world_scale();
        p.border = i.sprite->slice / i.sprite->ppu * std::min(std::abs(s.x), std::abs(s.y));
    }
    return p;
}

std::optional<Placed> place(const Drawable& d) {
    std::optional<Placed> p;
    if (d.kind == Drawable::Kind::Sprite) p = place_sprite(*static_cast<const SpriteRenderer*>(d.component));
    if (d.kind == Drawable::Kind::Image) p = place_image(*static_cast<const Image*>(d.component));
    if (p) p->clip = d.clip;
    return p;
}

/// A distance along a nine-sliced edge mapped to the picture's pixels, as the renderer cuts it.
float slice_source(float along, float length, float border_world, int border_px, int pixels) {
    // Capping the border at half the length keeps the two ends from overlapping on a short edge.
    // For length 4, border 0.5 and 10 border pixels of 40, 0.25 maps to pixel 5, 2 to pixel 20 and
    // 3.75 to pixel 35.
    const float d = std::min({border_world, length / 2});
    if (along < d) return along / d * static_cast<float>(border_px);
    if (along > length - d) return static_cast<float>(pixels - border_px) + (along - (length - d)) / d * border_px;
    const float middle = length - 2 * d;
    return static_cast<float>(border_px) + (along - d) / middle * static_cast<float>(pixels - 2 * border_px);
}

bool clipped(const Placed& p, Vec2 world) { return p.clip && !p.clip->viewport().contains(world); }

/// Opacity 0..1 of the picture at a world point, before its scroll view clips it.
float opacity_at(const Placed& p, Vec2 world) {
    const Vec2 q = p.unturn(world, 1);
    if (!p.rect.contains(q)) return 0;
    if (!p.sprite) return p.tint;
    const float w = 2 * p.rect.half.x, h = 2 * p.rect.half.y;
    // u grows rightwards and v downwards from the top left corner. The flips come before the
    // nine-slice mapping, so the borders are cut in the picture's own, unmirrored pixels.
    float u = q.x - p.rect.left(), v = p.rect.top() - q.y;
    if (p.flip_x) u = w - u;
    if (p.flip_y) v = h - v;
    const int pw = p.mask->width, ph = p.mask->height;
    float sx = u / w * static_cast<float>(pw), sy = v / h * static_cast<float>(ph);
    // At least one middle pixel is left between the borders: slice 6 on a 9 by 9 mask becomes 4,
    // and the world border below shrinks by the same 4/6.
    const int b = std::min({p.sprite->slice, (pw - 1) / 2, (ph - 1) / 2});
    if (p.border > 0 && b > 0) {
        const float border = p.border * static_cast<float>(b) / static_cast<float>(p.sprite->slice);
        sx = slice_source(u, w, border, b, pw);
        sy = slice_source(v, h, border, b, ph);
    }
    // A point on the far edge gives sx equal to the mask width, one past the last pixel, hence the
    // clamp.
    const int x = std::clamp(static_cast<int>(sx), 0, pw - 1), y = std::clamp(static_cast<int>(sy), 0, ph - 1);
    return p.mask->at(x, y) * p.tint;
}

bool is_interface(const Drawable& d) {
    return d.kind == Drawable::Kind::Image || (d.kind == Drawable::Kind::Sprite && d.order >= kInterfaceOrder);
}

const Drawable* drawable_of(const std::vector<Drawable>& list, const GameObject& o) {
    for (const Drawable& d : list)
        if (&d.component->object() == &o && (d.kind == Drawable::Kind::Sprite || d.kind == Drawable::Kind::Image))
            return &d;
    return nullptr;
}

bool has_picture(const GameObject& o) { return o.get<SpriteRenderer>() || o.get<Image>() || o.get<MeshRenderer>(); }

const Drawable* mesh_drawable_of(const std::vector<Drawable>& list, const GameObject& o) {
    for (const Drawable& d : list)
        if (&d.component->object() == &o && d.kind == Drawable::Kind::Mesh) return &d;
    return nullptr;
}

/// The screen cells a mesh's triangles cover, as its camera projects them, in 2D world units.
struct Coverage {
    Rect area;
    float step = 0;
    int columns = 0, rows = 0;
    std::vector<bool> covered;
    bool at(Vec2 p) const {
        const int c = static_cast<int>((p.x - area.left()) / step), r = static_cast<int>((p.y - area.bottom()) / step);
        return c >= 0 && r >= 0 && c < columns && r < rows && covered[static_cast<std::size_t>(r * columns + c)];
    }
};

// Twice the signed area of triangle a, b, p: positive when p is left of the line from a to b, zero
// on it.
float edge(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

std::optional<Coverage> cover_mesh(const GameObject& o, float step) {
    auto* filter = o.get<MeshFilter>();
    if (!filter) return std::nullopt;
    const Mesh& mesh = filter->mesh();
    const Projection camera = Projection::main();
    std::vector<Vec2> points;
    points.reserve(mesh.positions().size());
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vec3& p : mesh.positions()) {
        const Vec3 s = camera.world_to_screen(o.to_world(p));
        // Screen pixels go back through the 2D view so that a mesh seen by the 3D camera shares
        // units with the screen, clip and cover rectangles it is tested against.
        const Vec2 w = View::screen_to_world({s.x, s.y}).xy();
        points.push_back(w);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    if (points.empty()) return std::nullopt;
    Coverage c;
    c.step = step;
    c.area = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    // The extra column and row take a vertex lying exactly on the far side: a width of 1 with step
    // 0.25 gives 4 + 1 columns, and that vertex falls in column 4.
    c.columns = static_cast<int>(std::ceil((hi.x - lo.x) / step)) + 1;
    c.rows = static_cast<int>(std::ceil((hi.y - lo.y) / step)) + 1;
    c.covered.assign(static_cast<std::size_t>(c.columns * c.rows), false);
    const auto& tris = mesh.triangles();
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        const Vec2 a = points[tris[t]], b = points[tris[t + 1]], d = points[tris[t + 2]];
        const float whole = edge(a, b, d);
        // A triangle seen edge on covers nothing and would make the divisions below divide by
        // zero.
        if (whole == 0) continue;
        const int c0 = static_cast<int>((std::min({a.x, b.x, d.x}) - lo.x) / step);
        const int c1 = static_cast<int>((std::max({a.x, b.x, d.x}) - lo.x) / step);
        const int r0 = static_cast<int>((std::min({a.y, b.y, d.y}) - lo.y) / step);
        const int r1 = static_cast<int>((std::max({a.y, b.y, d.y}) - lo.y) / step);
        for (int r = r0; r <= r1 && r < c.rows; ++r) {
            for (int col = c0; col <= c1 && col < c.columns; ++col) {
                const Vec2 p{lo.x + (static_cast<float>(col) + 0.5f) * step, lo.y + (static_cast<float>(r) + 0.5f) * step};
                // Dividing by the whole area makes the signs independent of winding, so triangles
                // facing either way count. The three values are the barycentric weights of the
                // cell's middle, and none is negative inside the triangle or on its edge.
                const float e0 = edge(a, b, p) / whole, e1 = edge(b, d, p) / whole, e2 = edge(d, a, p) / whole;
                if (e0 >= 0 && e1 >= 0 && e2 >= 0) c.covered[static_cast<std::size_t>(r * c.columns + col)] = true;
            }
        }
    }
    return c;
}

/// Cells of `area` whose middle the picture draws, and those of them a player sees: on the
/// screen, inside the picture's own clip and under no interface picture drawn after it.
template <class Drawn>
double share_shown(const std::vector<Drawable>& list, const Drawable* target, Rect area, float step,
                   const ScrollView* clip, Drawn drawn_at) {
    std::vector<Placed> covers;
    // The list is in drawing order, so only entries after the target can cover it. Placing them
    // once here spares the loop below from doing it again for each cell.
    for (const Drawable* d = target + 1; d != list.data() + list.size(); ++d) {
        if (!is_interface(*d)) continue;
        if (auto p = place(*d); p && p->bounds().intersect(area).half.x > 0) covers.push_back(*p);
    }
    const Rect screen = View::visible_world();
    long drawn = 0, shown = 0;
    for (float y = area.bottom() + step / 2; y < area.top(); y += step) {
        for (float x = area.left() + step / 2; x < area.right(); x += step) {
            const Vec2 at{x, y};
            if (!drawn_at(at)) continue;
            ++drawn;
            // Cells outside the screen or the clip have already been counted as drawn, so a
            // picture half off the screen scores about 50 and not 100.
            if (!screen.contains(at) || (clip && !clip->viewport().contains(at))) continue;
            const bool hidden = std::any_of(covers.begin(), covers.end(), [&](const Placed& c) {
                return !clipped(c, at) && opacity_at(c, at) >= kHides;
            });
            if (!hidden) ++shown;
        }
    }
    if (drawn == 0) return 0.0;
    return 100.0 * static_cast<double>(shown) / static_cast<double>(drawn);
}

std::optional<double> visible_mesh_share(const std::vector<Drawable>& list, const GameObject& o) {
    const Drawable* target = mesh_drawable_of(list, o);
    if (!target) return 0.0;
    const float step = 2 / View::pixels_per_unit();
    const auto cover = cover_mesh(o, step);
    if (!cover) return 0.0;
    // The step is the one cover_mesh built its grid with, and sampling starts at the same corner,
    // so each sample meets the middle of one cell.
    return share_shown(list, target, cover->area, step, target->clip, [&](Vec2 at) { return cover->at(at); });
}

}  // namespace

Vec2 screen_centre(const GameObject& o) {
    if (o.get<MeshRenderer>()) {
        const Vec3 s = Projection::main().world_to_screen(o.world_position());
        return {s.x, s.y};
    }
    Vec3 middle = o.world_position();
    if (auto* i = o.get<Image>()) middle = {i->world_rect().center.x, i->world_rect().center.y, middle.z};
    else if (auto* sr = o.get<SpriteRenderer>(); sr && sr->sprite)
        middle = {sr->world_bounds().center.x, sr->world_bounds().center.y, middle.z};
    return View::world_to_screen(middle);
}

std::optional<double> visible_share(const GameObject& o) {
    // Tested first because an object without a picture component answers nothing, not 0, and needs
    // no draw list.
    if (!has_picture(o)) return std::nullopt;
    const auto& list = DrawList::main().build();
    if (!o.get<SpriteRenderer>() && !o.get<Image>()) return visible_mesh_share(list, o);
    const Drawable* target = drawable_of(list, o);
    if (!target) return 0.0;
    const auto picture = place(*target);
    if (!picture) return 0.0;

    const Rect area = picture->bounds();
    // Two screen pixels a step, coarser for very large pictures so that a query stays quick.
    const float px = 1 / View::pixels_per_unit();
    const float cells = (2 * area.half.x / px) * (2 * area.half.y / px);
    // cells counts cells of one pixel. Up to four million of them the step stays at 2 pixels; 4000
    // by 4000 pixels give sqrt(16) = 4, which holds the loop near a million samples.
    const float step = px * std::max(2.0f, std::sqrt(cells / 1.0e6f));
    return share_shown(list, target, area, step, picture->clip,
                       [&](Vec2 at) { return opacity_at(*picture, at) >= kDrawn; });
}

}  // namespace tw
