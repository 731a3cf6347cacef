// Tops: t-shirts, tank tops, blouses, sweaters and crop tops, some with a
// print on the chest. Their hems cover a skirt's or pants' waistband.
#include <cmath>

#include "clothes_families.h"
#include "clothes_parts.h"

namespace baker::wardrobe::clothes {

namespace {

// Draws the numbered tops from a table of designs. For a number handed over by bake_category, the
// matching row is picked and draw_top turns its kind into a Cut, which draw_upper uses for the
// garment itself. Sweater ribs and the crop top's ruffle are placed from that same Cut, so they
// follow a changed hem. Trimmings go over the cloth and the chest print comes last. Heights grow
// upwards here: necks lie near 4.8, hems between 2.12 and 3.1.
enum class TopKind { tee, tank, blouse, sweater, crop, longtee };
enum class Print { none, heart, star, rainbow, cherry, flower };

struct TopDesign {
    TopKind kind;
    std::uint32_t color;
    Pattern pattern;
    std::uint32_t motif;
    std::uint32_t accent;  ///< collar, ruffle, print, buttons
    Print print;
};

// A row's position is its item number: the first row is top 1. Inserting or moving rows therefore
// changes what existing numbers look like.
constexpr TopDesign kTops[] = {
    {TopKind::tee, 0xFF8FC8, Pattern::plain, 0xFFFFFF, 0xFF4F7B, Print::heart},
    {TopKind::tank, 0x8FE3C0, Pattern::stripes, 0xFFFFFF, 0xFFFFFF, Print::none},
    {TopKind::blouse, 0xFFF6EC, Pattern::plain, 0xFFFFFF, 0xFF8FC8, Print::none},
    {TopKind::sweater, 0xC9A7FF, Pattern::knit, 0x8E6BD6, 0xFFE680, Print::star},
    {TopKind::crop, 0xFF8A80, Pattern::plain, 0xFFFFFF, 0xFFFFFF, Print::none},
    {TopKind::tee, 0x8CCBFF, Pattern::plain, 0xFFFFFF, 0xFFFFFF, Print::rainbow},
    {TopKind::blouse, 0xFFE680, Pattern::dots, 0xFFFFFF, 0xFFFFFF, Print::none},
    {TopKind::sweater, 0x8FE3C0, Pattern::knit, 0x4FB894, 0xFF8FC8, Print::heart},
    {TopKind::tank, 0xC9A7FF, Pattern::glitter, 0xFFFFFF, 0xFFFFFF, Print::none},
    {TopKind::crop, 0x8CCBFF, Pattern::hearts, 0xFFFFFF, 0xFFFFFF, Print::none},
    {TopKind::longtee, 0xFAF6FF, Pattern::hstripes, 0x4A5BA8, 0xFF6F7F, Print::none},
    {TopKind::sweater, 0xFF9AC8, Pattern::knit, 0xE86FA5, 0xFFFFFF, Print::flower},
    {TopKind::blouse, 0x4CC9C0, Pattern::flowers, 0xFFFFFF, 0xFFFFFF, Print::none},
    {TopKind::tee, 0xFFE680, Pattern::plain, 0xFFFFFF, 0xFF9F43, Print::cherry},
};

Cut top_cut(TopKind kind) {
    Cut c;
    switch (kind) {
        case TopKind::tee: c = {Neck::crew, Sleeve::short_, 2.2, 0.07, 0.07}; break;
        // The strap width has to follow the brace assignment, which replaces the whole Cut and
        // would reset it.
        case TopKind::tank: c = {Neck::round, Sleeve::straps, 2.25, 0.05, 0.06}; c.strap = 0.22; break;
        case TopKind::blouse: c = {Neck::round, Sleeve::puff, 2.22, 0.07, 0.08}; break;
        case TopKind::sweater: c = {Neck::crew, Sleeve::long_, 2.12, 0.1, 0.05}; break;
        case TopKind::crop: c = {Neck::square, Sleeve::flutter, 3.1, 0.05, 0}; break;
        case TopKind::longtee: c = {Neck::crew, Sleeve::long_, 2.2, 0.07, 0.06}; break;
    }
    return c;
}

void draw_print_at(cairo_t* cr, Print print, Rgba accent, Rgba base, Pt c);

void draw_print(cairo_t* cr, Print print, Rgba accent, Rgba base) {
    // The clouds and the cherries below use fixed coordinates laid out around this point, so
    // moving it means moving them as well.
    const Pt c{0, 3.5};
    // Prints are drawn at 1.4x about their centre so they read from across the room.
    cairo_save(cr);
    // Shifting the centre to the origin and back makes it the fixed point of the scaling: height
    // 3.8 lands at 3.5 + 1.4 * 0.3 = 3.92, while 3.5 stays put.
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, 1.4, 1.4);
    cairo_translate(cr, -c.x, -c.y);
    draw_print_at(cr, print, accent, base, c);
    cairo_restore(cr);
}

void draw_print_at(cairo_t* cr, Print print, Rgba accent, Rgba base, Pt c) {
    const Fabric f = [&] {
        Fabric x;
        x.base = accent;
        x.outline = 0.025;
        return x;
    }();
    switch (print) {
        case Print::none: return;
        case Print::heart:
            paint(cr, [&](cairo_t* k) { upright(k, c, [](cairo_t* u) { heart(u, 0, 0, 0.5); }); }, f);
            return;
        case Print::star:
            paint(cr, [&](cairo_t* k) { upright(k, c, [](cairo_t* u) { star(u, 0, 0, 0.34, 0.15); }); }, f);
            return;
        case Print::flower: rosette(cr, c, 0.3, f, hex(0xFFE680)); return;
        case Print::rainbow: {
            static constexpr std::uint32_t bands[] = {0xFF7F8A, 0xFFB86B, 0xFFE680, 0x8FE3A0, 0x7FB8FF};
            for (int i = 0; i < 5; ++i) {
                // Radii shrink by exactly one band width, so the bands touch without gaps: the
                // first spans 0.42 to 0.35, the last 0.14 to 0.07.
                const double r = 0.42 - i * 0.07;
                Fabric b = cloth(bands[i]);
                b.outline = 0.012;
                paint(cr, [&](cairo_t* k) {
                    cairo_new_sub_path(k);
                    // With y upwards, 0 to pi is the upper half circle. The second arc returns
                    // along the inner radius to close the band.
                    cairo_arc(k, c.x, c.y - 0.15, r, 0, M_PI);
                    cairo_arc_negative(k, c.x, c.y - 0.15, r - 0.07, M_PI, 0);
                    cairo_close_path(k);
                }, b);
            }
            // Painted after the bands so that the clouds hide the feet of the outer ones.
            Fabric cloud = cloth(0xFFFFFF);
            cloud.outline = 0.018;
            for (int side : {-1, 1})
                paint(cr, [&](cairo_t* k) {
                    circle(k, {side * 0.35, 3.33}, 0.1);
                    circle(k, {side * 0.47, 3.35}, 0.08);
                    circle(k, {side * 0.25, 3.34}, 0.07);
                }, cloud);
            return;
        }
        case Print::cherry: {
            // Both stems meet at (0.05, 3.8). They are drawn first because the cherries, reaching
            // up to 3.43, must cover their lower ends at 3.35.
            stroke(cr, {{-0.15, 3.35}, {-0.05, 3.65}, {0.05, 3.8}}, hex(0x5E9C4A), 0.03);
            stroke(cr, {{0.15, 3.35}, {0.12, 3.6}, {0.05, 3.8}}, hex(0x5E9C4A), 0.03);
            Fabric leaf = cloth(0x7CC36A);
            leaf.outline = 0.02;
            paint(cr, [](cairo_t* k) { oval(k, {0.16, 3.8}, 0.12, 0.06, 0.4); }, leaf);
            Fabric cherry = cloth(0xFF4F6B);
            cherry.outline = 0.02;
            for (double x : {-0.16, 0.16}) paint(cr, [x](cairo_t* k) { circle(k, {x, 3.3}, 0.13); }, cherry);
            return;
        }
    }
    (void)base;
}

/// Knitted rib bands at the hem and cuffs of a sweater.
void ribbing(cairo_t* cr, const Cut& cut, const Fabric& f) {
    Fabric rib = f;
    rib.pattern = Pattern::stripes;
    rib.motif = darker(f.base, 0.15);
    rib.spacing = 0.08;
    // Asking the cut for its half width at both heights keeps the band on the garment's side
    // edges. A hem at 2.12 puts the rib's top at 2.36.
    const double top = cut.bottom + 0.24, a = cut_hw(cut, top), b = cut_hw(cut, cut.bottom);
    paint(cr, [&](cairo_t* k) {
        cairo_move_to(k, -a, top);
        cairo_curve_to(k, -a * 0.4, top - cut.hem_dip, a * 0.4, top - cut.hem_dip, a, top);
        cairo_line_to(k, b, cut.bottom);
        // A cubic with both inner points lowered sags by three quarters of that amount, so the
        // factor 1.3 brings the middle down by 0.975 of hem_dip.
        cairo_curve_to(k, b * 0.4, cut.bottom - cut.hem_dip * 1.3, -b * 0.4, cut.bottom - cut.hem_dip * 1.3, -b,
                       cut.bottom);
        cairo_close_path(k);
    }, rib);
    for (int side : {-1, 1}) sleeve_cuff(cr, side, cut.sleeve, cut.ease + 0.03, 0.22, rib);
}

void draw_top(cairo_t* cr, const TopDesign& d, int n) {
    const Cut cut = top_cut(d.kind);
    Fabric f = cloth(d.color, d.pattern, d.motif);
    f.seed = n;
    if (d.pattern == Pattern::knit) f.motif = hex(d.motif);
    draw_upper(cr, cut, f, f);
    const Fabric accent = cloth(d.accent);
    switch (d.kind) {
        case TopKind::blouse:
            // The cream blouse is recognised by its colour value: it gets a white collar, accent
            // buttons and a bow, the others an accent collar and white buttons. Recolouring its
            // table row means changing these three tests too.
            collar(cr, d.color == 0xFFF6EC ? cloth(0xFFFFFF) : accent);
            buttons(cr, 0, 4.15, 2.55, 4, 0.055, d.color == 0xFFF6EC ? accent : cloth(0xFFFFFF));
            if (d.color == 0xFFF6EC) bow(cr, {0, 4.45}, 0.17, accent);
            break;
        case TopKind::sweater: ribbing(cr, cut, f); break;
        case TopKind::crop: ruffle(cr, cut.bottom + 0.03, cut_hw(cut, cut.bottom) + 0.03, 0.22, accent, 10); break;
        case TopKind::tank:
            stroke(cr, {{-0.48, 4.6}, {0, 4.42}, {0.48, 4.6}}, darker(f.base, 0.2), 0.02);
            break;
        case TopKind::longtee: {
            // A contrasting neck band.
            Fabric band = cloth(d.accent);
            band.outline = 0.02;
            paint(cr, [](cairo_t* k) {
                // The lower curve's middle is at 4.67 and the upper one's at 4.75, leaving a band
                // 0.08 thick at the front.
                cairo_move_to(k, -0.4, 4.82);
                cairo_curve_to(k, -0.3, 4.62, 0.3, 4.62, 0.4, 4.82);
                cairo_line_to(k, 0.34, 4.84);
                cairo_curve_to(k, 0.25, 4.72, -0.25, 4.72, -0.34, 4.84);
                cairo_close_path(k);
            }, band);
            break;
        }
        case TopKind::tee: break;
    }
    draw_print(cr, d.print, hex(d.accent), f.base);
}

}  // namespace

void bake_tops(const BakeContext& ctx) {
    bake_category(ctx, "top", {-2.3, 5.3, 2.4, 1.6}, [](cairo_t* cr, int n) {
        // Numbers start at 1 and wrap after the 14 rows, so 15 repeats the first design. The cast
        // keeps the arithmetic signed, so 0 would index before the table.
        draw_top(cr, kTops[(n - 1) % int(std::size(kTops))], n);
    });
}

}  // namespace baker::wardrobe::clothes
