/*
 * Draws the scene's drawables, and shapes, pictures and words asked for directly, through one
 * SDL_Renderer. clear_frame() starts a frame by advancing frame_ and fixing origin_ and ppu_, on
 * which to_screen() relies; draw_scene() then builds the list, loads its pictures ahead and draws
 * item by item, and end_frame() lets go of what has not been used lately. While an item is drawn,
 * look_ holds its press shrink and shade, and it is put back to rest afterwards. Sprite textures
 * come from sprites_ and rendered words from texts_, both kept across frames.
 */
#include "renderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "gl_mesh_pass.h"
#include "platform/core/log.h"
#include "platform/fx/particles.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/render/draw_list.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace tw::sdl {

// --- fonts ---------------------------------------------------------------

/// The house font (Quicksand) opened once per weight and pixel size.
class FontBook {
public:
    // TTF_CloseFont needs SDL_ttf still running, so the book has to go before any TTF_Quit. Fonts
    // that failed to open are stored as null.
    ~FontBook() {
        for (auto& [key, font] : fonts_)
            if (font) TTF_CloseFont(font);
    }
    TTF_Font* get(bool bold, int pixels) {
        const auto key = std::make_pair(bold, pixels);
        if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
        TTF_Font* font = open(bold, pixels);
        // A failure is stored too, so a missing font is searched for and logged once per weight
        // and size, not in each frame.
        fonts_.emplace(key, font);
        return font;
    }

private:
    static TTF_Font* open(bool bold, int pixels) {
        if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
        const std::string file = bold ? "Quicksand-Bold.ttf" : "Quicksand-Medium.ttf";
        // The baked copy first; the system's copy keeps a build without baked art readable.
        std::vector<std::filesystem::path> places;
        if (auto baked = Resources::main().file("Fonts/" + file)) places.push_back(*baked);
        places.emplace_back("/usr/share/fonts/truetype/quicksand/" + file);
        for (const auto& p : places) {
            if (!std::filesystem::exists(p)) continue;
            // A file that exists but does not open falls through to the next place.
            if (TTF_Font* f = TTF_OpenFont(p.string().c_str(), pixels)) return f;
        }
        Log::line("font missing: " + file);
        return nullptr;
    }
    std::map<std::pair<bool, int>, TTF_Font*> fonts_;
};

// --- helpers ---------------------------------------------------------------

namespace {

// Clamped before the cast, which would otherwise wrap: 1.2 scales to 306 and would become 50
// instead of 255. In range it rounds, so 0.5 gives 128.
Uint8 byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Packs red, green and blue as 0xRRGGBB, so {1, 0.5, 0} gives 0xFF8000. Alpha is left out because
// it is applied when the words are drawn; a fading text keeps using one picture.
std::uint32_t rgb_of(Color c) {
    return (std::uint32_t{byte(c.r)} << 16) | (std::uint32_t{byte(c.g)} << 8) | byte(c.b);
}

// The modulation stays on the texture, and cached textures are shared, so it has to be set again
// before each tinted draw.
void tint(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, byte(c.r), byte(c.g), byte(c.b));
    SDL_SetTextureAlphaMod(t, byte(c.a));
}

float world_rotation_z(const GameObject& o) { return turn_about_z(o.world_rotation()); }

// t is not clamped here; draw_particles() passes 0 to 1.
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Text pictures not drawn for this many frames are let go.
constexpr std::uint64_t kTextKeepFrames = 120;

}  // namespace

// The first active root with a camera decides. Without a scene or such a root, a default Camera's
// colour is used.
Color background_color() {
    if (Scene* s = SceneManager::main().current())
        for (auto& root : s->roots())
            if (auto* cam = root->get<Camera>(); cam && root->active_self()) return cam->background;
    return Camera{}.background;
}

// --- renderer ---------------------------------------------------------------

