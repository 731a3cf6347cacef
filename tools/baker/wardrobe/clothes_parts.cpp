/*
 * Turns garment measurements into cairo outlines and paints the trim that goes on them. Cuts and
 * skirt knots give half-widths at a height, these are limited so that cloth stays clear of the
 * hands, and the shape functions sample them down the right side and mirror the result. The shapes
 * come back as closures that hold copies of their input, so a caller can use one outline for
 * painting, folds and clipping. The trim functions draw at once, and their layers depend on the
 * order of the calls. Heights grow upwards and x is zero on the body's centre line.
 */
#include "clothes_parts.h"

#include <algorithm>
#include <cmath>

namespace baker::wardrobe::clothes {

double hands_limit(double y) {
    constexpr double hand_row = 1.18, slope = 0.85;
    return std::min(fig::between_arms(y), fig::between_arms(hand_row) + std::max(0.0, hand_row - y) * slope);
}

// Moves each point by m at right angles to the line between its neighbours, towards the left of
// the direction of travel for a positive m. Down the outer side of the right leg that is outwards.
// End points use their single neighbour, and a point whose neighbours coincide stays where it is.
std::vector<Pt> offset(const std::vector<Pt>& pts, double m) {
    std::vector<Pt> out;
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Pt a = pts[i == 0 ? 0 : i - 1], b = pts[i + 1 < n ? i + 1 : n - 1];
        const Pt d = b - a;
        const double len = std::hypot(d.x, d.y);
        out.push_back(len > 1e-9 ? pts[i] + Pt{-d.y / len, d.x / len} * m : pts[i]);
    }
    return out;
}

// Walks the right leg in one open run: down the outer side, round the foot or straight across the
// hem, then up the inner side. The order matters, because legs_shape and leg_shape join the first
// and last points to close the outline. The margin is asked for at each height and may vary down
// the leg.
std::vector<Pt> leg_outline(double y_top, const std::function<double(double)>& margin, bool with_foot,
                            double y_bottom) {
    std::vector<Pt> outer, inner;
    const double step = 0.15;
    // Stopping 0.01 short of the bottom avoids a second point almost on top of the one added
    // there.
    for (double y = y_top; y > y_bottom + 0.01; y -= step) outer.push_back({fig::outer_x(y) + margin(y), y});
    if (with_foot) {
        // A top below the ankle keeps only the part of the foot under it.
        for (const Pt& p : offset(fig::foot(), margin(fig::ankle_y)))
            if (p.y <= y_top + 1e-9) outer.push_back(p);
    } else {
        outer.push_back({fig::outer_x(y_bottom) + margin(y_bottom), y_bottom});
        // The inner side stays at least 0.02 from the centre line, so a wide margin cannot push
        // one leg into the other.
        outer.push_back({std::max(0.02, fig::inner_x(y_bottom) - margin(y_bottom)), y_bottom});
    }
    // The inner side ends just below the crotch even when the garment reaches the waist.
    const double inner_top = std::min(y_top, fig::crotch_y - 0.02);
    for (double y = with_foot ? fig::ankle_y + step : y_bottom + step; y < inner_top; y += step)
        inner.push_back({std::max(0.02, fig::inner_x(y) - margin(y)), y});
    // From the crotch upwards the last point lies on the centre line, where the mirrored leg meets
    // it. For a shorter piece it is the leg's own inner edge. A footed piece that starts below the
    // ankle skips this point, as its outline already ends on the foot.
    if (y_top >= fig::ankle_y || !with_foot)
        inner.push_back({y_top >= fig::crotch_y ? 0.0 : std::max(0.02, fig::inner_x(y_top) - margin(y_top)), inner_top});
    outer.insert(outer.end(), inner.begin(), inner.end());
    return outer;
}

// Joins both legs into one outline: across the waist, down and up the right leg, then the same
// points mirrored in reverse. The first point of leg_outline supplies the waist's half-width, so
// y_top must lie above y_bottom. The margin function is copied into the closure and can outlive
// the caller's.
PathFn legs_shape(double y_top, const std::function<double(double)>& margin, bool with_foot, double y_bottom) {
    return [=](cairo_t* cr) {
        const auto right = leg_outline(y_top, margin, with_foot, y_bottom);
        const double hw = right.front().x;
        cairo_new_sub_path(cr);
        spline(cr, {{-hw, y_top}, {0, y_top - 0.04}, {hw, y_top}});
        spline(cr, right);
        std::vector<Pt> left;
        for (auto it = right.rbegin(); it != right.rend(); ++it) left.push_back(flip(*it));
        spline(cr, left);
        cairo_close_path(cr);
    };
}

