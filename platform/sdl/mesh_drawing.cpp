// Meshes on the CPU: each vertex is projected by the main camera and shaded
// by looking its view-space normal up in the material's lit-sphere picture;
// back faces are dropped and the rest drawn far to near in one geometry call.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/mesh/mesh_filter.h"
#include "platform/render/camera.h"
#include "platform/render/projection.h"
#include "platform/scene/object.h"
#include "renderer.h"

namespace tw::sdl {

namespace {

// Rounded by adding a half: four library calls per vertex showed in the frame's cost.
inline Uint8 channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

// The object's local space straight into the view: rows that give a local point's right, up and
// depth coordinates (with the eye as origin), and rows that turn a local normal into view space
// (the inverse transpose of the object's axes). One set per mesh and frame, so the per-vertex work
// is a few multiply-adds with no call.
struct LocalToView {
    Vec3 right, up, depth;  // rows for points; w holds the origin's part
    float right0 = 0, up0 = 0, depth0 = 0;
    Vec3 n_right, n_up, n_depth;  // rows for normals
    bool perspective = false;
    float scale = 192;  // canvas pixels per unit (ortho) or per unit at unit depth (perspective)

    LocalToView(const GameObject& o, const Projection& view) {
        const Vec3 origin = o.to_world({0, 0, 0});
        const Vec3 x = o.to_world({1, 0, 0}) - origin, y = o.to_world({0, 1, 0}) - origin,
                   z = o.to_world({0, 0, 1}) - origin;
        Vec3 nx = cross(y, z), ny = cross(z, x), nz = cross(x, y);
        if (dot(x, nx) < 0) {  // a mirrored object keeps its normals pointing out
            nx = nx * -1;
            ny = ny * -1;
            nz = nz * -1;
        }
        const Vec3 r = view.right(), u = view.up(), f = view.forward(), rel = origin - view.eye();
        right = {dot(x, r), dot(y, r), dot(z, r)};
        up = {dot(x, u), dot(y, u), dot(z, u)};
        depth = {dot(x, f), dot(y, f), dot(z, f)};
        right0 = dot(rel, r), up0 = dot(rel, u), depth0 = dot(rel, f);
        n_right = {dot(nx, r), dot(ny, r), dot(nz, r)};
        n_up = {dot(nx, u), dot(ny, u), dot(nz, u)};
        n_depth = {dot(nx, f), dot(ny, f), dot(nz, f)};
        perspective = view.perspective();
        // The projection's own scale, read off one point one unit right of the view's axis at unit depth.
        scale = view.world_to_screen(view.eye() + f + r).x - kScreenWidth / 2;
    }
    /// Canvas x, y and the depth along the view.
    Vec3 screen(Vec3 p) const {
        const float d = depth0 + dot(depth, p);
        const float k = perspective ? (d != 0 ? scale / d : 0) : scale;
        return {kScreenWidth / 2 + (right0 + dot(right, p)) * k, kScreenHeight / 2 - (up0 + dot(up, p)) * k, d};
    }
    /// The unit normal in view space, z towards the viewer.
    Vec3 normal(Vec3 n) const { return normalized(Vec3{dot(n_right, n), dot(n_up, n), -dot(n_depth, n)}); }
};

// A steady per-vertex random number in 0..1, so that glitter stays on its vertex.
float hash01(std::uint32_t i) {
    i ^= i >> 16;
    i *= 0x7feb352dU;
    i ^= i >> 15;
    i *= 0x846ca68bU;
    i ^= i >> 16;
    return static_cast<float>(i & 0xffffff) / static_cast<float>(0x1000000);
}

float smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

// The lower body takes the deep base colour, fading to the material's colour towards the top:
// worked out once for a body's shape and look, and again only when its type or size changes.
const std::vector<SDL_Color>& Renderer::mesh_colors(const MeshRenderer& r, const Mesh& mesh) {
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
    if (look->colors.size() == n && look->color == m.color && look->base == m.base) return look->colors;
    look->color = m.color;
    look->base = m.base;
    look->colors.resize(n);
    const Bounds& b = mesh.bounds();
    const float low = b.min.z, span = std::max(1e-6f, b.max.z - b.min.z);
    const auto& positions = mesh.positions();
    for (std::size_t i = 0; i < n; ++i) {
        const float up = smooth((positions[i].z - low) / span);
        look->colors[i] = {channel(m.color.r * (m.base.r + (1 - m.base.r) * up)),
                           channel(m.color.g * (m.base.g + (1 - m.base.g) * up)),
                           channel(m.color.b * (m.base.b + (1 - m.base.b) * up)), channel(m.color.a)};
    }
    return look->colors;
}

void Renderer::draw_mesh(const MeshRenderer& r) {
    auto* filter = r.object().get<MeshFilter>();
    if (!filter) return;
    const Mesh& mesh = filter->mesh();
    const auto n = static_cast<std::size_t>(mesh.vertex_count());
    if (n == 0) return;
    const Material& m = r.material;
    const Projection view = Projection::main();
    const LocalToView place(r.object(), view);
    SDL_Texture* picture = m.matcap ? texture(*m.matcap) : nullptr;
    const std::vector<SDL_Color>& colors = mesh_colors(r, mesh);

    mesh_vertices_.resize(n);
    mesh_in_depth_.resize(n);
    mesh_view_normals_.resize(n);
    const Vec3* positions = mesh.positions().data();
    const Vec3* normals = mesh.normals().data();
    const float near = view.near_depth(), far = view.far_depth();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3 s = place.screen(positions[i]);
        const Vec3 nv = place.normal(normals[i]);
        mesh_view_normals_[i] = nv;
        mesh_in_depth_[i] = s.z >= near && s.z <= far;
        mesh_vertices_[i] = {{s.x, s.y}, colors[i], {0.5f + 0.49f * nv.x, 0.5f - 0.49f * nv.y}};
    }
    // A round blob is convex: once its back faces are dropped no two faces cover each other, so
    // any order draws the same picture. Hearts and stars have notches and go far to near.
    const bool far_to_near = filter->outline != "circle";
    const auto& tris = mesh.triangles();
    mesh_order_.clear();
    mesh_indices_.clear();
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        const std::uint32_t a = tris[t], bi = tris[t + 1], c = tris[t + 2];
        const SDL_FPoint pa = mesh_vertices_[a].position, pb = mesh_vertices_[bi].position,
                         pc = mesh_vertices_[c].position;
        // Screen y grows downwards, so a face turned to the viewer winds clockwise here.
        const float area = (pb.x - pa.x) * (pc.y - pa.y) - (pb.y - pa.y) * (pc.x - pa.x);
        if (area >= 0 || !(mesh_in_depth_[a] & mesh_in_depth_[bi] & mesh_in_depth_[c])) continue;
        if (far_to_near) {
            const float depth = place.screen(positions[a]).z + place.screen(positions[bi]).z + place.screen(positions[c]).z;
            mesh_order_.emplace_back(depth, static_cast<int>(t));
        } else {
            mesh_indices_.push_back(static_cast<int>(a));
            mesh_indices_.push_back(static_cast<int>(bi));
            mesh_indices_.push_back(static_cast<int>(c));
        }
    }
    if (far_to_near) {
        std::sort(mesh_order_.begin(), mesh_order_.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
        for (const auto& [depth, t] : mesh_order_) {
            const auto at = static_cast<std::size_t>(t);
            mesh_indices_.insert(mesh_indices_.end(), {static_cast<int>(tris[at]), static_cast<int>(tris[at + 1]),
                                                       static_cast<int>(tris[at + 2])});
        }
    }
    if (picture) SDL_SetTextureColorMod(picture, 255, 255, 255), SDL_SetTextureAlphaMod(picture, 255);
    SDL_RenderGeometry(target_, picture, mesh_vertices_.data(), static_cast<int>(n), mesh_indices_.data(),
                       static_cast<int>(mesh_indices_.size()));
    if (m.glitter > 0) draw_glitter(r);
}

// Tiny tilted facets that catch the key light: each glints by its own reflection, (R.L)^24.
void Renderer::draw_glitter(const MeshRenderer& r) {
    const Material& m = r.material;
    const Vec3 light = normalized({-0.45f, 0.75f, 0.5f});  // view space: from above, a little left, in front
    const float side = m.glitter_size * ppu_;
    shape_.clear();
    shape_indices_.clear();
    for (std::size_t i = 0; i < mesh_view_normals_.size(); ++i) {
        const auto id = static_cast<std::uint32_t>(i);
        if (hash01(id) >= m.glitter) continue;
        const Vec3 nv = mesh_view_normals_[i];
        if (nv.z <= 0.05f) continue;
        const Vec3 tilt{hash01(id * 3 + 1) - 0.5f, hash01(id * 3 + 2) - 0.5f, hash01(id * 7 + 5) - 0.5f};
        const Vec3 facet = normalized(nv + tilt * 1.3f);
        // Reflection of the view ray (0, 0, -1) about the facet.
        const Vec3 reflected = Vec3{0, 0, -1} - facet * (2 * -facet.z);
        const float glint = std::pow(std::max(0.0f, dot(reflected, light)), 24.0f);
        // Every facet shows as a faint speck; those that catch the light flash and grow.
        const float shine = std::max(glint, 0.2f + 0.25f * hash01(id * 11 + 3));
        const SDL_FPoint c = mesh_vertices_[i].position;
        const float s = side * (glint > 0.02f ? 0.6f + 1.4f * glint : 0.3f);
        const SDL_Color col{channel(m.glitter_color.r), channel(m.glitter_color.g), channel(m.glitter_color.b),
                            channel(std::min(1.0f, shine * 1.6f))};
        const int base = static_cast<int>(shape_.size());
        // A diamond; the brightest glints grow long points (a four-point star).
        const float arm = glint > 0.6f ? s * 2.2f : s;
        const float waist = s * (glint > 0.6f ? 0.22f : 0.5f);
        shape_.push_back({c, col, {0, 0}});
        shape_.push_back({{c.x, c.y - arm}, col, {0, 0}});
        shape_.push_back({{c.x + waist, c.y}, col, {0, 0}});
        shape_.push_back({{c.x, c.y + arm}, col, {0, 0}});
        shape_.push_back({{c.x - waist, c.y}, col, {0, 0}});
        shape_.push_back({{c.x + arm, c.y}, col, {0, 0}});
        shape_.push_back({{c.x, c.y + waist}, col, {0, 0}});
        shape_.push_back({{c.x - arm, c.y}, col, {0, 0}});
        shape_.push_back({{c.x, c.y - waist}, col, {0, 0}});
        for (int k = 0; k < 4; ++k) shape_indices_.insert(shape_indices_.end(), {base, base + 1 + k, base + 1 + (k + 1) % 4});
        for (int k = 0; k < 4; ++k) shape_indices_.insert(shape_indices_.end(), {base, base + 5 + k, base + 5 + (k + 1) % 4});
    }
    if (shape_indices_.empty()) return;
    if (!glint_) {
        glint_ = SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 2, 2);
        if (!glint_) return;
        const Uint32 white[4] = {0xffffffffU, 0xffffffffU, 0xffffffffU, 0xffffffffU};
        SDL_UpdateTexture(glint_, nullptr, white, 2 * sizeof(Uint32));
        SDL_SetTextureBlendMode(glint_, SDL_BLENDMODE_BLEND);
    }
    for (SDL_Vertex& v : shape_) v.tex_coord = {0.5f, 0.5f};
    SDL_RenderGeometry(target_, glint_, shape_.data(), static_cast<int>(shape_.size()), shape_indices_.data(),
                       static_cast<int>(shape_indices_.size()));
}

}  // namespace tw::sdl
