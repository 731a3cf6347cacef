/*
 * Turns the numeric outline of a figure into measurements, and those into painted and saved
 * garment sprites. Outline curves are sampled into point lists that the width and arm queries
 * interpolate, garment builders lay paths from the results, and paint fills, patterns and outlines
 * those paths in world units with y up. bake_category puts one closure per catalogue item in a
 * process-wide queue, and nothing is drawn until run_queued_jobs hands the queue to its threads.
 * Queuing must therefore be finished before the run starts, and whatever the closures refer to
 * must still exist then.
 */
#include "clothes_kit.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <cmath>
#include <utility>

namespace baker::wardrobe::clothes {

namespace fig {

namespace {

// A cubic Bézier piece: at(0) is p0 and at(1) is p3, so an outline has no gap as long as one
// piece's p3 equals the next piece's p0.
struct Cubic {
    Pt p0, c1, c2, p3;
    Pt at(double t) const {
        const double u = 1 - t;
        return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p3 * (t * t * t);
    }
    // The plain derivative, not a unit vector, so arm_normal has to divide by its length. It would
    // be zero at t = 0 if c1 equalled p0.
    Pt tangent(double t) const {
        const double u = 1 - t;
        return (c1 - p0) * (3 * u * u) + (c2 - c1) * (6 * u * t) + (p3 - c2) * (3 * t * t);
    }
};

// The right half of the body outline below the armpit, as character.cpp draws it (y up here).
constexpr Pt kArmpit{1.1, 3.8};
// The y values must keep falling from piece to piece, because x_at searches the sampled points by
// height and relies on one direction.
const Cubic kOuter[] = {{kArmpit, {1.04, 3.4}, {0.86, 3.0}, {0.86, 2.6}},
                        {{0.86, 2.6}, {0.86, 2.2}, {1.13, 1.95}, {1.15, 1.6}},
                        {{1.15, 1.6}, {1.22, 0.6}, {1.05, -1.8}, {0.9, -3.3}},
                        {{0.9, -3.3}, {1.0, -4.6}, {0.76, -6.4}, {0.68, -7.75}}};
// Begins where kOuter ends and ends where kInner begins, so the three lists form one unbroken leg
// outline. Its y goes down and up again, so it cannot be used with x_at.
const Cubic kFoot[] = {{{0.68, -7.75}, {0.7, -8.1}, {0.78, -8.4}, {0.76, -8.72}},
                       {{0.76, -8.72}, {0.74, -8.9}, {0.6, -8.93}, {0.5, -8.93}},
                       {{0.5, -8.93}, {0.38, -8.93}, {0.26, -8.88}, {0.26, -8.7}},
                       {{0.26, -8.7}, {0.26, -8.4}, {0.34, -8.0}, {0.33, -7.75}}};
// Runs upward from ankle to crotch, the opposite way to kOuter; x_at accepts either direction.
const Cubic kInner[] = {{{0.33, -7.75}, {0.3, -6.4}, {0.15, -4.7}, {0.25, -3.35}},
                        {{0.25, -3.35}, {0.32, -2.0}, {0.16, -0.1}, {0.0, 0.42}}};
// Arm centre lines (their width tapers from 0.52 to 0.32), screen-left then screen-right.
const Cubic kArm[] = {{{-1.2, 4.38}, {-1.42, 3.6}, {-1.5, 2.3}, {-1.5, 1.4}},
                      {{1.2, 4.38}, {1.45, 3.6}, {1.6, 2.3}, {1.66, 1.4}}};

// Pieces after the first start at k = 1, because their first point is the last point of the piece
// before. The four pieces of kOuter at 32 steps give 4 * 32 + 1 = 129 points.
std::vector<Pt> sample(const Cubic* pieces, std::size_t n, int steps = 32) {
    std::vector<Pt> pts;
    for (std::size_t i = 0; i < n; ++i)
        for (int k = (i == 0 ? 0 : 1); k <= steps; ++k) pts.push_back(pieces[i].at(double(k) / steps));
    return pts;
}

/// x of a sampled outline whose y runs one way only, at height y (clamped to its ends).
double x_at(const std::vector<Pt>& pts, double y) {
    const bool falling = pts.front().y > pts.back().y;
    const Pt& hi = falling ? pts.front() : pts.back();
    const Pt& lo = falling ? pts.back() : pts.front();
    if (y >= hi.y) return hi.x;
    if (y <= lo.y) return lo.x;
    for (std::size_t i = 1; i < pts.size(); ++i) {
        const Pt a = pts[i - 1], b = pts[i];
        // The product is zero or negative when y lies between the two samples or on one of them.
        // Level segments are skipped, as they would divide by zero.
        if ((a.y - y) * (b.y - y) <= 0 && a.y != b.y) return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
    }
    return lo.x;
}

const Cubic& arm_curve(int side) { return kArm[side < 0 ? 0 : 1]; }

/// The inner edge of an arm as (|x|, y) samples from shoulder to wrist.
std::vector<Pt> arm_inner_edge(int side);
const std::vector<Pt>& arm_inner(int side) {
    // Built on first use and kept. The language makes this initialisation safe between threads,
    // which matters because queued jobs may ask for widths at the same time.
    static const std::vector<Pt> left = arm_inner_edge(-1), right = arm_inner_edge(1);
    return side < 0 ? left : right;
}

}  // namespace

Pt wrist(int side) { return arm_curve(side).p3 + Pt{0, 0.05}; }
Pt hand(int side) { return {wrist(side).x + side * 0.01, wrist(side).y - 0.26}; }
Pt arm(int side, double t) { return arm_curve(side).at(t); }

Pt arm_normal(int side, double t) {
    const Pt d = arm_curve(side).tangent(t);
    const double len = std::hypot(d.x, d.y);
    // The tangent turned by a quarter, which may point to either side of the arm. The sign test
    // then makes x agree with side, so that adding the normal moves away from the body.
    Pt n{-d.y / len, d.x / len};
    if (n.x * side < 0) n = n * -1.0;
    return n;
}

// Half of the arm's drawn width: 0.26 at the shoulder (0.52 across) down to 0.16 at the wrist
// (0.32 across).
double arm_hw(double t) { return 0.26 - 0.1 * t; }

namespace {
std::vector<Pt> arm_inner_edge(int side) {
    std::vector<Pt> edge;
    for (int k = 0; k <= 40; ++k) {
        const double t = k / 40.0;
        const Pt p = arm(side, t) - arm_normal(side, t) * arm_hw(t);
        // Stored with a positive x for both arms, so between_arms can compare the left and the
        // right limit directly.
        edge.push_back({std::abs(p.x), p.y});
    }
    return edge;
}
}  // namespace

// Finds the nearest of 101 evenly spaced samples, so the answer is accurate to about 0.01 in t. A
// height above or below the arm gives the end that is closest to it.
double arm_t(int side, double y) {
    double best = 0, dist = 1e9;
    for (int k = 0; k <= 100; ++k) {
        const double t = k / 100.0, d = std::abs(arm(side, t).y - y);
        if (d < dist) dist = d, best = t;
    }
    return best;
}

double outer_x(double y) {
    static const std::vector<Pt> pts = sample(kOuter, std::size(kOuter));
    return x_at(pts, y);
}

double inner_x(double y) {
    static const std::vector<Pt> pts = sample(kInner, std::size(kInner));
    // Above the crotch the legs meet at the centre line. Returning 0 there makes leg_x and leg_hw
    // split the body into two halves that touch.
    return y >= crotch_y ? 0 : x_at(pts, y);
}

// Below y = 0 the outline belongs to the thigh, so the width is held at its y = 0 value; above the
// armpit it is held at 1.1.
double torso_hw(double y) { return outer_x(std::clamp(y, 0.0, kArmpit.y)); }
// Near the knee, with the outer edge at about 0.9 and the inner at about 0.25, the leg's centre is
// about 0.575 and its half-width about 0.325.
double leg_x(double y) { return (outer_x(y) + inner_x(y)) / 2; }
double leg_hw(double y) { return (outer_x(y) - inner_x(y)) / 2; }

const std::vector<Pt>& foot() {
    static const std::vector<Pt> pts = sample(kFoot, std::size(kFoot), 12);
    return pts;
}

// Takes the tighter limit of both arms, since the two hang differently but one width has to fit
// both sides. At y = 1.19 the left hand alone allows 1.51 - 0.18 = 1.33, its thumb cuts that to
// about 1.28, and the final gap of 0.03 leaves about 1.25. Where no arm or hand is level with y
// the result is 2.97.
double between_arms(double y) {
    double limit = 3.0;
    for (int side : {-1, 1}) {
        const auto& edge = arm_inner(side);
        if (y <= edge.front().y && y >= edge.back().y) limit = std::min(limit, x_at(edge, y));
        const Pt h = hand(side);
        const double dy = (y - h.y) / hand_ry;
        if (std::abs(dy) < 1) limit = std::min(limit, std::abs(h.x) - hand_rx * std::sqrt(1 - dy * dy));
        // The thumb, towards the body.
        const Pt thumb{std::abs(h.x) - 0.15, h.y + 0.06};
        const double ty = (y - thumb.y) / 0.15;
        if (std::abs(ty) < 1) limit = std::min(limit, thumb.x - 0.09 * std::sqrt(1 - ty * ty));
    }
    return limit - 0.03;
}

}  // namespace fig

// Edges are rounded outward to whole pixels and cut at the canvas border. The socks window starts
// at y = -3.2, yet its canvas begins at y = 0 because of the rule below.
ItemCanvas make_canvas(const Window& w) {
    // SpriteMeta reads a negative origin as "the canvas centre", so every window
    // reaches at least to the character's centre and its origin stays >= 0.
    const double left = std::max(0.0, std::floor(px(std::min(w.x0, 0.0))));
    const double top = std::max(0.0, std::floor(py(std::max(w.y_top, 0.0))));
    const double right = std::min<double>(kCanvasW, std::ceil(px(w.x1)));
    const double bottom = std::min<double>(kCanvasH, std::ceil(py(w.y_bottom)));
    return ItemCanvas(static_cast<int>(right - left), static_cast<int>(bottom - top), 1.0, left, top);
}

cairo_t* begin_world(ItemCanvas& item) {
    cairo_t* cr = item.begin();
    // Moves the origin to the character's centre and flips y. Line widths set from here on are in
    // world units too, and the round caps and joins stay in force for later strokes unless
    // changed.
    cairo_translate(cr, px(0), py(0));
    cairo_scale(cr, kPpu, -kPpu);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    return cr;
}

// An open curve repeats its end points as missing neighbours, while a closed one wraps around. A
// single open point produces no segment.
void spline(cairo_t* cr, const std::vector<Pt>& pts, bool closed, double tension) {
    const int n = static_cast<int>(pts.size());
    if (n == 0) return;
    auto at = [&](int i) {
        if (closed) return pts[((i % n) + n) % n];
        return pts[std::clamp(i, 0, n - 1)];
    };
    if (cairo_has_current_point(cr) && !closed)
        cairo_line_to(cr, pts[0].x, pts[0].y);
    else
        cairo_move_to(cr, pts[0].x, pts[0].y);
    const int segments = closed ? n : n - 1;
    const double k = tension / 6.0;
    for (int i = 0; i < segments; ++i) {
        const Pt p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // Control points follow the chord between the neighbours, so adjoining segments share a
        // direction at each point. Tension 1 gives the usual sixth of that chord, and smaller
        // values flatten the curve.
        const Pt c1 = p1 + (p2 - p0) * k, c2 = p2 - (p3 - p1) * k;
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
    }
    if (closed) cairo_close_path(cr);
}

void polyline(cairo_t* cr, const std::vector<Pt>& pts) {
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (i == 0 && !cairo_has_current_point(cr))
            cairo_move_to(cr, pts[i].x, pts[i].y);
        else
            cairo_line_to(cr, pts[i].x, pts[i].y);
    }
}

