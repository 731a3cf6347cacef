// The slime maker's pictures: a colour swatch (white, tinted by the game), the
// ring that marks a choice, the five add-in buttons, the ready button and the
// pictures of its two questions (replace the oldest slime, throw one away).
#include <cmath>
#include <functional>
#include <string>

#include "../interface/style.h"
#include "plays.h"

namespace baker::plays {

using namespace baker::ui;

namespace {

// The painter copies the colour and the icon, so it does not depend on the caller's temporaries. A
// radius of 47 and an icon size of 67 are the proportions the board's menu buttons have at 112
// pixels.
void addin_button(const BakeContext& ctx, const std::string& name, Rgba base,
                  const std::function<void(cairo_t*, double, double, double)>& icon) {
    bake(ctx, "Plays/Addin_" + name, 112, 112, [base, icon](cairo_t* cr) {
        round_tile(cr, 56, 56, 47, base);
        icon(cr, 56, 56, 67);
    });
}

// The gradient goes from white, up and to the left, through the colour to 70 percent of it at the
// edge.
void shiny_ball(cairo_t* cr, double x, double y, double r, Rgba color, double shine) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.4, r * 0.1, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    // Shine, from 0 to 1, sets where the pure colour is reached: at 1 that is 0.25 of the way, a
    // small sharp glint, and at 0.1 it is 0.52, a broad pale spot that looks matt.
    cairo_pattern_add_color_stop_rgb(p, 0.25 + 0.3 * (1 - shine), color.r, color.g, color.b);
    cairo_pattern_add_color_stop_rgb(p, 1, color.r * 0.7, color.g * 0.7, color.b * 0.7);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void balls(cairo_t* cr, double cx, double cy, double s, double r, double shine) {
    const Rgba cols[] = {hex(palette::pink), hex(palette::sky), hex(palette::lemon), hex(palette::mint), hex(palette::lilac)};
    // Offsets in units of s, in step with the colours above. The closest two centres are about
    // 0.31 s apart, so radii under 0.15 keep the balls separate and larger ones make them overlap,
    // later over earlier.
    const double at[][2] = {{-0.22, -0.18}, {0.2, -0.2}, {0, 0.05}, {-0.24, 0.26}, {0.24, 0.24}};
    for (int k = 0; k < 5; ++k) shiny_ball(cr, cx + at[k][0] * s, cy + at[k][1] * s, r * s, cols[k], shine);
}

void trash_can(cairo_t* cr, double cx, double cy, double s) {
    rounded_rect(cr, cx - s * 0.3, cy - s * 0.22, s * 0.6, s * 0.62, s * 0.08);
    fill_soft(cr, hex(palette::sky), 3);
    rounded_rect(cr, cx - s * 0.38, cy - s * 0.36, s * 0.76, s * 0.12, s * 0.05);
    fill_soft(cr, hex(palette::sky), 3);
    // The three ribs are collected as separate lines in one path and stroked together after the
    // loop.
    for (int k = -1; k <= 1; ++k) {
        cairo_move_to(cr, cx + k * s * 0.14, cy - s * 0.1);
        cairo_line_to(cr, cx + k * s * 0.14, cy + s * 0.3);
    }
    cairo_set_line_width(cr, s * 0.05);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_color(cr, lighter(hex(palette::sky), 0.6));
    cairo_stroke(cr);
}

}  // namespace

void bake_maker(const BakeContext& ctx) {
    // White so that the game tints it with each of the soft colours.
    bake(ctx, "Plays/Maker_Swatch", 96, 96, [](cairo_t* cr) {
        slime_blob(cr, 48, 54, 80, hex(0xFFFFFF));
    });
    bake(ctx, "Plays/Maker_Ring", 128, 128, [](cairo_t* cr) {
        // The stroke straddles its path, so the ring reaches 56 + 4.5 = 60.5 pixels from the
        // centre and just fits the half width of 64.
        cairo_arc(cr, 64, 64, 56, 0, 2 * M_PI);
        cairo_set_line_width(cr, 9);
        set_color(cr, hex(palette::gold));
        cairo_stroke(cr);
    });
    // Beads and foam are the same five balls: small, separate and glossy here; big, overlapping
    // and matt with a radius of 0.19 and a shine of 0.1.
    addin_button(ctx, "Beads", hex(palette::cream), [](cairo_t* c, double x, double y, double s) { balls(c, x, y, s, 0.13, 1); });
    addin_button(ctx, "Foam", hex(palette::cream), [](cairo_t* c, double x, double y, double s) { balls(c, x, y, s, 0.19, 0.1); });
    addin_button(ctx, "Glitter", hex(palette::lilac), [](cairo_t* c, double x, double y, double s) {
        // The product is already a double when it is divided by 2, so k % 3 gives distances of 0,
        // 0.14 s and 0.28 s with nothing cut off. Odd k are the larger, golden sparkles.
        for (int k = 0; k < 7; ++k)
            sparkle(c, x + std::cos(k * 2.4) * s * 0.28 * (k % 3) / 2, y + std::sin(k * 2.4) * s * 0.28 * (k % 3) / 2,
                    s * (0.08 + 0.05 * (k % 2)), k % 2 ? hex(palette::gold) : hex(0xFFFFFF));
    });
    addin_button(ctx, "Stars", hex(palette::sky), [](cairo_t* c, double x, double y, double s) {
        star(c, x - s * 0.14, y - s * 0.1, s * 0.24, s * 0.11);
        fill_soft(c, hex(palette::gold), 2);
        star(c, x + s * 0.18, y + s * 0.16, s * 0.17, s * 0.08);
        fill_soft(c, hex(palette::gold), 2);
    });
    addin_button(ctx, "Hearts", hex(palette::cream), [](cairo_t* c, double x, double y, double s) {
        heart(c, x - s * 0.12, y - s * 0.08, s * 0.42);
        fill_soft(c, hex(palette::pink), 2);
        heart(c, x + s * 0.2, y + s * 0.18, s * 0.28);
        fill_soft(c, hex(palette::coral), 2);
    });
    bake(ctx, "Plays/Ready_Button", 300, 110, [](cairo_t* cr) {
        pill_button(cr, 300, 110, hex(palette::mint), "Ready!", 44, [](cairo_t* c, double x, double y, double s) {
            check_badge(c, x, y, s * 0.4);
        });
    });
    bake(ctx, "Plays/Yes_Button", 120, 120, [](cairo_t* cr) { check_badge(cr, 60, 58, 50); });
    // The can is centred at 96, below the middle, because its lid reaches 0.36 s up and its body
    // 0.4 s down: it covers about 35 to 164 of the 180 pixels.
    bake(ctx, "Plays/Throw_Away", 180, 180, [](cairo_t* cr) { trash_can(cr, 90, 96, 170); });
}

}  // namespace baker::plays
