// Tunics (long tops to mid-thigh, worn over tights), jackets (short and open
// over a top: denim, leather, bomber, blazer …) and coats (long and warm,
// wide enough in the sleeves to cover any top's).
#include <cmath>

#include "clothes_families.h"
#include "clothes_parts.h"

namespace baker::wardrobe::clothes {

namespace {

/// Cuts the front opening out of what is drawn, so that the layer under it shows.
void open_front(cairo_t* cr, const PathFn& opening) {
    // CLEAR removes colour and alpha alike, so whatever was painted earlier inside the opening is
    // gone. Body, sleeves, folds and quilting therefore have to be painted before this call, and
    // lapels, buttons and zips after it. The save and restore confine the operator to this one
    // fill; without them the next paint would erase as well.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // The current path is not part of cairo's saved state, so a leftover path would be cleared
    // along with the opening.
    cairo_new_path(cr);
    opening(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

/// An opening from the neck to the hem: half-width at the neck, the chest and the hem.
PathFn opening_shape(double neck_y, double neck_hw, double chest_hw, double hem_y, double hem_hw) {
    // The closure copies the numbers because it is returned and runs after this call has ended.
    // Heights grow upwards. The shape starts 0.3 above the neck and ends 0.3 below the hem, so
    // that the body's outline at both ends is cut as well.
    return [=](cairo_t* k) {
        cairo_move_to(k, -neck_hw, neck_y + 0.3);
        cairo_line_to(k, neck_hw, neck_y + 0.3);
        cairo_line_to(k, neck_hw, neck_y);
        cairo_curve_to(k, chest_hw, neck_y - 0.4, chest_hw, 3.4, chest_hw, 3.2);
        cairo_line_to(k, hem_hw, hem_y - 0.3);
        cairo_line_to(k, -hem_hw, hem_y - 0.3);
        cairo_line_to(k, -chest_hw, 3.2);
        // The left side is walked upwards, so its control points come in reverse order to mirror
        // the right side.
        cairo_curve_to(k, -chest_hw, 3.4, -chest_hw, neck_y - 0.4, -neck_hw, neck_y);
        cairo_close_path(k);
    };
}

/// The outline along both edges of an opening.
void opening_edges(cairo_t* cr, double neck_y, double neck_hw, double chest_hw, double hem_y, double hem_hw, Rgba c) {
    for (int side : {-1, 1}) {
        const double s = side;
        cairo_new_path(cr);
        // The curve repeats the control points of opening_shape; change both together or the line
        // leaves the cut. It has to be stroked after open_front, which would otherwise erase the
        // part of its width that lies inside the opening.
        cairo_move_to(cr, s * neck_hw, neck_y + 0.02);
        cairo_curve_to(cr, s * chest_hw, neck_y - 0.4, s * chest_hw, 3.4, s * chest_hw, 3.2);
        cairo_line_to(cr, s * hem_hw, hem_y - 0.05);
        set_color(cr, c);
        cairo_set_line_width(cr, 0.035);
        cairo_stroke(cr);
    }
}

/// A lapel folded back from the opening edge.
void lapels(cairo_t* cr, double chest_hw, const Fabric& f, double size = 1.0) {
    for (int side : {-1, 1}) {
        const double s = side;
        paint(cr, [&](cairo_t* k) {
            // The size moves the outer points, while the edge along the opening stays put. Size
            // 1.0 puts the three outer points at x 0.78, 0.84 and 0.82; size 0.7 puts them at
            // 0.744, 0.774 and 0.79.
            cairo_move_to(k, s * 0.36, 4.78);
            cairo_line_to(k, s * (0.66 + 0.12 * size), 4.7);
            cairo_line_to(k, s * (0.62 + 0.22 * size), 4.2);
            cairo_line_to(k, s * (0.72 + 0.1 * size), 4.0);
            cairo_line_to(k, s * (chest_hw + 0.02), 3.2);
            cairo_line_to(k, s * chest_hw, 3.4);
            cairo_curve_to(k, s * chest_hw, 3.8, s * 0.4, 4.3, s * 0.36, 4.78);
            cairo_close_path(k);
        }, f);
    }
}

// ---------------------------------------------------------------- tunics

enum class TunicKind { peasant, sweater, kaftan, babydoll, striped, floral, sweatshirt, party };

// One row of the tunic table. The cloth is made from color, pattern and motif, and accent is for
// trim. What the trim is depends on the kind; the sweater and sweatshirt branches of draw_tunic
// choose their trim colours themselves.
struct TunicDesign {
    TunicKind kind;
    std::uint32_t color;
    Pattern pattern;
    std::uint32_t motif;
    std::uint32_t accent;
};

// A row's position fixes its item numbers, because bake_outerwear picks row (n - 1) modulo the row
// count. Inserting or reordering rows changes existing items, and adding one also shifts the
// numbers that wrap round.
constexpr TunicDesign kTunics[] = {
    {TunicKind::peasant, 0xFFF6EC, Pattern::plain, 0xFFFFFF, 0xFF7FA8},
    {TunicKind::sweater, 0xC9A7FF, Pattern::knit, 0x9C7FE0, 0xFFE680},
    {TunicKind::kaftan, 0x4CC9C0, Pattern::plain, 0xFFFFFF, 0xFFC933},
    {TunicKind::babydoll, 0xFF8FC8, Pattern::dots, 0xFFFFFF, 0xFFFFFF},
    {TunicKind::striped, 0xFAF6FF, Pattern::hstripes, 0x5B6CC0, 0xFF6F7F},
    {TunicKind::floral, 0x8FE3C0, Pattern::flowers, 0xFF9AC8, 0xFF8FC8},
    {TunicKind::sweatshirt, 0xFF8A80, Pattern::plain, 0xFFFFFF, 0xFFFFFF},
    {TunicKind::party, 0xFFCF4D, Pattern::glitter, 0xFFFFFF, 0xFF8FC8},
};

// The numbers after neck and sleeve are the hem height, the ease and the flare. Ease widens the
// whole body, while flare adds width for each unit below the waist, as cut_hw shows. The babydoll
// ends at 3.3 without flare because draw_tunic hangs a separate skirt from there.
Cut tunic_cut(TunicKind kind) {
    switch (kind) {
        case TunicKind::peasant: return {Neck::square, Sleeve::puff, 0.0, 0.07, 0.11};
        case TunicKind::sweater: return {Neck::crew, Sleeve::long_, 0.1, 0.1, 0.07};
        case TunicKind::kaftan: return {Neck::vee, Sleeve::flutter, -0.2, 0.07, 0.13};
        case TunicKind::babydoll: return {Neck::round, Sleeve::short_, 3.3, 0.06, 0};
        case TunicKind::striped: return {Neck::boat, Sleeve::long_, 0.0, 0.07, 0.09};
        case TunicKind::floral: return {Neck::round, Sleeve::elbow, -0.1, 0.07, 0.11};
        case TunicKind::sweatshirt: return {Neck::crew, Sleeve::long_, 0.2, 0.11, 0.06};
        case TunicKind::party: return {Neck::sweetheart, Sleeve::none, 0.0, 0.05, 0.11};
    }
    // The listed kinds have all returned by now; this gives the function a result on the path
    // after the switch.
    return {};
}

// Layers go from back to front, since later paint covers earlier paint. The babydoll paints its
// skirt, bodice and bow and returns early; the other kinds share the bodice and folds, then add
// their own trim in the switch.
void draw_tunic(cairo_t* cr, const TunicDesign& d, int n) {
    Cut cut = tunic_cut(d.kind);
    Fabric f = cloth(d.color, d.pattern, d.motif);
    // Items that share a table row still get different seeds, because the seed is the item number
    // and not the row.
    f.seed = n;
    const Fabric accent = cloth(d.accent);
    if (d.kind == TunicKind::babydoll) {
        // The skirt begins at 3.32 and the bodice ends at 3.3, so painting the bodice second hides
        // the skirt's top edge under the overlap. The bow then sits on the seam.
        const SkirtCut skirt{{{3.32, 1.0}, {2.6, 1.08}, {1.6, 1.22}, {0.8, 1.36}, {-0.1, 1.62}}, Hem::scallops, 7, 0.1};
        paint(cr, skirt_shape(skirt), f);
        skirt_folds(cr, skirt, 7, f.base);
        draw_upper(cr, cut, f, f);
        bow(cr, {0, 3.3}, 0.22, accent);
        return;
    }
    draw_upper(cr, cut, f, f);
    const double hw_hem = cut_hw(cut, cut.bottom);
    std::vector<std::pair<Pt, Pt>> lines;
    // Each u is a fraction of the half-width, so the folds spread with the hem: u = 0.65 starts at
    // x 0.585 and ends at 65% of the hem's half-width. The values are uneven, so the two sides
    // differ slightly.
    for (double u : {-0.6, -0.2, 0.25, 0.65}) lines.push_back({{u * 0.9, 1.6}, {u * hw_hem, cut.bottom - 0.1}});
    folds(cr, bodice_shape(cut), lines, f.base);
    switch (d.kind) {
        case TunicKind::peasant: {
            Fabric band = cloth(d.accent, Pattern::flowers, 0xFFFFFF);
            band.size = 0.1;
            band.spacing = 0.2;
            paint(cr, [](cairo_t* k) {
                // The top edge repeats the square neckline in neckline(), 0.47 to each side at
                // height 4.12, so the two must be changed together.
                cairo_move_to(k, -0.47, 4.12);
                cairo_line_to(k, 0.47, 4.12);
                cairo_line_to(k, 0.47, 3.95);
                cairo_line_to(k, -0.47, 3.95);
                cairo_close_path(k);
            }, band);
            // Starting 0.1 above the hem lets the ruffle overlap the cloth, so no gap shows
            // between them.
            ruffle(cr, cut.bottom + 0.1, hw_hem + 0.02, 0.22, cloth(d.color), 10);
            break;
        }
        case TunicKind::sweater:
            // The width is taken from the cut at the belt's own height, plus 0.01 to reach just
            // past the cloth. Both heights must stay equal, or the ends miss the outline; the
            // sashes below follow the same rule.
            belt(cr, 2.55, 0.16, cut_hw(cut, 2.55) + 0.01, cloth(0x9A6A4A), cloth(0xFFD257));
            break;
        case TunicKind::kaftan: {
            Fabric trim = cloth(d.accent, Pattern::glitter, 0xFFFFFF);
            // One stroke for each side of the V. The points lie within 0.02 of those that
            // neckline() gives for Neck::vee.
            for (int side : {-1, 1})
                stroke(cr, {{side * 0.46, 4.76}, {side * 0.24, 4.36}, {0, 3.94}}, darker(hex(d.accent), 0.1), 0.07, false);
            paint(cr, [](cairo_t* k) { circle(k, {0, 3.86}, 0.08); }, trim);
            break;
        }
        case TunicKind::striped: bow(cr, {0.5, 2.6}, 0.2, accent); break;
        case TunicKind::floral: sash(cr, 2.6, 0.22, cut_hw(cut, 2.6) + 0.01, accent); break;
        case TunicKind::sweatshirt: {
            Fabric pocket_f = f;
            pocket_f.base = darker(f.base, 0.05);
            paint(cr, [](cairo_t* k) {
                cairo_move_to(k, -0.6, 0.5);
                cairo_line_to(k, -0.45, 1.3);
                cairo_line_to(k, 0.45, 1.3);
                cairo_line_to(k, 0.6, 0.5);
                cairo_close_path(k);
            }, pocket_f);
            Fabric h = cloth(0xFFFFFF);
            h.outline = 0.025;
            paint(cr, [](cairo_t* k) { upright(k, {0, 3.45}, [](cairo_t* u) { heart(u, 0, 0, 0.55); }); }, h);
            // The ease must equal the one draw_upper uses for a long sleeve, cut.ease + 0.03, or
            // the cuff will not fit the sleeve's width.
            for (int side : {-1, 1}) sleeve_cuff(cr, side, Sleeve::long_, cut.ease + 0.03, 0.2, pocket_f);
            break;
        }
        case TunicKind::party: sash(cr, 2.6, 0.24, cut_hw(cut, 2.6) + 0.01, accent); break;
        // This kind returned before the switch; the case keeps the list of kinds complete.
        case TunicKind::babydoll: break;
    }
}

// ---------------------------------------------------------------- jackets

enum class JacketKind { denim, leather, bomber, blazer, cardigan, varsity, puffer, bolero };

// A row of the jacket table. It has no motif, because draw_jacket sets the pattern's second
// colour. The accent serves as thread, zip, ribbing or buttons, depending on the kind.
struct JacketDesign {
    JacketKind kind;
    std::uint32_t color;
    Pattern pattern;
    std::uint32_t accent;
};

constexpr JacketDesign kJackets[] = {
    {JacketKind::denim, 0x6C9BD2, Pattern::denim, 0xFFC46B},   {JacketKind::leather, 0x5A4070, Pattern::plain, 0xDDE3EA},
    {JacketKind::bomber, 0x8FE3C0, Pattern::plain, 0xFF8FC8},  {JacketKind::blazer, 0xFF8FC8, Pattern::plain, 0xFFD257},
    {JacketKind::cardigan, 0xFFE680, Pattern::knit, 0xFFFFFF}, {JacketKind::varsity, 0xE8546B, Pattern::plain, 0xFFF6EC},
    {JacketKind::puffer, 0x8CCBFF, Pattern::plain, 0xFFFFFF},  {JacketKind::bolero, 0xC9A7FF, Pattern::glitter, 0xFFFFFF},
};

void quilting(cairo_t* cr, const PathFn& clip, double top, double bottom, double step, Rgba base) {
    cairo_save(cr);
    cairo_new_path(cr);
    clip(cr);
    cairo_clip(cr);
    for (double y = top - step; y > bottom; y -= step) {
        stroke(cr, {{-2.5, y + 0.03}, {0, y - 0.03}, {2.5, y + 0.03}}, darker(base, 0.25), 0.025);
        stroke(cr, {{-2.5, y - 0.03}, {0, y - 0.09}, {2.5, y - 0.03}}, Rgba{1, 1, 1, 0.35}, 0.04);
    }
    cairo_restore(cr);
}

// The order is sleeves, body, quilting, cut-out, edges, trim. Quilting comes before the cut-out so
// that its seams do not run across the opening.
void draw_jacket(cairo_t* cr, const JacketDesign& d, int n) {
    Cut cut{Neck::crew, Sleeve::long_, 1.7, 0.12, 0.04};
    if (d.kind == JacketKind::bolero) cut.bottom = 3.3;
    if (d.kind == JacketKind::puffer) cut.ease = 0.17;
    Fabric f = cloth(d.color, d.pattern, d.kind == JacketKind::cardigan ? 0xE0B040 : 0xFFFFFF);
    f.seed = n;
    Fabric sleeves = f;
    if (d.kind == JacketKind::varsity) sleeves = cloth(d.accent);
    Cut sleeve_cut = cut;
    // With the 0.03 added at each use, an ordinary jacket sleeve has an ease of 0.12 + 0.04 + 0.03
    // = 0.19, against 0.14 for the sweatshirt tunic. Sleeve, quilting and cuffs must all use this
    // same sum.
    sleeve_cut.ease = cut.ease + 0.04;
    for (int side : {-1, 1}) paint(cr, sleeve_shape(side, Sleeve::long_, sleeve_cut.ease + 0.03), sleeves);
    // The long sleeves are already painted, and bodice_shape reads the sleeve value just to shape
    // the shoulder. Here short_ gives the full shoulder, which covers the tops of the sleeves.
    const PathFn body = bodice_shape(Cut{Neck::crew, Sleeve::short_, cut.bottom, cut.ease, cut.flare});
    paint(cr, body, f);
    if (d.kind == JacketKind::puffer) {
        quilting(cr, body, 4.6, cut.bottom, 0.42, f.base);
        for (int side : {-1, 1}) quilting(cr, sleeve_shape(side, Sleeve::long_, sleeve_cut.ease + 0.03), 4.6, 1.4, 0.42, f.base);
    }
    // These are half-widths. The bolero's front swings open from 0.55 to 0.9, while the other
    // jackets keep a nearly straight gap of 0.34 to 0.36.
    const double chest = d.kind == JacketKind::bolero ? 0.55 : 0.34, hem_hw = d.kind == JacketKind::bolero ? 0.9 : 0.36;
    open_front(cr, opening_shape(4.72, 0.34, chest, cut.bottom, hem_hw));
    opening_edges(cr, 4.72, 0.34, chest, cut.bottom, hem_hw, darker(f.base, 0.42));
    const Fabric accent = cloth(d.accent);
    Fabric cuff = cloth(d.kind == JacketKind::varsity ? d.color : d.color, Pattern::stripes);
    // The stripes are a darker shade of the jacket. The bomber and varsity branches copy this
    // fabric and replace its colours.
    cuff.motif = darker(f.base, 0.15);
    cuff.spacing = 0.08;
    switch (d.kind) {
        case JacketKind::denim: {
            const Rgba thread = hex(d.accent);
            for (int side : {-1, 1}) {
                const double s = side;
                pocket(cr, {s * 0.66, 3.55}, 0.42, 0.34, f);
                // A single button sits at the top height, so the same value is passed twice.
                buttons(cr, s * 0.66, 3.62, 3.62, 1, 0.05, cloth(0xE8B04A));
                stitch(cr, {{s * 0.42, 3.1}, {s * 0.44, cut.bottom + 0.15}}, thread);
            }
            // Lapels follow the pockets because they cross each pocket's upper inner corner.
            lapels(cr, chest, f, 0.7);
            for (int side : {-1, 1}) sleeve_cuff(cr, side, Sleeve::long_, sleeve_cut.ease + 0.03, 0.18, f);
            break;
        }
        case JacketKind::leather:
            lapels(cr, chest, f, 1.1);
            // The zip starts at x -0.3, inside the opening whose edge is at -0.34 there, so it
            // would be erased if drawn before the cut-out.
            stroke(cr, {{-0.3, 3.2}, {-0.36, cut.bottom + 0.05}}, hex(d.accent), 0.03);
            for (int side : {-1, 1}) {
                const double s = side;
                stroke(cr, {{s * 0.55, 2.6}, {s * 0.85, 2.55}}, hex(d.accent), 0.03);
                buttons(cr, s * 0.95, 4.45, 4.45, 1, 0.045, accent);
            }
            // This belt runs the full width and so crosses the open front at the hem.
            belt(cr, cut.bottom + 0.1, 0.14, cut_hw(cut, cut.bottom + 0.1), f, accent);
            break;
        case JacketKind::bomber: {
            Fabric rib = cuff;
            rib.base = hex(d.accent);
            rib.motif = darker(rib.base, 0.15);
            for (int side : {-1, 1}) {
                sleeve_cuff(cr, side, Sleeve::long_, sleeve_cut.ease + 0.03, 0.22, rib);
                const double s = side;
                paint(cr, [s, &cut](cairo_t* k) {
                    const double a = cut_hw(cut, cut.bottom + 0.22), b = cut_hw(cut, cut.bottom);
                    // Each half of the ribbing starts at 0.36, the edge of the opening at the hem,
                    // which keeps the front open. The outer corners use the body's width at their
                    // own heights and so follow its flare.
                    cairo_move_to(k, s * 0.36, cut.bottom + 0.22);
                    cairo_line_to(k, s * a, cut.bottom + 0.22);
                    cairo_line_to(k, s * b, cut.bottom);
                    cairo_line_to(k, s * 0.36, cut.bottom - 0.04);
                    cairo_close_path(k);
                }, rib);
                stroke(cr, {{s * 0.6, 3.2}, {s * 0.78, 2.3}}, darker(f.base, 0.35), 0.03);
            }
            break;
        }
        case JacketKind::blazer:
            lapels(cr, chest, f, 1.0);
            for (int side : {-1, 1}) {
                const double s = side;
                stroke(cr, {{s * 0.5, 2.3}, {s * 0.95, 2.25}}, darker(f.base, 0.35), 0.03);
                buttons(cr, s * 0.46, 2.9, 2.9, 1, 0.06, accent);
            }
            for (int side : {-1, 1}) sleeve_cuff(cr, side, Sleeve::long_, sleeve_cut.ease + 0.03, 0.1, accent);
            break;
        case JacketKind::cardigan:
            for (int side : {-1, 1}) {
                // Four buttons from 3.5 to 2.0 land at 3.5, 3.0, 2.5 and 2.0 on both edges.
                buttons(cr, side * 0.48, 3.5, 2.0, 4, 0.05, cloth(0xFF8FC8));
                sleeve_cuff(cr, side, Sleeve::long_, sleeve_cut.ease + 0.03, 0.2, cuff);
            }
            break;
        case JacketKind::varsity: {
            Fabric rib = cuff;
            rib.base = hex(d.color);
            rib.motif = hex(d.accent);
            rib.pattern = Pattern::hstripes;
            for (int side : {-1, 1}) sleeve_cuff(cr, side, Sleeve::long_, sleeve_cut.ease + 0.03, 0.22, rib);
            buttons(cr, -0.46, 3.9, 2.1, 5, 0.05, accent);
            Fabric letter = cloth(d.accent);
            letter.outline = 0.025;
            paint(cr, [](cairo_t* k) { upright(k, {0.68, 3.55}, [](cairo_t* u) { star(u, 0, 0, 0.26, 0.11); }); }, letter);
            break;
        }
        case JacketKind::puffer:
            stroke(cr, {{0.36, 4.7}, {0.36, cut.bottom}}, hex(0xDDE3EA), 0.04);
            break;
        case JacketKind::bolero:
            bow(cr, {0, 3.9}, 0.18, cloth(0xFF8FC8));
            break;
    }
}

// ---------------------------------------------------------------- coats

enum class CoatKind { trench, peacoat, duffle, puffer, cape, teddy, furtrim, princess };

// A row of the coat table, read like JacketDesign. For the cape the accent also replaces the motif
// colour of the cloth.
struct CoatDesign {
    CoatKind kind;
    std::uint32_t color;
    Pattern pattern;
    std::uint32_t accent;
};

constexpr CoatDesign kCoats[] = {
    {CoatKind::trench, 0xE2B27A, Pattern::plain, 0x9A6A4A},  {CoatKind::peacoat, 0xFF8FC8, Pattern::plain, 0xFFD257},
    {CoatKind::duffle, 0xFF7F7F, Pattern::plain, 0xFFF0D8},  {CoatKind::puffer, 0xC9A7FF, Pattern::plain, 0xFFFFFF},
    {CoatKind::cape, 0x8FE3C0, Pattern::gingham, 0x3FA78A},  {CoatKind::teddy, 0xFFF0DC, Pattern::dots, 0xC99A6A},
    {CoatKind::furtrim, 0x7FB8FF, Pattern::plain, 0xFFFFFF}, {CoatKind::princess, 0x8E5BB0, Pattern::plain, 0xFFD257},
};

// Works like draw_jacket, but the front stays closed: the cut-out is a small V at the neck, and
// each kind strokes its own line from there to the hem. The cape gets sleeves too.
void draw_coat(cairo_t* cr, const CoatDesign& d, int n) {
    Cut cut{Neck::crew, Sleeve::long_, -3.6, 0.14, 0.13};
    if (d.kind == CoatKind::cape) cut.flare = 0.16;
    if (d.kind == CoatKind::puffer) cut.ease = 0.18;
    Fabric f = cloth(d.color, d.pattern, d.kind == CoatKind::teddy ? 0xF3DCC0 : 0xFFFFFF);
    f.seed = n;
    if (d.kind == CoatKind::cape) f.motif = hex(d.accent);
    // This gives 0.22 for most coats and 0.26 for the puffer, against 0.19 for an ordinary jacket
    // sleeve.
    const double sleeve_ease = cut.ease + 0.08;
    for (int side : {-1, 1}) paint(cr, sleeve_shape(side, Sleeve::long_, sleeve_ease), f);
    const PathFn body = bodice_shape(Cut{Neck::crew, Sleeve::short_, cut.bottom, cut.ease, cut.flare, 0.12});
    paint(cr, body, f);
    const double hem_hw = cut_hw(cut, cut.bottom);
    std::vector<std::pair<Pt, Pt>> lines;
    // No fold lies between -0.35 and 0.35, which leaves the middle free for the closing line.
    for (double u : {-0.7, -0.35, 0.35, 0.7}) lines.push_back({{u * 0.9, 1.2}, {u * hem_hw, cut.bottom - 0.1}});
    folds(cr, body, lines, f.base);
    if (d.kind == CoatKind::puffer) {
        // From 4.6 down to -3.6 in steps of 0.5 this makes sixteen rows, the last at -3.4.
        quilting(cr, body, 4.6, cut.bottom, 0.5, f.base);
        for (int side : {-1, 1}) quilting(cr, sleeve_shape(side, Sleeve::long_, sleeve_ease), 4.6, 1.4, 0.5, f.base);
    }
    // A small V at the neck shows what is worn under the coat.
    open_front(cr, [](cairo_t* k) {
        // The top at 5.0 lies above the crew neckline, so the neck outline is cut away along with
        // the cloth. The point of the V is at 4.2.
        cairo_move_to(k, -0.36, 5.0);
        cairo_line_to(k, 0.36, 5.0);
        cairo_line_to(k, 0.36, 4.74);
        cairo_line_to(k, 0, 4.2);
        cairo_line_to(k, -0.36, 4.74);
        cairo_close_path(k);
    });
    // The cut removed the outline here, so the V gets a new edge, drawn 0.02 higher than the cut
    // itself.
    stroke(cr, {{-0.36, 4.76}, {0, 4.22}, {0.36, 4.76}}, darker(f.base, 0.42), 0.035, false);
    const Fabric accent = cloth(d.accent);
    const Rgba edge = darker(f.base, 0.3);
    switch (d.kind) {
        case CoatKind::trench:
            lapels(cr, 0.45, f, 1.1);
            stroke(cr, {{0.1, 4.15}, {0.12, cut.bottom - 0.12}}, edge, 0.03);
            // The rows leave a gap between 3.2 and 2.0 for the belt at 2.6. The columns at -0.3
            // and 0.45 stand on either side of the closing line, which is itself slightly off
            // centre.
            for (double y : {3.7, 3.2, 2.0, 1.4}) buttons(cr, -0.3, y, y, 1, 0.06, accent), buttons(cr, 0.45, y, y, 1, 0.06, accent);
            belt(cr, 2.6, 0.2, cut_hw(cut, 2.6) + 0.01, cloth(d.color), accent);
            break;
        case CoatKind::peacoat:
            collar(cr, f, 1.35);
            stroke(cr, {{0.2, 4.2}, {0.22, cut.bottom - 0.12}}, edge, 0.03);
            for (double y : {3.8, 3.1, 2.4}) buttons(cr, -0.3, y, y, 1, 0.07, accent), buttons(cr, 0.55, y, y, 1, 0.07, accent);
            for (int side : {-1, 1}) pocket(cr, {side * 0.8, 0.5}, 0.46, 0.4, f);
            break;
        case CoatKind::duffle:
            stroke(cr, {{0.0, 4.2}, {0.0, cut.bottom - 0.12}}, edge, 0.03);
            for (double y : {3.8, 3.0, 2.2, 1.4}) {
                stroke(cr, {{-0.3, y}, {0.3, y}}, hex(0x9A6A4A), 0.035, false);
                // The toggle is centred on its cord: it starts 0.14 below y and is 0.28 tall. A
                // corner radius of half its width makes the ends fully round.
                paint(cr, [y](cairo_t* k) { rounded_rect(k, -0.07, y - 0.14, 0.14, 0.28, 0.07); }, accent);
            }
            for (int side : {-1, 1}) pocket(cr, {side * 0.8, 0.4}, 0.5, 0.5, f);
            break;
        case CoatKind::puffer:
            stroke(cr, {{0.0, 4.2}, {0.0, cut.bottom - 0.12}}, hex(0xDDE3EA), 0.045);
            fluff(cr, {{-0.55, 4.78}, {-0.3, 4.6}, {0, 4.5}, {0.3, 4.6}, {0.55, 4.78}}, 0.09, hex(0xFFFFFF));
            break;
        case CoatKind::cape:
            collar(cr, cloth(d.accent), 1.3);
            bow(cr, {0, 4.3}, 0.22, cloth(0xFF8FC8));
            stroke(cr, {{0.0, 4.1}, {0.0, cut.bottom - 0.12}}, edge, 0.03);
            break;
        case CoatKind::teddy:
            lapels(cr, 0.45, f, 1.2);
            stroke(cr, {{0.1, 4.15}, {0.12, cut.bottom - 0.12}}, edge, 0.03);
            buttons(cr, 0.35, 3.3, 1.7, 3, 0.08, accent);
            for (int side : {-1, 1}) pocket(cr, {side * 0.8, 0.6}, 0.5, 0.5, f);
            break;
        case CoatKind::furtrim: {
            stroke(cr, {{0.0, 4.2}, {0.0, cut.bottom - 0.12}}, edge, 0.03);
            buttons(cr, 0.16, 3.7, 1.0, 4, 0.07, cloth(0xFFFFFF));
            fluff(cr, {{-0.62, 4.82}, {-0.36, 4.55}, {0, 4.2}, {0.36, 4.55}, {0.62, 4.82}}, 0.12, hex(d.accent));
            std::vector<Pt> hem;
            for (int i = 0; i <= 8; ++i) {
                // Nine points run from the right edge to the left along a parabola. With the hem
                // at -3.6 the trim lies at -3.55 at the sides and at -3.67 in the centre, so it
                // sags with the skirt of the coat.
                const double x = hem_hw * (1 - 2 * i / 8.0);
                hem.push_back({x, cut.bottom - 0.12 * (1 - (x / hem_hw) * (x / hem_hw)) + 0.05});
            }
            fluff(cr, hem, 0.13, hex(d.accent));
            for (int side : {-1, 1}) {
                // The cuff's fur is a line across the arm at 0.9, reaching 0.3 to each side. That
                // is just short of the sleeve's end at 0.97.
                const Pt a = fig::arm(side, 0.9) - fig::arm_normal(side, 0.9) * 0.3;
                const Pt b = fig::arm(side, 0.9) + fig::arm_normal(side, 0.9) * 0.3;
                fluff(cr, {a, b}, 0.1, hex(d.accent));
            }
            break;
        }
        case CoatKind::princess: {
            stroke(cr, {{0.0, 4.2}, {0.0, cut.bottom - 0.12}}, edge, 0.03);
            buttons(cr, 0, 3.9, 2.9, 3, 0.07, accent);
            belt(cr, 2.6, 0.14, cut_hw(cut, 2.6) + 0.01, accent, accent);
            std::vector<Pt> hem;
            for (int i = 0; i <= 8; ++i) {
                const double x = hem_hw * (1 - 2 * i / 8.0);
                // The same hem curve as for the fur-trimmed coat; keep the two in step if the
                // coat's hem changes.
                hem.push_back({x, cut.bottom - 0.12 * (1 - (x / hem_hw) * (x / hem_hw)) + 0.05});
            }
            fluff(cr, hem, 0.13, hex(0xFFFFFF));
            fluff(cr, {{-0.62, 4.82}, {-0.36, 4.55}, {0, 4.3}, {0.36, 4.55}, {0.62, 4.82}}, 0.1, hex(0xFFFFFF));
            break;
        }
    }
}

}  // namespace

// Numbers must start at 1: zero would give row -1. The cast keeps the modulo in signed arithmetic.
// Number 9 returns to the first of the eight rows, but with seed 9.
void bake_outerwear(const BakeContext& ctx) {
    // The lowest cut, the kaftan's, ends at -0.2, above this box's last value of -0.8. A longer
    // tunic would need that value lowered; the jacket and coat boxes leave similar room.
    bake_category(ctx, "tunic", {-2.5, 5.3, 2.5, -0.8}, [](cairo_t* cr, int n) {
        draw_tunic(cr, kTunics[(n - 1) % int(std::size(kTunics))], n);
    });
    bake_category(ctx, "jacket", {-2.4, 5.3, 2.5, 1.0}, [](cairo_t* cr, int n) {
        draw_jacket(cr, kJackets[(n - 1) % int(std::size(kJackets))], n);
    });
    bake_category(ctx, "coat", {-2.7, 5.3, 2.7, -4.2}, [](cairo_t* cr, int n) {
        draw_coat(cr, kCoats[(n - 1) % int(std::size(kCoats))], n);
    });
}

}  // namespace baker::wardrobe::clothes
