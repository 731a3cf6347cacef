// Tights (the whole legs and feet from the waist), socks (ankle, crew and knee
// high) and swimsuits, the always-worn first layer over the body.
#include <cmath>

#include "clothes_families.h"
#include "clothes_parts.h"

namespace baker::wardrobe::clothes {

namespace {

struct LegwearDesign {
    std::uint32_t color;
    Pattern pattern;
    std::uint32_t motif;
    std::uint32_t accent;  ///< waistband, cuffs, frills
};

// ---------------------------------------------------------------- tights

constexpr LegwearDesign kTights[] = {
    {0xFF9AC8, Pattern::plain, 0xFFFFFF, 0xFF7FB8},   {0xFFFFFF, Pattern::hearts, 0xFF8FB8, 0xFFD6E6},
    {0xC9A7FF, Pattern::hstripes, 0xFFFFFF, 0xB08CF0}, {0x4A5BA8, Pattern::dots, 0xFFFFFF, 0x3E4E98},
    {0xB79CF0, Pattern::stars, 0xFFE680, 0x9F82E0},   {0x8FE3C0, Pattern::glitter, 0xFFFFFF, 0x6ED3AE},
    {0xFFFFFF, Pattern::hstripes, 0xFF6F7F, 0xFF6F7F}, {0x8CCBFF, Pattern::flowers, 0xFFFFFF, 0x6CB2F0},
};

// Paints in layers: the patterned legs, the tinted feet, then the waistband over the upper edge.
// The item number seeds the fabric, so patterns with random placement differ between items.
void draw_tights(cairo_t* cr, const LegwearDesign& d, int n) {
    Fabric f = cloth(d.color, d.pattern, d.motif);
    f.seed = n;
    f.size = 0.11;
    f.spacing = 0.34;
    f.outline = 0.03;
    if (d.pattern == Pattern::hstripes) f.spacing = 0.3;
    const double top = 2.62;
    const PathFn shape = legs_shape(top, [](double) { return 0.035; }, true);
    paint(cr, shape, f);
    // A soft toe and heel reinforcement and the knee's shading.
    cairo_save(cr);
    // The ovals reach y = -8.99 and x from 0.21 to 0.81, slightly beyond the foot, so the tights'
    // own shape is set as the clip to trim them.
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    const Rgba deep = darker(f.base, 0.12);
    set_color(cr, Rgba{deep.r, deep.g, deep.b, 0.45});
    for (int side : {-1, 1}) oval(cr, {side * 0.51, -8.75}, 0.3, 0.24);
    cairo_fill(cr);
    cairo_restore(cr);
    Fabric band = cloth(d.accent);
    band.outline = 0.025;
    paint(cr, [top](cairo_t* k) {
        // The extra 0.045 makes the band a little wider than the tights' own 0.035 margin, so
        // their edge does not show beside it. Both long edges sag by the same 0.03 at the centre,
        // which keeps the band evenly high.
        const double a = fig::outer_x(top) + 0.045, b = fig::outer_x(top - 0.16) + 0.045;
        cairo_move_to(k, -a, top);
        cairo_curve_to(k, -a * 0.4, top - 0.04, a * 0.4, top - 0.04, a, top);
        cairo_line_to(k, b, top - 0.16);
        cairo_curve_to(k, b * 0.4, top - 0.2, -b * 0.4, top - 0.2, -b, top - 0.16);
        cairo_close_path(k);
    }, band);
}

// ---------------------------------------------------------------- socks

enum class SockKind { ankle, crew, knee };

// The frill flag chooses the cuff: a ruffle when set, otherwise a ribbed band. Both take their
// colour from the look's accent.
struct SockDesign {
    SockKind kind;
    LegwearDesign look;
    bool frill;
};

constexpr SockDesign kSocks[] = {
    {SockKind::ankle, {0xFFFFFF, Pattern::plain, 0xFFFFFF, 0xFFFFFF}, true},
    {SockKind::knee, {0xFFFFFF, Pattern::hstripes, 0xFF8FC8, 0xFF8FC8}, false},
    {SockKind::crew, {0x8FE3C0, Pattern::dots, 0xFFFFFF, 0x6ED3AE}, false},
    {SockKind::knee, {0x4A5BA8, Pattern::hearts, 0xFF9AC8, 0x3E4E98}, false},
    {SockKind::knee, {0xFFFFFF, Pattern::rainbow, 0xFFFFFF, 0xFFFFFF}, false},
    {SockKind::ankle, {0xC9A7FF, Pattern::stars, 0xFFFFFF, 0xB08CF0}, true},
};

// Heights are in world units, measured against the figure: the ankle sock ends 0.3 above the ankle
// line, the knee sock 0.4 below the knee line.
double sock_top(SockKind kind) {
    switch (kind) {
        case SockKind::ankle: return -7.45;
        case SockKind::crew: return -6.3;
        case SockKind::knee: return -3.75;
    }
    // Reached only by a value outside the enumerators, which is then treated as an ankle sock.
    return -7.45;
}

// Draws each leg completely, sock first and cuff second, so that the cuff hides the sock's upper
// edge.
void draw_socks(cairo_t* cr, const SockDesign& s, int n) {
    const double top = sock_top(s.kind);
    Fabric f = cloth(s.look.color, s.look.pattern, s.look.motif);
    f.seed = n;
    f.size = 0.11;
    f.spacing = s.look.pattern == Pattern::hstripes ? 0.28 : 0.32;
    f.outline = 0.03;
    const Fabric accent = cloth(s.look.accent);
    auto margin = [](double) { return 0.045; };
    for (int side : {-1, 1}) {
        const PathFn leg = leg_shape(side, top, margin, true);
        if (s.look.pattern == Pattern::rainbow) {
            // Rainbow rings repeat down the leg instead of spanning it once.
            paint(cr, leg, cloth(0xFFFFFF));
            cairo_save(cr);
            cairo_new_path(cr);
            leg(cr);
            cairo_clip(cr);
            // The same six colours as the rainbow pattern in draw_pattern; change both lists
            // together.
            static constexpr std::uint32_t bands[] = {0xFF9AA8, 0xFFC48A, 0xFFE680, 0x9FE6B5, 0x8CCBFF, 0xC9A7FF};
            int i = 0;
            // A knee sock starts at -3.75 and gets 17 rings of 0.26, the last ending at -8.17, and
            // the foot below keeps the white painted first. The counter restarts for each leg, so
            // the two socks match.
            for (double y = top; y > -8.0; y -= 0.26, ++i) {
                set_color(cr, hex(bands[i % 6]));
                // Spans x from -2 to 2, wide enough for either leg; the clip cuts it to the
                // current one.
                cairo_rectangle(cr, -2, y - 0.26, 4, 0.26);
                cairo_fill(cr);
            }
            cairo_restore(cr);
            // The rings have covered the inner half of the outline that paint drew, so it is
            // stroked again, after the restore has lifted the clip.
            cairo_new_path(cr);
            leg(cr);
            set_color(cr, darker(hex(0xC9A7FF), 0.35));
            cairo_set_line_width(cr, 0.03);
            cairo_stroke(cr);
        } else {
            paint(cr, leg, f);
        }
        // Cuff at the top of the sock.
        const double cx = side * fig::leg_x(top), hw = fig::leg_hw(top) + 0.06;
        cairo_save(cr);
        cairo_translate(cr, cx, 0);
        if (s.frill) {
            ruffle(cr, top + 0.05, hw, 0.2, accent, 6);
        } else {
            Fabric rib = accent;
            rib.pattern = Pattern::stripes;
            rib.motif = darker(accent.base, 0.12);
            rib.spacing = 0.07;
            rib.outline = 0.028;
            paint(cr, [&](cairo_t* k) { rounded_rect(k, -hw, top - 0.24, 2 * hw, 0.3, 0.06); }, rib);
        }
        cairo_restore(cr);
    }
}

// ---------------------------------------------------------------- swimsuits

enum class SwimKind { onepiece, twopiece, skirted, tankini, flutter };

struct SwimDesign {
    SwimKind kind;
    std::uint32_t color;
    Pattern pattern;
    std::uint32_t motif;
    std::uint32_t accent;
};

// The first is the plain everyday suit the girl wears under everything.
constexpr SwimDesign kSwimsuits[] = {
    {SwimKind::onepiece, 0xF4E4EC, Pattern::plain, 0xFFFFFF, 0xEBC9D8},
    {SwimKind::twopiece, 0xFF8FC8, Pattern::dots, 0xFFFFFF, 0xFFFFFF},
    {SwimKind::skirted, 0x8FE3C0, Pattern::hstripes, 0xFFFFFF, 0x6ED3AE},
    {SwimKind::tankini, 0xFFE27A, Pattern::flowers, 0xFF9AC8, 0xFF9AC8},
    {SwimKind::flutter, 0x8CCBFF, Pattern::stars, 0xFFFFFF, 0xFFFFFF},
    {SwimKind::twopiece, 0xFF8A80, Pattern::hearts, 0xFFFFFF, 0xFFFFFF},
};

/// The outline from the neckline down the side to the leg opening and the crotch (right half, mirrored).
PathFn suit_shape(double neck_y, double side_bottom) {
    // Captures by value, because the returned builder is called after this function has ended. The
    // points run from the neckline over the strap and down the side, and the first and last lie on
    // x = 0 so that mirroring does not double them.
    return [=](cairo_t* k) {
        std::vector<Pt> right{{0, neck_y}, {0.3, neck_y + 0.12}, {0.44, 4.45}, {0.48, 4.74}, {0.66, 4.72}};
        right.push_back({0.7, 4.35});
        right.push_back({0.86, 4.0});
        right.push_back({fig::torso_hw(3.75) + 0.02, 3.75});
        // Follows the torso's side at steps of 0.3. Keep side_bottom between 1.0 and 3.4, or the
        // fixed points around it fall out of order and the outline folds back on itself.
        for (double y = 3.4; y > side_bottom; y -= 0.3) right.push_back({fig::torso_hw(y) + 0.025, y});
        right.push_back({fig::torso_hw(side_bottom) + 0.03, side_bottom});
        right.push_back({0.72, 1.0});
        right.push_back({0.32, 0.52});
        right.push_back({0.15, 0.36});
        right.push_back({0, 0.34});
        spline(k, mirrored(right), true, 0.9);
    };
}

PathFn briefs_shape(double top) {
    return [=](cairo_t* k) {
        // The side runs from top down to y = 1.55, where the leg opening begins, so top has to be
        // well above that height.
        const double a = fig::torso_hw(top) + 0.03, b = fig::torso_hw(1.55) + 0.03;
        cairo_move_to(k, -a, top);
        cairo_curve_to(k, -a * 0.4, top - 0.05, a * 0.4, top - 0.05, a, top);
        cairo_curve_to(k, b, top - 0.2, b + 0.02, 1.7, b, 1.55);
        cairo_curve_to(k, 0.8, 1.0, 0.3, 0.5, 0.15, 0.36);
        cairo_line_to(k, -0.15, 0.36);
        cairo_curve_to(k, -0.3, 0.5, -0.8, 1.0, -b, 1.55);
        cairo_curve_to(k, -b - 0.02, 1.7, -a, top - 0.2, -a, top);
        cairo_close_path(k);
    };
}

PathFn bandeau_shape(double top, double bottom) {
    return [=](cairo_t* k) {
        const double a = fig::torso_hw(top) + 0.025, b = fig::torso_hw(bottom) + 0.025;
        cairo_move_to(k, -a, top);
        // The two halves rise towards the middle and then meet in a dip at 0.02 below top, giving
        // a heart-shaped neckline.
        cairo_curve_to(k, -a * 0.5, top + 0.12, -0.2, top + 0.1, 0, top - 0.02);
        cairo_curve_to(k, 0.2, top + 0.1, a * 0.5, top + 0.12, a, top);
        cairo_line_to(k, b, bottom);
        cairo_curve_to(k, b * 0.4, bottom - 0.05, -b * 0.4, bottom - 0.05, -b, bottom);
        cairo_close_path(k);
    };
}

// Plain four-sided bands, 0.14 wide, from from_y up to the shoulder. Paint them before the top
// they belong to, so that it covers their lower ends.
void straps(cairo_t* cr, double from_y, const Fabric& f) {
    for (int side : {-1, 1}) {
        const double s = side;
        paint(cr, [s, from_y](cairo_t* k) {
            cairo_move_to(k, s * 0.5, from_y);
            cairo_line_to(k, s * 0.5, 4.74);
            cairo_line_to(k, s * 0.64, 4.72);
            cairo_line_to(k, s * 0.64, from_y);
            cairo_close_path(k);
        }, f);
    }
}

// Within a case, later pieces lie over earlier ones, so the order of the calls decides what is
// visible. The accent fabric supplies trims such as bows, ruffles and the belt.
void draw_swimsuit(cairo_t* cr, const SwimDesign& d, int n) {
    Fabric f = cloth(d.color, d.pattern, d.motif);
    f.seed = n;
    f.size = 0.11;
    f.spacing = 0.34;
    f.outline = 0.03;
    const Fabric accent = cloth(d.accent);
    switch (d.kind) {
        case SwimKind::onepiece:
            paint(cr, suit_shape(4.25, 1.6), f);
            bow(cr, {0, 4.3}, 0.1, accent);
            break;
        case SwimKind::twopiece:
            // The straps begin at 3.9, below the bandeau's top at 4.05, so the bandeau painted
            // next hides where they start.
            straps(cr, 3.9, f);
            paint(cr, bandeau_shape(4.05, 3.45), f);
            ruffle(cr, 3.5, fig::torso_hw(3.5) + 0.03, 0.2, accent, 8);
            paint(cr, briefs_shape(1.95), f);
            bow(cr, {0, 1.85}, 0.12, accent);
            break;
        case SwimKind::skirted: {
            paint(cr, suit_shape(4.2, 1.6), f);
            const SkirtCut skirt{{{2.05, 1.0}, {1.6, 1.2}, {0.9, 1.32}, {0.35, 1.42}}, Hem::waves, 8, 0.06};
            Fabric sf = accent;
            // Lets a little of the suit show through the skirt. The folds take this same base
            // colour, so their strength is reduced with it.
            sf.base.a = 0.92;
            paint(cr, skirt_shape(skirt), sf);
            skirt_folds(cr, skirt, 6, sf.base);
            break;
        }
        case SwimKind::tankini: {
            paint(cr, briefs_shape(2.0), f);
            Cut cut{Neck::round, Sleeve::straps, 2.25, 0.03, 0.06};
            cut.strap = 0.16;
            draw_upper(cr, cut, f, f);
            // The width is taken from the same cut as the top, so the ruffle follows if the cut is
            // changed.
            ruffle(cr, 2.28, cut_hw(cut, 2.28) + 0.02, 0.18, accent, 9);
            break;
        }
        case SwimKind::flutter:
            paint(cr, suit_shape(4.2, 1.6), f);
            for (int side : {-1, 1}) {
                cairo_save(cr);
                // Puts the origin on the strap, then tilts by 0.35 radians (about 20 degrees) in
                // opposite directions, so both ruffles slope down and outward.
                cairo_translate(cr, side * 0.62, 4.52);
                cairo_rotate(cr, side * -0.35);
                ruffle(cr, 0.15, 0.28, 0.2, accent, 4);
                cairo_restore(cr);
            }
            belt(cr, 2.62, 0.12, fig::torso_hw(2.62) + 0.03, accent, accent);
            break;
    }
}

}  // namespace

// Only queues the work. Item numbers start at 1, hence n - 1, and the remainder reuses designs if
// the catalogue lists more items than a table has: with eight tights, item 9 looks up the first
// design again.
void bake_legwear(const BakeContext& ctx) {
    bake_category(ctx, "tights", {-1.5, 3.0, 1.5, -9.2}, [](cairo_t* cr, int n) {
        draw_tights(cr, kTights[(n - 1) % int(std::size(kTights))], n);
    });
    // The window's top at -3.2 leaves room for the cuff of the knee socks, which stands above
    // -3.75, and its bottom at -9.2 clears the sole at -8.93.
    bake_category(ctx, "socks", {-1.5, -3.2, 1.5, -9.2}, [](cairo_t* cr, int n) {
        draw_socks(cr, kSocks[(n - 1) % int(std::size(kSocks))], n);
    });
    bake_category(ctx, "bikini", {-1.8, 5.0, 1.8, 0.0}, [](cairo_t* cr, int n) {
        draw_swimsuit(cr, kSwimsuits[(n - 1) % int(std::size(kSwimsuits))], n);
    });
}

}  // namespace baker::wardrobe::clothes