void circle(cairo_t* cr, Pt c, double r) {
    // Without a new sub-path, cairo would draw a line from the current point to the start of the
    // arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void oval(cairo_t* cr, Pt c, double rx, double ry, double angle) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // The path keeps its shape after the restore, while a later stroke gets an even line width
    // instead of one stretched by rx and ry.
    cairo_restore(cr);
}

void scallops(cairo_t* cr, Pt a, Pt b, int n, double depth) {
    const Pt d = b - a;
    const double len = std::hypot(d.x, d.y);
    const Pt normal{d.y / len, -d.x / len};
    if (!cairo_has_current_point(cr)) cairo_move_to(cr, a.x, a.y);
    for (int i = 0; i < n; ++i) {
        const Pt s = lerp(a, b, double(i) / n), e = lerp(a, b, double(i + 1) / n);
        // A cubic whose two control points are offset equally reaches three quarters of that
        // offset, so 1.33 makes each bulge about depth deep. The points a and b must differ, or
        // the normal divides by zero.
        const Pt c1 = s + normal * (depth * 1.33), c2 = e + normal * (depth * 1.33);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, e.x, e.y);
    }
}

std::vector<Pt> mirrored(const std::vector<Pt>& right_half) {
    // Keeps the right side in order and appends its reflection from bottom to top, ready for a
    // closed spline. Points (0,2), (1,1), (0,0) give four points: those three and (-1,1).
    std::vector<Pt> all = right_half;
    for (auto it = right_half.rbegin(); it != right_half.rend(); ++it) {
        if (std::abs(it->x) < 1e-9) continue;  // points on the centre line are not doubled
        all.push_back(flip(*it));
    }
    return all;
}