// A single leg with its own top edge, which sags by 0.05 in the middle. A negative side flips the
// right leg's points before the path is built.
PathFn leg_shape(int side, double y_top, const std::function<double(double)>& margin, bool with_foot,
                 double y_bottom) {
    return [=](cairo_t* cr) {
        auto pts = leg_outline(y_top, margin, with_foot, y_bottom);
        if (side < 0) {
            for (auto& p : pts) p = flip(p);
        }
        const Pt first = pts.front(), last = pts.back();
        cairo_new_sub_path(cr);
        spline(cr, pts);
        spline(cr, {last, lerp(last, first, 0.5) + Pt{0, -0.05}, first});
        cairo_close_path(cr);
    };
}

namespace {

// Reversing as well as flipping keeps the path continuous when the left half is walked from the
// bottom centre back to the top.
std::vector<Pt> reversed_flipped(const std::vector<Pt>& run) {
    std::vector<Pt> out;
    for (auto it = run.rbegin(); it != run.rend(); ++it) out.push_back(flip(*it));
    return out;
}

/// A symmetric outline from runs of the right half (top centre to bottom centre);
/// corners fall between runs.
void mirror_runs(cairo_t* cr, const std::vector<std::vector<Pt>>& runs) {
    // There must be at least one run, and the first must not be empty. Runs start and end at x 0
    // so that both halves meet on the centre line.
    cairo_move_to(cr, runs.front().front().x, runs.front().front().y);
    for (const auto& run : runs) spline(cr, run);
    for (auto it = runs.rbegin(); it != runs.rend(); ++it) spline(cr, reversed_flipped(*it));
    cairo_close_path(cr);
}

// Holds the right half of the neck edge; mirror_runs supplies the left.
struct NeckLine {
    std::vector<Pt> edge;  ///< from the centre out to the shoulder
};

// The last point decides where the shoulder, strap or armpit run begins in bodice_shape. The
// sweetheart edge goes all the way to the side at 3.86, while the others stop near the neck or on
// the shoulder.
NeckLine neckline(Neck neck) {
    switch (neck) {
        case Neck::round: return {{{0, 4.48}, {0.26, 4.55}, {0.42, 4.7}, {0.45, 4.77}}};
        case Neck::crew: return {{{0, 4.64}, {0.25, 4.68}, {0.37, 4.76}, {0.4, 4.82}}};
        case Neck::high: return {{{0, 4.92}, {0.3, 4.94}, {0.4, 4.96}}};
        case Neck::vee: return {{{0, 3.92}, {0.24, 4.36}, {0.46, 4.77}}};
        case Neck::square: return {{{0, 4.12}, {0.47, 4.12}, {0.5, 4.45}, {0.53, 4.75}}};
        case Neck::boat: return {{{0, 4.62}, {0.45, 4.66}, {0.78, 4.68}}};
        case Neck::sweetheart: return {{{0, 3.9}, {0.22, 4.06}, {0.52, 4.13}, {0.82, 4.04}, {1.05, 3.86}}};
        case Neck::halter: return {{{0, 3.96}, {0.16, 4.4}, {0.3, 4.9}, {0.42, 4.9}}};
    }
    // A new Neck value needs its own case, because bodice_shape takes the last point of the edge
    // and an empty one has none.
    return {};
}

// Chooses between a full shoulder and a strap in bodice_shape. Halter and sweetheart necks leave
// the shoulder bare whatever the sleeve value says.
bool covers_shoulders(const Cut& cut) {
    return cut.neck != Neck::sweetheart && cut.neck != Neck::halter && cut.sleeve != Sleeve::none &&
           cut.sleeve != Sleeve::straps;
}

}  // namespace

// Half-width of a top at height y. Below 0.8 the body's width is held at its value there, so long
// garments hang straight instead of following the legs. Flare then adds width below the waist:
// 0.13 gives 0.39 three units down. The hand limit comes last and overrides both.
double cut_hw(const Cut& cut, double y) {
    double w = fig::torso_hw(std::max(y, 0.8)) + cut.ease;
    if (y < fig::waist_y) w += cut.flare * (fig::waist_y - y);
    return std::min(w, hands_limit(y));
}

