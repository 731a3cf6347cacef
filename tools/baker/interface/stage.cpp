// The fashion runway: the contest's backdrop and stage share one drawing.
#include <cmath>

#include "style.h"

namespace baker::ui {

namespace {

// back_wall, light_arch and floor_and_runway all derive from this, so the wall, the arch's feet
// and the floor move together; at h = 1000 they meet at y = 600.
constexpr double kHorizon = 0.6;  // of the height: where the back wall meets the floor

// Paints a halo of three times the bulb's radius that fades to nothing, then the solid core over
// it. The halo takes only the colour of glow and sets its own alpha of 0.55. cairo_arc draws a
// line from any current point, so callers must come here with an empty path.
void bulb(cairo_t* cr, double x, double y, double r, Rgba glow) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r * 3);
    cairo_pattern_add_color_stop_rgba(g, 0, glow.r, glow.g, glow.b, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, glow.r, glow.g, glow.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r * 3, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    set_color(cr, lighter(glow, 0.7));
    cairo_fill(cr);
}

void back_wall(cairo_t* cr, double w, double h, int variant) {
    const double horizon = h * kHorizon;
    const Rgba top = variant == 0 ? hex(0x4B2F7E) : hex(0x3E2A6E);
    const Rgba bottom = variant == 0 ? hex(0xC46BC0) : hex(0xA65BB8);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, horizon);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    // The extra 2 pixels run under the floor, which is painted later, so no gap can open at the
    // horizon.
    cairo_rectangle(cr, 0, 0, w, horizon + 2);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Adding variant to the seeds gives each backdrop its own scatter, which still repeats from
    // bake to bake.
    bokeh(cr, w, horizon, 26, hex(palette::pink, 0.35), 11 + variant);
    sparkles(cr, w, horizon, 40, hex(0xFFFFFF, 0.8), 21 + variant);
}

void light_arch(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h * 0.36, r = w * 0.34, base = h * kHorizon;
    cairo_move_to(cr, cx - r, base);
    // With y pointing down, pi to 2 pi is the upper half circle, and Cairo joins it to the left
    // foot with a straight line. The path stays open at the bottom: the fill closes it by itself,
    // but the strokes draw no bar along the floor.
    cairo_arc(cr, cx, cy, r, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + r, base);
    cairo_set_source_rgba(cr, 1, 0.85, 0.95, 0.12);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 22);
    set_color(cr, hex(0xF7B5E0));
    cairo_stroke_preserve(cr);
    // Same path, narrower stroke: 22 minus 8 leaves 7 pixels of the deeper pink on each side of
    // the pale core.
    cairo_set_line_width(cr, 8);
    set_color(cr, hex(0xFFE3F3));
    cairo_stroke(cr);
    for (int i = 0; i <= 16; ++i) {
        const double a = M_PI + M_PI * i / 16;
        bulb(cr, cx + r * std::cos(a), cy + r * std::sin(a), 7, hex(palette::lemon));
    }
    // Starts at 1 because the arc has already put bulbs at the tops of both legs. Dividing by 5.5
    // stops the last bulb at about 0.91 of the leg, above the floor line.
    for (int i = 1; i <= 5; ++i)
        for (int side : {-1, 1}) bulb(cr, cx + side * r, cy + (base - cy) * i / 5.5, 7, hex(palette::lemon));
}

void star_emblem(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h * 0.33;
    sunburst(cr, cx, cy, w * 0.6, 18, hex(0xFFFFFF, 0.14));
    star(cr, cx, cy, w * 0.2, w * 0.09);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 1, 0.9, 0.5, 0.25);
    cairo_set_line_width(cr, 30);
    // The wide, faint stroke comes before the fill, which then covers its inner half and leaves a
    // glow of about 15 pixels outside the star.
    cairo_stroke_preserve(cr);
    fill_soft(cr, hex(palette::lemon), 6);
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        // Even steps sit near the tips, at 0.19 * 0.88 = 0.167 of w against the star's 0.2; odd
        // steps sit by the notches, at 0.095 against 0.09.
        bulb(cr, cx + w * 0.19 * std::cos(a) * (i % 2 ? 0.5 : 0.88), cy + w * 0.19 * std::sin(a) * (i % 2 ? 0.5 : 0.88),
             5, hex(0xFFFFFF));
    }
}

