// Shoes on both feet: sneakers, ballet flats, ankle and tall boots, sandals,
// heels and rain boots, fitted to the body's feet from the front.
#include <cmath>

#include "clothes_families.h"
#include "clothes_parts.h"

namespace baker::wardrobe::clothes {

namespace {

// Paints a pair of shoes for an item number out of a table of designs. bake_shoes picks the design
// and calls draw_shoe once per foot, and the design's kind sets the height, the fit and the trims.
// Paint goes on from back to front, sole first and trims last, so the order of calls decides what
// stays visible. Heights are body coordinates with y growing upward: -3.75 is higher than -8.3.
// Both feet share the code, mirrored through side (-1 or 1), with the foot's middle at side *
// 0.51.
enum class ShoeKind { sneaker, flat, ankle_boot, sandal, heel, rain_boot, tall_boot };

struct ShoeDesign {
    ShoeKind kind;
    std::uint32_t color;
    Pattern pattern;
    std::uint32_t motif;
    // The kind decides what this colours: the toe band on sneakers, the bow on flats, the rim on
    // ankle boots, the rosette on sandals, the button on heels, the buckle on tall boots.
    std::uint32_t accent;  ///< laces, bows, straps' buckles, sole
};

// Order matters, since item n takes entry n - 1; inserting a row in the middle shifts the look of
// the later items.
constexpr ShoeDesign kShoes[] = {
    {ShoeKind::sneaker, 0xFF8FC8, Pattern::plain, 0xFFFFFF, 0xFFFFFF},
    {ShoeKind::flat, 0xE8546B, Pattern::plain, 0xFFFFFF, 0xFFFFFF},
    {ShoeKind::ankle_boot, 0xB57A52, Pattern::plain, 0xFFFFFF, 0xFFF0DC},
    {ShoeKind::sandal, 0xFFD257, Pattern::plain, 0xFFFFFF, 0xFF8FC8},
    {ShoeKind::heel, 0xC9A7FF, Pattern::glitter, 0xFFFFFF, 0xFFFFFF},
    {ShoeKind::rain_boot, 0xFFD94D, Pattern::plain, 0xFFFFFF, 0xFFFFFF},
    {ShoeKind::sneaker, 0xFAFAFF, Pattern::plain, 0xFFFFFF, 0x7FB8FF},
    {ShoeKind::tall_boot, 0xF59AC0, Pattern::plain, 0xFFFFFF, 0xFFD257},
    {ShoeKind::flat, 0x8FE3C0, Pattern::dots, 0xFFFFFF, 0xFF8FC8},
    {ShoeKind::sandal, 0xFF9AC8, Pattern::plain, 0xFFFFFF, 0xFFFFFF},
    {ShoeKind::heel, 0xE84B5A, Pattern::plain, 0xFFFFFF, 0xFFD257},
    {ShoeKind::rain_boot, 0x7FB8FF, Pattern::dots, 0xFFFFFF, 0xFFFFFF},
};

double shoe_top(ShoeKind kind) {
    switch (kind) {
        case ShoeKind::sneaker: return -7.55;
        case ShoeKind::flat: return -8.3;
        case ShoeKind::ankle_boot: return -6.9;
        case ShoeKind::sandal: return -8.62;
        case ShoeKind::heel: return -8.25;
        case ShoeKind::rain_boot: return -5.7;
        case ShoeKind::tall_boot: return -3.75;
    }
    // Reached only by a value outside the enum, as the switch covers every kind.
    return -7.6;
}

double shoe_margin(ShoeKind kind) {
    switch (kind) {
        case ShoeKind::rain_boot: return 0.1;
        case ShoeKind::tall_boot:
        case ShoeKind::ankle_boot: return 0.065;
        default: return 0.05;
    }
}

/// The part of a shape below height y (a toe cap, a sole band, a strap).
void band_of(cairo_t* cr, const PathFn& shape, double top, double bottom, const Fabric& f) {
    // The clip lasts until the restore, so the whole shape can be painted and only the slice
    // shows. It spans x from -3 to 3, and top must be the higher value: -8.62 and -9.5 give a
    // slice 0.88 high.
    cairo_save(cr);
    cairo_rectangle(cr, -3, bottom, 6, top - bottom);
    cairo_clip(cr);
    paint(cr, shape, f);
    cairo_restore(cr);
}

// Three crosses, each 0.12 high and 0.18 apart, run from -7.85 down to -8.33, which keeps them
// within the height of the sneaker's tongue (-7.65 to -8.4).
void laces(cairo_t* cr, int side, Rgba c) {
    const double x = side * 0.51;
    for (int i = 0; i < 3; ++i) {
        const double y = -7.85 - i * 0.18;
        stroke(cr, {{x - 0.13, y}, {x + 0.13, y - 0.12}}, c, 0.035, false);
        stroke(cr, {{x + 0.13, y}, {x - 0.13, y - 0.12}}, c, 0.035, false);
    }
}

void draw_shoe(cairo_t* cr, const ShoeDesign& d, int side, int n) {
    const double top = shoe_top(d.kind), m = shoe_margin(d.kind);
    Fabric f = cloth(d.color, d.pattern, d.motif);
    // Adding side gives the two feet of a pair different seeds.
    f.seed = n + side;
    f.size = 0.1;
    f.spacing = 0.28;
    f.outline = 0.03;
    f.shine = 0.45;
    const Fabric accent = cloth(d.accent);
    const double fx = side * 0.51;
    // The sole peeks out below the toe.
    const bool white_sole = d.kind == ShoeKind::sneaker;
    Fabric sole = cloth(white_sole ? 0xFFFFFF : 0x000000);
    // Only the base colour is replaced here; the rest of the fabric stays as built from black.
    if (!white_sole) sole.base = darker(f.base, 0.35);
    sole.outline = 0.025;
    cairo_save(cr);
    cairo_translate(cr, 0, -0.06);
    // The sole is 0.02 wider than the upper and shifted down by 0.06, so a rim of it stays visible
    // once the upper covers it.
    paint(cr, leg_shape(side, -8.55, [m](double) { return m + 0.02; }, true), sole);
    cairo_restore(cr);
    // Low shoes are the whole foot cut along a curved top line across the instep.
    const bool low = top < fig::ankle_y;
    const PathFn upper = leg_shape(side, low ? fig::ankle_y + 0.01 : top, [m](double) { return m; }, true);
    auto paint_upper = [&] {
        if (!low) return paint(cr, upper, f);
        // For a flat (top -8.3) the line runs from -8.26 at the sides to -8.4 in the middle. The
        // clip area below it reaches down to -9.6.
        const std::vector<Pt> topline{{fx - 0.5, top + 0.04}, {fx, top - 0.1}, {fx + 0.5, top + 0.04}};
        cairo_save(cr);
        cairo_new_path(cr);
        spline(cr, topline);
        cairo_line_to(cr, fx + 0.5, -9.6);
        cairo_line_to(cr, fx - 0.5, -9.6);
        cairo_close_path(cr);
        cairo_clip(cr);
        paint(cr, upper, f);
        // This second clip intersects the first, so the edge line stays inside the shoe and
        // doesn't run on across the bare background beside it.
        cairo_new_path(cr);
        upper(cr);
        cairo_clip(cr);
        stroke(cr, topline, darker(f.base, 0.42), 0.03);
        cairo_restore(cr);
    };
    switch (d.kind) {
        case ShoeKind::sandal: {
            // Straps over a bare foot: across the toes and round the ankle, joined down the front.
            band_of(cr, upper, -8.62, -9.5, f);
            Fabric strap = f;
            paint(cr, [&](cairo_t* k) { rounded_rect(k, fx - 0.3, -7.92, 0.6, 0.14, 0.06); }, strap);
            // Runs from -8.62 up to -7.87, overlapping the ankle strap by 0.05 so no gap shows;
            // the rosette then covers its joint with the toe band.
            paint(cr, [&](cairo_t* k) { rounded_rect(k, fx - 0.05, -8.62, 0.1, 0.75, 0.04); }, strap);
            rosette(cr, {fx, -8.62}, 0.1, accent, hex(0xFFE680));
            return;
        }
        case ShoeKind::rain_boot:
        case ShoeKind::tall_boot:
        case ShoeKind::ankle_boot: {
            // The shaft goes first because the rim, 0.02 wider on each side, has to cover its top
            // edge.
            paint_upper();
            // A rim round the top of the shaft.
            const double cx = side * fig::leg_x(top), hw = fig::leg_hw(top) + m + 0.02;
            Fabric rim = f;
            rim.base = d.kind == ShoeKind::ankle_boot ? hex(d.accent) : darker(f.base, 0.06);
            paint(cr, [&](cairo_t* k) { rounded_rect(k, cx - hw, top - 0.25, 2 * hw, 0.3, 0.08); }, rim);
            if (d.kind == ShoeKind::tall_boot) {
                const Pt b{side * (fig::leg_x(-4.4) + fig::leg_hw(-4.4) * 0.2), -4.4};
                Fabric strap = f;
                strap.base = darker(f.base, 0.2);
                paint(cr, [&](cairo_t* k) { rounded_rect(k, cx - hw + 0.02, -4.48, 2 * hw - 0.04, 0.12, 0.05); }, strap);
                // The buckle reaches 0.04 above and below the strap, and sits a fifth of the leg's
                // half-width outward from its middle.
                paint(cr, [&](cairo_t* k) { rounded_rect(k, b.x - 0.08, -4.52, 0.16, 0.2, 0.04); }, accent);
            }
            if (d.kind == ShoeKind::rain_boot) {
                // The offset isn't multiplied by side, so the shine falls on the same side of both
                // boots instead of being mirrored.
                stroke(cr, {{cx - hw * 0.5, top - 0.5}, {cx - hw * 0.55, -7.6}}, Rgba{1, 1, 1, 0.6}, 0.06);
            }
            return;
        }
        case ShoeKind::sneaker:
            paint_upper();
            band_of(cr, upper, -8.62, -9.5, accent);
            paint(cr, [&](cairo_t* k) { rounded_rect(k, fx - 0.12, -8.4, 0.24, 0.75, 0.1); }, f);
            // The near-white sneaker is matched by its exact colour and gets accent laces, as
            // white ones would hardly show on it. Changing that colour in the table means changing
            // it here too.
            laces(cr, side, d.color == 0xFAFAFF ? hex(d.accent) : hex(0xFFFFFF));
            if (d.accent != 0xFFFFFF) {
                Fabric s = accent;
                s.outline = 0.02;
                paint(cr, [&](cairo_t* k) {
                    upright(k, {side * 0.72, -8.15}, [](cairo_t* u) { star(u, 0, 0, 0.11, 0.05); });
                }, s);
            }
            return;
        case ShoeKind::flat:
            paint_upper();
            bow(cr, {fx, -8.45}, 0.11, accent);
            return;
        case ShoeKind::heel:
            paint_upper();
            paint(cr, [&](cairo_t* k) { rounded_rect(k, fx - 0.28, -8.14, 0.56, 0.1, 0.05); }, f);
            // Equal top and bottom place the single button at -8.09, the middle of the strap,
            // towards its outer end.
            buttons(cr, side * 0.7, -8.09, -8.09, 1, 0.045, accent);
            return;
    }
}

}  // namespace

void bake_shoes(const BakeContext& ctx) {
    bake_category(ctx, "shoes", {-1.5, -3.2, 1.5, -9.3}, [](cairo_t* cr, int n) {
        // n counts from 1 and wraps round the table: with twelve designs, 12 takes the last and 13
        // the first again, though with other pattern seeds.
        const ShoeDesign& d = kShoes[(n - 1) % int(std::size(kShoes))];
        for (int side : {-1, 1}) draw_shoe(cr, d, side, n);
    });
}

}  // namespace baker::wardrobe::clothes
