// Draws the engine's draw list with an SDL renderer into the logical canvas
// (1080 x 1920 px). It only reads the scene; sprite textures live in a cache with
// a byte budget and text is rendered again only when its words, size, colour or
// weight change.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/draw_list.h"
#include "platform/scene/handle.h"
#include "texture_cache.h"

namespace tw {
struct Sprite;
struct Drawable;
class Scene;
class GameObject;
class SpriteRenderer;
class Image;
class Text;
class ParticleEmitter;
class MeshRenderer;
class Mesh;
struct Material;
}  // namespace tw

namespace tw::sdl {

enum class Align { Left, Center, Right };

class FontBook;
class GlMeshPass;

/// Where a body's local space lands on the canvas in this frame: rows that give a local point's
/// right, up and depth coordinates (the eye as origin) and rows that turn a local normal into
/// view space (mesh_drawing.cpp works it out once per body and frame).
struct MeshPlacement {
    Vec3 right, up, depth;
    float right0 = 0, up0 = 0, depth0 = 0;
    Vec3 n_right, n_up, n_depth;
    float scale = 192;  ///< canvas pixels per unit (ortho) or per unit at unit depth (perspective)
    float near = 0, far = 0;
    bool perspective = false;
    bool mirrored = false;  ///< the object's axes are left-handed: faces turned to the eye wind the other way
    bool operator==(const MeshPlacement&) const = default;
};

class Renderer {
public:
    explicit Renderer(SDL_Renderer* target);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Clears to the camera's background and draws every visible drawable in draw order.
    void draw_scene();
    /// Clears, then draws only the sprites of `subjects` and their children (a photo: no interface, no adverts).
    void draw_only(const std::vector<const GameObject*>& subjects);

    // --- drawing in logical pixels (overlays) ---
    void fill(const SDL_FRect& rect, Color color);
    /// A rectangle with round corners of `radius` pixels (a pill when the radius is half its height).
    void fill_round(const SDL_FRect& rect, float radius, Color color);
    /// Stretches the sprite over the rectangle (nine-slice when it has a border); false when it has no picture.
    bool sprite(const Sprite* sprite, const SDL_FRect& rect, Color tint = {});
    /// Draws a line of text with its anchor at `at` (left, centre or right edge; vertically centred).
    void text(std::string_view words, float pixels, Color color, bool bold, SDL_FPoint at, Align align);

    /// Forgets text and sprite pictures that were not drawn for a while (call once per displayed frame).
    void end_frame();

    /// Textures alive (sprites and texts), for tests of the caches.
    std::size_t texture_count() const { return sprites_.count() + texts_.size(); }
    const TextureCache& sprite_textures() const { return sprites_; }
    SDL_Renderer* target() const { return target_; }
    /// Meshes go straight to GL where SDL draws with GLES2 (on by default), or all through
    /// SDL_RenderGeometry (off). Tests draw the same frame both ways.
    void use_gl_meshes(bool on);
    /// The GL mesh pass, or null when meshes go through SDL.
    const GlMeshPass* gl_meshes() const { return gl_meshes_.get(); }

private:
    /// A new frame: the view's origin and scale read again, no clip, the camera's background everywhere.
    void clear_frame();
    void unclip();
    /// What a text picture shows; looked up by view, so a steady frame copies no words.
    struct TextKey {
        std::string_view words;
        int pixels;
        std::uint32_t rgb;
        bool bold;
        int align, wrap;
        auto tie() const { return std::tie(words, pixels, rgb, bold, align, wrap); }
    };
    struct StoredKey {
        std::string words;
        TextKey key;  ///< `words` views the string above
    };
    struct KeyLess {
        using is_transparent = void;
        static const TextKey& of(const TextKey& k) { return k; }
        static const TextKey& of(const std::unique_ptr<StoredKey>& k) { return k->key; }
        template <class A, class B> bool operator()(const A& a, const B& b) const { return of(a).tie() < of(b).tie(); }
    };
    struct TextPicture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t last_used = 0;
    };

    void draw(const Drawable& d);
    void draw_sprite(const SpriteRenderer& s);
    void draw_image(const Image& i);
    void draw_text(const Text& t);
    void draw_particles(const ParticleEmitter& e);
    void draw_mesh(const MeshRenderer& m);  // mesh_drawing.cpp
    void draw_beads(const MeshRenderer& m);  // mesh_addins.cpp
    void draw_charms(const MeshRenderer& m);
    void add_bead(SDL_FPoint centre, float radius, Color color, float shine);
    void add_charm(SDL_FPoint centre, float size, bool heart, SDL_Color color);
    SDL_Texture* white_texel();
    void set_clip(const Drawable& d);

    /// Reads side by side the pictures this frame's sprites and images need and do not have yet.
    void load_pictures_ahead(const std::vector<Drawable>& list);
    /// The picture a sprite or image drawable will ask for (with the look it is drawn with).
    std::optional<TextureCache::Wanted> picture_of(const Drawable& d) const;
    /// Where an image's picture goes on the canvas (kept to its aspect when it asks).
    SDL_FRect image_rect(const Image& i) const;
    /// True when a picture shown over `shown` (canvas pixels) fits its half-size copy.
    static bool shown_at_half(const Sprite& sprite, const SDL_FRect& shown);
    SDL_Texture* texture(const Sprite& sprite);
    /// The picture for a sprite shown over `shown` (canvas pixels): its half-size copy when it fits.
    SDL_Texture* texture(const Sprite& sprite, const SDL_FRect& shown);
    const TextPicture* text_picture(const TextKey& key);
    void nine_slice(SDL_Texture* texture, const Sprite& sprite, const SDL_FRect& rect, float border_scale);
    SDL_FRect to_screen(const Rect& world) const;
    SDL_FPoint to_screen(Vec2 world) const;
    Color shaded(Color c) const;