Rgba rgb(std::uint32_t c) { return hex(c); }

Rgba mix(Rgba a, Rgba b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Fabric cloth(std::uint32_t c, Pattern p, std::uint32_t motif) {
    Fabric f;
    f.base = hex(c);
    f.pattern = p;
    f.motif = hex(motif);
    return f;
}

// The flip applies only while f builds its path. The path survives the restore, so callers may add
// many motifs and fill them together afterwards.
void upright(cairo_t* cr, Pt c, const std::function<void(cairo_t*)>& f) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, 1, -1);
    f(cr);
    cairo_restore(cr);
}

namespace {

/// A repeatable pseudo-random number in [0, 1) for glitter and flower placement.
double hash01(double a, double b, double seed) {
    // Depends on nothing but its arguments, so the same item gets the same picture in every bake,
    // whichever thread draws it.
    const double v = std::sin(a * 127.1 + b * 311.7 + seed * 74.7) * 43758.5453;
    return v - std::floor(v);
}

void sparkle(cairo_t* cr, Pt c, double r) {
    cairo_move_to(cr, c.x, c.y + r);
    cairo_curve_to(cr, c.x + r * 0.12, c.y + r * 0.12, c.x + r * 0.12, c.y + r * 0.12, c.x + r, c.y);
    cairo_curve_to(cr, c.x + r * 0.12, c.y - r * 0.12, c.x + r * 0.12, c.y - r * 0.12, c.x, c.y - r);
    cairo_curve_to(cr, c.x - r * 0.12, c.y - r * 0.12, c.x - r * 0.12, c.y - r * 0.12, c.x - r, c.y);
    cairo_curve_to(cr, c.x - r * 0.12, c.y + r * 0.12, c.x - r * 0.12, c.y + r * 0.12, c.x, c.y + r);
    cairo_close_path(cr);
}

void flower(cairo_t* cr, Pt c, double r, Rgba petal, Rgba centre, double turn) {
    set_color(cr, petal);
    for (int i = 0; i < 5; ++i) {
        const double a = turn + i * 2 * M_PI / 5;
        // Petals reach 0.55 + 0.42 = 0.97 of r. Their centres are about 0.65 r apart, less than a
        // petal's diameter of 0.84 r, so they overlap into one bloom.
        circle(cr, c + Pt{std::cos(a), std::sin(a)} * (r * 0.55), r * 0.42);
    }
    cairo_fill(cr);
    set_color(cr, centre);
    circle(cr, c, r * 0.3);
    cairo_fill(cr);
}

using Motif = std::function<void(Pt, int, int)>;

/// Calls motif at every node of a staggered grid covering the box.
void grid(double x0, double y0, double x1, double y1, double step, const Motif& motif) {
    // Nodes are multiples of step, not offsets from the box, so neighbouring pieces of one fabric
    // line up. The extra cell on every side covers motifs that stick into the box from outside.
    const int i0 = int(std::floor(x0 / step)) - 1, i1 = int(std::ceil(x1 / step)) + 1;
    const int j0 = int(std::floor(y0 / step)) - 1, j1 = int(std::ceil(y1 / step)) + 1;
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) motif({(i + (j & 1) * 0.5) * step, j * step}, i, j);
}