Renderer::Renderer(SDL_Renderer* target)
    : target_(target), fonts_(std::make_unique<FontBook>()), sprites_(target) {
    // This governs plain fills and untextured geometry; in SDL's default mode their alpha would be
    // ignored. Textures carry a blend mode of their own.
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    use_gl_meshes(true);
}

void Renderer::use_gl_meshes(bool on) {
    // The old pass is gone before a new one opens on the same target. If open() yields nothing,
    // gl_meshes_ stays empty.
    gl_meshes_.reset();
    if (on) gl_meshes_ = GlMeshPass::open(target_);
    if (gl_meshes_) Log::line("meshes drawn by the GL mesh pass");
}

// The textures belong to target_, which is not owned here and has to outlive this object.
Renderer::~Renderer() {
    gl_meshes_.reset();
    for (auto& [key, picture] : texts_)
        if (picture.texture) SDL_DestroyTexture(picture.texture);
    if (glint_) SDL_DestroyTexture(glint_);
}

// A held button's drawables shrink towards its centre (look_ is at rest for everything else).
SDL_FPoint Renderer::to_screen(Vec2 w) const {
    // With the centre at x 2 and a scale of 0.9, a point at x 3 moves to 2.9.
    const Vec2 p = look_.centre + (w - look_.centre) * look_.scale;
    // World y points up and screen y down, hence the minus: with the origin at (480, 270) and 100
    // pixels per unit, (1, 2) lands at (580, 70).
    return {origin_.x + p.x * ppu_, origin_.y - p.y * ppu_};
}

// The corner already carries the press shrink from the other overload; the size has to be
// multiplied by it separately. The result takes no account of rotation, which the draw calls add.
SDL_FRect Renderer::to_screen(const Rect& r) const {
    const SDL_FPoint top_left = to_screen(Vec2{r.left(), r.top()});
    const float k = ppu_ * look_.scale;
    return {top_left.x, top_left.y, 2 * r.half.x * k, 2 * r.half.y * k};
}

// Alpha is kept, so a held button changes in brightness without becoming more transparent.
Color Renderer::shaded(Color c) const { return {c.r * look_.shade, c.g * look_.shade, c.b * look_.shade, c.a}; }

void Renderer::clear_frame() {
    ++frame_;
    // Read once per frame, so that everything placed by to_screen() in this frame uses the same
    // mapping.
    origin_ = View::world_to_screen({0, 0, 0});
    ppu_ = View::pixels_per_unit();
    const Color bg = background_color();
    unclip();
    SDL_SetRenderDrawColor(target_, byte(bg.r), byte(bg.g), byte(bg.b), 255);
    SDL_RenderClear(target_);
}

void Renderer::unclip() {
    // Done whatever clipped_ says, so that SDL's state and the flag agree afterwards.
    SDL_RenderSetClipRect(target_, nullptr);
    clipped_ = false;
}

void Renderer::draw_scene() {
    clear_frame();
    const std::vector<Drawable>& list = DrawList::main().build();
    // Has to follow clear_frame(): the size on screen decides which pictures are wanted, and it
    // depends on this frame's ppu_.
    load_pictures_ahead(list);
    for (const Drawable& d : list) draw(d);
    // Whatever is drawn on top of the scene must not be cut to the last item's viewport.
    unclip();
}

void Renderer::load_pictures_ahead(const std::vector<Drawable>& list) {
    wanted_.clear();
    for (const Drawable& d : list) {
        if (d.clip) {  // as draw() does: nothing of it shows in an empty viewport
            const SDL_FRect f = to_screen(d.clip->viewport());
            if (std::ceil(f.w) <= 0 || std::ceil(f.h) <= 0) continue;
        }
        // The same look draw() will use, or the two could pick different picture sizes. A
        // 200-pixel-wide picture shown 110 wide is wanted in full, but shrunk by 0.9 it is 99 wide
        // and passes the half-size test on that side.
        look_ = press_look(d);
        if (const auto w = picture_of(d)) wanted_.push_back(*w);
        look_ = {};
    }
    // The first frame of a new screen: what the last one showed and this one does not goes now,
    // before the new screen's pictures are read, not 2 s later on top of them.
    const Scene* scene = SceneManager::main().current();
    // Scenes are compared by address, and the new one is remembered at once, so the flag holds for
    // one frame per change.
    const bool new_screen = scene != shown_scene_;
    shown_scene_ = scene;
    sprites_.load_ahead(wanted_, frame_, new_screen);
}

