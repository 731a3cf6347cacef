// Hats and headbands. Each sits on the head at the crown, over any hair (the
// fullest hair reaches about 0.3 above the crown), and leaves the brows free.
#include <algorithm>
#include <cmath>

#include "head_kit.h"

namespace baker::wardrobe::head {
namespace {

// y grows downward, so kTop - 0.5 is above this line and kTop + 0.2 is down on the hair.
constexpr double kTop = kCrown - 0.25;  ///< the top of most hair styles

// `r` is half the width; the stone is 15 percent taller than wide. The glint is painted last,
// towards the upper left.
void gem(cairo_t* cr, double x, double y, double r, std::uint32_t colour) {
    ellipse(cr, x, y, r, r * 1.15);
    soft(cr, hex(colour), y - r, y + r, 0.018, 0.45);
    glint(cr, x - r * 0.3, y - r * 0.4, r * 0.4, r * 0.25, 0.9);
}

void crown(cairo_t* cr) {
    const Rgba gold = hex(palette::gold);
    cairo_move_to(cr, -0.85, kTop + 0.2);
    cairo_line_to(cr, -0.95, kTop - 0.55);
    cairo_line_to(cr, -0.5, kTop - 0.2);
    cairo_line_to(cr, 0, kTop - 0.75);
    cairo_line_to(cr, 0.5, kTop - 0.2);
    cairo_line_to(cr, 0.95, kTop - 0.55);
    cairo_line_to(cr, 0.85, kTop + 0.2);
    cairo_curve_to(cr, 0.4, kTop + 0.3, -0.4, kTop + 0.3, -0.85, kTop + 0.2);
    cairo_close_path(cr);
    soft(cr, gold, kTop - 0.75, kTop + 0.3, kLine, 0.45);
    // The band with its jewels.
    cairo_move_to(cr, -0.87, kTop + 0.02);
    cairo_curve_to(cr, -0.4, kTop + 0.12, 0.4, kTop + 0.12, 0.87, kTop + 0.02);
    set_color(cr, darker(gold, 0.25));
    cairo_set_line_width(cr, 0.03);
    cairo_stroke(cr);
    // The middle ball sits 0.2 higher than the outer two because the middle point of the crown is
    // taller. Comparing with 0 is exact here, as x comes straight from the literal list.
    for (double x : {-0.95, 0.0, 0.95}) {
        ellipse(cr, x, x == 0 ? kTop - 0.78 : kTop - 0.58, 0.08, 0.08);
        soft(cr, hex(0xFFF1B0), kTop - 0.9, kTop - 0.5, 0.02, 0.4);
    }
    gem(cr, 0, kTop + 0.0, 0.12, palette::pink);
    gem(cr, -0.5, kTop + 0.06, 0.08, palette::sky);
    gem(cr, 0.5, kTop + 0.06, 0.08, palette::mint);
    glint(cr, -0.45, kTop - 0.25, 0.2, 0.1, 0.5);
}

void tiara(cairo_t* cr) {
    const Rgba silver = hex(0xDCE3F0);
    cairo_move_to(cr, -1.3, -0.75);
    cairo_curve_to(cr, -1.1, -1.6, -0.6, kTop + 0.02, 0, kTop + 0.02);
    cairo_curve_to(cr, 0.6, kTop + 0.02, 1.1, -1.6, 1.3, -0.75);
    set_color(cr, darker(silver, 0.35));
    cairo_set_line_width(cr, 0.13);
    // The same path is stroked twice: 0.13 wide in dark, then 0.08 in silver, which leaves a dark
    // rim of 0.025 along each side.
    cairo_stroke_preserve(cr);
    set_color(cr, silver);
    cairo_set_line_width(cr, 0.08);
    cairo_stroke(cr);
    // The front piece: scrolls rising to a heart gem.
    cairo_move_to(cr, -0.6, kTop + 0.12);
    // Painted after the band so that its foot covers the band's middle.
    cairo_curve_to(cr, -0.45, kTop - 0.35, -0.15, kTop - 0.35, 0, kTop - 0.6);
    cairo_curve_to(cr, 0.15, kTop - 0.35, 0.45, kTop - 0.35, 0.6, kTop + 0.12);
    cairo_curve_to(cr, 0.3, kTop - 0.05, -0.3, kTop - 0.05, -0.6, kTop + 0.12);
    cairo_close_path(cr);
    soft(cr, silver, kTop - 0.6, kTop + 0.1, 0.028, 0.5);
    heart_path(cr, 0, kTop - 0.25, 0.26);
    soft(cr, hex(0xFF5FA8), kTop - 0.4, kTop - 0.1, 0.02, 0.45);
    glint(cr, -0.05, kTop - 0.3, 0.05, 0.03, 0.9);
    for (double s : {-1.0, 1.0}) {
        gem(cr, s * 0.42, kTop - 0.12, 0.06, palette::sky);
        gem(cr, s * 0.85, kTop + 0.2, 0.05, palette::lilac);
    }
    sparkle(cr, 0.3, kTop - 0.55, 0.09);
}

void sun_hat(cairo_t* cr) {
    const Rgba straw = hex(0xF7D79A);
    // The brim goes first and the rounded crown over it, so that the hat appears to rise out of
    // the brim.
    ellipse(cr, 0, -1.0, 1.78, 0.5);
    soft(cr, straw, -1.5, -0.5, kLine, 0.3);
    cairo_move_to(cr, -1.15, -1.1);
    cairo_curve_to(cr, -1.2, -2.5, 1.2, -2.5, 1.15, -1.1);
    cairo_curve_to(cr, 0.5, -0.95, -0.5, -0.95, -1.15, -1.1);
    cairo_close_path(cr);
    soft(cr, straw, -2.4, -1.0, kLine, 0.35);
    // Ribbon, a bow and a flower.
    cairo_move_to(cr, -1.17, -1.45);
    cairo_curve_to(cr, -0.5, -1.3, 0.5, -1.3, 1.17, -1.45);
    cairo_line_to(cr, 1.15, -1.12);
    cairo_curve_to(cr, 0.5, -0.98, -0.5, -0.98, -1.15, -1.12);
    cairo_close_path(cr);
    soft(cr, hex(palette::pink), -1.45, -1.0, 0.025, 0.3);
    for (int p = 0; p < 5; ++p) {
        // Five petals 72 degrees apart, the first pointing straight up. Each is outlined by
        // itself, so later petals overlap earlier ones.
        const double a = p * 2 * M_PI / 5 - M_PI / 2;
        ellipse(cr, 0.8 + 0.13 * std::cos(a), -1.3 + 0.13 * std::sin(a), 0.11, 0.11);
        soft(cr, hex(0xFFFFFF), -1.45, -1.15, 0.02, 0.0);
    }
    ellipse(cr, 0.8, -1.3, 0.07, 0.07);
    soft(cr, hex(palette::lemon), -1.37, -1.23, 0.015, 0.3);
    // Weave lines on the brim.
    set_color(cr, alpha(darker(straw, 0.3), 0.45));
    cairo_set_line_width(cr, 0.02);
    for (double r : {0.75, 0.88}) {
        cairo_save(cr);
        cairo_translate(cr, 0, -1.0);
        // Turns a unit circle into an ellipse that follows the brim: at 0.75 its radii are 1.335
        // and 0.375.
        cairo_scale(cr, 1.78 * r, 0.5 * r);
        // Angles from 0 to pi are the lower half when y points down, so the weave shows on the
        // front of the brim.
        cairo_arc(cr, 0, 0, 1, 0.15, M_PI - 0.15);
        // Restoring before the stroke keeps the pen round. Under the scale above, the line would
        // be thicker sideways than up and down.
        cairo_restore(cr);
        cairo_stroke(cr);
    }
    glint(cr, -0.55, -2.0, 0.35, 0.15, 0.45);
}

void beanie(cairo_t* cr) {
    const Rgba knit = hex(palette::coral);
    cairo_move_to(cr, -1.62, -0.95);
    cairo_curve_to(cr, -1.7, -2.4, 1.7, -2.4, 1.62, -0.95);
    cairo_close_path(cr);
    soft(cr, knit, -2.2, -0.9, kLine, 0.3);
    // Knit ribs on the body.
    set_color(cr, alpha(darker(knit, 0.25), 0.5));
    cairo_set_line_width(cr, 0.025);
    // The limit is a little over 1.2 because adding 0.3 repeatedly gathers rounding errors, which
    // could otherwise drop the last rib.
    for (double x = -1.2; x <= 1.21; x += 0.3) {
        cairo_move_to(cr, x, -1.2);
        cairo_curve_to(cr, x * 0.95, -1.6, x * 0.7, -1.9, x * 0.45, -2.05);
        cairo_stroke(cr);
    }
    // The cuff starts at -1.3, above the lower ends of the ribs at -1.2, and is painted after them
    // to hide those ends.
    rounded_rect(cr, -1.72, -1.3, 3.44, 0.45, 0.2);
    soft(cr, hex(0xFFF6EC), -1.3, -0.85, kLine, 0.0);
    set_color(cr, alpha(hex(0xD9B9A0), 0.7));
    for (double x = -1.55; x <= 1.56; x += 0.16) {
        cairo_move_to(cr, x, -1.23);
        cairo_line_to(cr, x, -0.92);
        cairo_stroke(cr);
    }
    // A fluffy pompom.
    std::vector<PathFn> puff;
    // Nine tufts sit on a ring of radius 0.3 * 0.8 = 0.24 and reach out to 0.4. The disc added
    // after the loop fills the middle.
    for (int i = 0; i < 9; ++i) {
        const double a = i * 2 * M_PI / 9;
        puff.push_back([a](cairo_t* c) { ellipse(c, 0.3 * std::cos(a) * 0.8, -2.25 + 0.3 * std::sin(a) * 0.8, 0.16, 0.16); });
    }
    puff.push_back([](cairo_t* c) { ellipse(c, 0, -2.25, 0.3, 0.3); });
    union_soft(cr, puff, hex(0xFFF6EC), -2.6, -1.9, kLine, 0.0);
    glint(cr, -0.08, -2.35, 0.12, 0.08, 0.7);
    glint(cr, -0.6, -1.85, 0.3, 0.12, 0.35);
}

void beret(cairo_t* cr) {
    const Rgba felt = hex(0xE0507A);
    cairo_save(cr);
    cairo_translate(cr, 0.25, -1.85);
    cairo_rotate(cr, 0.12);
    cairo_move_to(cr, -1.65, 0.15);
    cairo_curve_to(cr, -1.9, -0.55, -0.6, -0.8, 0.3, -0.72);
    cairo_curve_to(cr, 1.3, -0.65, 1.85, -0.3, 1.6, 0.15);
    cairo_curve_to(cr, 0.8, 0.35, -0.8, 0.35, -1.65, 0.15);
    cairo_close_path(cr);
    // The tilt applies to the points alone, which cairo stores already transformed. Shading, stalk
    // and pin after this line use plain head coordinates, so changing the tilt does not move them.
    cairo_restore(cr);
    soft(cr, felt, -2.7, -1.5, kLine, 0.3);
    cairo_move_to(cr, 0.3, -2.6);
    cairo_curve_to(cr, 0.33, -2.78, 0.45, -2.82, 0.5, -2.8);
    set_color(cr, darker(felt, 0.4));
    cairo_set_line_width(cr, 0.07);
    cairo_stroke(cr);
    // A heart pin.
    heart_path(cr, -0.8, -1.85, 0.3);
    soft(cr, hex(palette::lemon), -2.0, -1.7, 0.02, 0.4);
    glint(cr, -0.55, -2.3, 0.45, 0.13, 0.4);
}

void witch_hat(cairo_t* cr) {
    const Rgba purple = hex(0x7A4FC9);
    ellipse(cr, 0, -1.35, 1.78, 0.38);
    soft(cr, purple, -1.7, -1.0, kLine, 0.3);
    cairo_move_to(cr, -1.1, -1.4);
    // The tip rises to nearly -3.9, far above the close-up's frame, so draw_fitted squeezes this
    // hat to a little over half its height.
    cairo_curve_to(cr, -0.8, -2.4, -0.3, -3.3, 0.2, -3.75);
    cairo_curve_to(cr, 0.45, -3.95, 0.85, -3.9, 1.05, -3.7);
    cairo_curve_to(cr, 0.65, -3.65, 0.5, -3.4, 0.5, -3.0);
    cairo_curve_to(cr, 0.55, -2.4, 0.9, -1.8, 1.1, -1.4);
    cairo_curve_to(cr, 0.4, -1.25, -0.4, -1.25, -1.1, -1.4);
    cairo_close_path(cr);
    soft(cr, purple, -3.9, -1.3, kLine, 0.35);
    cairo_move_to(cr, -1.07, -1.72);
    cairo_curve_to(cr, -0.4, -1.6, 0.4, -1.6, 1.02, -1.72);
    cairo_line_to(cr, 1.1, -1.42);
    cairo_curve_to(cr, 0.4, -1.28, -0.4, -1.28, -1.1, -1.42);
    cairo_close_path(cr);
    soft(cr, hex(palette::mint), -1.75, -1.3, 0.025, 0.3);
    star_path(cr, 0, -1.55, 0.17, 0.08);
    soft(cr, hex(palette::lemon), -1.75, -1.35, 0.02, 0.4);
    // These small stars are plain fills with no outline or shading, unlike the one on the band.
    for (const Pt& p : {Pt{-0.4, -2.3}, Pt{0.2, -2.85}, Pt{0.55, -2.1}}) {
        star_path(cr, p.x, p.y, 0.09, 0.04);
        set_color(cr, hex(palette::lemon));
        cairo_fill(cr);
    }
    glint(cr, -0.45, -2.0, 0.16, 0.35, 0.3);
}

void party_hat(cairo_t* cr) {
    const Rgba body = hex(palette::sky);
    cairo_move_to(cr, -0.78, kTop + 0.12);
    cairo_line_to(cr, 0.1, kTop - 1.45);
    cairo_line_to(cr, 0.88, kTop + 0.08);
    cairo_curve_to(cr, 0.4, kTop + 0.25, -0.4, kTop + 0.25, -0.78, kTop + 0.12);
    cairo_close_path(cr);
    // Keeps the cone's outline for use as a clip once the cone has been painted. The copy belongs
    // to this function and is destroyed below.
    cairo_path_t* cone = cairo_copy_path(cr);
    soft(cr, body, kTop - 1.45, kTop + 0.2, kLine, 0.3);
    cairo_save(cr);
    cairo_append_path(cr, cone);
    cairo_clip(cr);
    set_color(cr, hex(palette::pink));
    cairo_set_line_width(cr, 0.12);
    // Four sloping stripes, starting at kTop - 1.1, - 0.72, - 0.34 and + 0.04. They run past the
    // cone on both sides and the clip trims them.
    for (double y = kTop - 1.1; y < kTop + 0.2; y += 0.38) {
        cairo_move_to(cr, -1, y + 0.25);
        cairo_line_to(cr, 1, y - 0.1);
        cairo_stroke(cr);
    }
    for (const Pt& p : {Pt{-0.35, kTop - 0.15}, Pt{0.3, kTop - 0.4}, Pt{0.05, kTop - 0.85}}) {
        ellipse(cr, p.x, p.y, 0.06, 0.06);
        set_color(cr, hex(palette::lemon));
        cairo_fill(cr);
    }
    // Ends the clip before the trim and the pompom, which reach outside the cone and would be cut
    // off.
    cairo_restore(cr);
    cairo_path_destroy(cone);
    // A frilly trim and a pompom.
    for (int i = 0; i < 7; ++i) {
        const double x = -0.72 + i * 0.26;
        // The offset depends on the distance from the middle frill: the centre one sits at kTop +
        // 0.16 and the end ones at kTop + 0.10, so the row bends with the curved hem.
        ellipse(cr, x, kTop + 0.16 - 0.02 * std::abs(i - 3), 0.13, 0.09);
        soft(cr, hex(palette::lemon), kTop + 0.05, kTop + 0.25, 0.02, 0.3);
    }
    ellipse(cr, 0.1, kTop - 1.5, 0.18, 0.18);
    soft(cr, hex(palette::pink), kTop - 1.7, kTop - 1.3, 0.025, 0.4);
    glint(cr, 0.04, kTop - 1.56, 0.06, 0.04, 0.8);
}

void cap(cairo_t* cr) {
    const Rgba cloth = hex(palette::mint);
    cairo_move_to(cr, -1.6, -0.95);
    cairo_curve_to(cr, -1.7, -2.35, 1.7, -2.35, 1.6, -0.95);
    cairo_close_path(cr);
    soft(cr, cloth, -2.1, -0.9, kLine, 0.3);
    set_color(cr, alpha(darker(cloth, 0.3), 0.55));
    cairo_set_line_width(cr, 0.025);
    // Every x of the seam is a multiple of this value, so changing its sign gives the mirrored
    // seam.
    for (double x : {-0.55, 0.55}) {
        cairo_move_to(cr, x * 0.1, -2.02);
        cairo_curve_to(cr, x * 0.9, -1.9, x * 1.4, -1.5, x * 1.6, -1.0);
        cairo_stroke(cr);
    }
    // The peak, seen from the front.
    cairo_move_to(cr, -1.45, -1.0);
    // Painted over the dome, whose lower edge it covers. The controls at -0.66 set how far the
    // peak comes down towards the brows.
    cairo_curve_to(cr, -1.0, -1.15, 1.0, -1.15, 1.45, -1.0);
    cairo_curve_to(cr, 1.2, -0.72, 0.6, -0.66, 0, -0.66);
    cairo_curve_to(cr, -0.6, -0.66, -1.2, -0.72, -1.45, -1.0);
    cairo_close_path(cr);
    soft(cr, darker(cloth, 0.15), -1.1, -0.66, kLine, 0.2);
    ellipse(cr, 0, -2.03, 0.12, 0.07);
    soft(cr, darker(cloth, 0.1), -2.1, -1.95, 0.02, 0.3);
    star_path(cr, 0, -1.5, 0.26, 0.12);
    soft(cr, hex(0xFFFFFF), -1.76, -1.26, 0.02, 0.0);
    glint(cr, -0.7, -1.8, 0.35, 0.14, 0.4);
}

// All five petals go into one path and are painted by a single call, then the middle covers their
// inner ends. Petals reach 0.55 r + 0.5 r, slightly more than `r`, which matters when placing
// flowers near an edge.
void flower(cairo_t* cr, double x, double y, double r, std::uint32_t petal, std::uint32_t middle) {
    for (int p = 0; p < 5; ++p) {
        const double a = p * 2 * M_PI / 5 - M_PI / 2;
        ellipse(cr, x + r * 0.55 * std::cos(a), y + r * 0.55 * std::sin(a), r * 0.5, r * 0.5);
    }
    soft(cr, hex(petal), y - r, y + r, 0.022, 0.35);
    ellipse(cr, x, y, r * 0.32, r * 0.32);
    soft(cr, hex(middle), y - r * 0.3, y + r * 0.3, 0.016, 0.4);
}

// (x, y) is the stem end and `angle` turns the leaf about it; the leaf is 0.38 long. The rotation
// is undone before painting, so the shading runs from top to bottom whatever the angle.
void leaf(cairo_t* cr, double x, double y, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 0.12, -0.12, 0.3, -0.1, 0.38, 0);
    cairo_curve_to(cr, 0.3, 0.1, 0.12, 0.12, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    soft(cr, hex(0x6CCB8A), y - 0.15, y + 0.15, 0.018, 0.3);
}

void flower_crown(cairo_t* cr) {
    constexpr int kFlowers = 9;
    const std::uint32_t petals[] = {palette::pink, 0xFFFFFF, palette::lilac, palette::peach, palette::lemon};
    // Maps t from 0 to 1 onto an arc from the left side over the head to the right. t = 0.5 gives
    // 1.5 pi, the top, at (0, -1.4).
    auto at = [](double t) {
        const double a = M_PI * (1.08 + 0.84 * t);
        return Pt{1.58 * std::cos(a), -0.45 + 0.95 * std::sin(a)};
    };
    for (int i = 0; i < kFlowers; ++i) {
        // Leaves are placed at the middles of nine equal parts, while the flowers run from end to
        // end. The leaves come first so that the flowers lie over them.
        const Pt p = at((i + 0.5) / kFlowers);
        leaf(cr, p.x, p.y, -0.3 + i * 0.4);
    }
    for (int i = 0; i < kFlowers; ++i) {
        const Pt p = at(static_cast<double>(i) / (kFlowers - 1));
        // Large and small flowers alternate and the petal colours repeat after five. Index 4 has
        // lemon petals, so it takes a coral middle that stands out from them.
        flower(cr, p.x, p.y, i % 2 ? 0.2 : 0.26, petals[i % 5], i % 5 == 4 ? palette::coral : palette::lemon);
    }
}

void bunny_ears(cairo_t* cr) {
    const Rgba white = hex(0xFFF6F8), inner = hex(palette::pink);
    for (double s : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, s * 0.55, kTop + 0.05);
        // Each ear leans outwards about its root. It is painted while the transform is active, so
        // the heights given for its shading are measured from that root, not from the head's
        // centre.
        cairo_rotate(cr, s * 0.18);
        ellipse(cr, 0, -0.75, 0.3, 0.8);
        soft(cr, white, -1.55, 0, kLine, 0.0);
        ellipse(cr, 0, -0.72, 0.15, 0.6);
        soft(cr, inner, -1.3, -0.1, 0.0, 0.3);
        cairo_restore(cr);
    }
    cairo_move_to(cr, -1.5, -0.55);
    // The band follows the ears so that it covers their roots. As on the tiara, a wide dark stroke
    // under a narrower one forms the rim.
    cairo_curve_to(cr, -1.35, -1.5, -0.75, kTop + 0.08, 0, kTop + 0.08);
    cairo_curve_to(cr, 0.75, kTop + 0.08, 1.35, -1.5, 1.5, -0.55);
    set_color(cr, darker(inner, 0.35));
    cairo_set_line_width(cr, 0.14);
    cairo_stroke_preserve(cr);
    set_color(cr, inner);
    cairo_set_line_width(cr, 0.09);
    cairo_stroke(cr);
    // A bow in the middle.
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, 0, kTop + 0.1);
        cairo_curve_to(cr, s * 0.15, kTop - 0.15, s * 0.33, kTop - 0.1, s * 0.32, kTop + 0.1);
        cairo_curve_to(cr, s * 0.33, kTop + 0.3, s * 0.15, kTop + 0.35, 0, kTop + 0.1);
        cairo_close_path(cr);
        soft(cr, hex(palette::sky), kTop - 0.1, kTop + 0.3, 0.022, 0.35);
    }
    ellipse(cr, 0, kTop + 0.1, 0.07, 0.08);
    soft(cr, hex(palette::sky), kTop, kTop + 0.2, 0.02, 0.5);
}

