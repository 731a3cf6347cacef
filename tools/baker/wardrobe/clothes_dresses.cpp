// Dresses: a silhouette × a bodice (neckline, sleeves) × a palette × a
// pattern × trims, chosen per item so that neighbours in the panel differ;
// and the long modest dress the studio may start with.
#include <cmath>

#include "clothes_families.h"
#include "clothes_parts.h"

namespace baker::wardrobe::clothes {

namespace {

// A new value needs a case in skirt_of; draw_skirt paints it as a single piece unless it is given
// its own branch.
enum class Silhouette { aline, ballgown, sheath, mermaid, tiered, babydoll, princess, skater, maxi, tutu };

// Each trim is one bit, so a row can combine several: kBow | kCollar is 17, and each drawing step
// tests its own bit. The enum is unscoped so that the result converts to unsigned without a cast.
// A new trim must take the next free power of two, 512.
enum Trim : unsigned {
    kNone = 0,
    kBow = 1,          ///< a bow at the waist
    kBelt = 2,         ///< a belt with a buckle
    kSash = 4,         ///< a soft sash with a side bow
    kRuffle = 8,       ///< a ruffle along the hem
    kCollar = 16,      ///< a rounded collar
    kButtons = 32,     ///< buttons down the bodice
    kNeckBow = 64,     ///< a small bow at the neckline
    kRosette = 128,    ///< a flower at the waist's side
    kLaceHem = 256,    ///< a white scalloped edging at the hem
};

struct DressDesign {
    Silhouette silhouette;
    Neck neck;
    Sleeve sleeve;
    std::uint32_t color;
    Pattern pattern;
    std::uint32_t motif;
    std::uint32_t accent;  ///< trims, collar, overskirt
    unsigned trims;
};

// One row per item, in panel order: silhouettes and colours alternate so that neighbours differ.
constexpr DressDesign kDresses[] = {
    {Silhouette::aline, Neck::round, Sleeve::puff, 0xFF8FC8, Pattern::dots, 0xFFFFFF, 0xFFFFFF, kBow | kCollar},
    {Silhouette::ballgown, Neck::sweetheart, Sleeve::none, 0xC9A7FF, Pattern::glitter, 0xFFFFFF, 0xF1E6FF, kSash},
    {Silhouette::sheath, Neck::boat, Sleeve::cap, 0x4CC9C0, Pattern::plain, 0xFFFFFF, 0xFFC933, kBelt},
    {Silhouette::tiered, Neck::square, Sleeve::straps, 0xFFE27A, Pattern::flowers, 0xFFFFFF, 0xFF8F8F, kNeckBow},
    {Silhouette::mermaid, Neck::sweetheart, Sleeve::none, 0xFF7F8A, Pattern::glitter, 0xFFE9A8, 0xFFC933, kRosette},
    {Silhouette::babydoll, Neck::round, Sleeve::puff, 0x8CCBFF, Pattern::stars, 0xFFFFFF, 0xFFFFFF, kCollar},
    {Silhouette::skater, Neck::crew, Sleeve::short_, 0x8FE3C0, Pattern::hstripes, 0xFFFFFF, 0xFF8FC8, kBelt},
    {Silhouette::princess, Neck::round, Sleeve::puff, 0xFFC49C, Pattern::flowers, 0xFF9CC8, 0xFFB3D6, kBow},
    {Silhouette::aline, Neck::round, Sleeve::long_, 0xD6547E, Pattern::hearts, 0xFFC1D9, 0xFFFFFF, kCollar | kButtons},
    {Silhouette::ballgown, Neck::boat, Sleeve::cap, 0x7FB8FF, Pattern::stars, 0xFFD75E, 0xFFFFFF, kSash | kLaceHem},
    {Silhouette::tutu, Neck::round, Sleeve::straps, 0xFF9AD5, Pattern::glitter, 0xFFFFFF, 0xFFFFFF, kBow},
    {Silhouette::maxi, Neck::vee, Sleeve::flutter, 0xFFB38A, Pattern::flowers, 0xFFFFFF, 0xFFF3E0, kBelt},
    {Silhouette::sheath, Neck::halter, Sleeve::none, 0xFFCF4D, Pattern::glitter, 0xFFFFFF, 0xFF8FC8, kRosette},
    {Silhouette::tiered, Neck::round, Sleeve::cap, 0xC9A7FF, Pattern::gingham, 0xFFFFFF, 0xFFFFFF, kBow},
    {Silhouette::mermaid, Neck::boat, Sleeve::long_, 0x3FB59A, Pattern::stars, 0xE8FFF6, 0xDDE3EA, kBelt},
    {Silhouette::babydoll, Neck::square, Sleeve::straps, 0x8FE3C0, Pattern::hearts, 0xFF8FC8, 0xFFFFFF, kRuffle},
    {Silhouette::skater, Neck::vee, Sleeve::puff, 0x4A5BA8, Pattern::dots, 0xFFFFFF, 0xFF6F7F, kNeckBow | kBelt},
    {Silhouette::princess, Neck::sweetheart, Sleeve::none, 0xFFE680, Pattern::glitter, 0xFFC933, 0xFFF6C8, kBow},
    {Silhouette::aline, Neck::crew, Sleeve::short_, 0xFAF6FF, Pattern::hstripes, 0x5B6CC0, 0x4A5BA8, kCollar | kNeckBow},
    {Silhouette::maxi, Neck::halter, Sleeve::none, 0x6EC6E6, Pattern::flowers, 0xFFFFFF, 0xFFFFFF, kSash},
    {Silhouette::ballgown, Neck::round, Sleeve::puff, 0xFFFFFF, Pattern::rainbow, 0xFFFFFF, 0xC9A7FF, kBow},
    {Silhouette::tutu, Neck::sweetheart, Sleeve::none, 0xA8E6CF, Pattern::stars, 0xFFFFFF, 0xC9A7FF, kRosette},
};

// Knots go from top to hem as height and half-width, an order that draw_tiers, draw_tutu and
// draw_skirt rely on. Ballgown and princess share one outline; the overskirt added in draw_skirt
// tells them apart.
SkirtCut skirt_of(Silhouette s) {
    switch (s) {
        case Silhouette::aline:
            return {{{2.64, 0.9}, {1.6, 1.19}, {0.8, 1.3}, {-1.0, 1.62}, {-2.9, 1.92}}, Hem::curved};
        case Silhouette::ballgown:
        case Silhouette::princess:
            return {{{2.64, 0.9}, {1.6, 1.19}, {0.8, 1.38}, {-1.0, 2.0}, {-4.5, 2.55}, {-8.45, 2.75}}, Hem::waves, 9, 0.08};
        case Silhouette::sheath:
            return {{{2.64, 0.9}, {1.6, 1.19}, {0.5, 1.22}, {-1.5, 1.15}, {-3.0, 1.1}}, Hem::curved};
        case Silhouette::mermaid:
            return {{{2.64, 0.9}, {1.6, 1.19}, {0.2, 1.17}, {-2.6, 1.02}, {-4.2, 1.04}, {-6.3, 1.6}, {-8.45, 2.3}},
                    Hem::waves, 7, 0.1};
        case Silhouette::tiered:
            return {{{2.64, 0.9}, {1.6, 1.19}, {0.8, 1.32}, {-1.0, 1.72}, {-3.9, 2.1}}, Hem::curved};
        case Silhouette::babydoll:
            // Starts at 3.32 instead of 2.64 because draw_dress ends this bodice at 3.3. The two
            // heights belong together: the 0.02 overlap keeps the body from showing between bodice
            // and skirt.
            return {{{3.32, 1.0}, {2.6, 1.06}, {1.6, 1.2}, {0.8, 1.34}, {-0.9, 1.85}}, Hem::waves, 8, 0.07};
        case Silhouette::skater:
            return {{{2.64, 0.9}, {1.6, 1.19}, {0.8, 1.34}, {-1.1, 2.0}}, Hem::waves, 9, 0.09};
        case Silhouette::maxi:
            return {{{2.64, 0.9}, {1.6, 1.19}, {0.8, 1.27}, {-3.0, 1.68}, {-8.35, 2.1}}, Hem::waves, 7, 0.1};
        case Silhouette::tutu:
            return {{{2.64, 0.9}, {1.6, 1.19}, {0.8, 1.4}, {-0.7, 2.2}}, Hem::points, 14, 0.16};
    }
    return {};
}

Fabric fabric_of(const DressDesign& d, double seed) {
    Fabric f = cloth(d.color, d.pattern, d.motif);
    f.seed = seed;
    if (d.pattern == Pattern::glitter) f.size = 0.16;
    return f;
}

Fabric plain(std::uint32_t c) { return cloth(c); }

// Cuts the skirt into three bands of equal height and paints them from the bottom up, so each
// scalloped hem falls over the band below.
void draw_tiers(cairo_t* cr, const SkirtCut& skirt, const Fabric& f) {
    const double top = skirt.knots.front().first, bottom = skirt.knots.back().first;
    const double step = (top - bottom) / 3;
    for (int tier = 2; tier >= 0; --tier) {
        // Lower bands start 0.15 higher, tucked under the one above. For a skirt from 2.64 to -3.9
        // the step is 2.18: the bands run from -1.57 to -3.9, 0.61 to -1.72 and 2.64 to 0.46.
        const double a = top - step * tier + (tier > 0 ? 0.15 : 0), b = top - step * (tier + 1);
        const SkirtCut band = skirt_band(skirt, a, b, Hem::scallops, 8 + tier * 2, 0.1);
        Fabric tf = f;
        // The top band is lightest, by 0.16, and the bottom one keeps the base colour. The folds
        // use the base colour throughout, so creases match across the bands.
        tf.base = lighter(f.base, 0.08 * (2 - tier));
        paint(cr, skirt_shape(band), tf);
        skirt_folds(cr, band, 6 + tier * 2, f.base);
    }
}

// Stacks three translucent layers, the largest at the back. Each works on its own copy of the cut,
// so the changes don't add up from layer to layer. With a hem at -0.7 and half-width 2.2, the last
// layer shrinks by 0.44: its hem rises to -0.084, its half-width falls to 1.76 and it has 10
// points instead of 14.
void draw_tutu(cairo_t* cr, const SkirtCut& skirt, const Fabric& f) {
    for (int layer = 0; layer < 3; ++layer) {
        SkirtCut l = skirt;
        const double shrink = 0.22 * layer;
        l.knots.back().first += shrink * 1.4;
        l.knots.back().second -= shrink;
        l.waves = 14 - layer * 2;
        Fabric tf = f;
        tf.base = lighter(f.base, 0.12 * layer);
        tf.base.a = 0.86;
        tf.seed = f.seed + layer;
        paint(cr, skirt_shape(l), tf);
    }
}

void draw_overskirt(cairo_t* cr, const SkirtCut& skirt, const DressDesign& d) {
    // The band takes its width from the skirt underneath, so both share the same sides. At an
    // alpha of 0.82 the skirt's pattern still shows through.
    const SkirtCut over = skirt_band(skirt, 2.64, -3.6, Hem::scallops, 5, 0.55);
    Fabric f = cloth(d.accent);
    f.base.a = 0.82;
    paint(cr, skirt_shape(over), f);
    skirt_folds(cr, over, 5, darker(hex(d.accent), 0.1));
    const double hw = skirt_hw(over, -3.6);
    // Five scallops meet at four inner points, and each gets a bow. The steps give x at 0.6, 0.2,
    // -0.2 and -0.6 of the half-width.
    for (int i = 1; i < 5; ++i) {
        const double x = hw * (1 - 2.0 * i / 5);
        // Follows the sag of the hem, deepest at the centre and zero at the sides. With a
        // half-width of 2 the sag is 0.16: the outer bows sit at about -3.68 and the inner ones at
        // -3.73.
        const double y = -3.6 - (0.06 + 0.05 * hw) * (1 - (x / hw) * (x / hw)) + 0.02;
        // The bow colour is tied to the dress colour by value, so recolouring the yellow princess
        // row also turns its gold bows pink.
        bow(cr, {x, y}, 0.16, plain(d.color == 0xFFE680 ? 0xFFC933 : 0xFF8FC8));
    }
}

void draw_skirt(cairo_t* cr, const DressDesign& d, const SkirtCut& skirt, const Fabric& f) {
    switch (d.silhouette) {
        case Silhouette::tiered: draw_tiers(cr, skirt, f); break;
        case Silhouette::tutu: draw_tutu(cr, skirt, f); break;
        default:
            paint(cr, skirt_shape(skirt), f);
            skirt_folds(cr, skirt, d.silhouette == Silhouette::sheath ? 3 : 7, f.base);
            break;
    }
    // The overskirt has to follow the main skirt, as it lies on top, and comes before the hem
    // trims.
    if (d.silhouette == Silhouette::princess) draw_overskirt(cr, skirt, d);
    const double hem = skirt.knots.back().first, hem_hw = skirt_hw(skirt, hem);
    // Starts slightly above the hem so that the ruffle covers the skirt's edge and leaves no gap.
    if (d.trims & kRuffle) ruffle(cr, hem + 0.05, hem_hw + 0.02, 0.32, plain(d.accent), 10);
    if (d.trims & kLaceHem) ruffle(cr, hem + 0.06, hem_hw, 0.18, plain(d.accent), 16);
}

// Works from the bodice's lower edge, so on a babydoll the trims sit at 3.32 and not at the
// natural waist. The tests are independent and their order matters: a bow or rosette lands on top
// of a belt or sash.
void draw_waist(cairo_t* cr, const DressDesign& d, const Cut& cut) {
    const double y = cut.bottom + 0.02, hw = cut_hw(cut, y) + 0.01;
    if (d.trims & kBelt) belt(cr, y, 0.16, hw, plain(d.accent), plain(0xFFC933));
    if (d.trims & kSash) sash(cr, y, 0.24, hw, plain(d.accent));
    if (d.trims & kBow) bow(cr, {0, y}, 0.24, plain(d.accent));
    if (d.trims & kRosette) rosette(cr, {hw * 0.6, y + 0.02}, 0.16, plain(d.accent), hex(0xFFF6C8));
}

void draw_neck_trims(cairo_t* cr, const DressDesign& d, const Cut& cut) {
    if (d.trims & kCollar) collar(cr, plain(d.accent));
    if (d.trims & kButtons) buttons(cr, 0, 4.1, cut.bottom + 0.25, 4, 0.05, plain(d.accent));
    if (d.trims & kNeckBow) {
        // Square and vee necklines are cut lower, so the bow drops with them to stay on the
        // cloth's edge.
        const double y = d.neck == Neck::square ? 4.12 : d.neck == Neck::vee ? 4.02 : 4.42;
        bow(cr, {0, y}, 0.15, plain(d.accent));
    }
}

// The order is skirt, bodice, neck trims, waist trims. The bodice covers the skirt's top edge, and
// the waist trims then cover the seam between them, so they must come last.
void draw_dress(cairo_t* cr, const DressDesign& d, int n) {
    const Fabric f = fabric_of(d, n);
    Cut cut{d.neck, d.sleeve};
    cut.bottom = d.silhouette == Silhouette::babydoll ? 3.3 : fig::waist_y;
    cut.ease = 0.05;
    const SkirtCut skirt = skirt_of(d.silhouette);
    draw_skirt(cr, d, skirt, f);
    Fabric top = f;
    // A rainbow skirt gets a calmer bodice: glitter cloth in the accent colour, which is also the
    // colour of its trims.
    if (d.pattern == Pattern::rainbow) top = cloth(d.accent, Pattern::glitter);
    draw_upper(cr, cut, top, top);
    draw_neck_trims(cr, d, cut);
    draw_waist(cr, d, cut);
}

/// A long, flowing dress with long sleeves and a high neck, with embroidered bands.
void draw_modest_dress(cairo_t* cr) {
    const Fabric f = cloth(0xB98BC9, Pattern::plain);
    const Fabric band = cloth(0xFFF0DA, Pattern::flowers, 0xE39AC0);
    const SkirtCut skirt{{{2.64, 0.92}, {1.6, 1.2}, {0.8, 1.3}, {-3.0, 1.72}, {-8.4, 2.1}}, Hem::curved};
    paint(cr, skirt_shape(skirt), f);
    skirt_folds(cr, skirt, 8, f.base);
    // A copy of the band cloth with its own motif size and spacing for narrow strips. The hem,
    // cuffs and yoke share it so that the embroidery matches.
    Fabric hem = band;
    hem.size = 0.12;
    hem.spacing = 0.28;
    // Taking the band from the skirt's own cut gives it the same sides and the same curved hem. It
    // covers the lowest 0.55 of the skirt.
    paint(cr, skirt_shape(skirt_band(skirt, -7.85, -8.4, Hem::curved, 0, 0)), hem);
    Cut cut{Neck::high, Sleeve::long_};
    cut.ease = 0.08;
    draw_upper(cr, cut, f, f);
    // The cuffs get 0.03 more ease than the sleeves, 0.11 against 0.08, so they wrap around the
    // outside.
    for (int side : {-1, 1}) sleeve_cuff(cr, side, Sleeve::long_, cut.ease + 0.03, 0.22, hem);
    // An embroidered yoke down the front.
    paint(cr, [](cairo_t* c) { rounded_rect(c, -0.16, 3.0, 0.32, 1.9, 0.1); }, hem);
    // Centred just below the skirt's top at 2.64 and painted last, so it covers the join with the
    // bodice.
    belt(cr, 2.62, 0.14, cut_hw(cut, 2.62) + 0.01, cloth(0xFFF0DA), cloth(0xFFC933));
}

}  // namespace

// Shared by the table dresses and the modest dress, so both have the same scale and position. It
// leaves room around the widest hem, 2.75 to each side, and the lowest, at -8.45.
constexpr Window kWindow{-3.0, 5.3, 3.0, -8.9};

void bake_dresses(const BakeContext& ctx) {
    bake_category(ctx, "dress", kWindow, [](cairo_t* cr, int n) {
        const int count = int(std::size(kDresses));
        // Numbers start at 1 and wrap after the last row. The item number also becomes the pattern
        // seed, so a repeated row still has its own.
        draw_dress(cr, kDresses[(n - 1) % count], n);
    });
    // The job keeps a reference to the context, not a copy, so the context must stay alive until
    // the queued job has run.
    queue_job([&ctx] {
        ItemCanvas modest = make_canvas(kWindow);
        draw_modest_dress(begin_world(modest));
        modest.canvas.save(ctx, "Dress/Muslim_Dress", modest.meta());
    });
}

}  // namespace baker::wardrobe::clothes