// Names the picture an item will need and whether half size is enough. The conditions repeat those
// of draw_sprite() and draw_image() and must change together with them; otherwise a picture is
// loaded ahead that the drawing does not use.
std::optional<TextureCache::Wanted> Renderer::picture_of(const Drawable& d) const {
    if (d.kind == Drawable::Kind::Sprite) {
        const auto& s = *static_cast<const SpriteRenderer*>(d.component);
        if (!s.sprite || s.color.a <= 0) return std::nullopt;
        return TextureCache::Wanted{s.sprite, shown_at_half(*s.sprite, to_screen(s.world_bounds()))};
    }
    if (d.kind == Drawable::Kind::Image) {
        const auto& i = *static_cast<const Image*>(d.component);
        if (!i.sprite || i.color.a <= 0) return std::nullopt;
        return TextureCache::Wanted{i.sprite, i.sprite->slice == 0 && shown_at_half(*i.sprite, image_rect(i))};
    }
    return std::nullopt;
}

// Draws just the sprites that belong to the given objects or lie below them, in the list's order
// and not that of the subjects. Null subjects are skipped.
void Renderer::draw_only(const std::vector<const GameObject*>& subjects) {
    clear_frame();
    for (const Drawable& d : DrawList::main().build()) {
        if (d.kind != Drawable::Kind::Sprite) continue;
        const GameObject& o = d.component->object();
        for (const GameObject* s : subjects)
            if (s && (&o == s || o.is_descendant_of(s))) {
                draw(d);
                // A sprite under two of the subjects is drawn once; twice would make a translucent
                // one too dense.
                break;
            }
    }
    unclip();
}

void Renderer::set_clip(const Drawable& d) {
    if (!d.clip) {
        if (clipped_) SDL_RenderSetClipRect(target_, nullptr);
        clipped_ = false;
        return;
    }
    const SDL_FRect f = to_screen(d.clip->viewport());
    const SDL_Rect r{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
                     std::max(0, static_cast<int>(std::ceil(f.w))), std::max(0, static_cast<int>(std::ceil(f.h)))};
    // Neighbours in one scroll view usually share a clip, so SDL is not told again. clip_ has a
    // meaning only while clipped_ is true.
    if (clipped_ && r.x == clip_.x && r.y == clip_.y && r.w == clip_.w && r.h == clip_.h) return;
    SDL_RenderSetClipRect(target_, &r);
    clip_ = r;
    clipped_ = true;
}

void Renderer::draw(const Drawable& d) {
    // Comes before look_ is set: a held button shrinks, but the viewport it sits in must not.
    set_clip(d);
    if (d.clip && (clip_.w <= 0 || clip_.h <= 0)) return;
    look_ = press_look(d);
    switch (d.kind) {
        case Drawable::Kind::Sprite: draw_sprite(*static_cast<SpriteRenderer*>(d.component)); break;
        case Drawable::Kind::Image: draw_image(*static_cast<Image*>(d.component)); break;
        case Drawable::Kind::Text: draw_text(*static_cast<Text*>(d.component)); break;
        case Drawable::Kind::Particles: draw_particles(*static_cast<ParticleEmitter*>(d.component)); break;
        case Drawable::Kind::Mesh: draw_mesh(*static_cast<MeshRenderer*>(d.component)); break;
    }
    // Back to rest, so that the next item's viewport and anything drawn directly are placed
    // without this item's shrink.
    look_ = {};
}