void top_hat(cairo_t* cr) {
    const Rgba felt = hex(0x4A2545);
    cairo_save(cr);
    cairo_translate(cr, 0.2, kTop + 0.05);
    // The whole hat is built and painted in this tilted space, with the origin at the centre of
    // the brim. Its coordinates are therefore relative to the brim, and shading, flower and glint
    // tilt along with it.
    cairo_rotate(cr, 0.12);
    ellipse(cr, 0, 0, 1.15, 0.2);
    soft(cr, felt, -0.2, 0.2, kLine, 0.25);
    cairo_move_to(cr, -0.72, -0.05);
    // The sides widen from 0.72 at the brim to 0.82 at the top, and the lid ellipse below must
    // keep that 0.82 to meet them.
    cairo_line_to(cr, -0.82, -1.15);
    cairo_curve_to(cr, -0.4, -1.28, 0.4, -1.28, 0.82, -1.15);
    cairo_line_to(cr, 0.72, -0.05);
    cairo_curve_to(cr, 0.35, 0.05, -0.35, 0.05, -0.72, -0.05);
    cairo_close_path(cr);
    soft(cr, felt, -1.25, 0, kLine, 0.3);
    ellipse(cr, 0, -1.15, 0.82, 0.12);
    soft(cr, lighter(felt, 0.15), -1.27, -1.03, kLine, 0.2);
    cairo_move_to(cr, -0.73, -0.2);
    cairo_line_to(cr, -0.75, -0.42);
    cairo_curve_to(cr, -0.3, -0.34, 0.3, -0.34, 0.75, -0.42);
    cairo_line_to(cr, 0.73, -0.2);
    cairo_curve_to(cr, 0.3, -0.12, -0.3, -0.12, -0.73, -0.2);
    cairo_close_path(cr);
    soft(cr, hex(palette::pink), -0.45, -0.1, 0.022, 0.3);
    flower(cr, 0.45, -0.3, 0.2, palette::lemon, palette::coral);
    glint(cr, -0.45, -0.8, 0.12, 0.3, 0.3);
    cairo_restore(cr);
}

