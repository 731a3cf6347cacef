/*
 * Shared drawing helpers for head items, built on cairo. A bake first makes a canvas from bounds
 * in head units, then enters head or body space, which moves the origin and scales so that
 * coordinates and line widths are in those units. Path builders only append to the current path,
 * while the painters put colour on it and use it up. A leftover path would therefore be painted
 * along with the next shape. The union painters take path functions instead, because they need to
 * trace the pieces twice.
 */
#include "head_kit.h"

#include <cmath>
#include <vector>

namespace baker::wardrobe::head {

// Bounds are relative to the head's origin with y growing downward, which is why top is subtracted
// from kHeadY while x0 is added to kHeadX. Sizes round up so that a fractional pixel at the edge
// is not cut off: bounds of -2.3 to 2.3 and -2.2 to 3.8 give 4.6 by 6 units, times kPpu and scale.
ItemCanvas head_canvas(double x0, double x1, double top, double bottom, double scale) {
    const double k = kPpu * scale;
    return ItemCanvas(static_cast<int>(std::ceil((x1 - x0) * k)), static_cast<int>(std::ceil((bottom - top) * k)),
                      scale, px(x0 + kHeadX, scale), py(kHeadY - top, scale));
}

// Translation must precede scaling, or the offset from px and py would be multiplied by kPpu as
// well.
cairo_t* head_space(ItemCanvas& item) {
    cairo_t* cr = item.begin();
    cairo_translate(cr, px(kHeadX, item.scale), py(kHeadY, item.scale));
    cairo_scale(cr, kPpu * item.scale, kPpu * item.scale);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    return cr;
}

// Same set-up as head_space, but with the origin at (0, 0) instead of the head's centre offsets.
cairo_t* body_space(ItemCanvas& item) {
    cairo_t* cr = item.begin();
    cairo_translate(cr, px(0, item.scale), py(0, item.scale));
    cairo_scale(cr, kPpu * item.scale, kPpu * item.scale);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    return cr;
}

// Linear blend, alpha included: t = 0 gives a and t = 1 gives b. t is not clamped.
Rgba mix(Rgba a, Rgba b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Replaces the colour's alpha; it does not multiply the one already there.
Rgba alpha(Rgba c, double a) { return {c.r, c.g, c.b, a}; }

namespace {
// Runs from the lightened colour at top to the plain base at bottom; cairo pads the end colours
// beyond both. The caller owns the returned pattern and must destroy it.
cairo_pattern_t* gradient(Rgba base, double top, double bottom, double light) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
    const Rgba t = lighter(base, light);
    cairo_pattern_add_color_stop_rgba(g, 0, t.r, t.g, t.b, t.a);
    cairo_pattern_add_color_stop_rgba(g, 1, base.r, base.g, base.b, base.a);
    return g;
}

// Half of a centred stroke lies inside the shape, so lw = 0.1 is stroked at 0.2 and 0.1 stays
// visible outside. Finishing the strokes of all pieces before the first fill is what hides the
// lines where pieces overlap. An empty range draws nothing.
void paint_union(cairo_t* cr, const PathFn* first, const PathFn* last, Rgba base, Rgba outline, double top,
                 double bottom, double lw, double light) {
    // Strokes go first at double width, then every fill covers their inner halves.
    if (lw > 0) {
        for (auto* p = first; p != last; ++p) {
            (*p)(cr);
            set_color(cr, outline);
            cairo_set_line_width(cr, 2 * lw);
            cairo_stroke(cr);
        }
    }
    // One gradient spans the whole union, so overlapping pieces match in colour at the same
    // height.
    cairo_pattern_t* g = gradient(base, top, bottom, light);
    for (auto* p = first; p != last; ++p) {
        (*p)(cr);
        cairo_set_source(cr, g);
        cairo_fill(cr);
    }
    cairo_pattern_destroy(g);
}
}  // namespace

// Paints the current path and clears it. The line is centred on the edge, so half of lw falls
// inside the shape, unlike in the union painters.
void soft(cairo_t* cr, Rgba base, double top, double bottom, double lw, double light) {
    cairo_pattern_t* g = gradient(base, top, bottom, light);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the source, so ours can go before the stroke.
    cairo_pattern_destroy(g);
    if (lw > 0) {
        set_color(cr, darker(base, 0.38));
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
    }
    // With lw at 0 no stroke has consumed the preserved path, and it would otherwise leak into the
    // next shape.
    cairo_new_path(cr);
}

void union_soft(cairo_t* cr, std::initializer_list<PathFn> pieces, Rgba base, double top, double bottom, double lw,
                double light) {
    paint_union(cr, pieces.begin(), pieces.end(), base, darker(base, 0.38), top, bottom, lw, light);
}

void union_soft(cairo_t* cr, const std::vector<PathFn>& pieces, Rgba base, double top, double bottom, double lw,
                double light) {
    paint_union(cr, pieces.data(), pieces.data() + pieces.size(), base, darker(base, 0.38), top, bottom, lw, light);
}

void union_outlined(cairo_t* cr, const std::vector<PathFn>& pieces, Rgba base, Rgba outline, double top,
                    double bottom, double lw, double light) {
    paint_union(cr, pieces.data(), pieces.data() + pieces.size(), base, outline, top, bottom, lw, light);
}

// Same two passes as paint_union, with a ready-made fill. The pattern stays the caller's to
// destroy.
void union_pattern(cairo_t* cr, const std::vector<PathFn>& pieces, cairo_pattern_t* fill, Rgba outline, double lw) {
    if (lw > 0) {
        for (const auto& p : pieces) {
            p(cr);
            set_color(cr, outline);
            cairo_set_line_width(cr, 2 * lw);
            cairo_stroke(cr);
        }
    }
    for (const auto& p : pieces) {
        p(cr);
        cairo_set_source(cr, fill);
        cairo_fill(cr);
    }
}

// Single-colour counterpart of soft. The stroke runs unconditionally and clears the path.
void flat(cairo_t* cr, Rgba base, double lw) {
    set_color(cr, base);
    cairo_fill_preserve(cr);
    set_color(cr, darker(base, 0.38));
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
}

// Draws a unit circle under a moved, tilted and stretched matrix, which turns the round gradient
// into a slanted ellipse. rx and ry must be non-zero, since cairo rejects a matrix it cannot
// invert. A strength of 0.9 falls to 0.63 at 60% of the radius, then to nothing at the rim.
void glint(cairo_t* cr, double x, double y, double rx, double ry, double strength) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, strength);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 1, 1, strength * 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// Four tips at distance r, joined by curves whose control points sit close to the centre, so the
// sides bend inward. For r = 0.09, k is about 0.02.
void sparkle(cairo_t* cr, double x, double y, double r, Rgba c) {
    const double k = r * 0.22;
    cairo_move_to(cr, x, y - r);
    cairo_curve_to(cr, x + k * 0.3, y - k, x + k, y - k * 0.3, x + r, y);
    cairo_curve_to(cr, x + k, y + k * 0.3, x + k * 0.3, y + k, x, y + r);
    cairo_curve_to(cr, x - k * 0.3, y + k, x - k, y + k * 0.3, x - r, y);
    cairo_curve_to(cr, x - k, y - k * 0.3, x - k * 0.3, y - k, x, y - r);
    cairo_close_path(cr);
    set_color(cr, c);
    cairo_fill(cr);
}