SDL_Texture* Renderer::texture(const Sprite& sprite) { return sprites_.get(sprite, frame_); }

// Both sides must fit: a 400 by 200 picture shown at 200 by 100 passes, at 200 by 101 it does not.
// Mirrored items may have negative sizes, hence the absolute values.
bool Renderer::shown_at_half(const Sprite& sprite, const SDL_FRect& shown) {
    // Canvas pixels, not the window's: a window resized on the fly never reloads pictures.
    return std::abs(shown.w) * 2 <= static_cast<float>(sprite.width) &&
           std::abs(shown.h) * 2 <= static_cast<float>(sprite.height);
}

SDL_Texture* Renderer::texture(const Sprite& sprite, const SDL_FRect& shown) {
    return sprites_.get(sprite, frame_, shown_at_half(sprite, shown));
}

void Renderer::draw_sprite(const SpriteRenderer& s) {
    if (!s.sprite || s.color.a <= 0) return;
    const SDL_FRect dest = to_screen(s.world_bounds());
    SDL_Texture* t = texture(*s.sprite, dest);
    if (!t) return;
    const GameObject& o = s.object();
    const Vec3 scale = o.world_scale();
    const SDL_FPoint pivot = to_screen(o.world_position().xy());
    // SDL wants the turning point relative to the corner of dest. It is the object's position,
    // which need not be the middle of the picture.
    const SDL_FPoint centre{pivot.x - dest.x, pivot.y - dest.y};
    int flip = SDL_FLIP_NONE;
    // Two mirrorings cancel out: flip_x together with a negative x scale draws the picture
    // unflipped.
    if (s.flip_x != (scale.x < 0)) flip |= SDL_FLIP_HORIZONTAL;
    if (scale.y < 0) flip |= SDL_FLIP_VERTICAL;
    tint(t, shaded(s.color));
    // World angles turn anticlockwise with y up; SDL turns clockwise with y down.
    SDL_RenderCopyExF(target_, t, nullptr, &dest, -world_rotation_z(o), &centre, static_cast<SDL_RendererFlip>(flip));
}

// Where the image lands on the canvas. With preserve_aspect it is fitted and centred: a 200 by 100
// picture in a 100 by 100 box gets k = 0.5, so it is 100 by 50 and starts 25 pixels lower.
// picture_of() measures with it too, so both judge the same size.
SDL_FRect Renderer::image_rect(const Image& i) const {
    const SDL_FRect dest = to_screen(i.world_rect());
    if (!i.sprite || !i.preserve_aspect || i.sprite->width <= 0 || i.sprite->height <= 0) return dest;
    const float k = std::min(dest.w / i.sprite->width, dest.h / i.sprite->height);
    const float w = i.sprite->width * k, h = i.sprite->height * k;
    return {dest.x + (dest.w - w) / 2, dest.y + (dest.h - h) / 2, w, h};
}

void Renderer::draw_image(const Image& i) {
    if (i.color.a <= 0) return;
    const SDL_FRect dest = image_rect(i);
    if (!i.sprite) {
        fill(dest, shaded(i.color));
        return;
    }
    // A nine-slice picture is cut by its pixel borders: always the full one.
    SDL_Texture* t = i.sprite->slice > 0 ? texture(*i.sprite) : texture(*i.sprite, dest);
    if (!t) return;
    tint(t, shaded(i.color));
    if (i.sprite->slice > 0) {
        const Vec3 s = i.object().world_scale();
        // Canvas pixels per picture pixel for the borders: at 100 pixels per unit, a picture with
        // ppu 200 and scale 1 gives 0.5, so a 20-pixel border shows as 10. Taking the smaller
        // scale keeps corners undistorted when the object is stretched one way.
        nine_slice(t, *i.sprite, dest, ppu_ / i.sprite->ppu * std::min(std::abs(s.x), std::abs(s.y)));
        return;
    }
    const float angle = world_rotation_z(i.object());
    if (angle == 0) {
        SDL_RenderCopyF(target_, t, nullptr, &dest);
        return;
    }
    const SDL_FPoint pivot = to_screen(i.object().world_position().xy());
    const SDL_FPoint centre{pivot.x - dest.x, pivot.y - dest.y};
    SDL_RenderCopyExF(target_, t, nullptr, &dest, -angle, &centre, SDL_FLIP_NONE);
}