void unicorn(cairo_t* cr) {
    const Rgba gold = hex(palette::gold);
    cairo_move_to(cr, -1.5, -0.55);
    // The band has the same curve as the one in bunny_ears, but is painted first here, so ears,
    // horn and flowers stand in front of it.
    cairo_curve_to(cr, -1.35, -1.5, -0.75, kTop + 0.08, 0, kTop + 0.08);
    cairo_curve_to(cr, 0.75, kTop + 0.08, 1.35, -1.5, 1.5, -0.55);
    set_color(cr, darker(hex(palette::lilac), 0.35));
    cairo_set_line_width(cr, 0.14);
    cairo_stroke_preserve(cr);
    set_color(cr, hex(palette::lilac));
    cairo_set_line_width(cr, 0.09);
    cairo_stroke(cr);
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, s * 0.7, kTop + 0.15);
        cairo_curve_to(cr, s * 0.75, kTop - 0.2, s * 0.95, kTop - 0.45, s * 1.1, kTop - 0.5);
        cairo_curve_to(cr, s * 1.15, kTop - 0.25, s * 1.1, kTop + 0.05, s * 1.0, kTop + 0.28);
        cairo_close_path(cr);
        soft(cr, hex(0xFFF6F8), kTop - 0.5, kTop + 0.3, 0.025, 0.0);
    }
    // The horn, spiralled.
    cairo_move_to(cr, -0.28, kTop + 0.05);
    cairo_line_to(cr, 0, kTop - 1.3);
    cairo_line_to(cr, 0.28, kTop + 0.05);
    cairo_curve_to(cr, 0.1, kTop + 0.1, -0.1, kTop + 0.1, -0.28, kTop + 0.05);
    cairo_close_path(cr);
    soft(cr, gold, kTop - 1.3, kTop + 0.1, kLine, 0.5);
    set_color(cr, darker(gold, 0.3));
    cairo_set_line_width(cr, 0.025);
    for (int i = 1; i <= 3; ++i) {
        // The width shrinks with the height so that each line ends about at the horn's edge: i = 1
        // gives 0.21 at kTop - 0.28, and i = 3 gives 0.07 at kTop - 0.94. A change to the horn's
        // height or base needs new factors.
        const double y = kTop + 0.05 - i * 0.33, w = 0.28 * (1 - i * 0.25);
        cairo_move_to(cr, -w, y + 0.08);
        cairo_curve_to(cr, -w * 0.3, y + 0.02, w * 0.3, y - 0.05, w, y - 0.1);
        cairo_stroke(cr);
    }
    // The two flowers are painted after the horn and overlap the sides of its base.
    flower(cr, -0.45, kTop + 0.05, 0.2, palette::pink, palette::lemon);
    flower(cr, 0.45, kTop + 0.05, 0.17, palette::sky, palette::lemon);
    sparkle(cr, 0.45, kTop - 1.0, 0.12, hex(palette::lemon));
}