PathFn bodice_shape(const Cut& cut) {
    return [cut](cairo_t* cr) {
        std::vector<std::vector<Pt>> runs;
        const NeckLine neck = neckline(cut.neck);
        runs.push_back(neck.edge);
        const Pt neck_end = neck.edge.back();
        // Halter, shoulder and strap cuts all come together at this point, where the side seam
        // begins.
        const Pt armpit{cut_hw(cut, 3.8), 3.8};
        if (cut.neck == Neck::sweetheart) {
            // The top edge ends at the armpit already.
        } else if (cut.neck == Neck::halter) {
            runs.push_back({neck_end, {0.5, 4.62}, {0.8, 4.15}, armpit});
        } else if (covers_shoulders(cut)) {
            // The shoulder tip is fixed and ignores the ease. It ends one run and starts the next,
            // which keeps it a corner.
            const Pt tip{1.32, 4.6};
            runs.push_back({neck_end, {0.9, 4.71}, tip});
            runs.push_back({tip, {1.2, 4.2}, armpit});
        } else {
            // A sleeveless top gets a shoulder at least 0.3 wide even if its strap value is
            // smaller; a strap top uses the value as it is.
            const double strap = cut.sleeve == Sleeve::none ? std::max(cut.strap, 0.3) : cut.strap;
            const Pt outer{neck_end.x + strap, neck_end.y - 0.03};
            runs.push_back({neck_end, outer});
            runs.push_back({outer, {outer.x + 0.06, 4.3}, {outer.x + 0.2, 4.0}, armpit});
        }
        // Starting from the last point of the previous run closes the gap for each neck type,
        // including the sweetheart, which has no armpit run.
        std::vector<Pt> side{runs.back().back()};
        // Samples stop 0.1 above the hem, so that the hem point does not crowd the last one. A
        // bottom of 3.3 leaves a single sample at 3.55.
        for (double y = 3.55; y > cut.bottom + 0.1; y -= 0.3) side.push_back({cut_hw(cut, y), y});
        const Pt hem{cut_hw(cut, cut.bottom), cut.bottom};
        side.push_back(hem);
        runs.push_back(side);
        // Halfway out, three quarters of the dip remains, which matches a parabola that is deepest
        // at the centre.
        runs.push_back({hem, {hem.x * 0.5, cut.bottom - cut.hem_dip * 0.75}, {0, cut.bottom - cut.hem_dip}});
        mirror_runs(cr, runs);
    };
}

// Position along the arm at which a sleeve stops, on the scale that fig::arm takes. Zero means no
// sleeve, and the functions here test for it before dividing by it.
double sleeve_end(Sleeve sleeve) {
    switch (sleeve) {
        case Sleeve::none:
        case Sleeve::straps: return 0;
        case Sleeve::cap: return 0.12;
        case Sleeve::flutter: return 0.24;
        case Sleeve::puff: return 0.3;
        case Sleeve::short_: return 0.26;
        case Sleeve::elbow: return 0.5;
        case Sleeve::long_:
        case Sleeve::bishop: return 0.97;
    }
    return 0;
}

// These sleeves stand out from the shoulder, so draw_upper paints them over the bodice instead of
// under it.
bool sleeve_on_top(Sleeve sleeve) { return sleeve == Sleeve::puff || sleeve == Sleeve::flutter; }

namespace {
// Extra half-width at position t, on top of arm and ease. A puff swells to 0.17 a little before
// its middle and draws in again, and a flutter widens evenly to 0.2. A bishop sleeve grows
// smoothly between 0.35 and 0.85, with 0.065 at 0.6, then falls from 0.9 to nothing at its end.
// The end must not be zero.
double puff_at(Sleeve sleeve, double t, double end) {
    switch (sleeve) {
        case Sleeve::puff: return 0.17 * std::sin(M_PI * std::min(1.0, t / end * 0.85 + 0.1));
        case Sleeve::flutter: return 0.2 * t / end;
        case Sleeve::bishop: {
            const double u = std::clamp((t - 0.35) / 0.5, 0.0, 1.0);
            return 0.13 * u * u * (3 - 2 * u) * (t > 0.9 ? (end - t) / (end - 0.9) : 1.0);
        }
        default: return 0;
    }
}
}  // namespace