// Cuts the picture into three by three pieces: corners are scaled evenly, edges stretch along
// their length and the middle fills the rest.
void Renderer::nine_slice(SDL_Texture* t, const Sprite& sprite, const SDL_FRect& r, float border_scale) {
    // Leaves at least one source pixel for the middle: a slice of 15 in a picture 21 wide is cut
    // to 10. With nothing left to slice, the picture is simply stretched.
    const int b = std::min({sprite.slice, (sprite.width - 1) / 2, (sprite.height - 1) / 2});
    if (b <= 0) {
        SDL_RenderCopyF(target_, t, nullptr, &r);
        return;
    }
    float d = b * border_scale;
    // In a box narrower than two borders they meet halfway: with a width of 12, a border of 10
    // becomes 6. The middle column then has no width and is skipped below.
    d = std::min({d, r.w / 2, r.h / 2});
    const int sx[4] = {0, b, sprite.width - b, sprite.width};
    const int sy[4] = {0, b, sprite.height - b, sprite.height};
    // Whole pixels, so that neighbouring pieces share their edges and no seam shows.
    const float dx[4] = {std::round(r.x), std::round(r.x + d), std::round(r.x + r.w - d), std::round(r.x + r.w)};
    const float dy[4] = {std::round(r.y), std::round(r.y + d), std::round(r.y + r.h - d), std::round(r.y + r.h)};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const SDL_FRect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) SDL_RenderCopyF(target_, t, &src, &dst);
        }
    }
}

// Returns the rendered words for a key, rendering them on first use. A failure is stored with a
// null texture, so it is not tried again in each frame, and callers get null.
const Renderer::TextPicture* Renderer::text_picture(const TextKey& key) {
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.last_used = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    TextPicture picture{nullptr, 0, 0, frame_};
    if (TTF_Font* font = fonts_->get(key.bold, key.pixels)) {
        const SDL_Color c{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8),
                          static_cast<Uint8>(key.rgb), 255};
        // Indexed by the Align value cast into the key, so this order has to follow that enum's.
        static constexpr int kAligns[3] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
        // The font is shared by texts of different alignment, so this is set before each
        // rendering.
        TTF_SetFontWrappedAlign(font, kAligns[key.align]);
        const std::string words(key.words);
        // The plain call does not break lines, so a newline also needs the wrapped one. There a
        // wrap width of 0 breaks at newlines only.
        const bool lines = key.wrap > 0 || words.find('\n') != std::string::npos;
        SDL_Surface* s = lines ? TTF_RenderUTF8_Blended_Wrapped(font, words.c_str(), c, static_cast<Uint32>(key.wrap))
                               : TTF_RenderUTF8_Blended(font, words.c_str(), c);
        if (s) {
            picture.texture = SDL_CreateTextureFromSurface(target_, s);
            picture.width = s->w;
            picture.height = s->h;
            SDL_FreeSurface(s);
            if (picture.texture) {
                SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
                SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
            }
        }
    }
    // key.words is a view of the caller's string, which may change or go away. The entry keeps its
    // own copy and points the view at it; the heap allocation keeps that copy in place when the
    // owner moves into the map.
    auto owned = std::make_unique<StoredKey>(StoredKey{std::string(key.words), key});
    owned->key.words = owned->words;
    auto& stored = texts_.emplace(std::move(owned), picture).first->second;
    return stored.texture ? &stored : nullptr;
}