void draw_pattern(cairo_t* cr, const Fabric& f, double x0, double y0, double x1, double y1) {
    const double s = f.spacing, r = f.size;
    const Rgba m = f.motif;
    switch (f.pattern) {
        case Pattern::plain:
            return;
        case Pattern::dots:
            set_color(cr, m);
            grid(x0, y0, x1, y1, s, [&](Pt c, int, int) { circle(cr, c, r * 0.5); });
            cairo_fill(cr);
            return;
        case Pattern::stripes:
        case Pattern::hstripes: {
            set_color(cr, m);
            const bool vertical = f.pattern == Pattern::stripes;
            const double a = vertical ? x0 : y0, b = vertical ? x1 : y1;
            // Starts on a multiple of the spacing, at or before the edge, so stripes keep their
            // phase between pieces. The spacing must be above zero for the loop to end.
            for (double v = std::floor(a / s) * s; v < b; v += s) {
                if (vertical)
                    cairo_rectangle(cr, v, y0, s * 0.45, y1 - y0);
                else
                    cairo_rectangle(cr, x0, v, x1 - x0, s * 0.45);
            }
            cairo_fill(cr);
            return;
        }
        case Pattern::stars:
            set_color(cr, m);
            grid(x0, y0, x1, y1, s, [&](Pt c, int i, int j) {
                upright(cr, c, [&](cairo_t* c2) {
                    cairo_rotate(c2, (hash01(i, j, f.seed) - 0.5) * 0.6);
                    star(c2, 0, 0, r * 0.62, r * 0.27);
                });
            });
            cairo_fill(cr);
            return;
        case Pattern::hearts:
            set_color(cr, m);
            grid(x0, y0, x1, y1, s, [&](Pt c, int i, int j) {
                upright(cr, c, [&](cairo_t* c2) {
                    cairo_rotate(c2, (hash01(i, j, f.seed) - 0.5) * 0.5);
                    heart(c2, 0, 0, r);
                });
            });
            cairo_fill(cr);
            return;
        case Pattern::flowers:
            grid(x0, y0, x1, y1, s, [&](Pt c, int i, int j) {
                const Pt jitter{(hash01(i, j, f.seed) - 0.5) * s * 0.3, (hash01(j, i, f.seed) - 0.5) * s * 0.3};
                flower(cr, c + jitter, r * 0.6, m, hex(palette::lemon), hash01(i, j, 3));
            });
            return;
        case Pattern::glitter: {
            const double area = (x1 - x0) * (y1 - y0);
            // About four specks per grid cell: a box of 1 by 1 with spacing 0.42 gives 22. Unlike
            // the grid patterns, their positions follow the box.
            const int count = int(area / (s * s) * 4);
            for (int k = 0; k < count; ++k) {
                const Pt c{x0 + hash01(k, 1, f.seed) * (x1 - x0), y0 + hash01(k, 2, f.seed) * (y1 - y0)};
                const double size = r * (0.25 + 0.5 * hash01(k, 3, f.seed));
                set_color(cr, Rgba{m.r, m.g, m.b, 0.45 + 0.55 * hash01(k, 4, f.seed)});
                if (k % 3 == 0)
                    sparkle(cr, c, size);
                else
                    circle(cr, c, size * 0.22);
                cairo_fill(cr);
            }
            return;
        }
        case Pattern::gingham:
            // Both stripe directions are filled separately so that the colour builds up where they
            // cross: 0.42 alone, about 0.66 at a crossing. One shared fill would leave the
            // crossings no stronger.
            set_color(cr, Rgba{m.r, m.g, m.b, 0.42});
            for (double v = std::floor(x0 / s) * s; v < x1; v += s) cairo_rectangle(cr, v, y0, s * 0.5, y1 - y0);
            cairo_fill(cr);
            for (double v = std::floor(y0 / s) * s; v < y1; v += s) cairo_rectangle(cr, x0, v, x1 - x0, s * 0.5);
            cairo_fill(cr);
            return;
        case Pattern::rainbow: {
            static constexpr std::uint32_t bands[] = {0xFF9AA8, 0xFFC48A, 0xFFE680, 0x9FE6B5, 0x8CCBFF, 0xC9A7FF};
            const double h = (y1 - y0) / 6;
            for (int k = 0; k < 6; ++k) {
                set_color(cr, hex(bands[k], 0.85));
                cairo_rectangle(cr, x0, y1 - (k + 1) * h, x1 - x0, h);
                cairo_fill(cr);
            }
            return;
        }
        case Pattern::denim:
            set_color(cr, Rgba{m.r, m.g, m.b, 0.13});
            cairo_set_line_width(cr, 0.012);
            // Starts one box height to the left, because the lines lean right by that much and
            // would otherwise miss the upper left corner.
            for (double v = x0 - (y1 - y0); v < x1; v += 0.05) {
                cairo_move_to(cr, v, y0);
                cairo_line_to(cr, v + (y1 - y0), y1);
            }
            cairo_stroke(cr);
            return;
        case Pattern::knit:
            set_color(cr, Rgba{m.r, m.g, m.b, 0.35});
            cairo_set_line_width(cr, 0.018);
            grid(x0, y0, x1, y1, s * 0.32, [&](Pt c, int, int) {
                cairo_move_to(cr, c.x - s * 0.08, c.y + s * 0.06);
                cairo_line_to(cr, c.x, c.y - s * 0.05);
                cairo_line_to(cr, c.x + s * 0.08, c.y + s * 0.06);
            });
            cairo_stroke(cr);
            return;
    }
}

}  // namespace

