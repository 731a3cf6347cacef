// Meshes on the CPU: each vertex is projected by the main camera and shaded
// by looking its view-space normal up in the material's lit-sphere picture;
// back faces are dropped and the rest drawn far to near in one geometry call.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/mesh/mesh_filter.h"
#include "platform/render/projection.h"
#include "platform/scene/object.h"
#include "renderer.h"

namespace tw::sdl {

namespace {

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// The object's local axes in world space; the columns of the inverse transpose turn normals.
struct Placement {
    Vec3 origin, x, y, z;
    Vec3 nx, ny, nz;
    explicit Placement(const GameObject& o) {
        origin = o.to_world({0, 0, 0});
        x = o.to_world({1, 0, 0}) - origin;
        y = o.to_world({0, 1, 0}) - origin;
        z = o.to_world({0, 0, 1}) - origin;
        nx = cross(y, z);
        ny = cross(z, x);
        nz = cross(x, y);
        if (dot(x, nx) < 0) {  // a mirrored object keeps its normals pointing out
            nx = nx * -1;
            ny = ny * -1;
            nz = nz * -1;
        }
    }
    Vec3 point(Vec3 p) const { return origin + x * p.x + y * p.y + z * p.z; }
    Vec3 normal(Vec3 n) const { return normalized(nx * n.x + ny * n.y + nz * n.z); }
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

void Renderer::draw_mesh(const MeshRenderer& r) {
    auto* filter = r.object().get<MeshFilter>();
    if (!filter) return;
    const Mesh& mesh = filter->mesh();
    const auto n = static_cast<std::size_t>(mesh.vertex_count());
    if (n == 0) return;
    const Material& m = r.material;
    const Projection view = Projection::main();
    const Placement place(r.object());
    const Bounds& b = mesh.bounds();
    const float low = b.min.z, span = std::max(1e-6f, b.max.z - b.min.z);
    SDL_Texture* picture = m.matcap ? texture(*m.matcap) : nullptr;

    mesh_vertices_.resize(n);
    mesh_depths_.resize(n);
    mesh_view_normals_.resize(n);
    const auto& positions = mesh.positions();
    const auto& normals = mesh.normals();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3 s = view.world_to_screen(place.point(positions[i]));
        const Vec3 nw = place.normal(normals[i]);
        const Vec3 nv{dot(nw, view.right()), dot(nw, view.up()), -dot(nw, view.forward())};
        mesh_view_normals_[i] = nv;
        mesh_depths_[i] = s.z;
        // The lower body takes the deep base colour, fading to the body colour towards the top.
        const float up = smooth((positions[i].z - low) / span);
        // Grain sits on its vertex, so it travels with the surface instead of swimming over it.
        const float speck = 1 + m.grain * (2 * hash01(static_cast<std::uint32_t>(i) * 13 + 7) - 1);
        // A clear body is thinnest where it faces the eye: the tray shows through its middle.
        const float facing = std::clamp(nv.z, 0.0f, 1.0f);
        const Color c{m.color.r * (m.base.r + (1 - m.base.r) * up) * speck,
                      m.color.g * (m.base.g + (1 - m.base.g) * up) * speck,
                      m.color.b * (m.base.b + (1 - m.base.b) * up) * speck,
                      m.color.a * (1 - m.see_through * facing * facing)};
        mesh_vertices_[i] = {{s.x, s.y}, {channel(c.r), channel(c.g), channel(c.b), channel(c.a)},
                             {0.5f + 0.49f * nv.x, 0.5f - 0.49f * nv.y}};
    }
    const auto& tris = mesh.triangles();
    mesh_order_.clear();
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        const int a = static_cast<int>(tris[t]), bi = static_cast<int>(tris[t + 1]), c = static_cast<int>(tris[t + 2]);
        const SDL_FPoint pa = mesh_vertices_[a].position, pb = mesh_vertices_[bi].position,
                         pc = mesh_vertices_[c].position;
        // Screen y grows downwards, so a face turned to the viewer winds clockwise here.
        const float area = (pb.x - pa.x) * (pc.y - pa.y) - (pb.y - pa.y) * (pc.x - pa.x);
        if (area >= 0) continue;
        const float da = mesh_depths_[a], db = mesh_depths_[bi], dc = mesh_depths_[c];
        if (std::min({da, db, dc}) < view.near_depth() || std::max({da, db, dc}) > view.far_depth()) continue;
        mesh_order_.emplace_back(da + db + dc, static_cast<int>(t));
    }
    std::sort(mesh_order_.begin(), mesh_order_.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    mesh_indices_.clear();
    for (const auto& [depth, t] : mesh_order_) {
        const auto at = static_cast<std::size_t>(t);
        mesh_indices_.insert(mesh_indices_.end(), {static_cast<int>(tris[at]), static_cast<int>(tris[at + 1]),
                                                   static_cast<int>(tris[at + 2])});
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
