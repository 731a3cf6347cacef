// The full-screen backgrounds: 1080 x 1920 px at 192 px per unit, one screen each.
#include <cmath>
#include <tuple>

#include "interface.h"
#include "style.h"

namespace baker::ui {

namespace {

// All drawings below take their positions from these two; at 192 px per unit the picture covers
// 5.625 x 10 world units.
constexpr int kW = 1080, kH = 1920;
// Only the scale is set. The origin stays NaN, which puts the pivot at the canvas centre, and
// nothing is trimmed, so the picture keeps its full size.
const SpriteMeta kScreen{.ppu = 192};

// One S-shaped stroke, with its two control points pulled to opposite sides of y. A positive
// amplitude rises first and a negative one dips first, since y grows downwards. It starts and ends
// 50 px beyond the canvas, so the round caps stay out of sight.
void ribbon_swirl(cairo_t* cr, double y, double amplitude, double width, Rgba color) {
    cairo_move_to(cr, -50, y);
    cairo_curve_to(cr, kW * 0.3, y - amplitude, kW * 0.6, y + amplitude, kW + 50, y - amplitude * 0.3);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_color(cr, color);
    cairo_stroke(cr);
}

// Each heart takes five numbers from the generator: two for its place, then angle, size and
// strength. Adding or removing a draw inside the loop moves all the hearts that follow.
void hearts(cairo_t* cr, int count, Rgba color, std::uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        cairo_save(cr);
        cairo_translate(cr, rng.range(0, kW), rng.range(0, kH));
        cairo_rotate(cr, rng.range(-0.4, 0.4));
        heart(cr, 0, 0, rng.range(30, 70));
        // The random factor scales the alpha passed in, so splash's 0.45 becomes anything from
        // 0.225 to 0.45.
        set_color(cr, with_alpha(color, color.a * rng.range(0.5, 1)));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void splash(cairo_t* cr) {
    vertical_gradient(cr, kW, kH, hex(0xFFD6EC), hex(0xE6CCFF));
    sunburst(cr, kW / 2.0, kH * 0.42, kH * 0.75, 20, hex(0xFFFFFF, 0.28));
    ribbon_swirl(cr, kH * 0.22, 160, 90, hex(0xFFFFFF, 0.25));
    ribbon_swirl(cr, kH * 0.78, -200, 130, hex(palette::pink, 0.22));
    bokeh(cr, kW, kH, 30, hex(0xFFFFFF, 0.5), 3);
    hearts(cr, 14, hex(palette::pink, 0.45), 4);
    sparkles(cr, kW, kH, 45, hex(0xFFFFFF, 0.95), 5);
}

// Paints from the outer band inwards, with radii 620, 586 and so on down to 450 for r = 620. The
// bands are 34 px apart but 36 px wide, and this 2 px overlap keeps the background from showing
// between them. The angles from pi to 2 pi give the upper half, because y grows downwards.
void rainbow(cairo_t* cr, double cx, double cy, double r) {
    const std::uint32_t bands[] = {palette::coral, palette::peach, palette::lemon, palette::mint, palette::sky,
                                   palette::lilac};
    // The count has to match the number of entries in bands.
    for (int i = 0; i < 6; ++i) {
        cairo_arc(cr, cx, cy, r - i * 34, M_PI, 2 * M_PI);
        cairo_set_line_width(cr, 36);
        set_color(cr, hex(bands[i], 0.45));
        cairo_stroke(cr);
    }
}

void bunting(cairo_t* cr, double y, double sag) {
    const std::uint32_t flags[] = {palette::pink, palette::lemon, palette::mint, palette::sky, palette::lilac,
                                   palette::peach};
    cairo_move_to(cr, -20, y);
    cairo_curve_to(cr, kW * 0.3, y + sag, kW * 0.7, y + sag, kW + 20, y);
    cairo_set_line_width(cr, 5);
    set_color(cr, hex(0xB58BD6));
    cairo_stroke(cr);
    constexpr int kFlags = 11;
    for (int i = 0; i < kFlags; ++i) {
        // The half step centres each flag in one of 11 equal slots. A slot is about 98 px wide and
        // a flag 76, so about 22 px stay free between neighbours. At the middle flag t is 0.5 and
        // the cord hangs 0.75 of sag, which is 90 px for the menu's 120.
        const double t = (i + 0.5) / kFlags, x = kW * t;
        // The cord's height along a cubic with equal inner control points.
        const double fy = y + sag * 3 * t * (1 - t);
        cairo_move_to(cr, x - 38, fy);
        cairo_line_to(cr, x + 38, fy);
        cairo_line_to(cr, x, fy + 88);
        cairo_close_path(cr);
        // Each flag is filled on its own because fill_soft clears the path and the colour changes;
        // the modulo wraps the six colours over the 11 flags.
        fill_soft(cr, hex(flags[i % 6]), 3);
    }
}

void flowers_on(cairo_t* cr, double top, int count, std::uint32_t seed) {
    const std::uint32_t petals[] = {palette::pink, palette::lemon, 0xFFFFFF, palette::lilac, palette::coral};
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // The three declarations run from left to right, so a flower always takes x, y and size
        // from the generator in that order.
        const double x = rng.range(0, kW), y = rng.range(top, kH), r = rng.range(14, 24);
        for (int p = 0; p < 5; ++p) {
            const double a = p * 2 * M_PI / 5;
            // Without a new subpath cairo_arc would draw a line from the end of the last petal to
            // the start of this one. The petals overlap but all turn the same way, so Cairo's
            // default winding rule fills them solid.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + r * std::cos(a), y + r * std::sin(a), r * 0.7, 0, 2 * M_PI);
        }
        set_color(cr, hex(petals[i % 5]));
        cairo_fill(cr);
        // The petals reach inwards to 0.3 r and this disc outwards to 0.55 r, so it closes the
        // hole in the middle: for r = 20 that is 6 px against 11.
        cairo_arc(cr, x, y, r * 0.55, 0, 2 * M_PI);
        set_color(cr, hex(0xFFB84D));
        cairo_fill(cr);
    }
}

void menu(cairo_t* cr) {
    vertical_gradient(cr, kW, kH, hex(0xA8DCFF), hex(0xFFD9EE));
    rainbow(cr, kW / 2.0, kH * 0.62, 620);
    for (auto [x, y, s] : {std::tuple{170.0, 420.0, 300.0}, {880.0, 300.0, 360.0}, {620.0, 720.0, 240.0},
                           {120.0, 980.0, 260.0}, {960.0, 1060.0, 280.0}})
        cloud(cr, x, y, s, hex(0xFFFFFF, 0.9));
    sparkles(cr, kW, kH * 0.7, 26, hex(0xFFFFFF, 0.9), 8);
    // Rolling hills at the bottom.
    cairo_move_to(cr, 0, kH * 0.78);
    // A hill is this curve closed along the bottom of the canvas. The farther hill comes first and
    // the nearer one is painted over it.
    cairo_curve_to(cr, kW * 0.3, kH * 0.72, kW * 0.55, kH * 0.8, kW, kH * 0.74);
    cairo_line_to(cr, kW, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    fill_soft(cr, hex(0xA6E8C4), 5);
    cairo_move_to(cr, 0, kH * 0.86);
    cairo_curve_to(cr, kW * 0.35, kH * 0.82, kW * 0.7, kH * 0.9, kW, kH * 0.84);
    cairo_line_to(cr, kW, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    fill_soft(cr, hex(0x7FD9AC), 5);
    // The back hill's curve cannot sink below its lowest control point, 0.80 of the height, so
    // flowers from 0.84 down are centred on grass.
    flowers_on(cr, kH * 0.84, 22, 9);
    bunting(cr, 40, 120);
}

void loading(cairo_t* cr) {
    vertical_gradient(cr, kW, kH, hex(0xE3D0FF), hex(0xFFCFE6));
    // Soft diagonal candy stripes.
    cairo_save(cr);
    // The turn, about 29 degrees counter-clockwise, applies to the rectangles added after it. They
    // reach far past the canvas on all sides so that its corners are still striped once turned: 80
    // px stripes with 100 px between them.
    cairo_rotate(cr, -0.5);
    for (double x = -kH; x < kH * 1.5; x += 180) cairo_rectangle(cr, x, -kH, 80, kH * 3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_fill(cr);
    cairo_restore(cr);
    bokeh(cr, kW, kH, 24, hex(0xFFFFFF, 0.45), 12);
    sparkles(cr, kW, kH, 40, hex(0xFFFFFF, 0.9), 13);
}

// Only adds a path: a sine wave 46 px to either side of the middle, with a period of 720 px, so at
// y = 180 it is at x = 586. It starts above the canvas and its last point is at y = 1920, from
// where the caller can go on to a corner and close the shape.
void wavy_middle(cairo_t* cr) {
    cairo_move_to(cr, kW / 2.0, -10);
    for (double y = 0; y <= kH + 10; y += 16) cairo_line_to(cr, kW / 2.0 + 46 * std::sin(2 * M_PI * y / 720), y);
}

void selection(cairo_t* cr) {
    // Pink for dress-up on the left, mint for slime on the right, a white wave between them.
    wavy_middle(cr);
    // Going round by the left corners turns the wave into the left half; the right half below does
    // the same with the right corners. Both use the same wave, so they share one edge.
    cairo_line_to(cr, 0, kH);
    cairo_line_to(cr, 0, -10);
    cairo_close_path(cr);
    cairo_pattern_t* left = cairo_pattern_create_linear(0, 0, 0, kH);
    cairo_pattern_add_color_stop_rgb(left, 0, 1, 0.9, 0.95);
    cairo_pattern_add_color_stop_rgb(left, 1, 1, 0.8, 0.9);
    cairo_set_source(cr, left);
    cairo_fill(cr);
    cairo_pattern_destroy(left);
    wavy_middle(cr);
    cairo_line_to(cr, kW, kH);
    cairo_line_to(cr, kW, -10);
    cairo_close_path(cr);
    cairo_pattern_t* right = cairo_pattern_create_linear(0, 0, 0, kH);
    cairo_pattern_add_color_stop_rgb(right, 0, 0.88, 0.98, 0.93);
    cairo_pattern_add_color_stop_rgb(right, 1, 0.76, 0.95, 0.87);
    cairo_set_source(cr, right);
    cairo_fill(cr);
    cairo_pattern_destroy(right);
    polka_dots(cr, kW, kH, 120, 14, hex(0xFFFFFF, 0.5));
    // This 34 px line covers the seam between the halves, and the dots that fall on it, so it has
    // to come after both.
    wavy_middle(cr);
    cairo_set_line_width(cr, 34);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_stroke(cr);
    // Wavy borders top and bottom.
    for (int edge = 0; edge < 2; ++edge) {
        // The sign flips the wave, so the bottom border mirrors the top one: both bulge towards
        // the middle of the screen first.
        const double y = edge == 0 ? 150 : kH - 150, dir = edge == 0 ? -1 : 1;
        cairo_move_to(cr, 0, y);
        for (int i = 0; i < 6; ++i) {
            const double x = i * kW / 6.0, step = kW / 6.0;
            // Each piece leaves at the same slope at which the one before it arrived, because the
            // control points are 0.3 of a step from the ends and 40 px to opposite sides. The six
            // pieces therefore read as one smooth wave.
            cairo_curve_to(cr, x + step * 0.3, y - dir * 40, x + step * 0.7, y + dir * 40, x + step, y);
        }
        cairo_line_to(cr, kW, edge == 0 ? 0 : kH);
        cairo_line_to(cr, 0, edge == 0 ? 0 : kH);
        cairo_close_path(cr);
        fill_soft(cr, hex(edge == 0 ? palette::lilac : palette::pink), 5);
    }
    sparkles(cr, kW, kH, 30, hex(0xFFFFFF, 0.95), 14);
}

void fairy_lights(cairo_t* cr, double y, double sag) {
    cairo_move_to(cr, -20, y);
    cairo_curve_to(cr, kW * 0.3, y + sag, kW * 0.7, y + sag, kW + 20, y);
    cairo_set_line_width(cr, 3);
    set_color(cr, hex(0x8F6FB0));
    cairo_stroke(cr);
    const std::uint32_t bulbs[] = {palette::lemon, palette::pink, palette::mint, palette::sky};
    for (int i = 0; i < 14; ++i) {
        // The same cord formula as in bunting, plus 14 px so that the bulbs hang below the cord.
        // With a sag of 90 the cord drops 67.5 px at the middle.
        const double t = (i + 0.5) / 14, x = kW * t, by = y + sag * 3 * t * (1 - t) + 14;
        const Rgba c = hex(bulbs[i % 4]);
        cairo_pattern_t* g = cairo_pattern_create_radial(x, by, 0, x, by, 44);
        cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.6);
        cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, g);
        // The disc has the gradient's own outer radius, where the alpha has reached zero, so the
        // halo shows no rim.
        cairo_arc(cr, x, by, 44, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        ellipse(cr, x, by, 11, 15);
        fill_soft(cr, c, 2);
    }
}

void studio(cairo_t* cr) {
    // The wall ends and the floor begins here, at 1382.4 px; the mirror, skirting, boards and
    // sparkles are all placed from it.
    const double floor = kH * 0.72;
    // Striped wallpaper.
    vertical_gradient(cr, kW, floor, hex(0xFFE4F1), hex(0xFFD3E8));
    for (double x = 0; x < kW; x += 120) cairo_rectangle(cr, x, 0, 60, floor);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
    for (double x = 30; x < kW; x += 120) {
        for (double y = 60; y < floor; y += 160) {
            cairo_new_sub_path(cr);
            // x + 60 puts the hearts in the middle of the gaps between stripes: 90 lies between 60
            // and 120. Odd columns drop by 80, half a row, for a staggered pattern. Their lowest
            // hearts fall below the floor line and are painted over by the floor.
            heart(cr, x + 60, y + (int(x / 120) % 2) * 80, 22);
        }
    }
    set_color(cr, hex(palette::pink, 0.35));
    cairo_fill(cr);
    // A big arched mirror with bulbs behind the girl.
    const double cx = kW / 2.0, top = kH * 0.14, mw = kW * 0.62, bottom = floor - 10;
    // The arc runs from the left over the top to the right, so the lines can go on down the right
    // side, across the bottom and back up.
    cairo_arc(cr, cx, top + mw / 2, mw / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + mw / 2, bottom);
    cairo_line_to(cr, cx - mw / 2, bottom);
    cairo_close_path(cr);
    cairo_pattern_t* glass = cairo_pattern_create_linear(cx - mw / 2, top, cx + mw / 2, bottom);
    cairo_pattern_add_color_stop_rgb(glass, 0, 0.93, 0.97, 1);
    cairo_pattern_add_color_stop_rgb(glass, 1, 0.84, 0.88, 0.98);
    cairo_set_source(cr, glass);
    // One path serves the glass and both strokes, so the first two calls must preserve it. The 10
    // px light line over the 26 px gold one leaves 8 px of gold on each side.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glass);
    cairo_set_line_width(cr, 26);
    set_color(cr, hex(0xF2C14E));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 10);
    set_color(cr, hex(0xFFE7A3));
    cairo_stroke(cr);
    // Two slanted shine streaks on the glass.
    cairo_save(cr);
    cairo_translate(cr, cx - mw * 0.22, top + mw * 0.4);
    cairo_rotate(cr, 0.5);
    cairo_rectangle(cr, -30, -120, 40, 360);
    cairo_rectangle(cr, 30, -60, 16, 300);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
    // Floor with a round rug for her to stand on.
    cairo_rectangle(cr, 0, floor, kW, kH - floor);
    cairo_pattern_t* boards = cairo_pattern_create_linear(0, floor, 0, kH);
    cairo_pattern_add_color_stop_rgb(boards, 0, 0.86, 0.76, 0.93);
    cairo_pattern_add_color_stop_rgb(boards, 1, 0.74, 0.62, 0.86);
    cairo_set_source(cr, boards);
    cairo_fill(cr);
    cairo_pattern_destroy(boards);
    for (double y = floor + 60; y < kH; y += 90) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
    }
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 0.6, 0.45, 0.75, 0.35);
    cairo_stroke(cr);
    // The skirting runs from 24 px above the floor line to 6 px below it. Painted after the mirror
    // and the floor, it hides both the seam and the mirror's lower frame.
    rounded_rect(cr, 0, floor - 24, kW, 30, 8);
    fill_soft(cr, hex(0xF7F0FF), 3);
    ellipse(cr, cx, kH * 0.86, kW * 0.42, kH * 0.07);
    fill_soft(cr, hex(palette::pink), 6);
    ellipse(cr, cx, kH * 0.86, kW * 0.33, kH * 0.05);
    cairo_set_line_width(cr, 6);
    const double dash[] = {18, 12};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_stroke(cr);
    // The dash pattern belongs to the context and would otherwise carry over to the cord of the
    // fairy lights.
    cairo_set_dash(cr, nullptr, 0, 0);
    fairy_lights(cr, 30, 90);
    sparkles(cr, kW, floor, 18, hex(0xFFFFFF, 0.9), 15);
}

}  // namespace

void bake_backgrounds(const BakeContext& ctx) {
    bake(ctx, "Backgrounds/Splash", kW, kH, splash, kScreen);
    bake(ctx, "Backgrounds/Menu", kW, kH, menu, kScreen);
    bake(ctx, "Backgrounds/Loading", kW, kH, loading, kScreen);
    bake(ctx, "Backgrounds/Selection", kW, kH, selection, kScreen);
    bake(ctx, "Backgrounds/Studio", kW, kH, studio, kScreen);
    // The same runway_stage also paints Contest/Stage, there with 1 as its last argument instead
    // of 0. The lambda needs no capture because the sizes are constants.
    bake(ctx, "Backgrounds/Contest", kW, kH, [](cairo_t* cr) { runway_stage(cr, kW, kH, 0); }, kScreen);
}

}  // namespace baker::ui
