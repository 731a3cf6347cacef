// Pictures that several screens share: a dress, a slime blob, a girl's head,
// a lipstick, a hanger and the twirling girl of the logo.
#include <cmath>

#include "style.h"

namespace baker::ui {

namespace {
// Strokes one segment with round caps, which reach half the width past each end point. Width, cap
// and colour stay set on the context afterwards, so the callers wrap their work in save and
// restore. A path still pending on entry would be stroked along with the line.
void stroke_line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgba c) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_color(cr, c);
    cairo_stroke(cr);
}

// Each wing is the same outline mirrored by side and reaches about s from the centre. The knot
// comes last because it hides the point where the wings meet. The outline is 0.12 of s but at
// least 1, so it stays visible on small bows.
void bow(cairo_t* cr, double cx, double cy, double s, Rgba c) {
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(cr, cx + side * s * 0.6, cy - s * 0.7, cx + side * s * 1.1, cy - s * 0.3, cx + side * s, cy);
        cairo_curve_to(cr, cx + side * s * 1.1, cy + s * 0.35, cx + side * s * 0.6, cy + s * 0.6, cx, cy);
        cairo_close_path(cr);
        fill_soft(cr, c, std::max(1.0, s * 0.12));
    }
    cairo_arc(cr, cx, cy, s * 0.28, 0, 2 * M_PI);
    fill_soft(cr, c, std::max(1.0, s * 0.12));
}
}  // namespace

// Draws a dress centred on cy and about h tall, painted from back to front. All positions are
// fractions of h, so it scales freely; only the outline has a floor, 1.5, which takes over below a
// height of about 83. At h = 170 and cy = 160 the top is 75, the waist 143 and the hem 245.
void dress_picture(cairo_t* cr, double cx, double cy, double h, Rgba color) {
    cairo_save(cr);
    const double top = cy - h * 0.5, waist = cy - h * 0.1, hem = cy + h * 0.5;
    const double lw = std::max(1.5, h * 0.018);
    // The straps go first so that the bodice covers their lower ends.
    for (int side : {-1, 1})
        stroke_line(cr, cx + side * h * 0.13, top + h * 0.08, cx + side * h * 0.1, top - h * 0.01, h * 0.035,
                    darker(color, 0.15));
    // Skirt first, so that the bodice and the belt sit over its waist.
    const double half_hem = h * 0.43;
    cairo_move_to(cr, cx - h * 0.13, waist);
    cairo_curve_to(cr, cx - h * 0.2, waist + h * 0.16, cx - h * 0.36, hem - h * 0.2, cx - half_hem, hem - h * 0.04);
    constexpr int kScallops = 5;
    // The hem is 0.86 of h wide: at h = 170 that is 146.2, or 29.24 for each of the five scallops.
    const double step = 2 * half_hem / kScallops;
    for (int i = 0; i < kScallops; ++i) {
        const double xa = cx - half_hem + i * step;
        // Each scallop starts where the last path step ended and finishes at the same height, so
        // the fifth lands on the right corner, from which the next curve climbs to the waist. The
        // control points sit at hem + 0.04h, but the curve itself dips only to hem + 0.02h.
        cairo_curve_to(cr, xa + step * 0.1, hem + h * 0.04, xa + step * 0.9, hem + h * 0.04, xa + step, hem - h * 0.04);
    }
    cairo_curve_to(cr, cx + h * 0.36, hem - h * 0.2, cx + h * 0.2, waist + h * 0.16, cx + h * 0.13, waist);
    cairo_close_path(cr);
    fill_soft(cr, color, lw);
    for (double k : {-0.5, 0.0, 0.5}) {
        // The middle fold falls straight, while the outer two fan out from 0.05h at the waist to
        // 0.275h near the hem. They stop above the points where the scallops meet.
        cairo_move_to(cr, cx + k * h * 0.1, waist + h * 0.06);
        cairo_curve_to(cr, cx + k * h * 0.18, waist + h * 0.25, cx + k * h * 0.5, hem - h * 0.15, cx + k * h * 0.55,
                       hem - h * 0.06);
        cairo_set_line_width(cr, lw * 0.9);
        set_color(cr, with_alpha(darker(color, 0.25), 0.45));
        cairo_stroke(cr);
    }
    // Bodice with a sweetheart neckline.
    cairo_move_to(cr, cx - h * 0.16, top + h * 0.07);
    cairo_curve_to(cr, cx - h * 0.15, top + h * 0.2, cx - h * 0.12, waist - h * 0.08, cx - h * 0.13, waist + h * 0.01);
    cairo_line_to(cr, cx + h * 0.13, waist + h * 0.01);
    cairo_curve_to(cr, cx + h * 0.12, waist - h * 0.08, cx + h * 0.15, top + h * 0.2, cx + h * 0.16, top + h * 0.07);
    cairo_curve_to(cr, cx + h * 0.12, top + h * 0.02, cx + h * 0.03, top + h * 0.04, cx, top + h * 0.1);
    cairo_curve_to(cr, cx - h * 0.03, top + h * 0.04, cx - h * 0.12, top + h * 0.02, cx - h * 0.16, top + h * 0.07);
    cairo_close_path(cr);
    fill_soft(cr, color, lw);
    highlight(cr, cx - h * 0.16, top + h * 0.05, h * 0.32, h * 0.35, 0.5);
    // The bodice runs 0.01h past the waist, over the skirt's top edge. The belt spans 0.025h
    // either side of the waist and hides that seam.
    rounded_rect(cr, cx - h * 0.14, waist - h * 0.025, h * 0.28, h * 0.05, h * 0.02);
    fill_soft(cr, lighter(color, 0.55), lw * 0.8);
    bow(cr, cx, waist, h * 0.07, lighter(hex(palette::lemon), 0.1));
    cairo_restore(cr);
}

