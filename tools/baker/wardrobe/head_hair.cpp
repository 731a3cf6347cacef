// Hair: one sprite per style, drawn over the face. What lies behind her head
// (back hair, buns, tails) is painted first and then cut away where the face,
// neck and body would hide it; the dome with its fringe, the side locks and the
// strands over the shoulders are painted on top.
#include <cmath>

#include "head_kit.h"

namespace baker::wardrobe::head {
namespace {

// Selects the dome's lower edge in fringe_edge. kCurly traces the same edge as kPulledBack there;
// its curls are added later by draw_front as separate ellipses.
enum class Fringe { kBlunt, kSwept, kParted, kWispy, kPulledBack, kCurly };
// Some extras have a part behind the head, painted by draw_back, and an accent painted last by
// draw_extras_front. The two parts meet through matching hard-coded coordinates, so moving one
// means moving the other. Braids, the side braid, the bow and the star clips exist only in front.
enum class Extra { kNone, kPonytail, kTwinBuns, kAfroPuffs, kBraids, kPigtails, kSideBraid, kSpaceBuns, kBow, kStarClip };

// The rows of kHair fill this struct by position and leave trailing fields to the defaults, so
// reordering or inserting a field changes the meaning of the rows.
struct HairStyle {
    std::uint32_t base;
    // Because 0 means "same as base", pure black cannot be used as a tip colour.
    std::uint32_t tip = 0;      ///< colour of the ends (0 = the base)
    Fringe fringe = Fringe::kSwept;
    // Added to the half-width and to the height of the dome, and also to the outer edge of the
    // side locks and of the back hair, so the pieces grow together.
    double vol = 0.1;           ///< how far the dome stands off the head
    // Read only when drape_len is 0. When both are 0 the style has no side locks at all.
    double side_len = 0.8;      ///< where the locks beside the face end (head units, y down)
    bool side_blunt = false;    ///< a straight cut instead of a point
    double back_len = 0;        ///< back hair below the head (0 = none)
    // Replaces side_len when above 0. The lock's upper points are fixed down to y 3.2, so a length
    // below about 3.6 would make the curve double back; the table uses 3.7 to 4.1.
    double drape_len = 0;       ///< strands over the shoulders (0 = none)
    bool wavy = false;
    // Also makes draw_front replace the strands and the shiny band with two small glints.
    bool curly = false;         ///< a round curly mass around the head
    // Rows without curls pass 0 here just to reach the fields after it. The bumps stand out a
    // little further than this value: 2.05 gives an ellipse 1.85 wide to each side, and bumps of
    // 0.32 take it to 2.17.
    double curly_r = 1.9;       ///< radius of that mass
    Extra extra = Extra::kNone;
    std::uint32_t accent = palette::pink;  ///< ties, ribbons, bows, clips
};

// The position in this table is the item number minus one, so a new style belongs at the end;
// inserting one earlier renumbers the sprites after it.
const HairStyle kHair[] = {
    {0x4A2A1C, 0, Fringe::kSwept, 0.1, 1.3, false, 2.4, 3.9},                                     // long straight
    {0xE8B860, 0, Fringe::kWispy, 0.06, 0.55, false, 0, 0, false, false, 0, Extra::kPonytail, 0xFF6FAE},  // ponytail
    {0x2E2430, 0, Fringe::kBlunt, 0.08, 0.45, true, 0, 0, false, false, 0, Extra::kTwinBuns, 0xFF8FC8},   // twin buns
    {0x4A2E22, 0, Fringe::kPulledBack, 0.06, 0, false, 0, 0, false, false, 0, Extra::kAfroPuffs, 0xFFE680},  // afro puffs
    {0xC0622E, 0, Fringe::kBlunt, 0.14, 1.25, false, 1.3},                                        // bob
    {0x8A5234, 0, Fringe::kParted, 0.08, 0.6, false, 0, 0, false, false, 0, Extra::kBraids, 0x8CCBFF},    // braids
    {0xD9A55A, 0, Fringe::kParted, 0.14, 1.6, false, 2.4, 4.0, true},                             // wavy long
    {0x3A2A28, 0, Fringe::kSwept, 0.16, 0.4, false, 0, 0, false, false, 0, Extra::kStarClip, 0x8FE3C0},  // pixie
    {0xFF8FC8, 0, Fringe::kBlunt, 0.08, 0.5, true, 0, 0, false, false, 0, Extra::kPigtails, 0xFFE680},    // pigtails
    {0xF0E2C0, 0, Fringe::kSwept, 0.08, 0.7, false, 0, 0, false, false, 0, Extra::kSideBraid, 0xC9A7FF},  // side braid
    {0xC9A7FF, 0, Fringe::kWispy, 0.06, 1.5, false, 0, 0, false, false, 0, Extra::kSpaceBuns, 0x8FE3C0},  // space buns
    {0x2A1E1E, 0, Fringe::kCurly, 0.1, 0, false, 0, 0, false, true, 2.05},                         // big curls
    {0x4CC9C0, 0x9F6ADF, Fringe::kParted, 0.12, 1.6, false, 2.4, 4.1, true, false, 0, Extra::kStarClip, 0xFFE680},  // mermaid
    {0x6B3F2A, 0, Fringe::kCurly, 0.1, 0, false, 0, 0, false, true, 1.75},                         // curly bob
    {0xF0A070, 0, Fringe::kWispy, 0.12, 1.3, false, 2.4, 3.7, false, false, 0, Extra::kBow, 0xFF7F7F},    // half-up with bow
    {0x8CCBFF, 0x4A5FD0, Fringe::kBlunt, 0.1, 1.25, true, 2.4, 4.0},                             // blue ombre hime cut
};

// Takes the 1-based item number and wraps past the end: with 16 rows, 17 gives the first style
// again. n must be at least 1.
const HairStyle& hair_style(int n) { return kHair[(n - 1) % std::size(kHair)]; }

struct Colours {
    Rgba base, tip, line;
};

// The outline is darkened from the midpoint of base and tip, so a two-coloured style gets one line
// colour that suits both its roots and its ends.
Colours colours(const HairStyle& st) {
    const Rgba base = hex(st.base), tip = st.tip ? hex(st.tip) : base;
    return {base, tip, darker(mix(base, tip, 0.5), 0.4)};
}

// The stops lie at fixed heights in head space, so pieces painted separately still match in colour
// at the same y. The plain base colour sits at -2.0 + 0.4 * 6.0 = 0.4, and the tip colour is
// reached at 4.0. The caller owns the pattern and must destroy it.
cairo_pattern_t* hair_gradient(const Colours& c) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -2.0, 0, 4.0);
    const Rgba top = lighter(c.base, 0.3);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.4, c.base.r, c.base.g, c.base.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, c.tip.r, c.tip.g, c.tip.b, 1);
    return g;
}

