// Soap bubbles and bubble wrap.
#include <cmath>

#include "../interface/style.h"
#include "plays.h"

namespace baker::plays {

using namespace baker::ui;

namespace {

/// A colour of the rainbow at t (0..1 round the wheel), soft and bright.
Rgba rainbow(double t, double a) {
    // Only the fraction of t counts, so values above 1 go round again, but t must not be negative
    // because fmod keeps the sign. For t = 1.25, h is 1.5 and x is 0.5, which gives (0.5, 1, 0)
    // and, once lifted, (0.725, 1, 0.45).
    const double h = std::fmod(t, 1.0) * 6.0;
    // Rises from 0 to 1 and falls back over every two sectors: it is the one channel that changes
    // while another stays full and the third stays at 0.
    const double x = 1.0 - std::abs(std::fmod(h, 2.0) - 1.0);
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0: r = 1, g = x; break;
        case 1: r = x, g = 1; break;
        case 2: g = 1, b = x; break;
        case 3: g = x, b = 1; break;
        case 4: r = x, b = 1; break;
        default: r = 1, b = x; break;
    }
    // Pastel: lifted towards white.
    return {0.45 + 0.55 * r, 0.45 + 0.55 * g, 0.45 + 0.55 * b, a};
}

// Thin-film colours swirl round the rim; the centre stays clear so the world shows through.
void soap_bubble(cairo_t* cr, double s) {
    // The radius leaves 0.04 s free all round, about 10 pixels at 256, so the rim's stroke is not
    // cut off at the picture's edge.
    const double c = s / 2, r = s * 0.46;
    cairo_pattern_t* body = cairo_pattern_create_radial(c, c, r * 0.2, c, c, r);
    cairo_pattern_add_color_stop_rgba(body, 0, 1, 1, 1, 0.04);
    cairo_pattern_add_color_stop_rgba(body, 0.75, 0.85, 0.95, 1, 0.12);
    cairo_pattern_add_color_stop_rgba(body, 1, 0.8, 0.9, 1, 0.45);
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // The sheen: overlapping arcs of the rainbow, strongest in a band inside the rim.
    for (int i = 0; i < 72; ++i) {
        // Each piece spans 5 degrees plus 0.02 radians, so neighbours overlap and no hairline gaps
        // show between them.
        const double a0 = i * 2 * M_PI / 72, a1 = a0 + 2 * M_PI / 72 + 0.02;
        const double t = 0.5 + 0.5 * std::sin(a0 * 2 + 0.6);
        cairo_new_path(cr);
        // Centred on 0.9 r with a width of 0.16 r, the band covers 0.82 r to 0.98 r and stays
        // inside the white rim drawn later.
        cairo_arc(cr, c, c, r * 0.9, a0, a1);
        cairo_set_line_width(cr, r * 0.16);
        // The sine swings the hue back and forth twice round the bubble and i / 144 adds a slow
        // drift of half a wheel. The sum can reach about 1.34, so this relies on rainbow wrapping
        // its argument.
        set_color(cr, rainbow(t * 0.85 + i / 144.0, 0.30));
        cairo_stroke(cr);
    }
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    cairo_set_line_width(cr, s * 0.012);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_stroke(cr);
    // The window highlight upper left, and a small bounce light lower right.
    cairo_save(cr);
    // Moving the origin before rotating tilts the oval about its own centre; the restore brings
    // back plain picture coordinates for the next shapes.
    cairo_translate(cr, c - r * 0.42, c - r * 0.45);
    cairo_rotate(cr, -0.7);
    ellipse(cr, 0, 0, r * 0.28, r * 0.14);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_arc(cr, c - r * 0.08, c - r * 0.66, r * 0.06, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_fill(cr);
    cairo_new_path(cr);
    // Angles grow clockwise in cairo's y-down space, so 0.35 to 1.15 radians lies at the lower
    // right, opposite the window highlight.
    cairo_arc(cr, c, c, r * 0.8, 0.35, 1.15);
    cairo_set_line_width(cr, r * 0.05);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_stroke(cr);
}

// A droplet of the burst film: a glinting speck for the puff.
void puff_drop(cairo_t* cr, double s) {
    // The gradient ends fully transparent at the radius of the circle, which touches the picture's
    // sides, so the speck has no visible edge.
    cairo_pattern_t* p = cairo_pattern_create_radial(s / 2, s / 2, 0, s / 2, s / 2, s / 2);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.35, 0.85, 0.95, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.8, 0.85, 1, 0);
    cairo_arc(cr, s / 2, s / 2, s / 2, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Takes the dome's own centre and radius and must be painted before it. The shift right and down
// still fits at s = 128: with r = 53.76 the lowest point is about 123.
void wrap_shadow(cairo_t* cr, double c, double r) {
    cairo_arc(cr, c + r * 0.06, c + r * 0.1, r, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.2, 0.3, 0.5, 0.16);
    cairo_fill(cr);
}

// An intact wrap bubble: a clear dome catching the light.
void wrap_intact(cairo_t* cr, double s) {
    const double c = s / 2, r = s * 0.42;
    wrap_shadow(cr, c, r);
    // The bright inner circle sits up and to the left of the dome's centre, and the highlight oval
    // below uses the same offset, so both suggest one light.
    cairo_pattern_t* dome = cairo_pattern_create_radial(c - r * 0.35, c - r * 0.4, r * 0.1, c, c, r);
    cairo_pattern_add_color_stop_rgba(dome, 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(dome, 0.45, 0.86, 0.95, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(dome, 1, 0.62, 0.8, 0.98, 0.85);
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    cairo_set_source(cr, dome);
    // The outline is kept for the stroke that follows; a plain fill would clear it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(dome);
    cairo_set_line_width(cr, s * 0.025);
    set_color(cr, hex(0x6FA8DC, 0.8));
    cairo_stroke(cr);
    ellipse(cr, c - r * 0.35, c - r * 0.4, r * 0.26, r * 0.15);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, r * 0.78, 0.4, 1.2);
    cairo_set_line_width(cr, r * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_stroke(cr);
}

// A popped wrap bubble: flattened and crinkled, its film folded in creases.
void wrap_burst(cairo_t* cr, double s) {
    const double c = s / 2, r = s * 0.4;
    // The constant seed keeps the crinkles the same from run to run. The outline uses 14 draws and
    // each crease two, so an extra draw anywhere changes everything after it.
    Rng rng(17);
    cairo_new_path(cr);
    for (int i = 0; i <= 14; ++i) {
        const double a = i * 2 * M_PI / 14;
        // Point 14 is back at the angle of point 0, so it takes the full radius and no random
        // number before the path is closed.
        const double k = i == 14 ? 1.0 : rng.range(0.84, 1.0);
        const double x = c + std::cos(a) * r * k, y = c + std::sin(a) * r * k * 0.92;
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.82, 0.9, 0.98, 0.55);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, s * 0.02);
    set_color(cr, hex(0x6FA8DC, 0.55));
    cairo_stroke(cr);
    cairo_set_line_width(cr, s * 0.018);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 6; ++i) {
        const double a = rng.range(0, 2 * M_PI), len = rng.range(0.4, 0.8) * r;
        cairo_move_to(cr, c + std::cos(a) * r * 0.1, c + std::sin(a) * r * 0.1);
        // The end lies 0.3 radians further round than the start, so the creases lean instead of
        // pointing straight out from the centre.
        cairo_line_to(cr, c + std::cos(a + 0.3) * len, c + std::sin(a + 0.3) * len);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
        cairo_stroke(cr);
    }
}

// The sheet: pale blue clear plastic with a soft shine, a hole row along the top.
void wrap_sheet(cairo_t* cr, double w, double h) {
    rounded_rect(cr, 6, 6, w - 12, h - 12, 26);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.88, 0.95, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.74, 0.86, 0.98, 0.95);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 5);
    set_color(cr, hex(0x6FA8DC));
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.1, h);
    cairo_line_to(cr, w * 0.55, 0);
    cairo_line_to(cr, w * 0.75, 0);
    cairo_line_to(cr, w * 0.3, h);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_fill(cr);
}

}  // namespace

// The intact and burst wrap bubbles share picture size, centre and ppu, so one can take the
// other's place without a jump; change them as a pair.
void bake_bubbles(const BakeContext& ctx) {
    bake(ctx, "Plays/Soap_Bubble", 256, 256, [](cairo_t* cr) { soap_bubble(cr, 256); }, {.ppu = 200});
    bake(ctx, "Plays/Bubble_Drop", 32, 32, [](cairo_t* cr) { puff_drop(cr, 32); });
    bake(ctx, "Plays/Wrap_Intact", 128, 128, [](cairo_t* cr) { wrap_intact(cr, 128); }, {.ppu = 160});
    bake(ctx, "Plays/Wrap_Burst", 128, 128, [](cairo_t* cr) { wrap_burst(cr, 128); }, {.ppu = 160});
    bake(ctx, "Plays/Wrap_Sheet", 520, 740, [](cairo_t* cr) { wrap_sheet(cr, 520, 740); });
}

}  // namespace baker::plays