// Outlines a sleeve from the shoulder down the outer edge, across the opening and back up to the
// armpit. Without a sleeve the closure adds nothing to the path.
PathFn sleeve_shape(int side, Sleeve sleeve, double ease) {
    return [side, sleeve, ease](cairo_t* cr) {
        const double end = sleeve_end(sleeve);
        if (end <= 0) return;
        const double s = side;
        // Gives the outer edge for dir 1 and the inner edge for dir -1, at equal distances from
        // the arm's centre line.
        auto edge = [&](double t, double dir) {
            const double w = fig::arm_hw(t) + ease + puff_at(sleeve, t, end);
            return fig::arm(side, t) + fig::arm_normal(side, t) * (w * dir);
        };
        std::vector<Pt> outer{{s * 1.1, 4.7}, {s * 1.4, 4.62}, {s * (1.53 + ease), 4.34}};
        const double start = std::min(0.1, end);
        // At least two steps keep a short cap sleeve curved; a long sleeve gets eight.
        const int steps = std::max(2, int(end / 0.12));
        for (int i = 0; i <= steps; ++i) outer.push_back(edge(start + (end - start) * i / steps, 1));
        cairo_new_sub_path(cr);
        spline(cr, outer);
        const Pt out_end = edge(end, 1), in_end = edge(end, -1);
        // The scallop depth changes sign with the side, because mirroring reverses the direction
        // in which the edge is walked.
        if (sleeve == Sleeve::flutter)
            scallops(cr, out_end, in_end, 3, -0.06 * side);
        else
            spline(cr, {out_end, lerp(out_end, in_end, 0.5) + Pt{0, -0.03}, in_end});
        std::vector<Pt> inner{in_end};
        for (int i = steps - 1; i >= 0; --i) {
            const double t = start + (end - start) * i / steps;
            // Near the shoulder the inner edge would run into the body, so samples up to 0.22 are
            // dropped and the two fixed points below take over at the armpit.
            if (t > 0.22) inner.push_back(edge(t, -1));
        }
        inner.push_back({s * 1.04, 3.8});
        inner.push_back({s * 1.0, 4.5});
        spline(cr, inner);
        cairo_close_path(cr);
    };
}

// Paints a band around the end of a sleeve. The depth is divided by 3 to turn it into a position
// along the arm, so 0.3 covers a tenth of that scale. Pass the ease the sleeve was drawn with;
// 0.012 more lets the band stand just proud of it. The extra width from puff_at is not included.
void sleeve_cuff(cairo_t* cr, int side, Sleeve sleeve, double ease, double depth, const Fabric& f) {
    const double end = sleeve_end(sleeve);
    if (end <= 0) return;
    const double t0 = end - depth / 3.0;
    auto at = [&](double t, double dir) {
        return fig::arm(side, t) + fig::arm_normal(side, t) * ((fig::arm_hw(t) + ease + 0.012) * dir);
    };
    paint(cr, [&](cairo_t* c) {
        const Pt a = at(t0, 1), b = at(end, 1), d = at(end, -1), e = at(t0, -1);
        cairo_move_to(c, a.x, a.y);
        cairo_line_to(c, b.x, b.y);
        cairo_curve_to(c, b.x, b.y - 0.04, d.x, d.y - 0.04, d.x, d.y);
        cairo_line_to(c, e.x, e.y);
        cairo_curve_to(c, e.x, e.y - 0.04, a.x, a.y - 0.04, a.x, a.y);
        cairo_close_path(c);
    }, f);
}

