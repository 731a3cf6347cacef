// Skirts (pleated, tutu, denim, pencil, ruffled) and pants (jeans, leggings,
// shorts, flares, overalls, joggers, culottes, capris), from the waist down.
#include <algorithm>
#include <cmath>

#include "clothes_families.h"
#include "clothes_parts.h"

namespace baker::wardrobe::clothes {

namespace {

// Heights grow upward, so the top edge has the larger number. Skirts begin at 2.72, inside this
// band, and the denim seams begin at 2.5, on its lower edge. Moving either constant means moving
// those starts too, or gaps show at the waist.
constexpr double kWaistTop = 2.74, kWaistBand = 2.5;

/// A band around the waist between the two heights, following a half-width function.
void waistband(cairo_t* cr, const std::function<double(double)>& hw, const Fabric& f) {
    // The extra 0.015 on each side makes the band a little wider than the garment, so it covers
    // the garment's sides. The control points lie 0.04 below the top corners, which makes that
    // edge sag by 0.03 at the centre and look wrapped around a body.
    paint(cr, [&](cairo_t* k) {
        const double a = hw(kWaistTop) + 0.015, b = hw(kWaistBand) + 0.015;
        cairo_move_to(k, -a, kWaistTop);
        cairo_curve_to(k, -a * 0.4, kWaistTop - 0.04, a * 0.4, kWaistTop - 0.04, a, kWaistTop);
        cairo_line_to(k, b, kWaistBand);
        cairo_curve_to(k, b * 0.4, kWaistBand - 0.05, -b * 0.4, kWaistBand - 0.05, -b, kWaistBand);
        cairo_close_path(k);
    }, f);
}

// ---------------------------------------------------------------- skirts

enum class SkirtKind { pleated, tutu, denim, pencil, ruffled };

// The kind picks both the outline and the drawing steps, while the other fields just dress it. Two
// rows of one kind therefore share a shape and differ in cloth.
struct SkirtDesign {
    SkirtKind kind;
    std::uint32_t color;
    Pattern pattern;
    std::uint32_t motif;
    std::uint32_t accent;  ///< waistband, ruffles, bow
};

constexpr SkirtDesign kSkirts[] = {
    {SkirtKind::pleated, 0xFF8FC8, Pattern::plain, 0xFFFFFF, 0xFF6FB0},
    {SkirtKind::tutu, 0xC9A7FF, Pattern::glitter, 0xFFFFFF, 0xB08CF0},
    {SkirtKind::denim, 0x6C9BD2, Pattern::denim, 0xFFFFFF, 0x5A88C0},
    {SkirtKind::pencil, 0x3FA7A0, Pattern::plain, 0xFFFFFF, 0xFFC933},
    {SkirtKind::ruffled, 0xFF8A80, Pattern::flowers, 0xFFFFFF, 0xFFB3AC},
    {SkirtKind::pleated, 0xD84B5A, Pattern::gingham, 0x2E3A7A, 0x2E3A7A},
    {SkirtKind::tutu, 0x8FE3C0, Pattern::stars, 0xFFFFFF, 0x6ED3AE},
    {SkirtKind::denim, 0xF59AC0, Pattern::denim, 0xFFFFFF, 0xE77FAB},
    {SkirtKind::ruffled, 0xFFE27A, Pattern::dots, 0xFFFFFF, 0xFFF3B8},
    {SkirtKind::pencil, 0x7A4B8F, Pattern::plain, 0xFFFFFF, 0xFFC933},
    {SkirtKind::pleated, 0x8CCBFF, Pattern::stripes, 0xFFFFFF, 0x6CB2F0},
    {SkirtKind::tutu, 0xFFFFFF, Pattern::rainbow, 0xFFFFFF, 0xFF9AD5},
};

// Knots are pairs of height and half-width, listed from the waist down. Callers take the front one
// as the top and the back one as the hem, so this order must hold. The numbers after the hem style
// set how many points it has and how deep they are.
SkirtCut skirt_cut(SkirtKind kind) {
    switch (kind) {
        case SkirtKind::pleated: return {{{2.72, 0.9}, {1.6, 1.2}, {0.8, 1.32}, {-0.9, 1.8}}, Hem::points, 10, 0.06};
        case SkirtKind::tutu: return {{{2.72, 0.9}, {1.6, 1.2}, {0.8, 1.42}, {-0.4, 2.15}}, Hem::points, 14, 0.16};
        case SkirtKind::denim: return {{{2.72, 0.92}, {1.6, 1.2}, {0.8, 1.28}, {-0.3, 1.5}}, Hem::curved};
        case SkirtKind::pencil:
            return {{{2.72, 0.9}, {1.6, 1.19}, {0.5, 1.21}, {-1.8, 1.12}, {-2.8, 1.07}}, Hem::curved};
        case SkirtKind::ruffled: return {{{2.72, 0.9}, {1.6, 1.2}, {0.8, 1.32}, {-0.7, 1.72}}, Hem::curved};
    }
    // Each listed kind returns above. A new kind needs its own case, because draw_skirt_item reads
    // the last knot straight away and has no check for an empty list.
    return {};
}

// Shades one side of each fold with slanted strips that widen from waist to hem. The strips run
// 0.3 below the last knot and 5% past the sides, then are clipped to the skirt, so the shading
// reaches into the hem's points without spilling outside.
void pleats(cairo_t* cr, const SkirtCut& cut, Rgba base, int count) {
    const double top = cut.knots.front().first - 0.2, hem = cut.knots.back().first - 0.3;
    const double a = skirt_hw(cut, top), b = skirt_hw(cut, hem + 0.3);
    cairo_save(cr);
    // Clears leftover path segments, which would otherwise become part of the clip region.
    cairo_new_path(cr);
    skirt_shape(cut)(cr);
    cairo_clip(cr);
    // Keeps the darkened colour but replaces its alpha with 0.22, so the pattern stays visible
    // under the pleats.
    set_color(cr, Rgba{darker(base, 0.3).r, darker(base, 0.3).g, darker(base, 0.3).b, 0.22});
    for (int i = 0; i < count; ++i) {
        // Positions run from -1 to 1 across the skirt. With 10 pleats the pitch is 0.2 and the
        // shaded part 0.09: the first strip covers -1 to -0.91 and the next starts at -0.8. As the
        // strips don't overlap, the single fill below gives an even tone.
        const double u0 = -1 + 2.0 * i / count, u1 = u0 + 0.9 / count;
        cairo_move_to(cr, u0 * a, top);
        cairo_line_to(cr, u0 * b * 1.05, hem);
        cairo_line_to(cr, u1 * b * 1.05, hem);
        cairo_line_to(cr, u1 * a, top);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    // Drops the clip, which would otherwise cut off the waistband painted later.
    cairo_restore(cr);
}

void draw_skirt_item(cairo_t* cr, const SkirtDesign& d, int n) {
    const SkirtCut cut = skirt_cut(d.kind);
    Fabric f = cloth(d.color, d.pattern, d.motif);
    // Items that share a table row still get different seeds, since the seed is the item number.
    f.seed = n;
    auto hw = [&](double y) { return skirt_hw(cut, y); };
    const double hem = cut.knots.back().first, hem_hw = skirt_hw(cut, hem);
    switch (d.kind) {
        case SkirtKind::pleated:
            paint(cr, skirt_shape(cut), f);
            pleats(cr, cut, f.base, 10);
            break;
        case SkirtKind::tutu:
            // The longest, widest layer goes down first and shorter ones are stacked on it. From a
            // hem at -0.4 and half-width 2.15, the third layer ends at 0.16 and 1.75. The raised
            // hem has to stay below the knot at 0.8, or the knots would no longer run downward.
            for (int layer = 0; layer < 3; ++layer) {
                SkirtCut l = cut;
                l.knots.back().first += 0.28 * layer;
                l.knots.back().second -= 0.2 * layer;
                Fabric tf = f;
                tf.base = lighter(f.base, 0.1 * layer);
                // Slight transparency lets the lower layers show through the upper ones.
                tf.base.a = 0.85;
                tf.seed = n + layer;
                paint(cr, skirt_shape(l), tf);
            }
            break;
        case SkirtKind::denim: {
            paint(cr, skirt_shape(cut), f);
            const Rgba thread = hex(0xFFD08A);
            stitch(cr, {{0, 2.5}, {0, hem - 0.08}}, thread);
            // The middle point is 0.1 lower than the ends, so the stitching bends with the curved
            // hem: -0.22 at the sides and -0.32 at the centre.
            stitch(cr, {{-hem_hw + 0.08, hem + 0.08}, {0, hem - 0.02}, {hem_hw - 0.08, hem + 0.08}}, thread);
            for (int side : {-1, 1})
                stroke(cr, {{side * 0.55, 2.5}, {side * 0.62, 2.05}, {side * 1.0, 1.95}}, darker(f.base, 0.3), 0.022);
            break;
        }
        case SkirtKind::pencil:
            paint(cr, skirt_shape(cut), f);
            skirt_folds(cr, cut, 3, f.base);
            // A short dark line rising 0.55 from the hem reads as a slit.
            stroke(cr, {{0.55, hem - 0.02}, {0.56, hem + 0.55}}, darker(f.base, 0.4), 0.025);
            break;
        case SkirtKind::ruffled:
            paint(cr, skirt_shape(cut), f);
            // The lower ruffle comes first so that the upper one can lie over it. Adding the
            // height to the seed separates the two rows: item 5 gets 4.7 and 5.55.
            for (double y : {-0.3, 0.55}) {
                Fabric rf = cloth(d.accent, d.pattern, d.motif);
                rf.seed = n + y;
                ruffle(cr, y, hw(y) + 0.04, 0.42, rf, 11);
            }
            break;
    }
    // This leaves the tutu and the ruffled skirt. Pleats already shade the pleated one, the pencil
    // skirt has drawn its own three folds, and denim stays smooth.
    if (d.kind != SkirtKind::pleated && d.kind != SkirtKind::pencil && d.kind != SkirtKind::denim)
        skirt_folds(cr, cut, 7, f.base);
    // Painted after the skirt and its folds so that it hides their upper ends; the button or bow
    // then goes on top.
    waistband(cr, hw, cloth(d.accent, d.kind == SkirtKind::denim ? Pattern::denim : Pattern::plain));
    // Start and end heights are equal because there is one button; 2.62 is the middle of the band
    // from 2.5 to 2.74.
    if (d.kind == SkirtKind::denim) buttons(cr, 0, 2.62, 2.62, 1, 0.07, cloth(0xE8B04A));
    if (d.kind == SkirtKind::tutu || d.kind == SkirtKind::ruffled)
        bow(cr, {hw(2.62) * 0.55, 2.6}, 0.17, cloth(d.accent == 0xFFFFFF ? 0xFF9AD5 : d.accent));
    if (d.kind == SkirtKind::pencil) buttons(cr, 0.3, 2.62, 2.62, 1, 0.065, cloth(d.accent));
}

// ---------------------------------------------------------------- pants

enum class PantsKind { jeans, leggings, shorts, flared, overalls, joggers, culottes, capri, shortalls };

struct PantsDesign {
    PantsKind kind;
    std::uint32_t color;
    Pattern pattern;
    std::uint32_t motif;
    std::uint32_t accent;  ///< stitching, cuffs, stripes, buttons
};

constexpr PantsDesign kPants[] = {
    {PantsKind::jeans, 0x5B8FD0, Pattern::denim, 0xFFFFFF, 0xFFC46B},
    {PantsKind::leggings, 0xFF8FC8, Pattern::stars, 0xFFFFFF, 0xFF6FB0},
    {PantsKind::shorts, 0x8DB8E8, Pattern::denim, 0xFFFFFF, 0xFFC46B},
    {PantsKind::flared, 0xC9A7FF, Pattern::plain, 0xFFFFFF, 0xFFFFFF},
    {PantsKind::overalls, 0xF59AC0, Pattern::denim, 0xFFFFFF, 0xFFE680},
    {PantsKind::joggers, 0x8FE3C0, Pattern::plain, 0xFFFFFF, 0xFFFFFF},
    {PantsKind::leggings, 0x6B4A8E, Pattern::hearts, 0xFF9AC8, 0xFF9AC8},
    {PantsKind::shorts, 0xFF8A80, Pattern::flowers, 0xFFFFFF, 0xFFFFFF},
    {PantsKind::flared, 0x6C9BD2, Pattern::denim, 0xFFFFFF, 0xFFC46B},
    {PantsKind::shortalls, 0xFFE27A, Pattern::plain, 0xFFFFFF, 0xFF8FC8},
    {PantsKind::culottes, 0x8CCBFF, Pattern::stripes, 0xFFFFFF, 0xFFFFFF},
    {PantsKind::capri, 0x3FB5A8, Pattern::dots, 0xFFFFFF, 0xFFFFFF},
};

// The ease is the cloth's extra width beyond the leg at a given height. It is a function so that a
// cut can widen or tighten on its way down to the hem.
struct PantsCut {
    double hem;
    std::function<double(double)> ease;
};

// Straight cuts use a constant or a small step, while the wider ones grow with distance below a
// start height. Flares begin at -2.8 and reach 0.06 + 5.4 * 0.08 = 0.492 at the hem; culottes
// reach 0.12 + 5.1 * 0.11 = 0.681. Joggers tighten from 0.1 to 0.05 below -7.35, where the cuff
// gathers them.
PantsCut pants_cut(PantsKind kind) {
    switch (kind) {
        case PantsKind::jeans:
        case PantsKind::overalls: return {-7.95, [](double y) { return 0.07 + (y < -3.3 ? 0.03 : 0.0); }};
        case PantsKind::leggings: return {-7.55, [](double) { return 0.035; }};
        case PantsKind::shorts:
        case PantsKind::shortalls: return {-0.55, [](double y) { return 0.09 + (0.6 - y) * 0.05; }};
        case PantsKind::flared: return {-8.2, [](double y) { return 0.06 + std::max(0.0, -2.8 - y) * 0.08; }};
        case PantsKind::joggers: return {-7.7, [](double y) { return 0.1 + (y < -7.35 ? -0.05 : 0.0); }};
        case PantsKind::culottes: return {-4.7, [](double y) { return 0.12 + std::max(0.0, 0.4 - y) * 0.11; }};
        case PantsKind::capri: return {-5.6, [](double) { return 0.05; }};
    }
    return {};
}

// Must run before the legs and waistband are painted: the bib reaches down to 2.6, and they cover
// its lower edge.
void bib_and_straps(cairo_t* cr, const Fabric& f, Rgba thread, const Fabric& button) {
    paint(cr, [](cairo_t* k) {
        cairo_move_to(k, -0.6, 2.6);
        cairo_line_to(k, -0.58, 3.8);
        cairo_curve_to(k, -0.58, 3.92, -0.5, 3.95, -0.4, 3.95);
        cairo_line_to(k, 0.4, 3.95);
        cairo_curve_to(k, 0.5, 3.95, 0.58, 3.92, 0.58, 3.8);
        cairo_line_to(k, 0.6, 2.6);
        cairo_close_path(k);
    }, f);
    stitch(cr, {{-0.5, 2.62}, {-0.49, 3.86}, {0.49, 3.86}, {0.5, 2.62}}, thread);
    pocket(cr, {0, 3.3}, 0.5, 0.42, f);
    for (int side : {-1, 1}) {
        const double s = side;
        // Each strap starts at about 3.9, below the bib's top at 3.95, so the two overlap. The
        // button at 3.82 then sits over the join.
        paint(cr, [s](cairo_t* k) {
            cairo_move_to(k, s * 0.38, 3.9);
            cairo_line_to(k, s * 0.62, 4.74);
            cairo_line_to(k, s * 0.84, 4.7);
            cairo_line_to(k, s * 0.58, 3.86);
            cairo_close_path(k);
        }, f);
        buttons(cr, s * 0.48, 3.82, 3.82, 1, 0.065, button);
    }
}

void draw_pants_item(cairo_t* cr, const PantsDesign& d, int n) {
    const PantsCut cut = pants_cut(d.kind);
    // Keep the hips clear of the hands; the cut's own ease takes over below them.
    auto margin = [ease = cut.ease](double y) { return std::min(ease(y), hands_limit(y) - fig::outer_x(y)); };
    Fabric f = cloth(d.color, d.pattern, d.motif);
    f.seed = n;
    const Rgba thread = hex(d.accent);
    const bool bib = d.kind == PantsKind::overalls || d.kind == PantsKind::shortalls;
    if (bib) bib_and_straps(cr, f, thread, cloth(0xFFD257));
    const PathFn shape = legs_shape(kWaistTop, margin, false, cut.hem);
    paint(cr, shape, f);
    // Since the margin is capped, this equals the smaller of the leg's outer edge plus ease and
    // hands_limit. If the leg were at 1.1 and the limit at 1.15, an ease of 0.12 would shrink to
    // 0.05.
    auto hw = [&](double y) { return fig::outer_x(y) + margin(y); };
    // Half the width of one leg opening, from its outer to its inner edge. The inner edge is held
    // at least 0.02 from the centre line, so wide legs such as culottes can't cross over into each
    // other.
    const double hem_x = fig::leg_x(cut.hem), hem_hw = (hw(cut.hem) - std::max(0.02, fig::inner_x(cut.hem) - margin(cut.hem))) / 2;
    // Knee and hip creases.
    std::vector<std::pair<Pt, Pt>> creases;
    for (int side : {-1, 1}) {
        creases.push_back({{side * 0.3, 0.6}, {side * 0.55, -0.4}});
        // Knee creases need cloth at knee height; shorts and shortalls end at -0.55 and skip them.
        if (cut.hem < -4) creases.push_back({{side * 0.75, -3.0}, {side * 0.55, -3.5}});
    }
    folds(cr, shape, creases, f.base);
    // Pockets and fly depend on the cut and not on the fabric, so flowered shorts get them as
    // well.
    switch (d.kind) {
        case PantsKind::jeans:
        case PantsKind::shorts:
        case PantsKind::flared:
        case PantsKind::overalls:
            for (int side : {-1, 1}) {
                stroke(cr, {{side * 0.5, 2.5}, {side * 0.58, 2.0}, {side * 0.98, 1.92}}, darker(f.base, 0.3), 0.022);
                stitch(cr, {{side * 0.44, 2.5}, {side * 0.52, 1.95}, {side * 0.96, 1.85}}, thread);
            }
            stitch(cr, {{0.12, 2.5}, {0.14, 1.6}, {0.02, 1.3}}, thread);
            break;
        case PantsKind::joggers:
            for (int side : {-1, 1}) {
                std::vector<Pt> stripe;
                // Samples the outer edge every 0.3 and stays 0.06 inside it, so the stripe follows
                // the leg. For a hem at -7.7 the last point is -7.15, above the cuff's top at
                // -7.43.
                for (double y = 2.45; y > cut.hem + 0.3; y -= 0.3) stripe.push_back({side * (hw(y) - 0.06), y});
                stroke(cr, stripe, hex(0xFFFFFF), 0.06);
            }
            // The drawstrings start at 2.55, under the waistband that is painted later, and so
            // seem to come out of it.
            stroke(cr, {{-0.1, 2.55}, {-0.14, 2.2}}, hex(0xFFFFFF), 0.025);
            stroke(cr, {{0.1, 2.55}, {0.14, 2.2}}, hex(0xFFFFFF), 0.025);
            break;
        default: break;
    }
    // Cuffs at the hem.
    if (d.kind == PantsKind::joggers || d.kind == PantsKind::shorts || d.kind == PantsKind::capri) {
        // The cuff starts 0.03 below the hem and is 0.02 wider on each side, which hides the raw
        // edge. Cuffed legs skip the stitched hem below, even in denim.
        Fabric cuff = f;
        cuff.base = darker(f.base, 0.06);
        const double h = d.kind == PantsKind::joggers ? 0.3 : 0.2;
        for (int side : {-1, 1})
            paint(cr, [&, side](cairo_t* k) {
                const double x = side * hem_x, w = hem_hw + 0.02;
                rounded_rect(k, x - w, cut.hem - 0.03, 2 * w, h, 0.06);
            }, cuff);
    } else if (d.pattern == Pattern::denim) {
        for (int side : {-1, 1})
            stitch(cr, {{side * (hem_x - hem_hw + 0.06), cut.hem + 0.1}, {side * (hem_x + hem_hw - 0.06), cut.hem + 0.1}},
                   thread);
    }
    waistband(cr, hw, d.kind == PantsKind::leggings ? cloth(d.color) : cloth(d.color, d.pattern, d.motif));
    // This goes by pattern, so denim overalls get the button too.
    if (d.pattern == Pattern::denim) buttons(cr, 0, 2.62, 2.62, 1, 0.07, cloth(0xE8B04A));
    if (d.kind == PantsKind::flared && d.pattern == Pattern::denim) {
        rosette(cr, {-0.62, -5.2}, 0.16, cloth(0xFF8FC8), hex(0xFFE680));
        rosette(cr, {0.5, -1.4}, 0.14, cloth(0xFFE680), hex(0xFF8FC8));
    }
    if (d.kind == PantsKind::culottes) bow(cr, {0, 2.6}, 0.2, cloth(0xFF8FC8));
}

}  // namespace

void bake_bottoms(const BakeContext& ctx) {
    // The window is left, top, right, bottom. It must hold the widest tutu, at 2.15, and the
    // pencil hem at -2.8, with room for outlines.
    bake_category(ctx, "skirt", {-2.5, 3.0, 2.5, -3.2}, [](cairo_t* cr, int n) {
        // Item numbers count from 1 and wrap around the table: with 12 rows, item 13 reuses the
        // first. A number of 0 would give index -1. Reordering rows changes which design an item
        // number gets.
        draw_skirt_item(cr, kSkirts[(n - 1) % int(std::size(kSkirts))], n);
    });
    // The top is high enough for the overall straps, which end at 4.74, and the bottom for flares
    // ending at -8.2.
    bake_category(ctx, "pants", {-1.9, 5.0, 1.9, -8.5}, [](cairo_t* cr, int n) {
        draw_pants_item(cr, kPants[(n - 1) % int(std::size(kPants))], n);
    });
}

}  // namespace baker::wardrobe::clothes