    SDL_Renderer* target_;
    std::unique_ptr<FontBook> fonts_;
    TextureCache sprites_;
    const Sprite* soft_dot_ = nullptr;  ///< the particle picture of emitters that have none
    std::uint64_t soft_dot_generation_ = ~0ULL;
    std::map<std::unique_ptr<StoredKey>, TextPicture, KeyLess> texts_;
    std::uint64_t frame_ = 0;
    const Scene* shown_scene_ = nullptr;  // only compared: a new screen lets the last one's pictures go
    // The world-to-canvas mapping of this frame.
    Vec2 origin_;
    float ppu_ = 192;
    bool clipped_ = false;
    PressLook look_;  // the drawable being drawn belongs to a held button
    SDL_Rect clip_{};
    std::vector<SDL_Vertex> shape_;  // reused by fill_round
    std::vector<TextureCache::Wanted> wanted_;  // reused by load_pictures_ahead
    std::vector<int> shape_indices_;
    /// A glinting facet of glitter: its vertex, its steady tilt and its faint speck's strength.
    struct Glint {
        std::uint32_t vertex = 0;
        Vec3 tilt;
        float speck = 0;
    };
    /// One body's look and its last drawing. The drawing is kept while the body's vertices, its
    /// place on the canvas and its material stay the same (a squishy at rest is projected once).
    struct MeshLook {
        Handle<MeshRenderer> owner;
        Color color, base;
        float grain = 0;
        std::vector<SDL_Color> colors;  ///< the material's colours per vertex
        bool drawn = false;             ///< what follows is the drawing of the body as it is now
        MeshPlacement placed;
        float see_through = 0, alpha = 1;
        bool far_to_near = false;
        const std::uint32_t* triangles = nullptr;
        std::size_t triangle_count = 0;
        // The vertices as drawn (copies, compared next frame), padded to whole groups of four.
        std::vector<Vec3> positions, normals;
        std::vector<SDL_FPoint> xy;     ///< canvas points; x is NaN where the vertex is nearer than near or beyond far
        std::vector<SDL_FPoint> uv;     ///< where the view normal looks the lit-sphere picture up
        std::vector<float> view_normals;  ///< x, y, z of four vertices, then of the next four
        std::vector<float> depths;
        std::vector<SDL_Color> shown_colors;  ///< the colours with a clear body's alpha
        std::vector<int> indices;             ///< room for every triangle; `index_count` are drawn
        std::vector<std::uint16_t> short_indices;  ///< the same, instead, for a mesh 16-bit indices reach
        std::size_t index_count = 0;
        bool every_face = false;  ///< the indices are every triangle, for GL to drop the back faces
        std::vector<std::uint32_t> order;  ///< every triangle far to near, as sorted last (hearts, stars)
        std::vector<float> keys;
        float glitter = -1;  ///< the share `glints` were picked for
        // Which drawing and which colours these are, new numbers when they change (for GL's copies).
        std::uint64_t shape_version = 0, color_version = 0, index_version = 0;
        std::vector<Glint> glints;
    };
    /// The body being drawn, for its add-ins: canvas points and view normals of its vertices.
    struct ShownMesh {
        const SDL_FPoint* xy = nullptr;
        const float* view_normals = nullptr;
        std::size_t count = 0;
        bool visible(std::size_t i) const { return xy[i].x == xy[i].x; }  // NaN outside the depth range
        Vec3 normal(std::size_t i) const {
            const float* group = view_normals + (i / 4) * 12 + i % 4;
            return {group[0], group[4], group[8]};
        }
    };
    MeshLook& mesh_look(const MeshRenderer& r, const Mesh& mesh);
    bool still_shown(MeshLook& look, const Mesh& mesh, const MeshPlacement& placed, const Material& m, bool far_to_near);
    void project(MeshLook& look, const Mesh& mesh, const Material& m);
    void cull(MeshLook& look, const std::vector<std::uint32_t>& triangles);
    void use_every_face(MeshLook& look, const std::vector<std::uint32_t>& triangles);
    void order_far_to_near(MeshLook& look, const std::vector<std::uint32_t>& triangles);
    ShownMesh shown_;
    void draw_glitter(const MeshRenderer& m, MeshLook& look);
    std::vector<MeshLook> mesh_looks_;
    std::uint64_t versions_ = 0;
    std::unique_ptr<GlMeshPass> gl_meshes_;
    // A white texel for glitter: a glint is its colour laid over the body with the glint's
    // strength as alpha, which every renderer draws alike (the software one draws geometry
    // unblended under an additive draw mode).
    SDL_Texture* glint_ = nullptr;
};

/// The current scene's background colour (the Camera's), or the default one.
Color background_color();

}  // namespace tw::sdl