// Paints a whole top. Most sleeves go under the bodice, which hides their upper ends, while puff
// and flutter sleeves go over it. Sweetheart and halter necks get no sleeve shapes, whatever the
// cut asks for.
void draw_upper(cairo_t* cr, const Cut& cut, const Fabric& body, const Fabric& sleeves) {
    const bool has_sleeves = sleeve_end(cut.sleeve) > 0 && cut.neck != Neck::sweetheart && cut.neck != Neck::halter;
    const bool on_top = sleeve_on_top(cut.sleeve);
    const double sleeve_ease = cut.ease + (cut.sleeve == Sleeve::long_ ? 0.03 : 0.05);
    auto draw_sleeves = [&] {
        for (int side : {-1, 1}) {
            paint(cr, sleeve_shape(side, cut.sleeve, sleeve_ease), sleeves);
            if (cut.sleeve == Sleeve::puff) {
                const Pt a = fig::arm(side, 0.05), b = fig::arm(side, 0.27);
                // Two short gathers on each puff; multiplying by the side mirrors them on the
                // other arm.
                for (double k : {-0.1, 0.06}) {
                    const Pt off{k * side, 0};
                    stroke(cr, {a + off + Pt{0, 0.15}, lerp(a, b, 0.5) + off * 1.6, b + off}, darker(sleeves.base, 0.2),
                           0.02);
                }
            }
        }
    };
    if (has_sleeves && !on_top) draw_sleeves();
    paint(cr, bodice_shape(cut), body);
    if (has_sleeves && on_top) draw_sleeves();
    // The band uses the cut's plain ease, without the 0.05 added for the sleeve, so that it
    // gathers the puff at the arm.
    if (cut.sleeve == Sleeve::puff)
        for (int side : {-1, 1}) sleeve_cuff(cr, side, cut.sleeve, sleeve_ease - 0.05, 0.1, sleeves);
}

namespace {

/// Catmull-Rom interpolation of the knots' half-widths at height y.
double knot_hw(const std::vector<std::pair<double, double>>& k, double y) {
    // Knots must run from the highest to the lowest. Outside their range the end widths hold,
    // which also guarantees that the search below stops inside the list.
    if (y >= k.front().first) return k.front().second;
    if (y <= k.back().first) return k.back().second;
    std::size_t i = 1;
    while (k[i].first > y) ++i;
    // Beyond either end the end knot is repeated, so the curve needs no extra knots.
    const auto v = [&](std::ptrdiff_t j) {
        j = std::clamp<std::ptrdiff_t>(j, 0, std::ptrdiff_t(k.size()) - 1);
        return k[std::size_t(j)].second;
    };
    // This is 0 at the upper knot and 1 at the lower, so the curve passes through both. For the
    // babydoll skirt in the outerwear file, height 2.96 lies halfway between widths 1.0 and 1.08
    // and gives about 1.031.
    const double t = (k[i - 1].first - y) / (k[i - 1].first - k[i].first);
    const double p0 = v(std::ptrdiff_t(i) - 2), p1 = v(std::ptrdiff_t(i) - 1), p2 = v(std::ptrdiff_t(i)),
                 p3 = v(std::ptrdiff_t(i) + 1);
    return 0.5 * (2 * p1 + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                  (-p0 + 3 * p1 - 3 * p2 + p3) * t * t * t);
}

// Samples the hem from right to left, the direction skirt_shape needs after coming down the right
// side. The hem sags as a parabola that is zero at the sides, and the pattern is then subtracted,
// so a positive depth hangs below that curve. The half-width must not be zero.
std::vector<Pt> hem_points(const SkirtCut& cut, double y, double hw) {
    std::vector<Pt> pts;
    const double dip = 0.06 + 0.05 * hw;
    // Eight samples for each wave keep its form: seven waves use 56, while few waves still get 24.
    const int samples = std::max(24, cut.waves * 8);
    for (int i = 0; i <= samples; ++i) {
        const double u = double(i) / samples;
        const double x = hw * (1 - 2 * u);
        double yy = y - dip * (1 - (x / hw) * (x / hw));
        const double phase = u * cut.waves;
        switch (cut.hem) {
            case Hem::curved: break;
            // Waves are rounded at top and bottom, scallops are half sines that meet in sharp
            // notches, and points rise and fall in straight lines. All three are zero at whole
            // phases, so a whole number of waves ends level with the side seams.
            case Hem::waves: yy -= cut.depth * 0.5 * (1 - std::cos(2 * M_PI * phase)); break;
            case Hem::scallops: yy -= cut.depth * std::sin(M_PI * (phase - std::floor(phase))); break;
            case Hem::points: yy -= cut.depth * (1 - std::abs(2 * (phase - std::floor(phase)) - 1)); break;
        }
        pts.push_back({x, yy});
    }
    return pts;
}

}  // namespace

// The hand limit is applied after the interpolation, so knots may be set wider than the arms
// allow.
double skirt_hw(const SkirtCut& cut, double y) { return std::min(knot_hw(cut.knots, y), hands_limit(y)); }

