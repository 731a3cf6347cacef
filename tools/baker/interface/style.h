// The interface family's shared look: button bodies, badges, word art and the
// little motifs (coins, sparkles, confetti, clouds) that screens and the
// contest reuse. Every drawing function works on the current Cairo context in pixels.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../canvas.h"

namespace baker::ui {

/// The colour t of the way from a to b (t 0..1, alpha mixed too).
inline Rgba mix(Rgba a, Rgba b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
/// The same colour with alpha a.
inline Rgba with_alpha(Rgba c, double a) { return {c.r, c.g, c.b, a}; }

/// The text colour: a dark plum, never black.
inline Rgba ink() { return hex(palette::plum); }

/// Makes a w x h canvas, lets `draw` paint it and saves it as `path` (ppu 100, centre pivot unless `meta` says otherwise).
void bake(const BakeContext& ctx, const std::string& path, int w, int h, const std::function<void(cairo_t*)>& draw,
          const SpriteMeta& meta = {});

/// A small deterministic random source, so that every bake gives the same pictures.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    double next();                                   ///< 0..1
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }
private:
    std::uint32_t state_;
};

// ---- bodies: shadow, soft gradient, outline of the same hue, upper-left highlight
void tile(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba base, double outline = 3);
void round_tile(cairo_t* cr, double cx, double cy, double r, Rgba base, double outline = 3);
/// A glow of `color` around a rounded box (the "chosen" look).
void glow_rim(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba color, double width);
/// A pill button with a label and an optional icon drawn left of it by `icon(cr, cx, cy, size)`.
void pill_button(cairo_t* cr, double w, double h, Rgba base, const std::string& label, double text_size,
                 const std::function<void(cairo_t*, double, double, double)>& icon = {});

// ---- motifs
void check_badge(cairo_t* cr, double cx, double cy, double r);
void coin(cairo_t* cr, double cx, double cy, double r);
void sparkle(cairo_t* cr, double cx, double cy, double r, Rgba color);
void play_triangle(cairo_t* cr, double cx, double cy, double r, Rgba color);
void confetti(cairo_t* cr, double x, double y, double w, double h, int count, std::uint32_t seed);
void cloud(cairo_t* cr, double cx, double cy, double w, Rgba color);
/// Sticker-style text: a plum outer edge, a white rim, then a soft gradient fill.
void word_art(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgba fill);
/// Word art whose letters take the colours in turn and bob and tilt by up to `wobble` (0..1).
void letters_art(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                 const std::vector<Rgba>& colours, double wobble);
/// A ribbon banner with folded tails and its text in white word art.
void banner(cairo_t* cr, double cx, double cy, double w, double h, Rgba color, const std::string& text,
            double text_size);
/// A pop-up's body: shadow, cream card, a border in `trim` and a stitched inner line.
void popup_body(cairo_t* cr, double x, double y, double w, double h, Rgba trim);
/// Button text in plum, Quicksand bold.
void label(cairo_t* cr, const std::string& text, double cx, double cy, double size);

// ---- full-screen pieces
void vertical_gradient(cairo_t* cr, double w, double h, Rgba top, Rgba bottom);
void bokeh(cairo_t* cr, double w, double h, int count, Rgba color, std::uint32_t seed);
/// A box that scattered decorations keep clear of (a title's letters), in pixels.
struct KeepClear {
    double x, y, w, h;
    bool touches(double cx, double cy, double r) const {
        return cx + r > x && cx - r < x + w && cy + r > y && cy - r < y + h;
    }
};
/// Sparkles scattered over w x h; none is drawn where it would touch a box of `clear`.
void sparkles(cairo_t* cr, double w, double h, int count, Rgba color, std::uint32_t seed,
              const std::vector<KeepClear>& clear = {});
void polka_dots(cairo_t* cr, double w, double h, double spacing, double r, Rgba color);
/// Soft rays from (cx, cy) out to `length`, alternating `color` and clear.
void sunburst(cairo_t* cr, double cx, double cy, double length, int rays, Rgba color);
/// The fashion runway: backdrop, curtains, spotlights and a catwalk. `variant` 0 = the contest
/// screen's backdrop, 1 = the contest stage with its audience.
void runway_stage(cairo_t* cr, double w, double h, int variant);

// ---- pictures shared by several screens (pictures.cpp)
void dress_picture(cairo_t* cr, double cx, double cy, double h, Rgba color);
void slime_blob(cairo_t* cr, double cx, double cy, double w, Rgba color);
void girl_head(cairo_t* cr, double cx, double cy, double r, Rgba skin, Rgba hair);
void lipstick(cairo_t* cr, double cx, double cy, double h, Rgba color);
void hanger(cairo_t* cr, double cx, double top, double w);
/// The game's emblem: a girl twirling her dress beside a slime blob, about `h` tall.
void twirl_girl(cairo_t* cr, double cx, double cy, double h);

}  // namespace baker::ui
