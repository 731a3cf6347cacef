// What a mesh carries on its surface, drawn right after the mesh from the same
// projected vertices: beads as small shaded spheres, and charms (stars,
// hearts) as glitter facets of their own shape. Only what faces the viewer is
// drawn; everything follows its vertex through the dent and the wobble.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/mesh/addins.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/scene/object.h"
#include "renderer.h"

namespace tw::sdl {

namespace {

constexpr int kRim = 12;               // points around a bead's outline
constexpr float kFacingAtLeast = 0.2f;  // view-normal z below which a bead would stand on the silhouette

Uint8 to_byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color to_sdl(Color c) { return {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)}; }
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The object's world scale along x, so that beads shrink with the body in the windowed layout.
float world_scale(const GameObject& o) { return length(o.to_world({1, 0, 0}) - o.to_world({0, 0, 0})); }

}  // namespace

SDL_Texture* Renderer::white_texel() {
    if (glint_) return glint_;
    glint_ = SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 2, 2);
    if (!glint_) return nullptr;
    const Uint32 white[4] = {0xffffffffU, 0xffffffffU, 0xffffffffU, 0xffffffffU};
    SDL_UpdateTexture(glint_, nullptr, white, 2 * sizeof(Uint32));
    SDL_SetTextureBlendMode(glint_, SDL_BLENDMODE_BLEND);
    return glint_;
}

// A bead: a lit centre a little up and left (where the key light comes from), its own
// colour around it and a darker rim, so that it reads as a small sphere.
void Renderer::add_bead(SDL_FPoint c, float radius, Color color, float shine) {
    const int base = static_cast<int>(shape_.size());
    const SDL_FPoint lit{c.x - radius * 0.32f, c.y - radius * 0.36f};
    shape_.push_back({lit, to_sdl(mix(color, {1, 1, 1, 1}, 0.25f + 0.6f * shine)), {0.5f, 0.5f}});
    for (int k = 0; k < kRim; ++k) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / kRim;
        const float x = std::cos(a), y = std::sin(a);
        shape_.push_back({{lit.x + x * radius * 0.5f, lit.y + y * radius * 0.5f}, to_sdl(color), {0.5f, 0.5f}});
        shape_.push_back({{c.x + x * radius, c.y + y * radius}, to_sdl(scaled(color, 0.62f)), {0.5f, 0.5f}});
    }
    for (int k = 0; k < kRim; ++k) {
        const int inner = base + 1 + 2 * k, outer = inner + 1;
        const int next_inner = base + 1 + 2 * ((k + 1) % kRim), next_outer = next_inner + 1;
        shape_indices_.insert(shape_indices_.end(), {base, inner, next_inner, inner, outer, next_outer, inner,
                                                     next_outer, next_inner});
    }
}

void Renderer::draw_beads(const MeshRenderer& r) {
    const float scale = world_scale(r.object()) * ppu_;
    shape_.clear();
    shape_indices_.clear();
    for (const Beads& set : r.material.beads) {
        if (set.share <= 0) continue;
        const float radius = 0.5f * set.size * scale;
        for (std::size_t i = 0; i < shown_.count; ++i) {
            if (!shown_.visible(i)) continue;
            const Vec3 nv = shown_.normal(i);
            if (nv.z < kFacingAtLeast || !carries(set.share, set.seed, i)) continue;
            // Half of it stands out of the surface, along the normal as the viewer sees it.
            const SDL_FPoint p = shown_.xy[i];
            add_bead({p.x + nv.x * radius * 0.5f, p.y - nv.y * radius * 0.5f}, radius, bead_color(set, i), set.shine);
        }
    }
    if (shape_indices_.empty() || !white_texel()) return;
    SDL_RenderGeometry(target_, glint_, shape_.data(), static_cast<int>(shape_.size()), shape_indices_.data(),
                       static_cast<int>(shape_indices_.size()));
}

// A charm: a flat facet of its shape that glints by its own reflection, as glitter does.
void Renderer::add_charm(SDL_FPoint c, float size, bool heart, SDL_Color color) {
    const int base = static_cast<int>(shape_.size());
    shape_.push_back({c, color, {0.5f, 0.5f}});
    constexpr int kPoints = 16;
    for (int k = 0; k < kPoints; ++k) {
        const float t = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / kPoints;
        float x = 0, y = 0;
        if (heart) {
            // The classic heart curve, point down (screen y grows downwards).
            x = 16 * std::pow(std::sin(t), 3.0f) / 17;
            y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t)) / 17;
        } else {
            // Five points: every other outline point sits on the inner ring.
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / 10 - std::numbers::pi_v<float> / 2;
            const float reach = k % 2 == 0 ? 1.0f : 0.45f;
            x = std::cos(a) * reach;
            y = std::sin(a) * reach;
            if (k >= 10) break;
        }
        shape_.push_back({{c.x + x * size * 0.5f, c.y + y * size * 0.5f}, color, {0.5f, 0.5f}});
    }
    const int ring = static_cast<int>(shape_.size()) - base - 1;
    for (int k = 0; k < ring; ++k) shape_indices_.insert(shape_indices_.end(), {base, base + 1 + k, base + 1 + (k + 1) % ring});
}

void Renderer::draw_charms(const MeshRenderer& r) {
    const Vec3 light = normalized({-0.45f, 0.75f, 0.5f});  // the glitter's key light, view space
    const float scale = world_scale(r.object()) * ppu_;
    shape_.clear();
    shape_indices_.clear();
    for (const Charms& set : r.material.charms) {
        if (set.share <= 0) continue;
        const bool heart = set.shape == "heart";
        for (std::size_t i = 0; i < shown_.count; ++i) {
            if (!shown_.visible(i)) continue;
            const Vec3 nv = shown_.normal(i);
            if (nv.z < kFacingAtLeast || !carries(set.share, set.seed + 7, i)) continue;
            const auto id = static_cast<std::uint32_t>(i);
            const Vec3 tilt{steady_hash01(id * 5 + 1) - 0.5f, steady_hash01(id * 5 + 2) - 0.5f, 0};
            const Vec3 facet = normalized(nv + tilt);
            const Vec3 reflected = Vec3{0, 0, -1} - facet * (2 * -facet.z);
            const float glint = std::pow(std::max(0.0f, dot(reflected, light)), 12.0f);
            // Facing the viewer it shows whole; a glint brightens it towards white.
            const Color shown = mix(set.color, {1, 1, 1, 1}, 0.7f * glint);
            add_charm(shown_.xy[i], set.size * scale * (0.7f + 0.3f * nv.z), heart, to_sdl(shown));
        }
    }
    if (shape_indices_.empty() || !white_texel()) return;
    SDL_RenderGeometry(target_, glint_, shape_.data(), static_cast<int>(shape_.size()), shape_indices_.data(),
                       static_cast<int>(shape_indices_.size()));
}

}  // namespace tw::sdl