// ---------------------------------------------------------------- front pieces

// Locks between the temples: the path runs through the rounded tips `tips`
// and, between them, up into sharp notches `rise` above the higher tip, shifted by `lean`.
void locks(cairo_t* cr, const std::vector<Pt>& tips, double rise, double round, double lean) {
    // The first tip is read without a check, so the list must not be empty.
    cairo_line_to(cr, tips[0].x, tips[0].y);
    // Written as i + 1 < size() because size() - 1 would wrap round to a huge number for an empty
    // list.
    for (std::size_t i = 0; i + 1 < tips.size(); ++i) {
        const Pt a = tips[i], b = tips[i + 1];
        // y grows downward, so min picks the higher tip. For the first swept pair, (1.22, -0.3)
        // and (0.75, -0.62) with rise 0.2 and lean 0.12, the notch lands at (1.105, -0.82).
        const Pt n{(a.x + b.x) / 2 + lean, std::min(a.y, b.y) - rise};
        // The second control point lies almost straight below the notch, which keeps it sharp. The
        // first one moves sideways with `round`, so 0.25 gives fuller tips than 0.05.
        cairo_curve_to(cr, a.x + round * (n.x - a.x), a.y - 0.02, n.x + 0.1 * (a.x - n.x), n.y + 0.5 * (a.y - n.y), n.x,
                       n.y);
        cairo_curve_to(cr, n.x + 0.1 * (b.x - n.x), n.y + 0.5 * (b.y - n.y), b.x + round * (n.x - b.x), b.y - 0.02, b.x,
                       b.y);
    }
}