void floor_and_runway(cairo_t* cr, double w, double h) {
    const double horizon = h * kHorizon, cx = w / 2;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, horizon, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.36, 0.22, 0.5);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.2, 0.12, 0.3);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, horizon, w, h - horizon);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The catwalk narrows into the distance.
    const double far = w * 0.14, near = w * 0.4;
    cairo_move_to(cr, cx - far, horizon);
    cairo_line_to(cr, cx + far, horizon);
    cairo_line_to(cr, cx + near, h);
    cairo_line_to(cr, cx - near, h);
    cairo_close_path(cr);
    g = cairo_pattern_create_linear(0, horizon, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.8, 0.92);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.93, 0.55, 0.78);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i <= 10; ++i) {
        // Squaring t crowds the bulbs towards the horizon as perspective would. Position and half
        // width both use t * t, so the bulbs stay on the catwalk's straight edge: at i = 5 they
        // are a quarter of the way down, with half = 0.205 * w.
        const double t = i / 10.0, y = horizon + (h - horizon) * t * t;
        const double half = far + (near - far) * t * t;
        for (int side : {-1, 1}) bulb(cr, cx + side * half, y, 4 + 6 * t, hex(palette::lemon));
    }
    // A soft shine down the middle of the catwalk.
    cairo_move_to(cr, cx - far * 0.3, horizon);
    cairo_line_to(cr, cx + far * 0.3, horizon);
    cairo_line_to(cr, cx + near * 0.3, h);
    cairo_line_to(cr, cx - near * 0.3, h);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_fill(cr);
}

// Draws a beam that widens from 60 pixels at (x0, y0) to 2 * rx at the target, then an oval pool
// of light over its end.
void spotlight(cairo_t* cr, double x0, double y0, double tx, double ty, double rx) {
    const double apex = 30;
    cairo_move_to(cr, x0 - apex, y0);
    cairo_line_to(cr, x0 + apex, y0);
    cairo_line_to(cr, tx + rx, ty);
    cairo_line_to(cr, tx - rx, ty);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, tx, ty);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.97, 0.85, 0.42);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.97, 0.85, 0.08);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    cairo_translate(cr, tx, ty);
    // Under this scale a unit circle becomes the oval. The gradient must be set as source while
    // the scale is active, since Cairo fixes a pattern to the transform of that moment. rx must
    // not be 0, which Cairo rejects as a scale.
    cairo_scale(cr, rx, rx * 0.28);
    g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.97, 0.85, 0.5);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.97, 0.85, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// Draws the left curtain, gathered to 0.09 * w at 0.46 * h and falling open again below. The path
// starts 10 pixels outside the canvas, which keeps the outline's top and left sides out of the
// picture.
void drape(cairo_t* cr, double w, double h, Rgba color) {
    const double bottom = h * 0.82;
    cairo_move_to(cr, -10, -10);
    cairo_line_to(cr, w * 0.25, -10);
    cairo_curve_to(cr, w * 0.22, h * 0.2, w * 0.1, h * 0.38, w * 0.09, h * 0.46);
    cairo_curve_to(cr, w * 0.1, h * 0.56, w * 0.2, h * 0.7, w * 0.19, bottom);
    cairo_line_to(cr, -10, bottom);
    cairo_close_path(cr);
    cairo_pattern_t* folds = cairo_pattern_create_linear(0, 0, w * 0.25, 0);
    const Rgba deep = darker(color, 0.3);
    for (int i = 0; i <= 8; ++i) {
        // Nine stops alternate between the two shades, which makes four bright folds between five
        // deep ones.
        const Rgba c = i % 2 ? color : deep;
        cairo_pattern_add_color_stop_rgb(folds, i / 8.0, c.r, c.g, c.b);
    }
    cairo_set_source(cr, folds);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(folds);
    cairo_set_line_width(cr, 5);
    set_color(cr, darker(color, 0.5));
    cairo_stroke(cr);
    ellipse(cr, w * 0.1, h * 0.46, w * 0.05, h * 0.012);
    fill_soft(cr, hex(palette::gold), 3);
}

