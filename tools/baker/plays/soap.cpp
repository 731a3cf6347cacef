// Soap bars in four colours, each with four carved states (untouched to deeply
// carved), the carve mark left along a stroke, and the curled shavings.
#include <cmath>
#include <string>

#include "../interface/style.h"
#include "plays.h"

namespace baker::plays {

using namespace baker::ui;

namespace {

struct SoapColour {
    const char* name;
    std::uint32_t base;
};
constexpr SoapColour kSoaps[] = {{"Pink", palette::pink}, {"Mint", palette::mint}, {"Lilac", palette::lilac},
                                 {"Lemon", palette::lemon}};
constexpr int kCarvedStates = 4;

// A bar seen from the front and a little above: a lighter top face over the
// front face. Each carved state takes a slice off the top and cuts grooves in it.
void soap_bar(cairo_t* cr, double w, double h, Rgba base, int carved) {
    const double x = w * 0.08, bw = w * 0.84;
    const double top_h = h * 0.5;
    const double sink = carved * h * 0.05;  // the top face comes down as soap is shaved off
    const double top_y = h * 0.06 + sink, front_y = top_y + top_h;
    const double front_h = h * 0.86 - front_y;
    drop_shadow(cr, x, front_y, bw, front_h, 22, 10);
    rounded_rect(cr, x, front_y - 24, bw, front_h + 24, 24);
    fill_soft(cr, darker(base, 0.12), 3.5);
    rounded_rect(cr, x, top_y, bw, top_h, 30);
    fill_soft(cr, lighter(base, 0.3), 3.5);
    highlight(cr, x + 10, top_y + 6, bw * 0.6, top_h * 0.6, 0.5);
    // The stamped heart fades as the top is carved away.
    if (carved < 3) {
        heart(cr, w / 2, top_y + top_h * 0.52, top_h * 0.42);
        set_color(cr, with_alpha(darker(base, 0.08), 0.55 - carved * 0.15));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 3);
        set_color(cr, with_alpha(lighter(base, 0.6), 0.8 - carved * 0.2));
        cairo_stroke(cr);
    }
    // Grooves: curved channels, a dark inner edge under a light lip.
    Rng rng(90 + carved);
    for (int g = 0; g < carved * 2; ++g) {
        const double gy = top_y + top_h * (0.2 + 0.6 * rng.next());
        const double gx = x + bw * (0.12 + 0.35 * rng.next());
        const double len = bw * rng.range(0.25, 0.45);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, gx, gy);
        cairo_curve_to(cr, gx + len * 0.3, gy - 10, gx + len * 0.7, gy + 10, gx + len, gy);
        cairo_set_line_width(cr, 12);
        set_color(cr, darker(base, 0.18));
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 5);
        set_color(cr, lighter(base, 0.55));
        cairo_stroke(cr);
    }
}

// The groove a stroke leaves: stamped under the finger along the cut.
void carve_mark(cairo_t* cr, double w, double h) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, h / 2, h / 2);
    cairo_line_to(cr, w - h / 2, h / 2);
    // Drawn white: the bar tints it with its own deeper colour.
    cairo_set_line_width(cr, h * 0.7);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_stroke(cr);
    cairo_move_to(cr, h / 2, h * 0.62);
    cairo_line_to(cr, w - h / 2, h * 0.62);
    cairo_set_line_width(cr, h * 0.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_stroke(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// A curl of soap: a short spiral ribbon.
void shaving(cairo_t* cr, double s, Rgba base) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0, a = t * 3.6 * M_PI, r = s * (0.08 + 0.32 * t);
        const double px = s / 2 + std::cos(a) * r, py = s / 2 + std::sin(a) * r * 0.8;
        if (i == 0) cairo_move_to(cr, px, py);
        else cairo_line_to(cr, px, py);
    }
    cairo_set_line_width(cr, s * 0.16);
    set_color(cr, darker(base, 0.15));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, s * 0.09);
    set_color(cr, lighter(base, 0.35));
    cairo_stroke(cr);
}

}  // namespace

void bake_soap(const BakeContext& ctx) {
    for (const SoapColour& soap : kSoaps) {
        const Rgba base = hex(soap.base);
        for (int k = 0; k < kCarvedStates; ++k)
            bake(ctx, std::string("Plays/Soap_") + soap.name + "_" + std::to_string(k), 320, 220,
                 [&](cairo_t* cr) { soap_bar(cr, 320, 220, base, k); });
        bake(ctx, std::string("Plays/Shaving_") + soap.name, 48, 48, [&](cairo_t* cr) { shaving(cr, 48, base); });
    }
    bake(ctx, "Plays/Soap_Carve", 72, 24, [](cairo_t* cr) { carve_mark(cr, 72, 24); });
}

}  // namespace baker::plays