void Renderer::draw_text(const Text& t) {
    if (t.text.empty() || t.color.a <= 0) return;
    // font_size is in world units: 0.3 at 80 pixels per unit gives 24. The object's scale is left
    // out and applied to the finished picture, so a text that grows or shrinks needs no new
    // rendering.
    const int pixels = std::max(1, static_cast<int>(std::lround(t.font_size * ppu_)));
    const Align align = t.align == TextAlign::Left ? Align::Left : t.align == TextAlign::Right ? Align::Right : Align::Center;
    const GameObject& o = t.object();
    // Without a size the words hang on the object's position and are not wrapped to a box.
    const bool boxed = o.size.x > 0 && o.size.y > 0;
    const Rect box = boxed ? o.world_rect() : Rect{o.world_position().xy(), {0, 0}};
    const Vec3 scale = o.world_scale();
    TextKey key{t.text, pixels, rgb_of(t.color), t.bold, static_cast<int>(align), 0};
    // Laid out without a wrap width first, to learn how wide the words are. A text that then wraps
    // keeps both pictures in use.
    const TextPicture* p = text_picture(key);
    if (!p) return;
    // Words wider than their box wrap inside it (the box is measured unscaled, like the words).
    const float box_pixels = 2 * box.half.x * ppu_ / std::max(std::abs(scale.x), 1e-4f);
    if (boxed && p->width > box_pixels + 1) {
        key.wrap = std::max(1, static_cast<int>(box_pixels));
        p = text_picture(key);
        if (!p) return;
    }
    float anchor_x = box.center.x;
    if (align == Align::Left) anchor_x = box.left();
    if (align == Align::Right) anchor_x = box.right();
    const SDL_FPoint at = to_screen(Vec2{anchor_x, box.center.y});
    const float w = p->width * std::abs(scale.x) * look_.scale, h = p->height * std::abs(scale.y) * look_.scale;
    // The words' own left edge, right edge or middle goes on the anchor: 80 pixels aligned right
    // at 300 start at 220.
    const float x = align == Align::Left ? at.x : align == Align::Right ? at.x - w : at.x - w / 2;
    const SDL_FRect dest{x, at.y - h / 2, w, h};
    // Texts with equal keys share one picture, so this one's alpha and press shade go on just
    // before the copy.
    SDL_SetTextureAlphaMod(p->texture, byte(t.color.a));
    SDL_SetTextureColorMod(p->texture, byte(look_.shade), byte(look_.shade), byte(look_.shade));
    SDL_RenderCopyF(target_, p->texture, nullptr, &dest);
}

void Renderer::draw_particles(const ParticleEmitter& e) {
    if (e.particles().empty()) return;
    if (soft_dot_generation_ != Resources::main().generation()) {  // looked up once per set of resources
        // A null result is remembered as well, so a missing dot is not looked up again for each
        // emitter.
        soft_dot_ = Resources::main().sprite("UI/Particle");
        soft_dot_generation_ = Resources::main().generation();
    }
    const Sprite* sprite = e.sprite ? e.sprite : soft_dot_;
    SDL_Texture* t = sprite ? texture(*sprite) : nullptr;
    // World-space particles hold absolute positions; the others are offsets from the emitter and
    // move along with it.
    const Vec3 base = e.world_space ? Vec3{} : e.object().world_position();
    for (const Particle& p : e.particles()) {
        // A particle without a lifetime counts as finished and takes the end colour, which also
        // avoids a division by zero.
        const float life = p.life > 0 ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1.0f;
        const Color c = mix(e.color, e.end_color, life);
        if (c.a <= 0 || p.size <= 0) continue;
        const SDL_FPoint at = to_screen((base + p.position).xy());
        const float side = p.size * ppu_;
        const SDL_FRect dest{at.x - side / 2, at.y - side / 2, side, side};
        // With no texture to draw, particles become plain squares.
        if (!t) {
            fill(dest, c);
            continue;
        }
        tint(t, c);
        SDL_RenderCopyExF(target_, t, nullptr, &dest, -p.angle, nullptr, SDL_FLIP_NONE);
    }
}