// The box is measured before clipping, since cairo_clip consumes the path. The surrounding save
// and restore confine the clip to this call.
void paint_pattern(cairo_t* cr, const PathFn& shape, const Fabric& f) {
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_clip(cr);
    draw_pattern(cr, f, x0, y0, x1, y1);
    cairo_restore(cr);
}

// The order matters: gradient, pattern, side shading and highlight go inside the clip, then the
// outline goes over them unclipped. The shape builder runs a second time for an outline, so it
// must add the same path on every call.
void paint(cairo_t* cr, const PathFn& shape, const Fabric& f) {
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    const double w = x1 - x0, h = y1 - y0;

    // Lighter at the top (larger y), the base colour toward the hem.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y1, 0, y0);
    const Rgba top = lighter(f.base, 0.28), low = darker(f.base, 0.06);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 0.55, f.base.r, f.base.g, f.base.b, f.base.a);
    cairo_pattern_add_color_stop_rgba(g, 1, low.r, low.g, low.b, low.a);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);

    cairo_save(cr);
    cairo_clip(cr);
    draw_pattern(cr, f, x0, y0, x1, y1);
    if (f.shade > 0) {
        const Rgba d = darker(f.base, 0.3);
        // Shading fades out over the outer quarters of the box and is 1.3 times stronger on the
        // right, matching a highlight placed on the left.
        cairo_pattern_t* s = cairo_pattern_create_linear(x0, 0, x1, 0);
        cairo_pattern_add_color_stop_rgba(s, 0, d.r, d.g, d.b, f.shade * f.base.a);
        cairo_pattern_add_color_stop_rgba(s, 0.25, d.r, d.g, d.b, 0);
        cairo_pattern_add_color_stop_rgba(s, 0.75, d.r, d.g, d.b, 0);
        cairo_pattern_add_color_stop_rgba(s, 1, d.r, d.g, d.b, f.shade * f.base.a * 1.3);
        cairo_set_source(cr, s);
        cairo_paint(cr);
        cairo_pattern_destroy(s);
    }
    if (f.shine > 0) {
        cairo_save(cr);
        // The smaller of the height and width limits keeps the highlight near the top of long
        // garments: for 2 wide by 8 high it sits 0.6 below the top, not 1.76.
        cairo_translate(cr, x0 + w * 0.32, y1 - std::min(h * 0.22, w * 0.3));
        cairo_scale(cr, w * 0.3, std::min(h * 0.3, w * 0.45));
        cairo_pattern_t* r = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(r, 0, 1, 1, 1, f.shine * f.base.a);
        cairo_pattern_add_color_stop_rgba(r, 1, 1, 1, 1, 0);
        cairo_set_source(cr, r);
        cairo_paint(cr);
        cairo_pattern_destroy(r);
        cairo_restore(cr);
    }
    cairo_restore(cr);

    if (f.outline > 0) {
        cairo_new_path(cr);
        shape(cr);
        // The outline stays at least 0.8 opaque, so sheer cloth keeps a readable edge.
        set_color(cr, darker(Rgba{f.base.r, f.base.g, f.base.b, std::max(f.base.a, 0.8)}, 0.42));
        cairo_set_line_width(cr, f.outline);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void stroke(cairo_t* cr, const std::vector<Pt>& pts, Rgba c, double width, bool smooth) {
    cairo_new_path(cr);
    if (smooth)
        spline(cr, pts);
    else
        polyline(cr, pts);
    set_color(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void stitch(cairo_t* cr, const std::vector<Pt>& pts, Rgba c, double width) {
    const double dash[] = {width * 3, width * 2.5};
    cairo_save(cr);
    cairo_set_dash(cr, dash, 2, 0);
    // The round caps from begin_world would lengthen every dash by one line width and shrink the
    // gaps from 2.5 widths to 1.5.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    stroke(cr, pts, c, width);
    cairo_restore(cr);
}

void folds(cairo_t* cr, const PathFn& clip, const std::vector<std::pair<Pt, Pt>>& lines, Rgba base) {
    cairo_save(cr);
    cairo_new_path(cr);
    clip(cr);
    cairo_clip(cr);
    const Rgba d = darker(base, 0.35);
    for (const auto& [a, b] : lines) {
        cairo_new_path(cr);
        // Shifts the middle sideways by 15 % of the horizontal run to bend the fold. A vertical
        // fold therefore stays straight.
        const Pt mid = lerp(a, b, 0.55) + Pt{(b.x - a.x) * 0.15, 0};
        spline(cr, {a, mid, b});
        cairo_pattern_t* g = cairo_pattern_create_linear(a.x, a.y, b.x, b.y);
        cairo_pattern_add_color_stop_rgba(g, 0, d.r, d.g, d.b, 0);
        cairo_pattern_add_color_stop_rgba(g, 1, d.r, d.g, d.b, 0.55 * base.a);
        cairo_set_source(cr, g);
        cairo_set_line_width(cr, 0.03);
        cairo_stroke(cr);
        cairo_pattern_destroy(g);
    }
    cairo_restore(cr);
}

namespace {
// Categories not listed here use their folder name as the prefix, which gives paths such as
// Tights/Tights3.
std::string name_prefix(const nlohmann::json& category) {
    const std::string key = category["key"];
    if (key == "dress") return "D_";
    if (key == "tunic") return "Tunic_";
    if (key == "coat") return "Coat_";
    if (key == "shoulderrightbag") return "Bag_Right_";
    if (key == "shoulderleftbag") return "Bag_Left_";
    if (key == "braceletright") return "bracelet_right_";
    if (key == "braceletleft") return "bracelet_left_";
    return category["folder"];
}
}  // namespace

std::string sprite_path(const nlohmann::json& category, int n) {
    return category["folder"].get<std::string>() + "/" + name_prefix(category) + std::to_string(n);
}

std::string icon_path(const nlohmann::json& category, int n) {
    return category["folder"].get<std::string>() + "_icon/" + icon_name(category, n);
}

int item_count(const BakeContext& ctx, const std::string& key) { return category(ctx, key)["count"].get<int>(); }

namespace {
std::vector<std::function<void()>>& job_queue() {
    static std::vector<std::function<void()>> jobs;
    return jobs;
}
}  // namespace

// The queue has no lock, so add jobs from one thread and before the run starts.
void queue_job(std::function<void()> job) { job_queue().push_back(std::move(job)); }

void run_queued_jobs(int threads) {
    std::vector<std::function<void()>> jobs;
    // Swapping leaves the shared queue empty even if a job fails later. The calling thread does no
    // baking itself, so threads must be at least 1.
    jobs.swap(job_queue());
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failure_mutex;
    auto worker = [&] {
        // The atomic counter gives every index to exactly one worker, so long and short jobs
        // balance themselves. A failure is kept and the worker carries on with the remaining jobs.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i]();
            } catch (...) {
                std::lock_guard lock(failure_mutex);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    {
        // The jthread destructors join at the end of this block, so failure can be read afterwards
        // without the mutex.
        std::vector<std::jthread> pool;
        for (int t = 0; t < threads; ++t) pool.emplace_back(worker);
    }
    if (failure) std::rethrow_exception(failure);
}

void bake_category(const BakeContext& ctx, const std::string& key, const Window& window,
                   const std::function<void(cairo_t*, int)>& draw) {
    const auto& row = category(ctx, key);
    const int count = row["count"].get<int>();
    for (int n = 1; n <= count; ++n) {
        // The context and the catalogue row are held by reference and must outlive
        // run_queued_jobs; window and draw are copied. Several threads may run draw at once, so it
        // must not change shared state.
        queue_job([&ctx, &row, window, draw, n] {
            ItemCanvas item = make_canvas(window);
            draw(begin_world(item), n);
            save_item(ctx, item, sprite_path(row, n), icon_path(row, n));
        });
    }
}

}  // namespace baker::wardrobe::clothes
