// The house adverts shown when no network advert is at hand: full-screen
// pictures for "Twirl & Squish" itself, 1080 x 1920 px at 192 px per unit.
#include <cmath>
#include <tuple>

#include "interface.h"
#include "style.h"

namespace baker::ui {

namespace {

constexpr int kW = 1080, kH = 1920;

void gift(cairo_t* cr, double cx, double cy, double s) {
    const Rgba box = hex(palette::pink), ribbon = hex(palette::lemon);
    const double w = s, h = s * 0.72, lid = s * 0.22;
    tile(cr, cx - w * 0.45, cy - h * 0.3, w * 0.9, h, s * 0.06, box, 6);
    tile(cr, cx - w / 2, cy - h * 0.3 - lid, w, lid, s * 0.06, lighter(box, 0.1), 6);
    rounded_rect(cr, cx - s * 0.08, cy - h * 0.3 - lid, s * 0.16, h + lid, 6);
    fill_soft(cr, ribbon, 5);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx, cy - h * 0.3 - lid);
        cairo_curve_to(cr, cx + side * s * 0.15, cy - h * 0.3 - lid - s * 0.35, cx + side * s * 0.45,
                       cy - h * 0.3 - lid - s * 0.2, cx + side * s * 0.08, cy - h * 0.3 - lid);
        cairo_close_path(cr);
        fill_soft(cr, ribbon, 5);
    }
    cairo_arc(cr, cx, cy - h * 0.3 - lid, s * 0.07, 0, 2 * M_PI);
    fill_soft(cr, ribbon, 5);
    highlight(cr, cx - w * 0.45, cy - h * 0.3, w * 0.9, h, 0.5);
}

void interstitial(cairo_t* cr) {
    vertical_gradient(cr, kW, kH, hex(0xD9C2FF), hex(0xFFC6E2));
    sunburst(cr, kW / 2.0, kH * 0.5, kH * 0.8, 22, hex(0xFFFFFF, 0.3));
    bokeh(cr, kW, kH, 24, hex(0xFFFFFF, 0.45), 41);
    const std::vector<Rgba> name = {hex(palette::pink), hex(palette::lilac), hex(palette::sky), hex(palette::mint),
                                    hex(palette::lemon), hex(palette::coral)};
    letters_art(cr, "Twirl & Squish", kW / 2.0, 270, 128, name, 0.8);
    draw_text(cr, "Dress up, twirl and squish!", kW / 2.0, 420, 52, ink());
    twirl_girl(cr, 470, 960, 760);
    slime_blob(cr, 840, 1220, 280, hex(0x7EE07A));
    hanger(cr, 190, 560, 170);
    dress_picture(cr, 190, 720, 230, hex(palette::sky));
    confetti(cr, 60, 480, 960, 900, 40, 42);
    // The title and its line stay clear of sparkles, so every letter reads.
    const double title = text_width(cr, "Twirl & Squish", 128), line = text_width(cr, "Dress up, twirl and squish!", 52, true);
    sparkles(cr, kW, kH * 0.8, 30, hex(0xFFFFFF), 43,
             {{(kW - title) / 2 - 30, 270 - 100, title + 60, 200}, {(kW - line) / 2 - 20, 420 - 45, line + 40, 90}});
    // Words only, no button shape: nothing on an advert picture answers a tap.
    word_art(cr, "Play now!", kW / 2.0, 1608, 96, hex(0x5FD89A));
    draw_text(cr, "Free outfits every day", kW / 2.0, 1780, 40, with_alpha(ink(), 0.8), false);
}

// The words and the reward's picture are drawn over this by the video screen, which knows the reward.
void rewarded(cairo_t* cr) {
    vertical_gradient(cr, kW, kH, hex(0xBFE6FF), hex(0xC9F5DF));
    sunburst(cr, kW / 2.0, kH * 0.52, kH * 0.8, 22, hex(0xFFFFFF, 0.35));
    bokeh(cr, kW, kH, 24, hex(0xFFFFFF, 0.5), 51);
    sunburst(cr, kW / 2.0, 1000, 620, 16, hex(palette::lemon, 0.6));
    gift(cr, 200, 1420, 220);
    for (auto [x, y, r] : {std::tuple{880.0, 1400.0, 48.0}, {800.0, 1480.0, 40.0}, {920.0, 1500.0, 34.0},
                           {860.0, 700.0, 42.0}, {220.0, 700.0, 30.0}})
        coin(cr, x, y, r);
    sparkles(cr, kW, kH * 0.85, 30, hex(0xFFFFFF), 52);
    confetti(cr, 60, 560, 960, 900, 26, 53);
}

}  // namespace

void bake_ads(const BakeContext& ctx) {
    const SpriteMeta screen{.ppu = 192};
    bake(ctx, "Ads/House_Interstitial", kW, kH, interstitial, screen);
    bake(ctx, "Ads/House_Rewarded", kW, kH, rewarded, screen);
}

}  // namespace baker::ui