// The fringe's lower edge from the right temple to the left one.
void fringe_edge(cairo_t* cr, Fringe f, double vol) {
    // Must be the same half-width as in dome_path: the edge starts at the current point (w - 0.05,
    // 0) left there and has to end at (-w + 0.05, 0), where the dome began.
    const double w = 1.5 + vol;
    switch (f) {
        case Fringe::kBlunt:
            cairo_curve_to(cr, 1.35, -0.4, 1.2, -0.66, 0.95, -0.7);
            // Four shallow scallops of 0.475 cover the 1.9 from x 0.95 to -0.95. Their joints sit
            // at -0.72 and their middles hang slightly lower, at about -0.675.
            for (int i = 0; i < 4; ++i) {
                const double x0 = 0.95 - i * 0.475, x1 = x0 - 0.475;
                cairo_curve_to(cr, x0 - 0.12, -0.66, x1 + 0.12, -0.66, x1, -0.72);
            }
            cairo_curve_to(cr, -1.2, -0.66, -1.35, -0.4, -w + 0.05, 0.0);
            break;
        case Fringe::kSwept:
            // Locks sweep towards screen right, longest at the right, shortest where they part on the left.
            cairo_curve_to(cr, 1.4, -0.3, 1.3, -0.35, 1.22, -0.3);
            // The curve before ends exactly on the first tip, so the line that locks begins with
            // has no length. The two must stay equal or a straight edge appears.
            locks(cr, {{1.22, -0.3}, {0.75, -0.62}, {0.2, -0.74}, {-0.35, -0.8}, {-0.85, -0.92}}, 0.2, 0.25, 0.12);
            cairo_curve_to(cr, -1.05, -0.9, -1.3, -0.7, -1.4, -0.45);
            cairo_curve_to(cr, -1.45, -0.3, -1.5, -0.15, -w + 0.05, 0.0);
            break;
        case Fringe::kParted:
            // Two mirrored halves meet at the parting, (0, -1.3), the highest point of this edge.
            cairo_curve_to(cr, 1.3, -0.4, 0.95, -0.75, 0.55, -0.98);
            cairo_curve_to(cr, 0.3, -1.12, 0.1, -1.2, 0.0, -1.3);
            cairo_curve_to(cr, -0.1, -1.2, -0.3, -1.12, -0.55, -0.98);
            cairo_curve_to(cr, -0.95, -0.75, -1.3, -0.4, -w + 0.05, 0.0);
            break;
        case Fringe::kWispy:
            cairo_curve_to(cr, 1.35, -0.3, 1.25, -0.35, 1.2, -0.35);
            locks(cr, {{1.2, -0.35}, {0.78, -0.66}, {0.28, -0.74}, {-0.2, -0.72}, {-0.7, -0.68}, {-1.2, -0.35}}, 0.24,
                  0.05, 0.0);
            cairo_curve_to(cr, -1.25, -0.35, -1.35, -0.3, -w + 0.05, 0.0);
            break;
        case Fringe::kPulledBack:
        case Fringe::kCurly:
            // A smooth hairline with no locks, its controls reaching up to -1.18 so the forehead
            // stays open.
            cairo_curve_to(cr, 1.4, -0.6, 1.0, -1.15, 0.0, -1.18);
            cairo_curve_to(cr, -1.0, -1.15, -1.4, -0.6, -w + 0.05, 0.0);
            break;
    }
}

// Only builds the path, from the left temple over the crown to the right one and back along the
// fringe. draw_front fills it, while strands and shine use it as a clip, so a change of shape
// carries over to all three.
void dome_path(cairo_t* cr, const HairStyle& st) {
    const double w = 1.5 + st.vol, top = kCrown - 0.12 - st.vol;
    cairo_move_to(cr, -w + 0.05, 0.0);
    cairo_curve_to(cr, -w, -0.9, -0.95, top, 0, top);
    cairo_curve_to(cr, 0.95, top, w, -0.9, w - 0.05, 0.0);
    // Has to follow the curve to the right temple directly, since fringe_edge continues from the
    // current point.
    fringe_edge(cr, st.fringe, st.vol);
    cairo_close_path(cr);
}