void Renderer::fill(const SDL_FRect& rect, Color c) {
    SDL_SetRenderDrawColor(target_, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    SDL_RenderFillRectF(target_, &rect);
}

// Builds a fan of triangles: the centre is vertex 0, followed by 11 points for each corner, 44 in
// all.
void Renderer::fill_round(const SDL_FRect& r, float radius, Color c) {
    // At most half the shorter side: a radius of 30 on a 100 by 40 box becomes 20, which gives a
    // pill.
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
    constexpr int kSteps = 10;  // segments per corner
    const SDL_Color colour{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    shape_.clear();
    shape_indices_.clear();
    shape_.push_back({{r.x + r.w / 2, r.y + r.h / 2}, colour, {0, 0}});
    // Corners clockwise from the top right, on screen (y down).
    const SDL_FPoint centres[4] = {{r.x + r.w - radius, r.y + radius}, {r.x + r.w - radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + r.h - radius}, {r.x + radius, r.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= kSteps; ++i) {
            // Each corner sweeps a quarter turn. The first runs from -90 to 0 degrees, from
            // straight up to the right, since y points down.
            const float a = static_cast<float>(M_PI / 2 * (corner - 1 + static_cast<double>(i) / kSteps));
            shape_.push_back({{centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)},
                              colour, {0, 0}});
        }
    }
    const int outline = static_cast<int>(shape_.size()) - 1;
    for (int i = 1; i <= outline; ++i) {
        // The last triangle goes back to point 1 and closes the outline.
        shape_indices_.insert(shape_indices_.end(), {0, i, i == outline ? 1 : i + 1});
    }
    SDL_RenderGeometry(target_, nullptr, shape_.data(), static_cast<int>(shape_.size()), shape_indices_.data(),
                       static_cast<int>(shape_indices_.size()));
}

// Draws into a rectangle given in canvas pixels, with slice borders at one canvas pixel per
// picture pixel. False means nothing was drawn, which leaves any fallback to the caller.
bool Renderer::sprite(const Sprite* s, const SDL_FRect& rect, Color c) {
    SDL_Texture* t = s ? texture(*s) : nullptr;
    if (!t) return false;
    tint(t, c);
    if (s->slice > 0)
        nine_slice(t, *s, rect, 1.0f);
    else
        SDL_RenderCopyF(target_, t, nullptr, &rect);
    return true;
}

// Draws words at a canvas position: at.x is their left edge, middle or right edge, depending on
// align, and at.y their vertical middle. They break at newlines but are not wrapped.
void Renderer::text(std::string_view words, float pixels, Color c, bool bold, SDL_FPoint at, Align align) {
    if (words.empty()) return;
    const TextKey key{words, std::max(1, static_cast<int>(std::lround(pixels))), rgb_of(c), bold,
                      static_cast<int>(align), 0};
    const TextPicture* p = text_picture(key);
    if (!p) return;
    const float w = static_cast<float>(p->width), h = static_cast<float>(p->height);
    const float x = align == Align::Left ? at.x : align == Align::Right ? at.x - w : at.x - w / 2;
    const SDL_FRect dest{x, at.y - h / 2, w, h};
    SDL_SetTextureAlphaMod(p->texture, byte(c.a));
    SDL_RenderCopyF(target_, p->texture, nullptr, &dest);
}

void Renderer::end_frame() {
    // Cleaning up once in 60 frames is enough, so a text outlives its limit a little: last drawn
    // in frame 100, it is 80 frames old at 180 and stays, and 140 old at 240 and goes.
    if (frame_ % 60 != 0) return;
    sprites_.forget_unused(frame_);
    for (auto it = texts_.begin(); it != texts_.end();) {
        // last_used is never ahead of frame_, so the unsigned difference cannot wrap.
        if (frame_ - it->second.last_used > kTextKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace tw::sdl