// Works like glint, but untilted and in the given colour; the rim keeps the same rgb and only its
// opacity drops to zero.
void soft_spot(cairo_t* cr, double x, double y, double rx, double ry, Rgba c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(g, 0.55, c.r, c.g, c.b, c.a * 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// w is the full width. With w = 0.16, s is 0.08, so the tip lies 0.072 below cy and the notch
// 0.036 above it.
void heart_path(cairo_t* cr, double cx, double cy, double w) {
    const double s = w / 2;
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 0.35, cy + s * 0.55, cx - s, cy + s * 0.15, cx - s, cy - s * 0.3);
    cairo_curve_to(cr, cx - s, cy - s * 0.8, cx - s * 0.25, cy - s * 0.95, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.25, cy - s * 0.95, cx + s, cy - s * 0.8, cx + s, cy - s * 0.3);
    cairo_curve_to(cr, cx + s, cy + s * 0.15, cx + s * 0.35, cy + s * 0.55, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

void star_path(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    for (int i = 0; i < 2 * points; ++i) {
        // Starting at -pi/2 points the first tip up, as y grows downward. Even steps use the outer
        // radius and odd ones the inner, so five points make ten corners 36 degrees apart.
        const double a = -M_PI / 2 + turn + i * M_PI / points, r = i % 2 ? inner : outer;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// The left half repeats the right in reverse with x negated, so any change to a curve needs its
// mirror changed too.
void face_path(cairo_t* cr) {
    cairo_move_to(cr, 0, kCrown);
    cairo_curve_to(cr, 0.85, kCrown, kHalfW, -1.05, kHalfW, -0.15);
    cairo_curve_to(cr, kHalfW, 0.6, 1.12, 1.1, 0.55, 1.42);
    cairo_curve_to(cr, 0.32, 1.54, 0.15, kChin, 0, kChin);
    cairo_curve_to(cr, -0.15, kChin, -0.32, 1.54, -0.55, 1.42);
    cairo_curve_to(cr, -1.12, 1.1, -kHalfW, 0.6, -kHalfW, -0.15);
    cairo_curve_to(cr, -kHalfW, -1.05, -0.85, kCrown, 0, kCrown);
    cairo_close_path(cr);
}

// side is 1 or -1 and flips the horizontal offsets. Closing the path draws the nearly straight
// inner edge.
void ear_path(cairo_t* cr, double side) {
    const double x = side * kEarX;
    cairo_move_to(cr, x - side * 0.2, kEarY - 0.3);
    cairo_curve_to(cr, x + side * 0.24, kEarY - 0.46, x + side * 0.32, kEarY + 0.08, x + side * 0.15, kEarY + 0.3);
    cairo_curve_to(cr, x + side * 0.08, kEarY + 0.46, x - side * 0.12, kEarY + 0.46, x - side * 0.22, kEarY + 0.3);
    cairo_close_path(cr);
}

// Turns a cubic curve into a closed ribbon by sampling 25 points and stepping half the local width
// to either side. Widths are full widths: w0 = 0.2 and w1 = 0 give an offset of 0.05 at t = 0.5.
void tapered(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
             double w0, double w1) {
    constexpr int kSteps = 24;
    std::vector<double> lx, ly, rx, ry;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps, u = 1 - t;
        const double x = u * u * u * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x3;
        const double y = u * u * u * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y3;
        double dx = 3 * u * u * (x1 - x0) + 6 * u * t * (x2 - x1) + 3 * t * t * (x3 - x2);
        double dy = 3 * u * u * (y1 - y0) + 6 * u * t * (y2 - y1) + 3 * t * t * (y3 - y2);
        const double len = std::hypot(dx, dy);
        // Coinciding control points can make the tangent vanish. Skipping the division avoids NaN,
        // and both sides then meet almost at the centre point.
        if (len > 1e-9) dx /= len, dy /= len;
        const double w = (w0 + (w1 - w0) * t) / 2;
        lx.push_back(x - dy * w), ly.push_back(y + dx * w);
        rx.push_back(x + dy * w), ry.push_back(y - dx * w);
    }
    cairo_move_to(cr, lx[0], ly[0]);
    for (int i = 1; i <= kSteps; ++i) cairo_line_to(cr, lx[i], ly[i]);
    // Going back along the other side keeps the outline from crossing itself between the two ends.
    for (int i = kSteps; i >= 0; --i) cairo_line_to(cr, rx[i], ry[i]);
    cairo_close_path(cr);
}

// half runs from start to the last point on one side. A last point off the axis gets a straight
// line to its mirror; at x = 0 that line has no length.
void symmetric_path(cairo_t* cr, Pt start, const std::vector<Seg>& half) {
    cairo_move_to(cr, start.x, start.y);
    for (const Seg& s : half) cairo_curve_to(cr, s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.p.x, s.p.y);
    const Pt last = half.empty() ? start : half.back().p;
    cairo_line_to(cr, -last.x, last.y);
    for (int i = static_cast<int>(half.size()) - 1; i >= 0; --i) {
        const Pt from = i == 0 ? start : half[i - 1].p;
        // A curve walked backward swaps its control points, so c2 comes before c1.
        cairo_curve_to(cr, -half[i].c2.x, half[i].c2.y, -half[i].c1.x, half[i].c1.y, -from.x, from.y);
    }
    cairo_close_path(cr);
}

// Tones count from 1 and wrap, so 7 gives the first again; n must be at least 1.
Rgba skin_tone(int n) {
    static constexpr std::uint32_t kTones[] = {0xFCE3D0, 0xF5CBA7, 0xE8B38B, 0xC98E63, 0x9C6644, 0x7B4B33};
    constexpr int kCount = sizeof kTones / sizeof kTones[0];
    return hex(kTones[(n - 1) % kCount]);
}

// Deep skin tones get a darker line, so that the face's outline and nose still read on them.
Rgba skin_line(Rgba skin) {
    // Brightness weighted by the Rec. 709 luma factors, which sum to 1. The fourth tone comes to
    // about 0.59 and takes the lighter line colour, the fifth to about 0.44 and takes the darker.
    const double light = 0.2126 * skin.r + 0.7152 * skin.g + 0.0722 * skin.b;
    return mix(skin, hex(light < 0.5 ? 0x2E140E : 0x6E2E22), 0.42);
}

// A folder value of "abc" with n = 3 gives "abc/abc3". The key must exist, as a const json lookup
// cannot add it.
std::string item_path(const nlohmann::json& cat, int n) {
    const std::string folder = cat["folder"];
    return folder + "/" + folder + std::to_string(n);
}

// Icons go in a sibling folder with an "_icon" suffix, under the name icon_name picks.
std::string icon_path(const nlohmann::json& cat, int n) {
    const std::string folder = cat["folder"];
    return folder + "_icon/" + icon_name(cat, n);
}

int item_count(const BakeContext& ctx, const std::string& key) { return category(ctx, key)["count"].get<int>(); }

}  // namespace baker::wardrobe::head