// The lock beside the face on one side; a long one falls over the shoulder onto the chest.
void side_lock(cairo_t* cr, const HairStyle& st, double s) {
    // The outer edge lies 0.05 beyond the dome's half-width of 1.5 + vol, so the lock reaches past
    // the dome's side. `s` is -1 or 1 and mirrors every x.
    const double out = 1.55 + st.vol + (st.wavy ? 0.1 : 0);
    cairo_move_to(cr, s * 1.1, -0.6);
    if (st.drape_len > 0) {
        // `wv` is added to some control points and subtracted from others, which makes the edges
        // sway. At 0 the same points give a smooth, straight lock.
        const double len = st.drape_len, wv = st.wavy ? 0.12 : 0.0;
        cairo_curve_to(cr, s * 1.25, 0.2, s * (1.2 - wv), 0.9, s * 1.02, 1.5);
        cairo_curve_to(cr, s * (0.82 + wv), 2.1, s * (0.8 - wv), 2.7, s * (0.86 + wv), 3.2);
        cairo_curve_to(cr, s * (0.9 - wv), len - 0.4, s * 1.0, len - 0.15, s * 1.12, len);
        cairo_curve_to(cr, s * 1.25, len - 0.15, s * 1.35, len - 0.2, s * 1.45, len - 0.1);
        cairo_curve_to(cr, s * (1.6 - wv), len - 0.7, s * (1.5 + wv), 2.9, s * (1.68 - wv), 2.3);
        cairo_curve_to(cr, s * (1.8 + wv), 1.6, s * (out + 0.08), 0.8, s * out, 0.0);
    } else {
        const double len = st.side_len;
        if (st.wavy)
            cairo_curve_to(cr, s * 1.3, 0.2, s * 1.05, 0.6, s * 1.2, len - 0.2);
        else
            cairo_curve_to(cr, s * 1.24, -0.1, s * 1.22, len * 0.5, s * (st.side_blunt ? 1.2 : 1.3), len - 0.05);
        // The blunt cut ends at (out, len) and leaves the whole outer edge to the shared curve
        // below; the pointed one goes round its tip and climbs to (out, 0) itself.
        if (st.side_blunt) {
            cairo_line_to(cr, s * out, len);
        } else {
            cairo_curve_to(cr, s * 1.36, len, s * 1.42, len + 0.05, s * 1.48, len + 0.08);
            cairo_curve_to(cr, s * (out - 0.02), len - 0.3, s * out, len * 0.5, s * out, 0.0);
        }
    }
    // Starts wherever the chosen branch stopped and leads back up towards the temple; closing the
    // path then joins it to the inner starting point.
    cairo_curve_to(cr, s * out, -0.4, s * (out - 0.1), -0.7, s * 1.3, -0.9);
    cairo_close_path(cr);
}

// ---------------------------------------------------------------- back pieces

void back_mass(cairo_t* cr, const HairStyle& st) {
    // Wider than the dome by 0.12, so back hair shows at both sides of it.
    const double len = st.back_len, w = 1.62 + st.vol + (st.wavy ? 0.12 : 0);
    // The top is 0.02 lower than the dome's, so the dome painted later covers it.
    cairo_move_to(cr, 0, kCrown - 0.1 - st.vol);
    cairo_curve_to(cr, 1.1, kCrown - 0.1 - st.vol, w + 0.05, -0.9, w, 0.2);
    cairo_curve_to(cr, w - 0.05, len * 0.6, w + 0.1, len - 0.4, w - 0.15, len);
    // The controls reach 0.12 below len but the hem itself sags by just 0.09 in the middle. From
    // here the left side repeats the right one in reverse.
    cairo_curve_to(cr, 0.9, len + 0.12, -0.9, len + 0.12, -(w - 0.15), len);
    cairo_curve_to(cr, -(w + 0.1), len - 0.4, -(w - 0.05), len * 0.6, -w, 0.2);
    cairo_curve_to(cr, -(w + 0.05), -0.9, -1.1, kCrown - 0.1 - st.vol, 0, kCrown - 0.1 - st.vol);
    cairo_close_path(cr);
}

// A curly mass: an ellipse with round bumps all along its edge.
std::vector<PathFn> curls(double cx, double cy, double rx, double ry, int bumps, double r) {
    std::vector<PathFn> out;
    // The lambdas capture by value because they are run after this function has returned.
    out.push_back([=](cairo_t* c) { ellipse(c, cx, cy, rx, ry); });
    for (int i = 0; i < bumps; ++i) {
        // The bumps must be large enough to overlap. For the widest mass, 22 bumps on a radius of
        // 1.85 are about 0.53 apart and 0.64 across, so no gap opens between them.
        const double a = 2 * M_PI * i / bumps;
        out.push_back([=](cairo_t* c) { ellipse(c, cx + rx * std::cos(a), cy + ry * std::sin(a), r, r); });
    }
    return out;
}

// Has the signature of a PathFn, so draw_back can add it to its list directly. It hangs on the
// positive-x side and has no mirrored form.
void ponytail(cairo_t* cr) {
    cairo_move_to(cr, 0.75, -1.55);
    cairo_curve_to(cr, 1.3, -2.3, 2.2, -1.7, 2.15, -0.6);
    cairo_curve_to(cr, 2.1, 0.4, 2.45, 1.4, 2.1, 2.5);
    cairo_curve_to(cr, 1.95, 2.0, 1.7, 1.5, 1.75, 0.6);
    cairo_curve_to(cr, 1.8, -0.3, 1.6, -1.0, 1.05, -1.05);
    cairo_close_path(cr);
}