using HatFn = void (*)(cairo_t*);
// The position decides the item number, as bake_hats takes entry n - 1, so new hats go at the end.
constexpr HatFn kHats[] = {crown,     tiara, sun_hat,      beanie,     beret,   witch_hat,
                           party_hat, cap,   flower_crown, bunny_ears, top_hat, unicorn};

// In the studio's head close-up the top bar starts 2.6 above the head's centre
// and the screen's edges lie 1.83 to either side: every hat fits inside that.
constexpr double kFrameTop = -2.58, kFrameHalfWidth = 1.8;

// Holds edges, not a width and height. With y downward, `top` is the smaller number.
struct Ink {
    double left, top, right, bottom;
};

/// Where a hat draws, in head space.
Ink ink_of(HatFn hat) {
    constexpr double kUnit = 100;  // head units to recording pixels, for precise extents
    // A null extent makes the recording unbounded, so no part of a hat is cut off before it is
    // measured.
    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(rec);
    cairo_scale(cr, kUnit, kUnit);
    // The hat is run here for measuring and again in draw_fitted for painting, so a hat function
    // must draw the same thing each time and depend on nothing but its context.
    hat(cr);
    cairo_destroy(cr);
    double x, y, w, h;
    cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
    cairo_surface_destroy(rec);
    // Converts the origin and size back to head units and turns them into edges.
    return {x / kUnit, y / kUnit, (x + w) / kUnit, (y + h) / kUnit};
}

