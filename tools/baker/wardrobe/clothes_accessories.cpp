// Scarves round the neck and down the chest, gloves on both hands (to the
// wrist or the elbow), necklaces at the neck and bracelets on one wrist.
#include <cmath>

#include "clothes_families.h"
#include "clothes_parts.h"

namespace baker::wardrobe::clothes {

namespace {

// Trim cloth for pieces a few tenths of a unit across. It returns a copy, and callers then adjust
// single fields such as shine or outline, so a new value here shows in gloves, necklaces and
// bracelets at once.
Fabric small(std::uint32_t c, Pattern p = Pattern::plain, std::uint32_t motif = 0xFFFFFF) {
    Fabric f = cloth(c, p, motif);
    f.outline = 0.025;
    f.size = 0.09;
    f.spacing = 0.22;
    return f;
}

// ---------------------------------------------------------------- scarves

enum class ScarfKind { long_knit, boa, infinity, neckerchief, fringed, bow_silk, chunky };

// The pattern goes on the wrap and the tails. Fringes, pompons, the boa and the neckerchief's bow
// take the plain colour instead.
struct ScarfDesign {
    ScarfKind kind;
    std::uint32_t color;
    Pattern pattern;
    std::uint32_t motif;
};

// Item n uses row (n - 1) % 8, so item 9 shows row 1 again, with its own seed. Append new rows at
// the end: a row put in the middle moves the later items to other designs.
constexpr ScarfDesign kScarves[] = {
    {ScarfKind::long_knit, 0xFF6F7F, Pattern::hstripes, 0xFFFFFF}, {ScarfKind::boa, 0xFF9AD5, Pattern::plain, 0xFFFFFF},
    {ScarfKind::infinity, 0x8FE3C0, Pattern::knit, 0x4FB894},      {ScarfKind::neckerchief, 0xFFD94D, Pattern::dots, 0xFFFFFF},
    {ScarfKind::fringed, 0xC9A7FF, Pattern::gingham, 0x7E5BC9},    {ScarfKind::bow_silk, 0x7FB8FF, Pattern::stars, 0xFFFFFF},
    {ScarfKind::chunky, 0xFF8A80, Pattern::knit, 0xD9605A},        {ScarfKind::long_knit, 0xFFFFFF, Pattern::rainbow, 0xFFFFFF},
};

/// The roll of fabric round the neck.
PathFn neck_wrap(double thick) {
    // The top edge stays fixed and only the lower one sinks as thick grows. At x = 0 that edge
    // lies at 4.47 - 0.85 * thick, so 0.02 gives 4.45 and 0.2 gives 4.30, while the top is at 4.90
    // in both cases.
    return [thick](cairo_t* k) {
        cairo_move_to(k, -0.56, 5.02);
        cairo_curve_to(k, -0.3, 4.86, 0.3, 4.86, 0.56, 5.02);
        cairo_curve_to(k, 0.74, 4.95, 0.8, 4.7 - thick * 0.3, 0.7, 4.62 - thick * 0.4);
        cairo_curve_to(k, 0.4, 4.42 - thick, -0.4, 4.42 - thick, -0.7, 4.62 - thick * 0.4);
        cairo_curve_to(k, -0.8, 4.7 - thick * 0.3, -0.74, 4.95, -0.56, 5.02);
        cairo_close_path(k);
    };
}

/// A hanging end of the scarf from `top` down to `bottom`, its middle at x, tilted by lean.
PathFn tail(double x, double top, double bottom, double hw, double lean) {
    // The upper edge stays centred on x and the hem ends up centred on x + lean, 8% wider than the
    // top. Whatever is hung on the hem has to use x + lean, not x.
    return [=](cairo_t* k) {
        cairo_move_to(k, x - hw, top);
        cairo_curve_to(k, x - hw + lean * 0.3, top - 0.6, x - hw * 1.05 + lean, bottom + 0.5, x - hw * 1.08 + lean, bottom);
        cairo_line_to(k, x + hw * 1.08 + lean, bottom);
        cairo_curve_to(k, x + hw * 1.05 + lean, bottom + 0.5, x + hw + lean * 0.3, top - 0.6, x + hw, top);
        cairo_close_path(k);
    };
}

// Seven threads spread evenly from x - hw to x + hw. They start 0.02 above the hem so that no gap
// opens between cloth and thread.
void fringe(cairo_t* cr, double x, double y, double hw, Rgba c) {
    for (int i = 0; i <= 6; ++i) {
        const double fx = x - hw + 2 * hw * i / 6;
        stroke(cr, {{fx, y + 0.02}, {fx + 0.01, y - 0.18}}, darker(c, 0.1), 0.035);
    }
}

// Pieces are painted from back to front. In the knitted kinds the tails come first, so the neck
// wrap hides their straight tops at 4.6.
void draw_scarf(cairo_t* cr, const ScarfDesign& d, int n) {
    Fabric f = cloth(d.color, d.pattern, d.motif);
    f.seed = n;
    f.spacing = d.pattern == Pattern::hstripes ? 0.3 : 0.36;
    const Rgba base = hex(d.color);
    switch (d.kind) {
        case ScarfKind::long_knit:
        case ScarfKind::fringed:
        case ScarfKind::chunky: {
            const double hw = d.kind == ScarfKind::chunky ? 0.24 : 0.19;
            // The left tail ends 0.4 above the right one, at 3.1 against 2.7 for the knitted and
            // fringed scarves, so the two ends don't look like a mirrored pair.
            const double long_end = d.kind == ScarfKind::chunky ? 3.1 : 2.7;
            paint(cr, tail(-0.18, 4.6, long_end + 0.4, hw, -0.06), f);
            paint(cr, tail(0.26, 4.6, long_end, hw, 0.1), f);
            paint(cr, neck_wrap(d.kind == ScarfKind::chunky ? 0.2 : 0.1), f);
            if (d.kind == ScarfKind::chunky) {
                for (double x : {-0.27, 0.36}) {
                    // The pompons follow the uneven hems: each centre sits 0.05 below the end of
                    // its own tail, so the ball covers the edge of the cloth.
                    const double y = x < 0 ? long_end + 0.35 : long_end - 0.05;
                    fluff(cr, {{x, y}}, 0.13, lighter(base, 0.3));
                }
            } else {
                // The x values are the tails' x plus lean: -0.18 - 0.06 = -0.24 and 0.26 + 0.1 =
                // 0.36. Change them together with the tail calls above. The rainbow scarf has a
                // white base colour, so its fringe takes a fixed lilac instead.
                fringe(cr, -0.24, long_end + 0.4, hw, d.pattern == Pattern::rainbow ? hex(0xC9A7FF) : base);
                fringe(cr, 0.36, long_end, hw, d.pattern == Pattern::rainbow ? hex(0xC9A7FF) : base);
            }
            break;
        }
        case ScarfKind::boa: {
            std::vector<Pt> left{{-0.62, 2.9}, {-0.6, 3.6}, {-0.55, 4.3}, {-0.5, 4.75}}, right;
            std::vector<Pt> ring{{-0.52, 4.95}, {-0.3, 4.72}, {0, 4.66}, {0.3, 4.72}, {0.52, 4.95}};
            // One side is listed and the other mirrored from it, which keeps both ends of the boa
            // alike. The lighter ring is painted last and covers the upper ends.
            for (const Pt& p : left) right.push_back(flip(p));
            fluff(cr, left, 0.15, base);
            fluff(cr, right, 0.15, base);
            fluff(cr, ring, 0.15, lighter(base, 0.12));
            break;
        }
        case ScarfKind::infinity: {
            Fabric loop = f;
            // The even-odd rule turns the inner oval into a hole. Its centre is 0.03 higher than
            // the outer one's, so the loop is 0.17 thick at the top and 0.23 at the bottom, as if
            // the cloth sagged.
            paint(cr, [](cairo_t* k) {
                oval(k, {0.02, 4.05}, 0.6, 0.62);
                oval(k, {0.02, 4.08}, 0.38, 0.42);
                cairo_set_fill_rule(k, CAIRO_FILL_RULE_EVEN_ODD);
            }, loop);
            // The fill rule belongs to the cairo context and not to the path, so it is put back
            // before the neck wrap is painted.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            paint(cr, neck_wrap(0.22), f);
            break;
        }
        case ScarfKind::neckerchief: {
            paint(cr, [](cairo_t* k) {
                cairo_move_to(k, -0.62, 4.85);
                cairo_curve_to(k, -0.3, 4.6, 0.3, 4.6, 0.62, 4.85);
                cairo_curve_to(k, 0.45, 4.4, 0.15, 4.05, 0.0, 3.85);
                cairo_curve_to(k, -0.15, 4.05, -0.45, 4.4, -0.62, 4.85);
                cairo_close_path(k);
            }, f);
            paint(cr, neck_wrap(0.02), f);
            // The knot is made of plain cloth in the same colour, so the dots of the scarf don't
            // clutter so small a shape.
            bow(cr, {0.5, 4.72}, 0.15, cloth(d.color));
            break;
        }
        case ScarfKind::bow_silk: {
            // Both tails start at 4.62, the height of the bow's centre, and the bow sits between
            // them. It has to come last to hide where they begin.
            paint(cr, neck_wrap(0.05), f);
            paint(cr, tail(0.32, 4.62, 3.7, 0.1, 0.12), f);
            paint(cr, tail(0.5, 4.62, 3.85, 0.1, 0.22), f);
            bow(cr, {0.42, 4.62}, 0.26, f);
            break;
        }
    }
}

// ---------------------------------------------------------------- gloves

enum class GloveKind { mitten, wrist, elbow };

struct GloveDesign {
    GloveKind kind;
    std::uint32_t color;
    Pattern pattern;
    std::uint32_t motif;
    // What this colours depends on the kind: the fluffy cuff of a mitten, the bow of a wrist glove
    // or the hem band of an elbow glove. On a wrist glove pure white selects a white heart on the
    // hand in place of the bow.
    std::uint32_t accent;
    double alpha;  ///< lace and sheer gloves show the skin a little
};

constexpr GloveDesign kGloves[] = {
    {GloveKind::mitten, 0xFF8FC8, Pattern::knit, 0xE0659F, 0xFFFFFF, 1},
    {GloveKind::elbow, 0xFFFFFF, Pattern::plain, 0xFFFFFF, 0xF5E6FF, 1},
    {GloveKind::wrist, 0xE8546B, Pattern::knit, 0xC23E55, 0xFFFFFF, 1},
    {GloveKind::elbow, 0xC9A7FF, Pattern::dots, 0xFFFFFF, 0xFFFFFF, 0.8},
    {GloveKind::mitten, 0x8FE3C0, Pattern::stars, 0xFFFFFF, 0x6ED3AE, 1},
    {GloveKind::wrist, 0x8CCBFF, Pattern::plain, 0xFFFFFF, 0xFF8FC8, 1},
    {GloveKind::elbow, 0xFFCF4D, Pattern::glitter, 0xFFFFFF, 0xFFE680, 1},
    {GloveKind::mitten, 0xFFFFFF, Pattern::hstripes, 0xFF9AA8, 0xC9A7FF, 1},
};

PathFn forearm(int side, double t0, double t1, double ease) {
    return [=](cairo_t* k) {
        // Nine samples follow the arm from t0 to t1, where t grows towards the wrist. At each one
        // the two edges lie the arm's half-width plus ease away from the middle line, so the
        // sleeve bends and narrows with the arm.
        std::vector<Pt> out, in;
        for (int i = 0; i <= 8; ++i) {
            const double t = t0 + (t1 - t0) * i / 8;
            const Pt c = fig::arm(side, t), nrm = fig::arm_normal(side, t);
            out.push_back(c + nrm * (fig::arm_hw(t) + ease));
            in.push_back(c - nrm * (fig::arm_hw(t) + ease));
        }
        cairo_new_sub_path(k);
        spline(k, out);
        // The second edge is walked backwards so that both form one loop. Taken in the same
        // direction, the sides of the closed shape would cross.
        std::vector<Pt> back(in.rbegin(), in.rend());
        spline(k, back);
        cairo_close_path(k);
    };
}

PathFn glove_thumb(int side, double grow) {
    // The thumb repeats the offsets and radii of hand_path in character.cpp, widened by grow. The
    // height offset and the angle have the opposite sign because y runs up here and down there. A
    // change to the body's thumb must be made here too, or skin will show beside the glove.
    return [=](cairo_t* k) {
        oval(k, {fig::wrist(side).x - side * 0.14, fig::hand(side).y + 0.06}, 0.075 + grow, 0.15 + grow, -side * 0.35);
    };
}

PathFn glove_palm(int side, double grow) {
    return [=](cairo_t* k) { oval(k, fig::hand(side), fig::hand_rx + grow, fig::hand_ry + grow); };
}

void draw_glove(cairo_t* cr, const GloveDesign& d, int side, int n) {
    Fabric f = small(d.color, d.pattern, d.motif);
    // Adding the side gives the two gloves of a pair different seeds: item 3 uses 2 on the left
    // and 4 on the right.
    f.seed = n + side;
    f.base.a = d.alpha;
    // Elbow gloves start about halfway along the sampled arm, the other two kinds just above the
    // wrist. The cuff and the hem below are placed from this value, so they move with it.
    const double t0 = d.kind == GloveKind::elbow ? 0.48 : 0.84;
    paint(cr, forearm(side, t0, 1.0, 0.035), f);
    // The palm covers the thumb's inner edge, so the outline runs round both as one.
    paint(cr, glove_thumb(side, 0.04), f);
    paint(cr, glove_palm(side, 0.04), f);
    const Pt h = fig::hand(side);
    // Mittens have no separate fingers, so they skip the two finger lines.
    if (d.kind != GloveKind::mitten)
        for (double dx : {-0.06, 0.06}) stroke(cr, {{h.x + dx, h.y - 0.08}, {h.x + dx, h.y - 0.25}}, darker(f.base, 0.3), 0.018);
    const Fabric accent = small(d.accent);
    const Pt cuff_c = fig::arm(side, t0 + 0.03);
    if (d.kind == GloveKind::mitten) {
        // The fluff is laid along the arm's normal, so the cuff stays square to the arm where it
        // slants.
        const Pt nrm = fig::arm_normal(side, t0 + 0.03);
        fluff(cr, {cuff_c - nrm * 0.2, cuff_c + nrm * 0.2}, 0.08, hex(d.accent));
    } else if (d.kind == GloveKind::wrist && d.accent != 0xFFFFFF) {
        bow(cr, fig::arm(side, 0.93), 0.1, accent);
    } else if (d.kind == GloveKind::wrist) {
        upright(cr, h + Pt{0, 0.05}, [](cairo_t* k) { heart(k, 0, 0, 0.14); });
        set_color(cr, hex(0xFFFFFF));
        cairo_fill(cr);
    } else {
        // The band is eased by 0.05 against the glove's 0.035, so it stands out 0.015 on either
        // side and covers the glove's upper edge.
        paint(cr, forearm(side, t0, t0 + 0.05, 0.05), accent);
    }
}

// ---------------------------------------------------------------- necklaces

enum class NecklaceKind { chain, beads, choker, flowers };
enum class Pendant { none, heart, star, drop, bow, moon, butterfly, lock };

struct NecklaceDesign {
    NecklaceKind kind;
    std::uint32_t color;     ///< chain or beads
    std::uint32_t pendant_color;
    Pendant pendant;
    // A height with y running up, so a smaller number makes a longer necklace. Chokers have a
    // fixed shape and don't read it.
    double drop;             ///< lowest point of the strand
    bool rainbow = false;    ///< beads in turn of the pastel rainbow
    // The extra strand hangs 0.28 below drop, and the pendant moves down to it.
    bool doubled = false;    ///< a second, longer strand
};

constexpr NecklaceDesign kNecklaces[] = {
    {NecklaceKind::chain, 0xFFC933, 0xFF6F9F, Pendant::heart, 4.12},
    {NecklaceKind::beads, 0xFFFCF5, 0xFFFFFF, Pendant::none, 4.3},
    {NecklaceKind::choker, 0xC9A7FF, 0xFFE680, Pendant::star, 4.8},
    {NecklaceKind::beads, 0xFFFFFF, 0xFFFFFF, Pendant::none, 4.25, true},
    {NecklaceKind::chain, 0xDDE3EA, 0x8CCBFF, Pendant::drop, 4.05},
    {NecklaceKind::chain, 0xFFC933, 0xFFE680, Pendant::star, 4.15},
    {NecklaceKind::flowers, 0x8FE3A0, 0xFFFFFF, Pendant::none, 4.3},
    {NecklaceKind::chain, 0xFFC933, 0xFF8FC8, Pendant::bow, 4.1},
    {NecklaceKind::beads, 0x8FE3C0, 0xFFE680, Pendant::moon, 3.6},
    {NecklaceKind::beads, 0xFFFFFF, 0xFFC933, Pendant::lock, 4.2, true},
    {NecklaceKind::chain, 0xDDE3EA, 0xC9A7FF, Pendant::butterfly, 4.05},
    {NecklaceKind::beads, 0xFFFCF5, 0xFFC933, Pendant::heart, 4.3, false, true},
};

/// A point on a strand hanging from the neck sides (u = ±1) to its lowest point (u = 0).
Pt strand(double u, double drop) {
    constexpr double top = 4.9, hw = 0.4;
    // The strand is half an ellipse, and longer ones also spread a little wider. With drop 4.1 the
    // ends are at x = ±0.432, y = 4.9; u = 0.5 gives x = 0.305, y = 4.33; u = 0 gives x = 0, y =
    // 4.1.
    return {hw * std::sin(u * M_PI / 2) * (1.0 + 0.1 * (top - drop)), drop + (top - drop) * (1 - std::cos(u * M_PI / 2))};
}

// The point at is where the pendant hangs from, and most shapes are centred 0.12 below it.
// Bracelets use this too, for their charm.
void draw_pendant(cairo_t* cr, Pendant p, Pt at, Rgba c) {
    Fabric f;
    f.base = c;
    f.outline = 0.022;
    f.shine = 0.5;
    const Pt mid = at + Pt{0, -0.12};
    switch (p) {
        case Pendant::none: return;
        case Pendant::heart: paint(cr, [&](cairo_t* k) { upright(k, mid, [](cairo_t* u) { heart(u, 0, 0, 0.26); }); }, f); return;
        case Pendant::star: paint(cr, [&](cairo_t* k) { upright(k, mid, [](cairo_t* u) { star(u, 0, 0, 0.15, 0.07); }); }, f); return;
        case Pendant::drop:
            paint(cr, [&](cairo_t* k) {
                cairo_move_to(k, at.x, at.y - 0.02);
                cairo_curve_to(k, at.x + 0.14, at.y - 0.14, at.x + 0.12, at.y - 0.3, at.x, at.y - 0.3);
                cairo_curve_to(k, at.x - 0.12, at.y - 0.3, at.x - 0.14, at.y - 0.14, at.x, at.y - 0.02);
                cairo_close_path(k);
            }, f);
            return;
        case Pendant::bow: bow(cr, mid, 0.12, f); return;
        case Pendant::moon:
            paint(cr, [&](cairo_t* k) {
                circle(k, mid, 0.13);
                circle(k, mid + Pt{0.07, 0.04}, 0.1);
                cairo_set_fill_rule(k, CAIRO_FILL_RULE_EVEN_ODD);
            }, f);
            // The two circles were filled with the even-odd rule, which stays set on the context,
            // so winding is restored for the shapes that follow.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            return;
        case Pendant::butterfly:
            for (int s : {-1, 1}) {
                paint(cr, [&](cairo_t* k) { oval(k, mid + Pt{s * 0.08, 0.04}, 0.08, 0.06, s * 0.5); }, f);
                paint(cr, [&](cairo_t* k) { oval(k, mid + Pt{s * 0.06, -0.07}, 0.06, 0.045, -s * 0.4); }, f);
            }
            return;
        case Pendant::lock: {
            // The shackle goes first, so the heart-shaped body covers its two feet.
            stroke(cr, {at + Pt{-0.06, -0.05}, at + Pt{0, 0.04}, at + Pt{0.06, -0.05}}, darker(c, 0.2), 0.03);
            paint(cr, [&](cairo_t* k) { upright(k, mid + Pt{0, -0.03}, [](cairo_t* u) { heart(u, 0, 0, 0.24); }); }, f);
            return;
        }
    }
}

void draw_necklace(cairo_t* cr, const NecklaceDesign& d) {
    static constexpr std::uint32_t rainbow[] = {0xFF9AA8, 0xFFC48A, 0xFFE680, 0x9FE6B5, 0x8CCBFF, 0xC9A7FF};
    const Rgba c = hex(d.color);
    if (d.kind == NecklaceKind::choker) {
        Fabric band = small(d.color);
        paint(cr, [](cairo_t* k) {
            cairo_move_to(k, -0.38, 4.98);
            cairo_curve_to(k, -0.2, 4.9, 0.2, 4.9, 0.38, 4.98);
            cairo_line_to(k, 0.38, 4.84);
            cairo_curve_to(k, 0.2, 4.76, -0.2, 4.76, -0.38, 4.84);
            cairo_close_path(k);
        }, band);
        // The middle of the band's lower edge is at (2 * 4.84 + 6 * 4.76) / 8 = 4.78, so the
        // pendant hangs right from the edge. Move both together.
        draw_pendant(cr, d.pendant, {0, 4.78}, hex(d.pendant_color));
        return;
    }
    for (int strand_n = 0; strand_n < (d.doubled ? 2 : 1); ++strand_n) {
        const double drop = d.drop - 0.28 * strand_n;
        if (d.kind == NecklaceKind::chain) {
            std::vector<Pt> pts;
            for (int i = -12; i <= 12; ++i) pts.push_back(strand(i / 12.0, drop));
            // A dark stroke under a narrower one in the chain's own colour leaves a rim of 0.01 on
            // each side.
            stroke(cr, pts, darker(c, 0.3), 0.045);
            stroke(cr, pts, c, 0.025);
            for (int i = -11; i <= 11; i += 2) {
                set_color(cr, lighter(c, 0.5));
                circle(cr, strand(i / 12.0, drop), 0.008);
                cairo_fill(cr);
            }
        } else {
            // Longer strands get more beads, which keeps the gaps similar. A drop of 4.25 gives
            // int(20.5) = 20, so i runs from -10 to 10 and 21 beads are drawn. Both halvings below
            // round towards zero, so an odd count stays symmetric as well and just stops short of
            // the ends.
            const int count = int(14 + (4.9 - drop) * 10);
            for (int i = -count / 2; i <= count / 2; ++i) {
                const Pt p = strand(2.0 * i / count, drop);
                // Every third place counted from the middle holds a flower, so one always sits at
                // the lowest point.
                if (d.kind == NecklaceKind::flowers && (i % 3 == 0)) {
                    rosette(cr, p, 0.085, small(0xFFFFFF), hex(0xFFE680));
                    continue;
                }
                // The remainder of a negative i would be negative too. Adding 60, a multiple of 6,
                // keeps the index in range without shifting the colours: i = -1 gives 59 % 6 = 5.
                Fabric bead = small(d.rainbow ? rainbow[(i + 60) % 6] : d.color);
                bead.shine = 0.6;
                bead.outline = 0.015;
                const double r = d.kind == NecklaceKind::flowers ? 0.035 : 0.048;
                paint(cr, [&](cairo_t* k) { circle(k, p, r); }, bead);
            }
        }
    }
    draw_pendant(cr, d.pendant, strand(0, d.drop - (d.doubled ? 0.28 : 0)) + Pt{0, -0.02}, hex(d.pendant_color));
}

// ---------------------------------------------------------------- bracelets

enum class BraceletKind { beads, bangles, charm, braid, pearls, watch, cuff, daisies };

struct BraceletDesign {
    BraceletKind kind;
    std::uint32_t color;
    std::uint32_t accent;
    bool rainbow = false;
};

constexpr BraceletDesign kRightBracelets[] = {
    {BraceletKind::beads, 0xFF8FC8, 0xFFFFFF},  {BraceletKind::bangles, 0xFFC933, 0xFFE680},
    {BraceletKind::charm, 0xFFC933, 0xFF6F9F}, {BraceletKind::braid, 0xFF9AA8, 0x8CCBFF, true},
    {BraceletKind::pearls, 0xFFFCF5, 0xFFFFFF}, {BraceletKind::watch, 0xC9A7FF, 0xFFFFFF},
    {BraceletKind::cuff, 0x8CCBFF, 0xFFFFFF},   {BraceletKind::daisies, 0x8FE3A0, 0xFFFFFF},
};

constexpr BraceletDesign kLeftBracelets[] = {
    {BraceletKind::beads, 0x8FE3C0, 0xFFFFFF},  {BraceletKind::bangles, 0xDDE3EA, 0xFFFFFF},
    {BraceletKind::charm, 0xDDE3EA, 0xFFE680},  {BraceletKind::braid, 0xFF8FC8, 0xC9A7FF},
    {BraceletKind::beads, 0xFFFFFF, 0xFFFFFF, true}, {BraceletKind::watch, 0xFF8FC8, 0xFFFFFF},
    {BraceletKind::cuff, 0xFF6F9F, 0xFFFFFF},   {BraceletKind::daisies, 0xFFE680, 0xFFFFFF},
};

/// Draws in a frame at the wrist: x across the arm, y along it (up the arm).
void at_wrist(cairo_t* cr, int side, const std::function<void(double hw)>& f) {
    // Bracelets sit a little above the end of the arm, which is at t = 1.
    constexpr double t = 0.9;
    const Pt c = fig::arm(side, t), nrm = fig::arm_normal(side, t);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    // x runs across the arm and y up it on both sides.
    cairo_rotate(cr, std::atan2(nrm.y, nrm.x) + (side > 0 ? 0 : M_PI));
    // The callback gets the arm's half-width plus 0.06, so a band from -hw to hw stands clear of
    // the arm and also goes round a glove.
    f(fig::arm_hw(t) + 0.06);
    cairo_restore(cr);
}

/// A ring round the wrist seen from the front: a band curving down in its middle.
PathFn ring(double hw, double y, double h) {
    // Both edges use the same curve, so the band keeps its height h all the way across. Control
    // points 0.06 lower make the middle sag by 0.045.
    return [=](cairo_t* k) {
        cairo_move_to(k, -hw, y + h / 2);
        cairo_curve_to(k, -hw * 0.5, y + h / 2 - 0.06, hw * 0.5, y + h / 2 - 0.06, hw, y + h / 2);
        cairo_line_to(k, hw, y - h / 2);
        cairo_curve_to(k, hw * 0.5, y - h / 2 - 0.06, -hw * 0.5, y - h / 2 - 0.06, -hw, y - h / 2);
        cairo_close_path(k);
    };
}

void draw_bracelet(cairo_t* cr, const BraceletDesign& d, int side) {
    static constexpr std::uint32_t rainbow[] = {0xFF9AA8, 0xFFC48A, 0xFFE680, 0x9FE6B5, 0x8CCBFF, 0xC9A7FF};
    at_wrist(cr, side, [&](double hw) {
        Fabric f = small(d.color);
        f.shine = 0.55;
        const Fabric accent = small(d.accent);
        auto bead_row = [&](double r, bool pearls) {
            // As many beads as fit side by side. With hw 0.24 and r 0.075 that is int(3.2) + 1 = 4
            // beads, 0.16 apart, so they don't overlap. The half-width must be at least r: a
            // single bead would make count - 1 zero in the division below.
            const int count = int(2 * hw / (2 * r)) + 1;
            for (int i = 0; i < count; ++i) {
                const double x = -hw + 2 * hw * i / (count - 1);
                // A parabola that is 0 at the sides of the arm and -0.06 in the middle, close to
                // the sag of ring, so the beads seem to go round the wrist.
                const double y = -0.06 * (1 - (x / hw) * (x / hw));
                Fabric b = small(d.rainbow ? rainbow[i % 6] : d.color);
                b.shine = pearls ? 0.7 : 0.55;
                b.outline = 0.014;
                paint(cr, [&](cairo_t* k) { circle(k, {x, y}, r); }, b);
            }
        };
        switch (d.kind) {
            case BraceletKind::beads: bead_row(0.075, false); break;
            case BraceletKind::pearls: bead_row(0.065, true); break;
            case BraceletKind::bangles:
                for (double y : {0.1, -0.02, -0.14}) paint(cr, ring(hw, y, 0.08), f);
                break;
            case BraceletKind::charm:
                paint(cr, ring(hw, 0, 0.06), f);
                cairo_save(cr);
                // The pendant is sized for necklaces, so it is enlarged here. The scale applies to
                // its position as well: y = -0.04 ends up at -0.056.
                cairo_scale(cr, 1.4, 1.4);
                draw_pendant(cr, Pendant::heart, {0.02, -0.04}, accent.base);
                cairo_restore(cr);
                break;
            case BraceletKind::braid: {
                Fabric a = small(d.color), b = small(d.accent);
                paint(cr, ring(hw, 0, 0.15), a);
                cairo_save(cr);
                // Clears any path left on the context, so the clip is made from the band alone.
                cairo_new_path(cr);
                ring(hw, 0, 0.15)(cr);
                cairo_clip(cr);
                // Slanted stripes 0.04 wide repeat every 0.08. They reach from 0.1 to -0.12,
                // enough to cross the band even where it sags, and the clip trims them.
                for (double x = -hw; x < hw; x += 0.08) {
                    set_color(cr, d.rainbow ? hex(rainbow[int((x + hw) / 0.08) % 6]) : b.base);
                    cairo_move_to(cr, x, 0.1);
                    cairo_line_to(cr, x + 0.04, 0.1);
                    cairo_line_to(cr, x + 0.0, -0.12);
                    cairo_line_to(cr, x - 0.04, -0.12);
                    cairo_close_path(cr);
                    cairo_fill(cr);
                }
                cairo_restore(cr);
                break;
            }
            case BraceletKind::watch: {
                paint(cr, ring(hw, 0, 0.12), f);
                Fabric face = small(0xFFFFFF);
                face.outline = 0.02;
                // A disc in the strap's colour lies 0.04 beyond the white face all round and so
                // forms the rim of the watch.
                paint(cr, [](cairo_t* k) { circle(k, {0, -0.05}, 0.14); }, small(d.color));
                paint(cr, [](cairo_t* k) { circle(k, {0, -0.05}, 0.1); }, face);
                stroke(cr, {{0, -0.05}, {0, 0.01}}, hex(palette::plum), 0.016, false);
                stroke(cr, {{0, -0.05}, {0.045, -0.065}}, hex(palette::plum), 0.016, false);
                break;
            }
            case BraceletKind::cuff: {
                Fabric c = small(d.color, Pattern::glitter);
                c.size = 0.08;
                c.spacing = 0.12;
                paint(cr, ring(hw, 0, 0.2), c);
                paint(cr, [](cairo_t* k) { upright(k, {0, -0.04}, [](cairo_t* u) { heart(u, 0, 0, 0.16); }); }, accent);
                break;
            }
            case BraceletKind::daisies:
                // The stem has a fixed green. Here color is the heart of the flowers and accent
                // their petals.
                paint(cr, ring(hw, 0, 0.045), small(0x6FBF73));
                for (double x : {-hw * 0.7, 0.0, hw * 0.7})
                    rosette(cr, {x, -0.06 * (1 - (x / hw) * (x / hw))}, 0.085, small(d.accent), hex(d.color));
                break;
        }
    });
}

}  // namespace

// The callbacks are queued and run later from run_queued_jobs, possibly several at once. They
// capture nothing and read constant tables; keep it so, because a reference to a local of this
// function would no longer be valid by then.
void bake_accessories(const BakeContext& ctx) {
    // The box is given as left, top, right, bottom in figure units. The lowest scarf art is the
    // long fringe at 2.7 - 0.18 = 2.52, so there is room above the bottom edge at 2.2. Check this
    // when a design grows.
    bake_category(ctx, "scarf", {-1.2, 5.3, 1.2, 2.2}, [](cairo_t* cr, int n) {
        draw_scarf(cr, kScarves[(n - 1) % int(std::size(kScarves))], n);
    });
    bake_category(ctx, "gloves", {-2.1, 3.5, 2.2, 0.6}, [](cairo_t* cr, int n) {
        const GloveDesign& d = kGloves[(n - 1) % int(std::size(kGloves))];
        // Both gloves go into one sprite, whereas the bracelets are separate categories with a
        // table for each wrist.
        for (int side : {-1, 1}) draw_glove(cr, d, side, n);
    });
    bake_category(ctx, "necklace", {-0.8, 5.2, 0.8, 3.0}, [](cairo_t* cr, int n) {
        draw_necklace(cr, kNecklaces[(n - 1) % int(std::size(kNecklaces))]);
    });
    bake_category(ctx, "braceletright", {1.0, 2.1, 2.2, 1.0}, [](cairo_t* cr, int n) {
        draw_bracelet(cr, kRightBracelets[(n - 1) % int(std::size(kRightBracelets))], 1);
    });
    bake_category(ctx, "braceletleft", {-2.1, 2.1, -1.0, 1.0}, [](cairo_t* cr, int n) {
        draw_bracelet(cr, kLeftBracelets[(n - 1) % int(std::size(kLeftBracelets))], -1);
    });
}

}  // namespace baker::wardrobe::clothes