// `s` mirrors the shape. Its root at x 1.45 runs from y 0.05 to 0.45, and the scrunchie in
// draw_extras_front is centred beside it at y 0.24.
void pigtail(cairo_t* cr, double s) {
    cairo_move_to(cr, s * 1.45, 0.05);
    cairo_curve_to(cr, s * 2.1, 0.0, s * 2.3, 0.9, s * 2.15, 1.6);
    cairo_curve_to(cr, s * 2.05, 2.1, s * 2.2, 2.4, s * 2.35, 2.6);
    cairo_curve_to(cr, s * 1.9, 2.55, s * 1.7, 2.1, s * 1.75, 1.5);
    cairo_curve_to(cr, s * 1.8, 0.9, s * 1.7, 0.55, s * 1.45, 0.45);
    cairo_close_path(cr);
}

// ---------------------------------------------------------------- details

void tie(cairo_t* cr, double x, double y, double angle, Rgba c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    rounded_rect(cr, -0.2, -0.08, 0.4, 0.16, 0.08);
    // Cairo keeps path points already transformed, so the rectangle stays rotated after the
    // restore, while the shading range below is measured in plain head space.
    cairo_restore(cr);
    soft(cr, c, y - 0.1, y + 0.1, 0.025, 0.35);
}

// Six puffs, 60 degrees apart on a small upright ellipse, are passed to union_soft as one list
// instead of being painted one by one.
void scrunchie(cairo_t* cr, double x, double y, Rgba c) {
    std::vector<PathFn> puffs;
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        puffs.push_back([=](cairo_t* k) { ellipse(k, x + 0.1 * std::cos(a), y + 0.14 * std::sin(a), 0.08, 0.08); });
    }
    union_soft(cr, puffs, c, y - 0.2, y + 0.2, 0.025, 0.35);
}

// Each side paints its loop and then the tail over it; the knot comes last to hide where they meet
// at (x, y). `size` scales everything: at 0.38 the loops end about 0.4 to each side and the tails
// 0.36 below.
void bow(cairo_t* cr, double x, double y, double size, Rgba c) {
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + s * size * 0.6, y - size * 0.75, x + s * size * 1.15, y - size * 0.55, x + s * size * 1.05,
                       y);
        cairo_curve_to(cr, x + s * size * 1.15, y + size * 0.55, x + s * size * 0.6, y + size * 0.75, x, y);
        cairo_close_path(cr);
        soft(cr, c, y - size * 0.7, y + size * 0.7, 0.028, 0.35);
        cairo_move_to(cr, x + s * size * 0.2, y + size * 0.1);
        cairo_line_to(cr, x + s * size * 0.45, y + size * 0.95);
        cairo_line_to(cr, x + s * size * 0.15, y + size * 0.85);
        cairo_close_path(cr);
        soft(cr, darker(c, 0.08), y, y + size, 0.024, 0.2);
    }
    ellipse(cr, x, y, size * 0.22, size * 0.26);
    soft(cr, c, y - size * 0.3, y + size * 0.3, 0.026, 0.45);
}

// A braid: overlapping plaits along a curve, each with its own outline, ending in a ribbon.
void braid(cairo_t* cr, Pt a, Pt b, Pt c, Pt d, double w, const Colours& col, Rgba ribbon) {
    constexpr int kPlaits = 9;
    cairo_pattern_t* g = hair_gradient(col);
    for (int i = 0; i < kPlaits; ++i) {
        // Samples the middle of each ninth of the curve, from t = 0.056 to 0.944, so no plait is
        // centred on an end point and the ribbon has room at `d`.
        const double t = (i + 0.5) / kPlaits, u = 1 - t;
        // The cubic Bezier formula written out, with `a` and `d` as end points and `b` and `c` as
        // controls.
        const double x = u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x;
        const double y = u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y;
        // Narrows the braid towards its end: with w = 0.5 the first plait gets 0.49 and the last
        // about 0.33.
        const double k = w * (1 - 0.35 * t);
        const double tilt = (i % 2 ? 0.5 : -0.5);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, tilt);
        ellipse(cr, 0, 0, k * 0.62, k * 0.42);
        // Must come before the gradient is set. Cairo ties a pattern to the coordinates in force
        // at cairo_set_source, so setting it earlier would tilt and shift the colours with each
        // plait.
        cairo_restore(cr);
        cairo_set_source(cr, g);
        // Keeps the path for the outline. Filling and stroking one plait before the next is what
        // makes each overlap the one above it.
        cairo_fill_preserve(cr);
        set_color(cr, col.line);
        cairo_set_line_width(cr, kLine * 0.9);
        cairo_stroke(cr);
    }
    cairo_pattern_destroy(g);
    // A little tuft below the ribbon.
    cairo_move_to(cr, d.x - 0.12, d.y + 0.05);
    cairo_curve_to(cr, d.x - 0.15, d.y + 0.3, d.x - 0.05, d.y + 0.4, d.x, d.y + 0.45);
    cairo_curve_to(cr, d.x + 0.05, d.y + 0.4, d.x + 0.15, d.y + 0.3, d.x + 0.12, d.y + 0.05);
    cairo_close_path(cr);
    soft(cr, col.tip, d.y, d.y + 0.45, kLine * 0.9, 0.2);
    // Painted after the tuft so that the ribbon hides its upper edge.
    bow(cr, d.x, d.y + 0.02, 0.2, ribbon);
}