/// Draws a hat squeezed about the middle of its lower edge (where it sits) until it fits the close-up's frame.
void draw_fitted(cairo_t* cr, HatFn hat) {
    const Ink ink = ink_of(hat);
    // The larger reach to either side counts, because the squeeze is centred on x = 0 and an
    // off-centre hat must fit on its wider side.
    const double height = ink.bottom - ink.top, half = std::max(-ink.left, ink.right);
    // The room is the distance from the frame's top to the hat's lower edge, which must lie below
    // that top. Ink from -3.9 to -1.0 is 2.9 high with 1.58 of room, giving about 0.545. min keeps
    // small hats from being enlarged, and the height test avoids dividing by zero when nothing was
    // drawn.
    const double sy = height > 0 ? std::min(1.0, (ink.bottom - kFrameTop) / height) : 1.0;
    const double sx = half > 0 ? std::min(1.0, kFrameHalfWidth / half) : 1.0;
    cairo_save(cr);
    // Cairo applies the last of these calls to the points first: the lower edge is moved to 0,
    // scaled, then moved back, so it stays on the head. In the example above, the top at -3.9
    // becomes -2.9, then -1.58, and ends at -2.58, the frame's top.
    cairo_translate(cr, 0, ink.bottom);
    cairo_scale(cr, sx, sy);
    cairo_translate(cr, 0, -ink.bottom);
    hat(cr);
    cairo_restore(cr);
}

}  // namespace

// Unlike bake_hair, draws each hat once and hands save_item both the item path and the icon path.
void bake_hats(const BakeContext& ctx) {
    const auto& cat = category(ctx, "hat");
    for (int n = 1; n <= cat["count"].get<int>(); ++n) {
        ItemCanvas item = head_canvas(-2.7, 2.7, -4.1, -0.3);
        cairo_t* cr = head_space(item);
        // Fitting happens on the item itself, so the saved sprite is already squeezed. The
        // remainder starts again with the first hat if the count exceeds the twelve in the table.
        draw_fitted(cr, kHats[(n - 1) % std::size(kHats)]);
        const std::string folder = cat["folder"];
        // The folder name also begins the file name: a folder "x" with n = 3 gives "x/x_3".
        save_item(ctx, item, folder + "/" + folder + "_" + std::to_string(n), icon_path(cat, n));
    }
}

}  // namespace baker::wardrobe::head