void curtains(cairo_t* cr, double w, double h, Rgba color) {
    drape(cr, w, h, color);
    cairo_save(cr);
    cairo_translate(cr, w, 0);
    // Mirrors x to w - x, so the same drape hangs on the right; the restore is needed before the
    // valance, which uses plain coordinates.
    cairo_scale(cr, -1, 1);
    drape(cr, w, h, color);
    cairo_restore(cr);
    // The valance: scallops along the top with a gold trim.
    constexpr int kScallops = 7;
    const double step = w / kScallops, depth = h * 0.055;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w, depth);
    // Runs from right to left because the path has just reached the right edge. Each curve sags
    // 0.75 * 0.35 = 0.2625 of a step below depth, so the bulbs at 0.28 hang on the hem.
    for (int i = kScallops; i > 0; --i) {
        const double x = i * step;
        cairo_curve_to(cr, x - step * 0.1, depth + step * 0.35, x - step * 0.9, depth + step * 0.35, x - step, depth);
    }
    cairo_close_path(cr);
    fill_soft(cr, darker(color, 0.1), 5);
    for (int i = 0; i < kScallops; ++i) {
        const double x = (i + 0.5) * step;
        bulb(cr, x, depth + step * 0.28, 8, hex(palette::gold));
    }
}

void audience(cairo_t* cr, double w, double h) {
    const Rgba shade = hex(0x1E1030, 0.92);
    Rng rng(5);
    for (int row = 0; row < 2; ++row) {
        const double y = h - 40 - row * 70, r = 44 - row * 8;
        for (double x = 20 + row * 35; x < w; x += 86 - row * 10) {
            // Drawn before the catwalk test, so a skipped place still uses up its number and the
            // other heads keep their jitter.
            const double jitter = rng.range(-10, 10);
            // The catwalk stays clear.
            if (std::abs(x - w / 2) < w * 0.36 - row * 30) continue;
            ellipse(cr, x + jitter, y + r * 1.4, r * 1.45, r * 1.1);
            cairo_arc(cr, x + jitter, y - r * 0.2, r * 0.75, 0, 2 * M_PI);
            // Body and head are filled as one path, which keeps the translucent shade from
            // doubling where they overlap.
            set_color(cr, shade);
            cairo_fill(cr);
        }
    }
}

}  // namespace

// Paints from back to front, and later layers rely on covering earlier ones: the floor hides the
// wall's lower edge and the curtains hide the outer parts of the beams. Any variant but 0 gets the
// star and the violet curtains, but only 1 gets the audience and the last sparkles.
void runway_stage(cairo_t* cr, double w, double h, int variant) {
    back_wall(cr, w, h, variant);
    if (variant == 0)
        light_arch(cr, w, h);
    else
        star_emblem(cr, w, h);
    floor_and_runway(cr, w, h);
    // One pool of light for each of the two girls.
    spotlight(cr, w * 0.16, 0, w * 0.3, h * 0.74, w * 0.18);
    // The pools span 0.12 to 0.48 and 0.52 to 0.88 of w, so they do not overlap.
    spotlight(cr, w * 0.84, 0, w * 0.7, h * 0.74, w * 0.18);
    curtains(cr, w, h, variant == 0 ? hex(0xEE6FAE) : hex(0xA57BE8));
    if (variant == 1) {
        audience(cr, w, h);
        sparkles(cr, w, h * 0.5, 16, hex(0xFFFFFF, 0.9), 77);
    }
}

}  // namespace baker::ui