// Goes across the waist, down the right side, along the hem to the left and back up the mirrored
// side.
PathFn skirt_shape(const SkirtCut& cut) {
    return [cut](cairo_t* cr) {
        const double top = cut.knots.front().first, bottom = cut.knots.back().first;
        const double top_hw = skirt_hw(cut, top);
        std::vector<Pt> right;
        for (double y = top; y > bottom + 0.05; y -= 0.18) right.push_back({skirt_hw(cut, y), y});
        const double hem_hw = skirt_hw(cut, bottom);
        right.push_back({hem_hw, bottom});
        cairo_new_sub_path(cr);
        spline(cr, {{-top_hw, top}, {0, top - 0.03 * top_hw}, {top_hw, top}});
        spline(cr, right);
        // Straight segments keep the tips of a pointed hem sharp; a spline would round them.
        if (cut.hem == Hem::points)
            polyline(cr, hem_points(cut, bottom, hem_hw));
        else
            spline(cr, hem_points(cut, bottom, hem_hw));
        std::vector<Pt> left;
        for (auto it = right.rbegin(); it != right.rend(); ++it) left.push_back(flip(*it));
        spline(cr, left);
        cairo_close_path(cr);
    };
}

// Makes a strip that lies on another skirt, with a hem of its own. It samples the skirt's width at
// even heights, at least three, so the strip follows its sides; a drop of 1.0 gives exactly three.
// The top must be above the bottom, because knots run downwards.
SkirtCut skirt_band(const SkirtCut& cut, double top, double bottom, Hem hem, int waves, double depth) {
    SkirtCut band{{}, hem, waves, depth};
    const int n = std::max(2, int((top - bottom) / 0.4));
    for (int i = 0; i <= n; ++i) {
        const double y = top + (bottom - top) * i / n;
        band.knots.push_back({y, skirt_hw(cut, y)});
    }
    return band;
}

// Spreads the folds evenly and lets them fan out from 70% of the width at the top to 88% near the
// hem. They begin 30% of the way down, but at most 0.9 below the waist. With a count of 7, u runs
// from -0.857 to 0.857 and the fourth fold is central.
void skirt_folds(cairo_t* cr, const SkirtCut& cut, int count, Rgba base) {
    const double top = cut.knots.front().first, bottom = cut.knots.back().first;
    const double start = top - std::min(0.9, (top - bottom) * 0.3);
    const double top_hw = skirt_hw(cut, start), hem_hw = skirt_hw(cut, bottom);
    std::vector<std::pair<Pt, Pt>> lines;
    for (int i = 0; i < count; ++i) {
        const double u = (i + 0.5) / count * 2 - 1;
        lines.push_back({{u * top_hw * 0.7, start}, {u * hem_hw * 0.88, bottom - 0.2}});
    }
    folds(cr, skirt_shape(cut), lines, base);
}

// Tails are painted first, the loops over them and the knot last, so that each layer hides the
// ends of the one beneath. All offsets scale with the size.
void bow(cairo_t* cr, Pt c, double size, const Fabric& f) {
    const double s = size;
    for (int side : {-1, 1}) {
        paint(cr, [&](cairo_t* k) {
            cairo_move_to(k, c.x + side * 0.1 * s, c.y - 0.1 * s);
            cairo_line_to(k, c.x + side * 0.55 * s, c.y - 1.05 * s);
            cairo_line_to(k, c.x + side * 0.35 * s, c.y - 0.92 * s);
            cairo_line_to(k, c.x + side * 0.2 * s, c.y - 1.08 * s);
            cairo_close_path(k);
        }, f);
    }
    for (int side : {-1, 1}) {
        paint(cr, [&](cairo_t* k) {
            cairo_move_to(k, c.x, c.y);
            cairo_curve_to(k, c.x + side * 0.4 * s, c.y + 0.75 * s, c.x + side * 1.05 * s, c.y + 0.55 * s,
                           c.x + side * 0.95 * s, c.y);
            cairo_curve_to(k, c.x + side * 1.05 * s, c.y - 0.55 * s, c.x + side * 0.4 * s, c.y - 0.7 * s, c.x, c.y);
            cairo_close_path(k);
        }, f);
        stroke(cr, {c + Pt{side * 0.2 * s, 0.08 * s}, c + Pt{side * 0.6 * s, 0.18 * s}}, darker(f.base, 0.25),
               0.4 * f.outline + 0.01);
    }
    Fabric knot = f;
    knot.base = darker(f.base, 0.05);
    paint(cr, [&](cairo_t* k) { oval(k, c, 0.24 * s, 0.28 * s); }, knot);
}