void bun(cairo_t* cr, double x, double y, double r, const Colours& col) {
    ellipse(cr, x, y, r, r * 0.95);
    cairo_pattern_t* g = hair_gradient(col);
    union_pattern(cr, {[=](cairo_t* c) { ellipse(c, x, y, r, r * 0.95); }}, g, col.line);
    cairo_pattern_destroy(g);
    // cairo_arc draws a line from any current point to its start, so a leftover path would add a
    // stray stroke to the swirl.
    cairo_new_path(cr);
    // A swirl shows how the hair wraps.
    set_color(cr, alpha(col.line, 0.55));
    cairo_set_line_width(cr, 0.025);
    cairo_arc(cr, x, y, r * 0.55, M_PI * 0.9, M_PI * 2.2);
    cairo_stroke(cr);
    cairo_arc(cr, x + r * 0.05, y + r * 0.05, r * 0.25, M_PI * 1.1, M_PI * 2.4);
    cairo_stroke(cr);
    glint(cr, x - r * 0.35, y - r * 0.4, r * 0.35, r * 0.18, 0.45);
}

// A crescent along a circle, thin at both ends and `w` wide in the middle.
void crescent(cairo_t* cr, double cx, double cy, double r, double a0, double a1, double w) {
    constexpr int kSteps = 16;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps, a = a0 + (a1 - a0) * t;
        // Half the width times a sine that is 0 at both ends and 1 in the middle. With w = 0.11
        // the band spans r - 0.055 to r + 0.055 at its widest.
        const double rr = r + w / 2 * std::sin(M_PI * t);
        if (i == 0)
            cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    // The inner edge runs backwards so that the outline closes without crossing itself.
    for (int i = kSteps; i >= 0; --i) {
        const double t = static_cast<double>(i) / kSteps, a = a0 + (a1 - a0) * t;
        const double rr = r - w / 2 * std::sin(M_PI * t);
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

// The shiny band across the dome, clipped to it.
void shine(cairo_t* cr, const HairStyle& st) {
    cairo_save(cr);
    dome_path(cr, st);
    // Clipping consumes the dome path, leaving an empty one for the crescents.
    cairo_clip(cr);
    const double r = 1.22 + st.vol;
    // With y downward, -pi/2 points straight up, so these angles lie on the left of the crown and
    // those near -1 on the right. The small gap between -2.2 and -2.12 breaks the shine in two.
    crescent(cr, 0, -0.2, r, -2.75, -2.2, 0.11);
    crescent(cr, 0, -0.2, r, -2.12, -1.8, 0.09);
    set_color(cr, {1, 1, 1, 0.45});
    cairo_fill(cr);
    crescent(cr, 0, -0.2, r, -1.2, -0.95, 0.06);
    set_color(cr, {1, 1, 1, 0.25});
    cairo_fill(cr);
    cairo_restore(cr);
}

// Darker strands from the crown down into the fringe.
void strands(cairo_t* cr, const HairStyle& st, const Colours& col) {
    cairo_save(cr);
    dome_path(cr, st);
    cairo_clip(cr);
    set_color(cr, alpha(col.line, 0.4));
    cairo_set_line_width(cr, 0.022);
    const double top = kCrown - 0.1 - st.vol;
    // Each strand starts near the middle at x * 0.3 and fans out to x * 1.05 + 0.05: -0.95 runs
    // from -0.285 to about -0.95. The clip ends it where the fringe edge is higher than -0.8.
    for (double x : {-0.95, -0.45, 0.1, 0.6, 1.05}) {
        cairo_move_to(cr, x * 0.3, top + 0.1);
        cairo_curve_to(cr, x * 0.7, top + 0.4, x * 1.0, -1.0, x * 1.05 + 0.05, -0.8);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// `piece` must build a path without painting it, because that path becomes the clip that keeps the
// strand inside the lock. `from` and `to` are heights, `s` the side.
void lock_strands(cairo_t* cr, const PathFn& piece, double s, double from, double to, Rgba line) {
    cairo_save(cr);
    piece(cr);
    cairo_clip(cr);
    set_color(cr, alpha(line, 0.4));
    cairo_set_line_width(cr, 0.022);
    cairo_move_to(cr, s * 1.4, from);
    cairo_curve_to(cr, s * 1.42, from + (to - from) * 0.4, s * 1.3, from + (to - from) * 0.7, s * 1.3, to);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Cuts back hair away where her face, neck and body stand in front of it.
void cut_behind_body(cairo_t* cr) {
    cairo_save(cr);
    // CLEAR erases to transparent whatever has been painted, so this may run only while the canvas
    // holds nothing but back hair. The restore at the end brings the normal operator back.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    face_path(cr);
    cairo_fill(cr);
    rounded_rect(cr, -0.4, 0.8, 0.8, 1.6, 0.1);
    cairo_fill(cr);
    body_silhouette(cr);
    // Half of the stroke falls outside the silhouette, so hair is removed 0.2 beyond the body's
    // edge as well as inside it.
    cairo_set_line_width(cr, 0.4);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---------------------------------------------------------------- a whole style

void draw_back(cairo_t* cr, const HairStyle& st, const Colours& col) {
    cairo_pattern_t* g = hair_gradient(col);
    std::vector<PathFn> back;
    if (st.back_len > 0) back.push_back([&st](cairo_t* c) { back_mass(c, st); });
    if (st.curly) {
        // The ellipse is made smaller than curly_r to leave room for the bumps on its edge.
        const auto mass = curls(0, -0.35, st.curly_r - 0.2, st.curly_r - 0.3, 22, 0.32);
        back.insert(back.end(), mass.begin(), mass.end());
    }
    switch (st.extra) {
        case Extra::kPonytail: back.push_back(ponytail); break;
        case Extra::kPigtails:
            for (double s : {-1.0, 1.0}) back.push_back([s](cairo_t* c) { pigtail(c, s); });
            break;
        case Extra::kAfroPuffs:
            for (double s : {-1.0, 1.0}) {
                const auto puff = curls(s * 1.55, -1.35, 0.5, 0.48, 12, 0.2);
                back.insert(back.end(), puff.begin(), puff.end());
            }
            break;
        default: break;
    }
    // Styles such as the pixie have nothing in this list, so there is nothing to paint. Buns are
    // left out of it and drawn afterwards, each with its own outline and swirl.
    if (!back.empty()) union_pattern(cr, back, g, col.line);
    cairo_pattern_destroy(g);
    if (st.extra == Extra::kTwinBuns)
        for (double s : {-1.0, 1.0}) bun(cr, s * 1.08, -1.5, 0.5, col);
    if (st.extra == Extra::kSpaceBuns)
        for (double s : {-1.0, 1.0}) bun(cr, s * 0.85, -1.78, 0.44, col);
    // Comes after all back pieces, buns included, and before any face or front hair, which it
    // would otherwise erase.
    cut_behind_body(cr);
}

void draw_front(cairo_t* cr, const HairStyle& st, const Colours& col) {
    cairo_pattern_t* g = hair_gradient(col);
    std::vector<PathFn> front = {[&st](cairo_t* c) { dome_path(c, st); }};
    // Pulled-back and curly rows set both lengths to 0 and so get no locks.
    if (st.side_len > 0 || st.drape_len > 0)
        for (double s : {-1.0, 1.0}) front.push_back([&st, s](cairo_t* c) { side_lock(c, st, s); });
    if (st.fringe == Fringe::kCurly) {
        for (int i = 0; i < 7; ++i) {
            // Spreads seven curls from 1.15 pi to 1.85 pi, left to right over the forehead. The
            // middle one, i = 3, is at 1.5 pi, straight up, with its centre at (0, -1.2).
            const double a = M_PI * (1.15 + 0.7 * i / 6.0);
            front.push_back([a](cairo_t* c) { ellipse(c, 1.25 * std::cos(a), -0.1 + 1.1 * std::sin(a), 0.24, 0.22); });
        }
    }
    union_pattern(cr, front, g, col.line);
    cairo_pattern_destroy(g);
    if (!st.curly) {
        strands(cr, st, col);
        shine(cr, st);
    } else {
        for (double x : {-0.9, -0.35}) glint(cr, x, -1.45, 0.22, 0.1, 0.35);
    }
    // Makes the same choice as side_lock, a drape before a side length, so the strand ends 0.1
    // above the end of the lock really drawn.
    const double lock_end = st.drape_len > 0 ? st.drape_len : st.side_len;
    // Short locks get no strand: the pixie's 0.4 fails the test, while 0.45 passes and gives a
    // strand from -0.3 to 0.35.
    if (lock_end > 0.4)
        for (double s : {-1.0, 1.0})
            lock_strands(cr, [&st, s](cairo_t* c) { side_lock(c, st, s); }, s, -0.3, lock_end - 0.1, col.line);
}

// Runs last because ties, bows and clips lie over the finished hair. The switch names each Extra
// without a default, so compiler warnings can point out a newly added value.
void draw_extras_front(cairo_t* cr, const HairStyle& st, const Colours& col) {
    const Rgba accent = hex(st.accent);
    switch (st.extra) {
        case Extra::kPonytail: tie(cr, 1.25, -1.62, 0.64, accent); break;
        case Extra::kPigtails:
            for (double s : {-1.0, 1.0}) scrunchie(cr, s * 1.66, 0.24, accent);
            break;
        case Extra::kAfroPuffs:
            for (double s : {-1.0, 1.0}) tie(cr, s * 1.12, -1.05, s * -0.8, accent);
            break;
        case Extra::kTwinBuns:
            for (double s : {-1.0, 1.0}) bow(cr, s * 0.7, -1.72, 0.17, accent);
            break;
        case Extra::kSpaceBuns:
            for (double s : {-1.0, 1.0}) tie(cr, s * 0.72, -1.42, s * 0.5, accent);
            break;
        case Extra::kBraids:
            for (double s : {-1.0, 1.0})
                braid(cr, {s * 1.4, 0.45}, {s * 1.5, 1.4}, {s * 1.15, 2.3}, {s * 1.05, 3.3}, 0.5, col, accent);
            break;
        case Extra::kSideBraid:
            braid(cr, {1.25, 0.3}, {1.45, 1.3}, {0.85, 2.2}, {0.85, 3.4}, 0.62, col, accent);
            break;
        case Extra::kBow: bow(cr, 1.0, -1.55, 0.38, accent); break;
        case Extra::kStarClip:
            star_path(cr, -1.05, -0.95, 0.2, 0.09, 5, -0.2);
            soft(cr, accent, -1.15, -0.75, 0.025, 0.4);
            star_path(cr, -0.78, -1.2, 0.11, 0.05, 5, 0.3);
            soft(cr, hex(palette::pink), -1.3, -1.1, 0.02, 0.4);
            break;
        case Extra::kNone: break;
    }
}

/// `with_face`: the button shows the style on a plain light face, slipped in between back and front.
void draw_hair(cairo_t* cr, const HairStyle& st, bool with_face = false) {
    const Colours col = colours(st);
    draw_back(cr, st, col);
    // The face has to be painted after the cut in draw_back, which would erase it, and before the
    // fringe that overlaps it. Item sprites leave this area open for the real face.
    if (with_face) union_outlined(cr, {face_path}, skin_tone(2), skin_line(skin_tone(2)), kCrown, kChin, kLine, 0.1);
    draw_front(cr, st, col);
    draw_extras_front(cr, st, col);
}

}  // namespace

// Draws each style twice: the item without a face, saved with its metadata, and a button on a
// smaller canvas with the plain face. The category's count decides how many are made, and a count
// above the table's size repeats styles.
void bake_hair(const BakeContext& ctx) {
    const auto& cat = category(ctx, "hair");
    for (int n = 1; n <= cat["count"].get<int>(); ++n) {
        const HairStyle& st = hair_style(n);
        // The bounds must contain the longest pieces, such as drapes down to 4.1 and pigtails out
        // to 2.35. The icon repeats the same bounds, so change both together.
        ItemCanvas item = head_canvas(-2.7, 2.7, -2.6, 4.5);
        draw_hair(head_space(item), st);
        item.canvas.save(ctx, item_path(cat, n), item.meta());
        ItemCanvas icon = head_canvas(-2.7, 2.7, -2.6, 4.5, 0.5);
        draw_hair(head_space(icon), st, true);
        save_icon(ctx, icon.canvas, icon_path(cat, n));
    }
}

}  // namespace baker::wardrobe::head