// Draws the blob with its face. w is the width, and u, half of it, scales every feature. cy is not
// the exact middle: the base lies at cy + 0.62u and the curl rises to about cy - 0.89u. With w =
// 170 and cy = 150, u is 85 and the base is at 202.7.
void slime_blob(cairo_t* cr, double cx, double cy, double w, Rgba color) {
    cairo_save(cr);
    const double u = w / 2;
    const double base = cy + u * 0.62;
    cairo_move_to(cr, cx - u, base);
    cairo_curve_to(cr, cx - u * 1.05, cy - u * 0.1, cx - u * 0.6, cy - u * 0.62, cx - u * 0.1, cy - u * 0.7);
    // A little curl on top: a soft drip that reads as "slime".
    cairo_curve_to(cr, cx + u * 0.05, cy - u * 0.95, cx + u * 0.35, cy - u * 0.95, cx + u * 0.22, cy - u * 0.72);
    cairo_curve_to(cr, cx + u * 0.7, cy - u * 0.6, cx + u * 1.05, cy - u * 0.1, cx + u, base);
    // The bottom edge runs back from right to left, its control points falling alternately below
    // and above base to make it wavy. The second curve ends on the starting point.
    cairo_curve_to(cr, cx + u * 0.7, base + u * 0.1, cx + u * 0.45, base - u * 0.06, cx + u * 0.2, base + u * 0.05);
    cairo_curve_to(cr, cx - u * 0.1, base + u * 0.14, cx - u * 0.5, base - u * 0.05, cx - u, base);
    cairo_close_path(cr);
    fill_soft(cr, color, std::max(2.0, w * 0.025));
    highlight(cr, cx - u, cy - u * 0.8, w, u * 1.5, 0.6);
    ellipse(cr, cx - u * 0.55, cy - u * 0.3, u * 0.1, u * 0.16);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_fill(cr);
    for (int side : {-1, 1}) {
        const double ex = cx + side * u * 0.3, ey = cy + u * 0.02;
        ellipse(cr, ex, ey, u * 0.2, u * 0.24);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, std::max(1.0, w * 0.015));
        set_color(cr, darker(color, 0.5));
        cairo_stroke(cr);
        // This offset is not multiplied by side, so both pupils shift the same way and the eyes
        // look in one direction. Mirroring it would make them diverge.
        ellipse(cr, ex + u * 0.03, ey + u * 0.04, u * 0.12, u * 0.15);
        set_color(cr, ink());
        cairo_fill(cr);
        cairo_arc(cr, ex + u * 0.07, ey - u * 0.03, u * 0.05, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        ellipse(cr, cx + side * u * 0.62, cy + u * 0.3, u * 0.12, u * 0.07);
        set_color(cr, hex(palette::pink, 0.7));
        cairo_fill(cr);
    }
    // With y pointing down, angles between 0 and pi lie below the centre, so this part of the
    // circle curves as a smile.
    cairo_arc(cr, cx, cy + u * 0.26, u * 0.13, 0.15 * M_PI, 0.85 * M_PI);
    cairo_set_line_width(cr, std::max(1.5, w * 0.03));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_color(cr, ink());
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Draws a head from back to front: buns, back hair, face, fringe, then features. r is a scale, not
// the outer limit, as the buns reach 0.78r + 0.36r = 1.14r to each side before their outline.
// twirl_girl passes 0.095 of her height, about 25.7 for a height of 270.
void girl_head(cairo_t* cr, double cx, double cy, double r, Rgba skin, Rgba hair) {
    cairo_save(cr);
    const double lw = std::max(1.5, r * 0.06);
    // Back hair and two buns.
    for (int side : {-1, 1}) {
        cairo_arc(cr, cx + side * r * 0.78, cy - r * 0.72, r * 0.36, 0, 2 * M_PI);
        fill_soft(cr, hair, lw);
    }
    // The closing line gives this hair a flat bottom at cy + 0.7r. The face painted over it
    // reaches cy + 0.95r, so the chin shows below.
    cairo_move_to(cr, cx - r * 1.08, cy + r * 0.7);
    cairo_curve_to(cr, cx - r * 1.25, cy - r * 0.9, cx - r * 0.6, cy - r * 1.18, cx, cy - r * 1.15);
    cairo_curve_to(cr, cx + r * 0.6, cy - r * 1.18, cx + r * 1.25, cy - r * 0.9, cx + r * 1.08, cy + r * 0.7);
    cairo_close_path(cr);
    fill_soft(cr, hair, lw);
    ellipse(cr, cx, cy + r * 0.05, r * 0.86, r * 0.9);
    fill_soft(cr, skin, lw);
    // Fringe.
    cairo_move_to(cr, cx - r * 0.92, cy - r * 0.02);
    cairo_curve_to(cr, cx - r * 0.95, cy - r * 0.95, cx + r * 0.95, cy - r * 0.95, cx + r * 0.92, cy - r * 0.02);
    // The lower edge returns in two curves that meet at cx + 0.05r, which puts the parting
    // slightly off centre.
    cairo_curve_to(cr, cx + r * 0.6, cy - r * 0.45, cx + r * 0.2, cy - r * 0.42, cx + r * 0.05, cy - r * 0.3);
    cairo_curve_to(cr, cx - r * 0.2, cy - r * 0.52, cx - r * 0.6, cy - r * 0.4, cx - r * 0.92, cy - r * 0.02);
    cairo_close_path(cr);
    fill_soft(cr, hair, lw);
    highlight(cr, cx - r, cy - r * 1.1, r * 2, r * 1.2, 0.45);
    for (int side : {-1, 1}) {
        const double ex = cx + side * r * 0.36, ey = cy + r * 0.12;
        ellipse(cr, ex, ey, r * 0.11, r * 0.15);
        set_color(cr, ink());
        cairo_fill(cr);
        cairo_arc(cr, ex + r * 0.04, ey - r * 0.05, r * 0.045, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        ellipse(cr, cx + side * r * 0.58, cy + r * 0.42, r * 0.14, r * 0.08);
        set_color(cr, hex(palette::pink, 0.65));
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy + r * 0.42, r * 0.16, 0.15 * M_PI, 0.85 * M_PI);
    cairo_set_line_width(cr, lw * 1.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_color(cr, hex(0xD9556F));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Draws a lipstick h tall and 0.3h wide, centred on (cx, cy). The parts overlap on purpose, so
// their order matters: for h = 100 and cy = 0 the bullet spans -50 to -5, the gold band -8 to 8
// and the case 6 to 50, each covering the end of the one before.
void lipstick(cairo_t* cr, double cx, double cy, double h, Rgba color) {
    cairo_save(cr);
    const double w = h * 0.3, lw = std::max(1.5, h * 0.025);
    const double bottom = cy + h * 0.5;
    const Rgba gold = hex(palette::gold), case_colour = hex(palette::lilac);
    // Bullet with a slanted tip.
    cairo_move_to(cr, cx - w * 0.36, cy - h * 0.05);
    cairo_line_to(cr, cx - w * 0.36, cy - h * 0.3);
    // The left side stops at cy - 0.3h and the right one at cy - 0.5h, which makes the slant.
    cairo_curve_to(cr, cx - w * 0.36, cy - h * 0.42, cx - w * 0.1, cy - h * 0.5, cx + w * 0.36, cy - h * 0.5);
    cairo_line_to(cr, cx + w * 0.36, cy - h * 0.05);
    cairo_close_path(cr);
    fill_soft(cr, color, lw);
    highlight(cr, cx - w * 0.36, cy - h * 0.45, w * 0.5, h * 0.4, 0.7);
    rounded_rect(cr, cx - w * 0.44, cy - h * 0.08, w * 0.88, h * 0.16, lw);
    fill_soft(cr, gold, lw);
    rounded_rect(cr, cx - w * 0.5, cy + h * 0.06, w, bottom - cy - h * 0.06, w * 0.12);
    fill_soft(cr, case_colour, lw);
    highlight(cr, cx - w * 0.5, cy + h * 0.06, w, h * 0.4, 0.5);
    cairo_restore(cr);
}

// top is where the hook begins and w is the length of the bar. The path should be empty on entry,
// because cairo_arc draws a line from any current point to its start, and cairo_save does not set
// the path aside.
void hanger(cairo_t* cr, double cx, double top, double w) {
    cairo_save(cr);
    const Rgba wire = hex(0xA58BC9);
    const double lw = std::max(2.0, w * 0.035);
    // Runs clockwise from the left, over the top and 0.3 pi past the right-hand side, leaving the
    // hook open.
    cairo_arc(cr, cx, top + w * 0.1, w * 0.08, M_PI, 2.3 * M_PI);
    cairo_move_to(cr, cx, top + w * 0.18);
    cairo_line_to(cr, cx, top + w * 0.24);
    cairo_line_to(cr, cx - w * 0.5, top + w * 0.46);
    cairo_line_to(cr, cx + w * 0.5, top + w * 0.46);
    cairo_line_to(cr, cx, top + w * 0.24);
    cairo_set_line_width(cr, lw);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_color(cr, wire);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Draws the whole figure, h tall and centred on cy, from back to front; later shapes hide the
// joints of earlier ones, so reordering the steps exposes them. The logo passes cy = 150 and h =
// 270, which puts top at 15 and the outline width at 3.24.
void twirl_girl(cairo_t* cr, double cx, double cy, double h) {
    cairo_save(cr);
    const double top = cy - h / 2, lw = std::max(2.0, h * 0.012);
    const Rgba dress = hex(palette::pink), ribbon = hex(palette::lilac);
    // Motion arcs behind her: the twirl.
    for (int i = 0; i < 3; ++i) {
        const double rr = h * (0.36 + i * 0.06);
        // Drops any current point, which cairo_arc would otherwise join to the start of the arc
        // with a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, top + h * 0.66, rr, M_PI * (0.95 + i * 0.04), M_PI * (1.25 + i * 0.03));
        cairo_set_line_width(cr, h * 0.018);
        set_color(cr, with_alpha(i % 2 ? ribbon : dress, 0.8));
        cairo_stroke(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, top + h * 0.66, rr, M_PI * (1.75 - i * 0.03), M_PI * (2.05 - i * 0.04));
        // Uses the width and colour set for the left arc, since a stroke clears the path but not
        // those settings.
        cairo_stroke(cr);
    }
    // Legs and arms in skin with a soft outline, shoes, a ponytail that swings with the turn and a smiling face.
    const Rgba skin = hex(0xF5CBA7), hair = hex(0x8A5A3B), shoe = hex(palette::lilac);
    auto limb = [&](double x0, double y0, double x1, double y1, double width) {
        // The outline is a darker stroke lying under the skin one and wider by lw on each side.
        // For a leg at h = 270 that is 17.28 under 10.8.
        stroke_line(cr, x0, y0, x1, y1, width + 2 * lw, darker(skin, 0.25));
        stroke_line(cr, x0, y0, x1, y1, width, skin);
    };
    for (int side : {-1, 1}) limb(cx + side * h * 0.04, top + h * 0.72, cx + side * h * 0.07, top + h * 0.95, h * 0.04);
    for (int side : {-1, 1}) {
        ellipse(cr, cx + side * h * 0.085, top + h * 0.965, h * 0.045, h * 0.022);
        fill_soft(cr, shoe, lw);
    }
    limb(cx - h * 0.06, top + h * 0.3, cx - h * 0.2, top + h * 0.1, h * 0.034);
    limb(cx + h * 0.06, top + h * 0.3, cx + h * 0.23, top + h * 0.36, h * 0.034);
    // The root of the ponytail lies within the back hair that girl_head paints afterwards, so only
    // the swinging end shows.
    cairo_move_to(cr, cx + h * 0.08, top + h * 0.1);
    cairo_curve_to(cr, cx + h * 0.2, top + h * 0.08, cx + h * 0.26, top + h * 0.16, cx + h * 0.3, top + h * 0.12);
    cairo_curve_to(cr, cx + h * 0.26, top + h * 0.22, cx + h * 0.16, top + h * 0.2, cx + h * 0.08, top + h * 0.17);
    cairo_close_path(cr);
    fill_soft(cr, hair, lw);
    // The neck runs 0.02h past both the chin and the top of the torso. Both are painted later, so
    // no gap opens between them.
    rounded_rect(cr, cx - h * 0.022, top + h * 0.2, h * 0.044, h * 0.08, h * 0.01);
    fill_soft(cr, skin, lw);
    girl_head(cr, cx, top + h * 0.13, h * 0.095, skin, hair);
    // Torso.
    cairo_move_to(cr, cx - h * 0.07, top + h * 0.26);
    cairo_curve_to(cr, cx - h * 0.08, top + h * 0.35, cx - h * 0.05, top + h * 0.42, cx - h * 0.05, top + h * 0.46);
    cairo_line_to(cr, cx + h * 0.05, top + h * 0.46);
    cairo_curve_to(cr, cx + h * 0.05, top + h * 0.42, cx + h * 0.08, top + h * 0.35, cx + h * 0.07, top + h * 0.26);
    cairo_close_path(cr);
    fill_soft(cr, dress, lw);
    // The twirling skirt: a flared bell whose ruffled hem tilts with the spin.
    cairo_move_to(cr, cx - h * 0.05, top + h * 0.45);
    cairo_curve_to(cr, cx - h * 0.14, top + h * 0.52, cx - h * 0.3, top + h * 0.6, cx - h * 0.36, top + h * 0.7);
    constexpr int kWaves = 6;
    // The hem's right end is 0.06h higher than its left and slightly nearer to cx, which gives the
    // tilt. The left end must match the end of the curve above.
    const double x0 = cx - h * 0.36, x1 = cx + h * 0.34, y0 = top + h * 0.7, y1 = top + h * 0.64;
    for (int i = 0; i < kWaves; ++i) {
        // The casts keep this from being integer division, which would give 0 for every ta. At h =
        // 270 and cx = 232 the first wave runs from (134.8, 204) to (166.3, 201.3), and the last
        // ends on (x1, y1), where the right side begins.
        const double ta = double(i) / kWaves, tb = double(i + 1) / kWaves;
        const double xa = x0 + (x1 - x0) * ta, xb = x0 + (x1 - x0) * tb;
        const double ya = y0 + (y1 - y0) * ta, yb = y0 + (y1 - y0) * tb;
        cairo_curve_to(cr, xa + (xb - xa) * 0.2, ya + h * 0.06, xa + (xb - xa) * 0.8, yb + h * 0.06, xb, yb);
    }
    cairo_curve_to(cr, cx + h * 0.28, top + h * 0.56, cx + h * 0.12, top + h * 0.5, cx + h * 0.05, top + h * 0.45);
    cairo_close_path(cr);
    fill_soft(cr, dress, lw);
    for (int i = 0; i < 3; ++i) {
        const double k = -0.6 + i * 0.6;
        cairo_move_to(cr, cx + k * h * 0.04, top + h * 0.48);
        // The constant terms added to x do not depend on k, so all three folds lean to the right
        // instead of spreading evenly.
        cairo_curve_to(cr, cx + k * h * 0.12 + h * 0.04, top + h * 0.55, cx + k * h * 0.3 + h * 0.06, top + h * 0.62,
                       cx + k * h * 0.35 + h * 0.03, top + h * 0.69);
        cairo_set_line_width(cr, lw * 1.2);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
        cairo_stroke(cr);
    }
    highlight(cr, cx - h * 0.3, top + h * 0.46, h * 0.5, h * 0.24, 0.5);
    // Torso and skirt overlap between top + 0.45h and top + 0.46h; the bow sits over the middle of
    // that seam.
    bow(cr, cx, top + h * 0.455, h * 0.04, ribbon);
    cairo_restore(cr);
}

}  // namespace baker::ui