// The buckle is drawn 0.03 low because the band's edges, with control points 0.04 down, sag by
// 0.03 in the middle.
void belt(cairo_t* cr, double y, double height, double hw, const Fabric& band, const Fabric& buckle) {
    const double h = height / 2;
    paint(cr, [&](cairo_t* k) {
        cairo_move_to(k, -hw, y + h);
        cairo_curve_to(k, -hw * 0.4, y + h - 0.04, hw * 0.4, y + h - 0.04, hw, y + h);
        cairo_line_to(k, hw, y - h);
        cairo_curve_to(k, hw * 0.4, y - h - 0.04, -hw * 0.4, y - h - 0.04, -hw, y - h);
        cairo_close_path(k);
    }, band);
    paint(cr, [&](cairo_t* k) {
        rounded_rect(k, -height * 0.7, y - h * 1.25 - 0.03, height * 1.4, height * 1.25, height * 0.25);
        rounded_rect(k, -height * 0.42, y - h * 0.7 - 0.03, height * 0.84, height * 0.7, height * 0.12);
        // With the even-odd rule the inner rectangle becomes a hole, so the band shows through the
        // frame. At a height of 0.2 the frame is 0.28 by 0.25 and the hole 0.168 by 0.14.
        cairo_set_fill_rule(k, CAIRO_FILL_RULE_EVEN_ODD);
    }, buckle);
    // Back to the winding rule, or overlapping pieces in later shapes would leave holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// A soft belt: it sags a little more than belt(), has a crease along the middle and carries its
// bow off centre, at 55% of the half-width.
void sash(cairo_t* cr, double y, double height, double hw, const Fabric& f) {
    const double h = height / 2;
    paint(cr, [&](cairo_t* k) {
        cairo_move_to(k, -hw, y + h);
        cairo_curve_to(k, -hw * 0.4, y + h - 0.05, hw * 0.4, y + h - 0.05, hw, y + h);
        cairo_line_to(k, hw, y - h);
        cairo_curve_to(k, hw * 0.4, y - h - 0.05, -hw * 0.4, y - h - 0.05, -hw, y - h);
        cairo_close_path(k);
    }, f);
    stroke(cr, {{-hw * 0.9, y + 0.01}, {0, y - 0.03}, {hw * 0.9, y + 0.01}}, darker(f.base, 0.15), 0.018);
    bow(cr, {hw * 0.55, y - 0.02}, height * 1.05, f);
}

// A strip of scallops that sags by the same formula as the skirt hems. It needs at least one wave,
// since the sample count is also a divisor.
void ruffle(cairo_t* cr, double y, double hw, double depth, const Fabric& f, int waves) {
    const double dip = 0.06 + 0.05 * hw;
    auto shape = [&](cairo_t* k) {
        cairo_new_sub_path(k);
        spline(k, {{-hw, y + 0.03}, {0, y + 0.03 - dip}, {hw, y + 0.03}});
        std::vector<Pt> edge;
        const int samples = waves * 8;
        for (int i = 0; i <= samples; ++i) {
            const double u = double(i) / samples, x = hw * 1.04 * (1 - 2 * u);
            const double phase = u * waves;
            // The edge hangs at 55% of the depth in the notches and at the full depth in the
            // middle of each scallop.
            edge.push_back({x, y - depth * 0.55 - dip * (1 - (x / hw) * (x / hw)) -
                                   depth * 0.45 * std::sin(M_PI * (phase - std::floor(phase)))});
        }
        spline(k, edge);
        cairo_close_path(k);
    };
    paint(cr, shape, f);
    // The fold lines run to the full depth but start from the notches, where the cloth ends
    // sooner, so the clip trims them. The restore removes that clip for later drawing.
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    for (int i = 1; i < waves; ++i) {
        const double x = hw * (1 - 2.0 * i / waves);
        const double yy = y - dip * (1 - (x / hw) * (x / hw));
        stroke(cr, {{x, yy + 0.02}, {x * 1.02, yy - depth}}, darker(f.base, 0.22), 0.02);
    }
    cairo_restore(cr);
}

void collar(cairo_t* cr, const Fabric& f, double size) {
    for (int side : {-1, 1}) {
        // Size stretches the collar sideways and leaves the heights alone. The inner points use
        // the plain side, so the gap between the halves stays at 0.04 for any size.
        const double s = side * size;
        paint(cr, [&](cairo_t* k) {
            cairo_move_to(k, 0.02 * side, 4.5);
            cairo_curve_to(k, 0.2 * s, 4.66, 0.36 * s, 4.78, 0.46 * s, 4.77);
            cairo_curve_to(k, 0.62 * s, 4.62, 0.55 * s, 4.3, 0.3 * s, 4.28);
            cairo_curve_to(k, 0.15 * s, 4.28, 0.05 * side, 4.38, 0.02 * side, 4.5);
            cairo_close_path(k);
        }, f);
    }
}

void buttons(cairo_t* cr, double x, double top, double bottom, int count, double r, const Fabric& f) {
    for (int i = 0; i < count; ++i) {
        // A lone button takes the top height, which also avoids dividing by zero. Otherwise the
        // first and last buttons sit exactly on top and bottom.
        const double y = count == 1 ? top : top + (bottom - top) * i / (count - 1);
        paint(cr, [&](cairo_t* k) { circle(k, {x, y}, r); }, f);
        set_color(cr, darker(f.base, 0.4));
        circle(cr, {x - r * 0.3, y}, r * 0.15);
        circle(cr, {x + r * 0.3, y}, r * 0.15);
        cairo_fill(cr);
    }
}

void pocket(cairo_t* cr, Pt c, double w, double h, const Fabric& f) {
    paint(cr, [&](cairo_t* k) { rounded_rect(k, c.x - w / 2, c.y - h / 2, w, h, std::min(w, h) * 0.25); }, f);
    const double m = 0.05;
    // The stitching goes down, across and up, leaving the pocket's upper edge without a seam.
    stitch(cr, {{c.x - w / 2 + m, c.y + h / 2 - m}, {c.x - w / 2 + m, c.y - h / 2 + m}, {c.x + w / 2 - m, c.y - h / 2 + m},
                {c.x + w / 2 - m, c.y + h / 2 - m}},
           lighter(f.base, 0.5), 0.014);
}

void rosette(cairo_t* cr, Pt c, double r, const Fabric& petal, Rgba centre) {
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3 + 0.3;
        paint(cr, [&](cairo_t* k) { circle(k, c + Pt{std::cos(a), std::sin(a)} * (r * 0.55), r * 0.45); }, petal);
    }
    Fabric mid = cloth(0);
    mid.base = centre;
    paint(cr, [&](cairo_t* k) { circle(k, c, r * 0.35); }, mid);
}

