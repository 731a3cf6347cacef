// Bags: hand bags held at the hand of their side (the handle crosses the
// fingers) and shoulder bags hanging from the shoulder of their side to the hip.
#include <cmath>

#include "clothes_families.h"
#include "clothes_parts.h"

namespace baker::wardrobe::clothes {

namespace {

enum class BagKind { purse, heart, round, bunny, star, tote, strawberry, kitty, quilted, satchel, watermelon, teddy };

// The kind decides which of these fields are used. For example, strawberry seeds take motif
// directly, although the pattern of those bags is plain.
struct BagDesign {
    BagKind kind;
    std::uint32_t color;
    Pattern pattern;
    std::uint32_t motif;
    // Also the leaves of the strawberry, the inner ears of the bunny and the rosette on the round
    // bag. On a purse pure white means a bow instead of a round clasp.
    std::uint32_t accent;  ///< clasp, bow, trim
};

// The four tables are read the same way: item n takes row (n - 1) modulo the table's length. Rows
// can be added freely at the end, but reordering them changes the look of existing items.
constexpr BagDesign kRightHand[] = {
    {BagKind::purse, 0xFF8FC8, Pattern::plain, 0xFFFFFF, 0xFFFFFF},
    {BagKind::heart, 0xE8546B, Pattern::glitter, 0xFFFFFF, 0xFFC933},
    {BagKind::round, 0xF2C879, Pattern::gingham, 0xC9964A, 0xFF8FC8},
    {BagKind::bunny, 0xC9A7FF, Pattern::plain, 0xFFFFFF, 0xFF9AC8},
    {BagKind::star, 0xFFCF4D, Pattern::glitter, 0xFFFFFF, 0xFFFFFF},
    {BagKind::tote, 0x8FE3C0, Pattern::flowers, 0xFFFFFF, 0xFF8FC8},
};

constexpr BagDesign kLeftHand[] = {
    {BagKind::purse, 0xC9A7FF, Pattern::plain, 0xFFFFFF, 0xFFC933},
    {BagKind::strawberry, 0xFF6F7F, Pattern::plain, 0xFFF3B0, 0x7CC36A},
    {BagKind::round, 0x8CCBFF, Pattern::dots, 0xFFFFFF, 0xFFFFFF},
    {BagKind::kitty, 0xFF9AC8, Pattern::plain, 0xFFFFFF, 0xFFFFFF},
    {BagKind::heart, 0xFFFFFF, Pattern::plain, 0xFFFFFF, 0xFFC1D9},
    {BagKind::quilted, 0xFF8A80, Pattern::plain, 0xFFFFFF, 0xFFC933},
};

constexpr BagDesign kRightShoulder[] = {
    {BagKind::satchel, 0xFF8FC8, Pattern::plain, 0xFFFFFF, 0xFFC933},
    {BagKind::round, 0x8FE3C0, Pattern::plain, 0xFFFFFF, 0xFF8FC8},
    {BagKind::quilted, 0xC9A7FF, Pattern::plain, 0xFFFFFF, 0xFFC933},
    {BagKind::strawberry, 0xFF6F7F, Pattern::plain, 0xFFF3B0, 0x7CC36A},
    {BagKind::star, 0xFFCF4D, Pattern::glitter, 0xFFFFFF, 0xFFFFFF},
    {BagKind::teddy, 0xC98F5E, Pattern::plain, 0xFFFFFF, 0xFF8FC8},
};

constexpr BagDesign kLeftShoulder[] = {
    {BagKind::satchel, 0x4CC9C0, Pattern::plain, 0xFFFFFF, 0xFFE680},
    {BagKind::round, 0xFFE27A, Pattern::dots, 0xFFFFFF, 0xFFFFFF},
    {BagKind::quilted, 0xFF8FC8, Pattern::plain, 0xFFFFFF, 0xFFC933},
    {BagKind::watermelon, 0xFF6F7F, Pattern::plain, 0x4A2545, 0x6FCF7F},
    {BagKind::heart, 0xC9A7FF, Pattern::glitter, 0xFFFFFF, 0xFFFFFF},
    {BagKind::kitty, 0xFFFFFF, Pattern::plain, 0xFFFFFF, 0xFF9AC8},
};

// Motifs are set closer together than on the scarves, 0.2 apart against 0.3 or more, because a bag
// is less than one unit wide.
Fabric bag_fabric(const BagDesign& d, double seed) {
    Fabric f = cloth(d.color, d.pattern, d.motif);
    f.seed = seed;
    f.size = 0.1;
    f.spacing = 0.2;
    f.outline = 0.03;
    f.shine = 0.4;
    return f;
}

/// The body of a bag of width w centred at c (its top edge near c.y + h/2).
void bag_body(cairo_t* cr, const BagDesign& d, Pt c, double w, double seed) {
    const Fabric f = bag_fabric(d, seed);
    Fabric accent = cloth(d.accent);
    accent.outline = 0.025;
    // The outline scales with w and h, but many details, such as the clasp, the eyes and the ears'
    // sideways offsets, have fixed sizes. They fit the widths passed below, 0.95 and 0.92; a much
    // smaller bag would need them scaled.
    const double h = w * 0.8;
    switch (d.kind) {
        case BagKind::purse:
        case BagKind::tote:
        case BagKind::quilted:
        case BagKind::satchel: {
            // A purse narrows towards its top: at w = 0.95 the upper edge is 0.74 wide. The flap
            // reuses this width and so follows the same taper.
            const double top_w = d.kind == BagKind::purse ? w * 0.78 : w;
            paint(cr, [&](cairo_t* k) {
                cairo_move_to(k, c.x - top_w / 2, c.y + h / 2);
                cairo_line_to(k, c.x + top_w / 2, c.y + h / 2);
                cairo_curve_to(k, c.x + w / 2, c.y + h / 2, c.x + w / 2 + 0.03, c.y - h / 2, c.x + w / 2 - 0.08, c.y - h / 2);
                cairo_line_to(k, c.x - w / 2 + 0.08, c.y - h / 2);
                cairo_curve_to(k, c.x - w / 2 - 0.03, c.y - h / 2, c.x - w / 2, c.y + h / 2, c.x - top_w / 2, c.y + h / 2);
                cairo_close_path(k);
            }, f);
            if (d.kind == BagKind::quilted) {
                cairo_save(cr);
                cairo_rectangle(cr, c.x - w / 2, c.y - h / 2, w, h);
                cairo_clip(cr);
                // Nine lines each way, 0.25 * w apart; the step is exact in binary, so v = 1.0 is
                // reached. Each line runs 2h sideways while it rises by h, which makes flat
                // diamonds. They overshoot the bag, hence the clip.
                for (double v = -1.0; v <= 1.0; v += 0.25) {
                    stroke(cr, {{c.x + v * w - h, c.y - h / 2}, {c.x + v * w + h, c.y + h / 2}}, darker(f.base, 0.25), 0.018, false);
                    stroke(cr, {{c.x + v * w + h, c.y - h / 2}, {c.x + v * w - h, c.y + h / 2}}, darker(f.base, 0.25), 0.018, false);
                }
                cairo_restore(cr);
            }
            if (d.kind == BagKind::purse || d.kind == BagKind::satchel) {
                // The flap is slightly darker and 0.01 larger at the top, so it covers the body's
                // upper outline. Its tip reaches 0.12 * h below the centre, just past the clasp.
                Fabric flap = f;
                flap.base = darker(f.base, 0.06);
                paint(cr, [&](cairo_t* k) {
                    cairo_move_to(k, c.x - top_w / 2 - 0.01, c.y + h / 2 + 0.01);
                    cairo_line_to(k, c.x + top_w / 2 + 0.01, c.y + h / 2 + 0.01);
                    cairo_curve_to(k, c.x + top_w / 2, c.y, c.x + 0.15, c.y - h * 0.1, c.x, c.y - h * 0.12);
                    cairo_curve_to(k, c.x - 0.15, c.y - h * 0.1, c.x - top_w / 2, c.y, c.x - top_w / 2 - 0.01, c.y + h / 2 + 0.01);
                    cairo_close_path(k);
                }, flap);
            }
            // The fastening comes after the flap so that it lies on top. A tote is open and gets
            // neither bow nor clasp.
            if (d.kind == BagKind::purse && d.accent == 0xFFFFFF) bow(cr, {c.x, c.y - h * 0.08}, 0.12, accent);
            else if (d.kind != BagKind::tote) paint(cr, [&](cairo_t* k) { circle(k, {c.x, c.y - h * 0.1}, 0.055); }, accent);
            return;
        }
        case BagKind::heart:
            paint(cr, [&](cairo_t* k) { upright(k, c + Pt{0, 0.04}, [w](cairo_t* u) { heart(u, 0, 0, w * 1.25); }); }, f);
            paint(cr, [&](cairo_t* k) { circle(k, {c.x, c.y + h * 0.28}, 0.05); }, accent);
            return;
        case BagKind::round:
        case BagKind::watermelon:
            if (d.kind == BagKind::watermelon) {
                paint(cr, [&](cairo_t* k) {
                    cairo_move_to(k, c.x - w / 2 - 0.04, c.y + h * 0.25);
                    cairo_arc_negative(k, c.x, c.y + h * 0.25, w / 2 + 0.04, M_PI, 0);
                    cairo_close_path(k);
                }, cloth(d.accent));
                paint(cr, [&](cairo_t* k) {
                    cairo_move_to(k, c.x - w / 2, c.y + h * 0.25);
                    cairo_arc_negative(k, c.x, c.y + h * 0.25, w / 2, M_PI, 0);
                    cairo_close_path(k);
                }, f);
                set_color(cr, hex(d.motif));
                for (double x : {-0.2, 0.0, 0.2}) oval(cr, {c.x + x, c.y - 0.02 + std::abs(x) * 0.4}, 0.025, 0.04);
                cairo_fill(cr);
                return;
            }
            paint(cr, [&](cairo_t* k) { circle(k, c, w / 2); }, f);
            // The stitches stay 0.38 * w from the centre at their three points, inside the disc's
            // radius of 0.5 * w, and curve through its lower half.
            stitch(cr, {{c.x - w * 0.38, c.y}, {c.x, c.y - w * 0.38}, {c.x + w * 0.38, c.y}}, lighter(f.base, 0.6));
            rosette(cr, {c.x + w * 0.18, c.y + w * 0.15}, 0.09, accent, hex(0xFFE680));
            return;
        case BagKind::star:
            paint(cr, [&](cairo_t* k) { upright(k, c, [w](cairo_t* u) { star(u, 0, 0, w * 0.62, w * 0.33); }); }, f);
            return;
        case BagKind::strawberry: {
            paint(cr, [&](cairo_t* k) {
                cairo_move_to(k, c.x, c.y - h * 0.62);
                cairo_curve_to(k, c.x + w * 0.7, c.y - h * 0.1, c.x + w * 0.6, c.y + h * 0.55, c.x, c.y + h * 0.45);
                cairo_curve_to(k, c.x - w * 0.6, c.y + h * 0.55, c.x - w * 0.7, c.y - h * 0.1, c.x, c.y - h * 0.62);
                cairo_close_path(k);
            }, f);
            set_color(cr, hex(d.motif));
            // Three columns by three rows: i % 3 picks the column and i / 3 the row. For w = 0.95
            // the rows lie at 0.15, -0.06 and -0.28 from the centre. The ovals gather in one path
            // and are filled together.
            for (int i = 0; i < 9; ++i) oval(cr, {c.x + ((i % 3) - 1) * w * 0.25, c.y + 0.15 - (i / 3) * h * 0.28}, 0.018, 0.03);
            cairo_fill(cr);
            // The leaves come last, fanned out over the dip at the top of the berry.
            Fabric leaf = cloth(d.accent);
            leaf.outline = 0.02;
            for (int s : {-1, 0, 1})
                paint(cr, [&](cairo_t* k) { oval(k, {c.x + s * 0.12, c.y + h * 0.45}, 0.12, 0.05, s * 0.4); }, leaf);
            return;
        }
        case BagKind::bunny:
        case BagKind::kitty:
        case BagKind::teddy: {
            Fabric inner = cloth(d.accent);
            inner.outline = 0.018;
            // Ears are painted before the head, so the disc hides their inner ends. A teddy's ear
            // is centred almost on the rim: at w = 0.92 it is 0.456 from the centre and the radius
            // is 0.46, so about half of it shows.
            for (int s : {-1, 1}) {
                if (d.kind == BagKind::bunny) {
                    paint(cr, [&](cairo_t* k) { oval(k, {c.x + s * 0.13, c.y + w * 0.55}, 0.08, 0.24, s * -0.15); }, f);
                    paint(cr, [&](cairo_t* k) { oval(k, {c.x + s * 0.13, c.y + w * 0.55}, 0.04, 0.16, s * -0.15); }, inner);
                } else if (d.kind == BagKind::kitty) {
                    paint(cr, [&](cairo_t* k) {
                        cairo_move_to(k, c.x + s * 0.06, c.y + w * 0.38);
                        cairo_line_to(k, c.x + s * 0.3, c.y + w * 0.62);
                        cairo_line_to(k, c.x + s * 0.34, c.y + w * 0.25);
                        cairo_close_path(k);
                    }, f);
                } else {
                    paint(cr, [&](cairo_t* k) { circle(k, {c.x + s * 0.27, c.y + w * 0.4}, 0.1); }, f);
                }
            }
            paint(cr, [&](cairo_t* k) { circle(k, c, w / 2); }, f);
            set_color(cr, hex(palette::plum));
            for (int s : {-1, 1}) circle(cr, {c.x + s * 0.12, c.y + 0.04}, 0.03);
            cairo_fill(cr);
            set_color(cr, hex(0xFF7FA0, 0.6));
            for (int s : {-1, 1}) oval(cr, {c.x + s * 0.22, c.y - 0.06}, 0.05, 0.03);
            cairo_fill(cr);
            stroke(cr, {{c.x - 0.04, c.y - 0.06}, {c.x, c.y - 0.09}, {c.x + 0.04, c.y - 0.06}}, hex(palette::plum), 0.015);
            // The bow sits over the base of the right ear, so it has to follow both ears and head.
            // The teddy goes without.
            if (d.kind != BagKind::teddy) bow(cr, {c.x + 0.2, c.y + w * 0.36}, 0.08, inner);
            return;
        }
    }
}

/// A strap or handle as a soft band along the points.
void strap(cairo_t* cr, const std::vector<Pt>& pts, Rgba c, double width, bool chain = false) {
    // The wider dark stroke below leaves an edge of 0.0125 on each side of the band.
    stroke(cr, pts, darker(c, 0.35), width + 0.025);
    stroke(cr, pts, c, width);
    if (chain) {
        // Short light dashes along the middle read as links. The dash pattern is context state, so
        // it is saved and restored; otherwise later strokes would be broken up as well.
        const double dash[] = {0.03, 0.03};
        cairo_save(cr);
        cairo_set_dash(cr, dash, 2, 0);
        stroke(cr, pts, lighter(c, 0.5), width * 0.45);
        cairo_restore(cr);
    }
}

// Quilted bags hang from a gold chain and the gingham round bag has a handle in its check colour.
// The rest use their own colour a little darker, except that white bags get a pink strap, which
// stands out from the bag.
Rgba strap_color(const BagDesign& d) {
    if (d.kind == BagKind::quilted) return hex(0xFFC933);
    if (d.kind == BagKind::round && d.pattern == Pattern::gingham) return hex(0xC9964A);
    return darker(hex(d.color == 0xFFFFFF ? 0xFFC1D9 : d.color), 0.08);
}

void draw_hand_bag(cairo_t* cr, const BagDesign& d, int side, int n) {
    const Pt h = fig::hand(side);
    const double w = 0.95;
    // The bag hangs 1.05 below the hand. Its upper edge is at c.y + 0.38, which leaves 0.67
    // between it and the hand's centre for the handle.
    const Pt c{h.x, h.y - 1.05};
    const double top = c.y + w * 0.4;
    // The handle passes over the fingers so that the bag reads as held.
    const Rgba sc = strap_color(d);
    // The handle goes before the body, and its ends start 0.02 below the bag's upper edge, so the
    // body covers them.
    strap(cr, {{c.x - w * 0.28, top - 0.02}, {c.x - w * 0.22, h.y - 0.05}, {c.x, h.y + 0.02}, {c.x + w * 0.22, h.y - 0.05},
               {c.x + w * 0.28, top - 0.02}},
          sc, 0.055, d.kind == BagKind::quilted);
    bag_body(cr, d, c, w, n);
    // A short, slightly thicker piece is drawn again across the fingers, where the handle is
    // gripped.
    strap(cr, {{h.x - 0.17, h.y - 0.02}, {h.x, h.y - 0.07}, {h.x + 0.17, h.y - 0.02}}, sc, 0.07);
}

void draw_shoulder_bag(cairo_t* cr, const BagDesign& d, int side, int n) {
    // The x values are written for the right side and multiplied by s, so the left bag hangs as a
    // mirror image.
    const double s = side, w = 0.92;
    const Pt c{s * 1.05, 1.45};
    const double top = c.y + w * 0.38;
    const Rgba sc = strap_color(d);
    const bool chain = d.kind == BagKind::quilted;
    // Both ends of the strap meet on top of the shoulder.
    const Pt shoulder{s * 1.12, 4.68};
    // This is the outer half of the strap, which bulges to x = 1.42 beyond the arm's top; the next
    // call draws the inner half at 0.78 to 0.88. Both end at the same shoulder point, and the bag
    // painted afterwards hides their lower ends.
    strap(cr, {{c.x + s * w * 0.32, top}, {s * 1.4, 3.2}, {s * 1.42, 4.3}, shoulder}, sc, 0.06, chain);
    strap(cr, {{c.x - s * w * 0.32, top}, {s * 0.78, 3.0}, {s * 0.88, 4.3}, shoulder}, sc, 0.06, chain);
    bag_body(cr, d, c, w, n);
}

}  // namespace

// Each category has its own box, again left, top, right, bottom, and passes the side as 1 for
// screen right or -1 for left. Box, table and side belong together: with the wrong sign the bag
// would be drawn outside its box. The item number also serves as the pattern's seed.
void bake_bags(const BakeContext& ctx) {
    bake_category(ctx, "righthandbag", {0.8, 1.8, 2.6, -0.8}, [](cairo_t* cr, int n) {
        draw_hand_bag(cr, kRightHand[(n - 1) % int(std::size(kRightHand))], 1, n);
    });
    bake_category(ctx, "lefthandbag", {-2.5, 1.8, -0.7, -0.8}, [](cairo_t* cr, int n) {
        draw_hand_bag(cr, kLeftHand[(n - 1) % int(std::size(kLeftHand))], -1, n);
    });
    bake_category(ctx, "shoulderrightbag", {0.0, 5.0, 2.0, 0.5}, [](cairo_t* cr, int n) {
        draw_shoulder_bag(cr, kRightShoulder[(n - 1) % int(std::size(kRightShoulder))], 1, n);
    });
    bake_category(ctx, "shoulderleftbag", {-2.0, 5.0, 0.0, 0.5}, [](cairo_t* cr, int n) {
        draw_shoulder_bag(cr, kLeftShoulder[(n - 1) % int(std::size(kLeftShoulder))], -1, n);
    });
}

}  // namespace baker::wardrobe::clothes
