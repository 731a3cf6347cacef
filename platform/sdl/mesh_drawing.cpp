// Meshes on the CPU: each vertex is projected by the main camera, four at a
// time, and shaded by looking its view-space normal up in the material's
// lit-sphere picture; back faces are dropped, hearts and stars go far to near,
// and the rest is one geometry call. A body whose drawing would come out the
// same as last frame's (a squishy at rest) is not projected again.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>

#include "gl_mesh_pass.h"
#include "platform/core/float4.h"
#include "platform/mesh/addins.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/render/camera.h"
#include "platform/render/projection.h"
#include "platform/scene/object.h"
#include "renderer.h"

namespace tw::sdl {

namespace {

// Rounded by adding a half: four library calls per vertex showed in the frame's cost.
inline Uint8 channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

using Int4 = int __attribute__((vector_size(16)));

// 16-bit indices for every mesh they reach: half the bytes for SDL, and what GL is handed.
bool fits_short_indices(std::size_t vertices) { return vertices <= GlMeshPass::kMostVertices; }

// The object's local space straight into the view, once per mesh and frame, so that the
// per-vertex work is a few multiply-adds with no call. Normals take the inverse transpose of
// the object's axes.
MeshPlacement placement(const GameObject& o, const Projection& view) {
    MeshPlacement p;
    const Vec3 origin = o.to_world({0, 0, 0});
    const Vec3 x = o.to_world({1, 0, 0}) - origin, y = o.to_world({0, 1, 0}) - origin, z = o.to_world({0, 0, 1}) - origin;
    Vec3 nx = cross(y, z), ny = cross(z, x), nz = cross(x, y);
    p.mirrored = dot(x, nx) < 0;
    if (p.mirrored) {  // a mirrored object keeps its normals pointing out
        nx = nx * -1;
        ny = ny * -1;
        nz = nz * -1;
    }
    const Vec3 r = view.right(), u = view.up(), f = view.forward(), rel = origin - view.eye();
    p.right = {dot(x, r), dot(y, r), dot(z, r)};
    p.up = {dot(x, u), dot(y, u), dot(z, u)};
    p.depth = {dot(x, f), dot(y, f), dot(z, f)};
    p.right0 = dot(rel, r), p.up0 = dot(rel, u), p.depth0 = dot(rel, f);
    p.n_right = {dot(nx, r), dot(ny, r), dot(nz, r)};
    p.n_up = {dot(nx, u), dot(ny, u), dot(nz, u)};
    p.n_depth = {dot(nx, f), dot(ny, f), dot(nz, f)};
    p.perspective = view.perspective();
    // The projection's own scale, read off one point one unit right of the view's axis at unit depth.
    p.scale = view.world_to_screen(view.eye() + f + r).x - kScreenWidth / 2;
    p.near = view.near_depth();
    p.far = view.far_depth();
    return p;
}

// Four vertices' x, y and z out of twelve packed floats (x0 y0 z0 x1 | y1 z1 x2 y2 | z2 x3 y3 z3).
struct Lanes {
    Float4 x, y, z;
};
inline Lanes unpack(Float4 a, Float4 b, Float4 c) {
    // One shuffle each: x2 y2 x3 y3, y0 z0 y1 z1, then the three rows.
    const Float4 u = __builtin_shufflevector(b, c, 2, 3, 5, 6), v = __builtin_shufflevector(a, b, 1, 2, 4, 5);
    return {__builtin_shufflevector(a, u, 0, 3, 4, 6), __builtin_shufflevector(v, u, 0, 2, 5, 7),
            __builtin_shufflevector(v, c, 1, 3, 4, 7)};
}
inline Float4 dot4(Vec3 row, const Lanes& v) { return splat4(row.x) * v.x + splat4(row.y) * v.y + splat4(row.z) * v.z; }
// Pairs of lanes, as SDL wants its points: (a0, b0, a1, b1) and (a2, b2, a3, b3).
inline void store_pairs(SDL_FPoint* to, Float4 a, Float4 b) {
    store4(&to[0].x, __builtin_shufflevector(a, b, 0, 4, 1, 5));
    store4(&to[2].x, __builtin_shufflevector(a, b, 2, 6, 3, 7));
}
inline Float4 choose(Int4 where, Float4 a, Float4 b) {
    return reinterpret_cast<Float4>((reinterpret_cast<Int4>(a) & where) | (reinterpret_cast<Int4>(b) & ~where));
}

// A steady per-vertex random number in 0..1, so that glitter stays on its vertex.
float hash01(std::uint32_t i) { return steady_hash01(i); }

float smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

// The lower body takes the deep base colour, fading to the material's colour towards the top:
// worked out once for a body's shape and look, and again only when its type or size changes.
Renderer::MeshLook& Renderer::mesh_look(const MeshRenderer& r, const Mesh& mesh) {
    const Material& m = r.material;
    MeshLook* look = nullptr;
    for (MeshLook& l : mesh_looks_)
        if (l.owner.get() == &r) look = &l;
    if (!look) {
        // A body that is gone leaves its slot to the next one.
        for (MeshLook& l : mesh_looks_)
            if (!l.owner) look = &l;
        if (!look) look = &mesh_looks_.emplace_back();
        *look = MeshLook{};
        look->owner = const_cast<MeshRenderer*>(&r);
    }
    const auto n = static_cast<std::size_t>(mesh.vertex_count());
    if (look->colors.size() == n && look->color == m.color && look->base == m.base && look->grain == m.grain)
        return *look;
    look->drawn = false;
    look->glitter = -1;
    look->color = m.color;
    look->base = m.base;
    look->grain = m.grain;
    look->colors.resize(n);
    look->color_version = ++versions_;
    const Bounds& b = mesh.bounds();
    const float low = b.min.z, span = std::max(1e-6f, b.max.z - b.min.z);
    const auto& positions = mesh.positions();
    for (std::size_t i = 0; i < n; ++i) {
        const float up = smooth((positions[i].z - low) / span);
        // Grain sits on its vertex, so it travels with the surface instead of swimming over it.
        const float speck = 1 + m.grain * (2 * hash01(static_cast<std::uint32_t>(i) * 13 + 7) - 1);
        look->colors[i] = {channel(m.color.r * (m.base.r + (1 - m.base.r) * up) * speck),
                           channel(m.color.g * (m.base.g + (1 - m.base.g) * up) * speck),
                           channel(m.color.b * (m.base.b + (1 - m.base.b) * up) * speck), channel(m.color.a)};
    }
    return *look;
}

// True when the last drawing shows the body as it is now; otherwise the body's vertices are taken
// over for this frame's drawing (project() keeps copies to compare with the next frame's).
bool Renderer::still_shown(MeshLook& look, const Mesh& mesh, const MeshPlacement& placed, const Material& m,
                           bool far_to_near) {
    const std::size_t n = look.colors.size(), padded = (n + 3) / 4 * 4;
    const auto& tris = mesh.triangles();
    const std::size_t bytes = n * sizeof(Vec3);
    if (look.drawn && look.placed == placed && look.see_through == m.see_through && look.alpha == m.color.a &&
        look.far_to_near == far_to_near && look.triangles == tris.data() && look.triangle_count == tris.size() &&
        std::memcmp(look.positions.data(), mesh.positions().data(), bytes) == 0 &&
        std::memcmp(look.normals.data(), mesh.normals().data(), bytes) == 0)
        return true;
    look.drawn = true;
    look.placed = placed;
    look.see_through = m.see_through;
    look.alpha = m.color.a;
    look.far_to_near = far_to_near;
    look.triangles = tris.data();
    look.triangle_count = tris.size();
    if (look.positions.size() != padded) {
        look.positions.assign(padded, Vec3{});
        look.normals.assign(padded, Vec3{});
        look.xy.resize(padded);
        look.uv.resize(padded);
        look.view_normals.resize(padded * 3);
        look.depths.resize(padded);
        look.order.clear();
    }
    look.shown_colors.resize(m.see_through > 0 ? n : 0);
    if (fits_short_indices(n))
        look.short_indices.resize(tris.size());
    else
        look.indices.resize(tris.size());
    return false;
}

// Every vertex onto the canvas four at a time: its canvas point (x NaN outside the depth range, so
// that the cull drops its faces), its depth, its view normal and where that looks the lit sphere up.
void Renderer::project(MeshLook& look, const Mesh& mesh, const Material& m) {
    const MeshPlacement& p = look.placed;
    const std::size_t n = look.colors.size();
    const Float4 nan = splat4(std::numeric_limits<float>::quiet_NaN());
    const Float4 scale = splat4(p.scale), half_w = splat4(kScreenWidth / 2), half_h = splat4(kScreenHeight / 2);
    const bool clear = m.see_through > 0;
    // Four vertices read and kept for the next frame's comparison; the last few from a padded copy.
    const Vec3* all_positions = mesh.positions().data();
    const Vec3* all_normals = mesh.normals().data();
    const std::size_t whole = n / 4 * 4;
    std::array<Vec3, 4> last_positions{}, last_normals{};
    std::copy(all_positions + whole, all_positions + n, last_positions.begin());
    std::copy(all_normals + whole, all_normals + n, last_normals.begin());
    for (std::size_t i = 0; i < n; i += 4) {
        const Vec3* positions = i < whole ? all_positions + i : last_positions.data();
        const Vec3* normals = i < whole ? all_normals + i : last_normals.data();
        const Float4 pa = load4(&positions->x), pb = load4(&positions->x + 4), pc = load4(&positions->x + 8);
        const Float4 na = load4(&normals->x), nb = load4(&normals->x + 4), nc = load4(&normals->x + 8);
        float* kept = &look.positions[i].x;
        store4(kept, pa), store4(kept + 4, pb), store4(kept + 8, pc);
        kept = &look.normals[i].x;
        store4(kept, na), store4(kept + 4, nb), store4(kept + 8, nc);
        const Lanes at = unpack(pa, pb, pc);
        const Float4 d = splat4(p.depth0) + dot4(p.depth, at);
        Float4 k = scale;
        if (p.perspective) k = choose(d != splat4(0), scale / d, splat4(0));
        const Float4 x = half_w + (splat4(p.right0) + dot4(p.right, at)) * k;
        const Float4 y = half_h - (splat4(p.up0) + dot4(p.up, at)) * k;
        const Float4 shown_x = choose((d >= splat4(p.near)) & (d <= splat4(p.far)), x, nan);
        store_pairs(&look.xy[i], shown_x, y);
        store4(&look.depths[i], d);

        const Lanes normal = unpack(na, nb, nc);
        Float4 vx = dot4(p.n_right, normal), vy = dot4(p.n_up, normal), vz = splat4(0) - dot4(p.n_depth, normal);
        const Float4 unit = inverse_length4(vx * vx + vy * vy + vz * vz);
        vx *= unit, vy *= unit, vz *= unit;
        float* rows = &look.view_normals[i * 3];
        store4(rows, vx), store4(rows + 4, vy), store4(rows + 8, vz);
        store_pairs(&look.uv[i], splat4(0.5f) + splat4(0.49f) * vx, splat4(0.5f) - splat4(0.49f) * vy);
        if (clear) {  // a clear body is thinnest where it faces the eye: the tray shows through
            const Float4 facing = min4(max4(vz, splat4(0)), splat4(1));
            const Float4 a = splat4(m.color.a) * (splat4(1) - splat4(m.see_through) * facing * facing);
            const Float4 byte = min4(max4(a, splat4(0)), splat4(1)) * splat4(255) + splat4(0.5f);
            for (std::size_t j = i; j < std::min(n, i + 4); ++j) {
                look.shown_colors[j] = look.colors[j];
                look.shown_colors[j].a = static_cast<Uint8>(byte[j - i]);
            }
        }
    }
}

namespace {

// Writes the triangle's corners at `out` and returns where the next one goes: past them when it
// faces the eye. Screen y grows downwards, so a face turned to the viewer winds clockwise here (a
// negative area), unless the object is mirrored. A corner outside the depth range makes the area
// NaN, and the face is dropped with the back faces.
template <bool kMirrored, class Index>
inline Index* keep_if_facing(const SDL_FPoint* xy, const std::uint32_t* corner, Index* out) {
    using Float2 = float __attribute__((vector_size(8)));
    const std::uint32_t a = corner[0], b = corner[1], c = corner[2];
    Float2 pa, pb, pc;
    std::memcpy(&pa, &xy[a], sizeof pa), std::memcpy(&pb, &xy[b], sizeof pb), std::memcpy(&pc, &xy[c], sizeof pc);
    const Float2 ab = pb - pa, ac = pc - pa;
    const float area = ab[0] * ac[1] - ab[1] * ac[0];
    out[0] = static_cast<Index>(a), out[1] = static_cast<Index>(b), out[2] = static_cast<Index>(c);
    return out + ((kMirrored ? area > 0 : area < 0) ? 3 : 0);
}

template <bool kMirrored, class Index>
Index* keep_facing(const SDL_FPoint* xy, const std::vector<std::uint32_t>& tris, const std::vector<std::uint32_t>* order,
                   Index* out) {
    if (order)
        for (const std::uint32_t t : *order) out = keep_if_facing<kMirrored>(xy, &tris[3 * t], out);
    else
        for (std::size_t t = 0; t + 2 < tris.size(); t += 3) out = keep_if_facing<kMirrored>(xy, &tris[t], out);
    return out;
}

// The kept faces' corners written at `first`; the count written.
template <class Index>
std::size_t keep_facing(bool mirrored, const SDL_FPoint* xy, const std::vector<std::uint32_t>& tris,
                        const std::vector<std::uint32_t>* order, Index* first) {
    Index* const end = mirrored ? keep_facing<true>(xy, tris, order, first) : keep_facing<false>(xy, tris, order, first);
    return static_cast<std::size_t>(end - first);
}

}  // namespace

// The faces turned to the eye, in the mesh's order or far to near.
void Renderer::cull(MeshLook& look, const std::vector<std::uint32_t>& tris) {
    const std::vector<std::uint32_t>* order = nullptr;
    if (look.far_to_near) order_far_to_near(look, tris), order = &look.order;
    const bool mirrored = look.placed.mirrored;
    look.index_count = fits_short_indices(look.colors.size())
                           ? keep_facing(mirrored, look.xy.data(), tris, order, look.short_indices.data())
                           : keep_facing(mirrored, look.xy.data(), tris, order, look.indices.data());
    look.every_face = false;
    look.index_version = ++versions_;
}

// Every triangle as it is, for GL to drop the back faces: written again only when they were not.
void Renderer::use_every_face(MeshLook& look, const std::vector<std::uint32_t>& tris) {
    if (look.every_face) return;
    std::copy(tris.begin(), tris.end(), look.short_indices.begin());
    look.index_count = tris.size();
    look.every_face = true;
    look.index_version = ++versions_;
}

// Hearts and stars have notches, so their faces go far to near. The order starts from the last
// frame's, which a body that moves a little keeps nearly as it was: sorting by insertion costs a
// pass then. A body turned far since (or the first frame) is sorted afresh.
void Renderer::order_far_to_near(MeshLook& look, const std::vector<std::uint32_t>& tris) {
    const std::size_t count = tris.size() / 3;
    look.keys.resize(count);
    const float* depth = look.depths.data();
    for (std::size_t t = 0; t < count; ++t) {
        const float key = depth[tris[3 * t]] + depth[tris[3 * t + 1]] + depth[tris[3 * t + 2]];
        look.keys[t] = key == key ? key : -std::numeric_limits<float>::infinity();  // a broken body still sorts
    }
    const float* keys = look.keys.data();
    auto farther = [keys](std::uint32_t a, std::uint32_t b) { return keys[a] > keys[b]; };
    if (look.order.size() != count) {
        look.order.resize(count);
        std::iota(look.order.begin(), look.order.end(), 0U);
        std::sort(look.order.begin(), look.order.end(), farther);
        return;
    }
    std::uint32_t* order = look.order.data();
    std::size_t moves = 0;
    for (std::size_t i = 1; i < count; ++i) {
        const std::uint32_t t = order[i];
        std::size_t j = i;
        for (; j > 0 && farther(t, order[j - 1]); --j) order[j] = order[j - 1];
        order[j] = t;
        moves += i - j;
        if (moves > 8 * count) {
            std::sort(look.order.begin(), look.order.end(), farther);
            return;
        }
    }
}

void Renderer::draw_mesh(const MeshRenderer& r) {
    auto* filter = r.object().get<MeshFilter>();
    if (!filter) return;
    const Mesh& mesh = filter->mesh();
    const auto n = static_cast<std::size_t>(mesh.vertex_count());
    if (n == 0) return;
    const Material& m = r.material;
    MeshLook& look = mesh_look(r, mesh);
    // A round blob is convex: once its back faces are dropped no two faces cover each other, so
    // any order draws the same picture.
    const bool far_to_near = filter->outline != "circle";
    SDL_Texture* picture = m.matcap ? texture(*m.matcap) : nullptr;
    const bool short_ones = fits_short_indices(n);
    const bool gl_draws = short_ones && gl_meshes_ && gl_meshes_->can_draw(picture);
    if (!still_shown(look, mesh, placement(r.object(), Projection::main()), m, far_to_near)) {
        project(look, mesh, m);
        // GL drops a convex body's back faces itself, unless a vertex lies outside the depth range
        // (the pass here drops the faces it touches).
        const auto in_range = [](const SDL_FPoint& p) { return p.x == p.x; };
        if (gl_draws && !far_to_near && std::all_of(look.xy.begin(), look.xy.begin() + static_cast<std::ptrdiff_t>(n), in_range))
            use_every_face(look, mesh.triangles());
        else
            cull(look, mesh.triangles());
        look.shape_version = ++versions_;
        if (m.see_through > 0) look.color_version = look.shape_version;  // its alpha follows the view
    }
    if (picture) SDL_SetTextureColorMod(picture, 255, 255, 255), SDL_SetTextureAlphaMod(picture, 255);
    const SDL_Color* colors = m.see_through > 0 ? look.shown_colors.data() : look.colors.data();
    const GlMesh on_gl{static_cast<std::size_t>(&look - mesh_looks_.data()),
                       look.xy.data(),
                       look.uv.data(),
                       colors,
                       n,
                       look.short_indices.data(),
                       look.index_count,
                       look.shape_version,
                       look.color_version,
                       look.index_version,
                       look.every_face,
                       look.placed.mirrored};
    if (!(gl_draws && gl_meshes_->draw(on_gl, picture))) {
        if (look.every_face) cull(look, mesh.triangles());  // SDL draws only the faces kept
        SDL_RenderGeometryRaw(target_, picture, &look.xy[0].x, sizeof(SDL_FPoint), colors, sizeof(SDL_Color),
                              &look.uv[0].x, sizeof(SDL_FPoint), static_cast<int>(n),
                              short_ones ? static_cast<const void*>(look.short_indices.data()) : look.indices.data(),
                              static_cast<int>(look.index_count), short_ones ? 2 : 4);
    }
    shown_ = {look.xy.data(), look.view_normals.data(), n};
    if (m.glitter > 0) draw_glitter(r, look);
    if (!m.beads.empty()) draw_beads(r);
    if (!m.charms.empty()) draw_charms(r);
}

// (R.L)^24 by squaring: a library power per facet showed in the frame's cost.
inline float power24(float x) {
    const float x2 = x * x, x4 = x2 * x2, x8 = x4 * x4;
    return x8 * x8 * x8;
}

// Tiny tilted facets that catch the key light: each glints by its own reflection, (R.L)^24.
// Which vertices carry one, and how each is tilted, stay the same: picked once for the share.
void Renderer::draw_glitter(const MeshRenderer& r, MeshLook& look) {
    const Material& m = r.material;
    if (look.glitter != m.glitter) {
        look.glitter = m.glitter;
        look.glints.clear();
        for (std::size_t i = 0; i < shown_.count; ++i) {
            const auto id = static_cast<std::uint32_t>(i);
            if (hash01(id) >= m.glitter) continue;
            const Vec3 tilt{hash01(id * 3 + 1) - 0.5f, hash01(id * 3 + 2) - 0.5f, hash01(id * 7 + 5) - 0.5f};
            look.glints.push_back({id, tilt * 1.3f, 0.2f + 0.25f * hash01(id * 11 + 3)});
        }
    }
    if (look.glints.empty() || !white_texel()) return;
    const Vec3 light = normalized({-0.45f, 0.75f, 0.5f});  // view space: from above, a little left, in front
    const float side = m.glitter_size * ppu_;
    const Uint8 red = channel(m.glitter_color.r), green = channel(m.glitter_color.g), blue = channel(m.glitter_color.b);
    shape_.resize(look.glints.size() * 8);
    shape_indices_.resize(look.glints.size() * 12);
    SDL_Vertex* v = shape_.data();
    int* index = shape_indices_.data();
    for (const Glint& g : look.glints) {
        if (!shown_.visible(g.vertex)) continue;
        const Vec3 nv = shown_.normal(g.vertex);
        if (nv.z <= 0.05f) continue;
        const Vec3 facet = normalized(nv + g.tilt);
        // Reflection of the view ray (0, 0, -1) about the facet.
        const Vec3 reflected = Vec3{0, 0, -1} - facet * (2 * -facet.z);
        const float glint = power24(std::max(0.0f, dot(reflected, light)));
        // Every facet shows as a faint speck; those that catch the light flash and grow.
        const float shine = std::max(glint, g.speck);
        const SDL_FPoint c = shown_.xy[g.vertex];
        const float s = side * (glint > 0.02f ? 0.6f + 1.4f * glint : 0.3f);
        const SDL_Color col{red, green, blue, channel(std::min(1.0f, shine * 1.6f))};
        // Two diamonds crossed, upright and lying; the brightest glints grow long points (a four-point star).
        const float arm = glint > 0.6f ? s * 2.2f : s;
        const float waist = s * (glint > 0.6f ? 0.22f : 0.5f);
        const int base = static_cast<int>(v - shape_.data());
        for (const SDL_FPoint corner : {SDL_FPoint{c.x, c.y - arm}, {c.x + waist, c.y}, {c.x, c.y + arm}, {c.x - waist, c.y},
                                        {c.x + arm, c.y}, {c.x, c.y + waist}, {c.x - arm, c.y}, {c.x, c.y - waist}})
            *v++ = {corner, col, {0.5f, 0.5f}};
        for (const int first : {base, base + 4}) {
            index[0] = first, index[1] = first + 1, index[2] = first + 2;
            index[3] = first, index[4] = first + 2, index[5] = first + 3;
            index += 6;
        }
    }
    const auto corners = static_cast<int>(v - shape_.data());
    if (corners == 0) return;
    SDL_RenderGeometry(target_, glint_, shape_.data(), corners, shape_indices_.data(),
                       static_cast<int>(index - shape_indices_.data()));
}

}  // namespace tw::sdl