void fluff(cairo_t* cr, const std::vector<Pt>& pts, double r, Rgba c) {
    auto bumps = [&](cairo_t* k) {
        for (std::size_t i = 0; i < pts.size(); ++i) {
            // Each segment gets four circles and the last point one, so five points make 17.
            const int steps = i + 1 < pts.size() ? 4 : 1;
            for (int j = 0; j < steps; ++j) {
                const Pt a = i + 1 < pts.size() ? lerp(pts[i], pts[i + 1], j / 4.0) : pts[i];
                // The radius cycles through 0.85, 1.0 and 1.15 times r, which makes the edge
                // uneven but the same on each run. Both passes below therefore trace identical
                // circles.
                circle(k, a, r * (0.85 + 0.15 * ((i * 4 + j) % 3)));
            }
        }
    };
    // Outline first, fill over it: only the union's outer edge stays dark.
    cairo_new_path(cr);
    bumps(cr);
    set_color(cr, darker(c, 0.28));
    cairo_set_line_width(cr, 0.045);
    cairo_stroke(cr);
    Fabric f;
    f.base = c;
    // The outline is already stroked; one added here would draw a ring around each bump.
    f.outline = 0;
    f.shade = 0.12;
    f.shine = 0.4;
    paint(cr, bumps, f);
    // A few soft tufts inside.
    for (std::size_t i = 0; i < pts.size(); ++i)
        stroke(cr, {pts[i] + Pt{-r * 0.3, r * 0.1}, pts[i] + Pt{0, -r * 0.2}}, darker(c, 0.12), 0.015);
}

}  // namespace baker::wardrobe::clothes
