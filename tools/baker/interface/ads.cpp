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

void big_play_badge(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r + 12, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
    round_tile(cr, cx, cy, r, hex(palette::coral), 6);
    play_triangle(cr, cx + r * 0.08, cy, r * 0.6, hex(0xFFFFFF));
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
    sparkles(cr, kW, kH * 0.8, 30, hex(0xFFFFFF), 43);
    tile(cr, 250, 1530, 580, 160, 80, hex(0x5FD89A), 6);
    label(cr, "Play now!", kW / 2.0, 1608, 78);
    draw_text(cr, "Free outfits every day", kW / 2.0, 1780, 40, with_alpha(ink(), 0.8), false);
}

void rewarded(cairo_t* cr) {
    vertical_gradient(cr, kW, kH, hex(0xBFE6FF), hex(0xC9F5DF));
    sunburst(cr, kW / 2.0, kH * 0.52, kH * 0.8, 22, hex(0xFFFFFF, 0.35));
    bokeh(cr, kW, kH, 24, hex(0xFFFFFF, 0.5), 51);
    word_art(cr, "Watch to unlock!", kW / 2.0, 300, 108, hex(palette::lemon));
    draw_text(cr, "A short video opens a new item", kW / 2.0, 440, 46, ink());
    sunburst(cr, kW / 2.0, 1000, 520, 16, hex(palette::lemon, 0.6));
    gift(cr, kW / 2.0, 1040, 520);
    big_play_badge(cr, 790, 1260, 110);
    for (auto [x, y, r] : {std::tuple{210.0, 1230.0, 48.0}, {290.0, 1340.0, 40.0}, {170.0, 1400.0, 34.0},
                           {860.0, 760.0, 42.0}, {240.0, 800.0, 30.0}})
        coin(cr, x, y, r);
    sparkles(cr, kW, kH * 0.85, 30, hex(0xFFFFFF), 52);
    confetti(cr, 60, 560, 960, 900, 26, 53);
    rounded_rect(cr, 240, 1560, 600, 130, 65);
    set_color(cr, hex(0xFFFFFF, 0.75));
    cairo_fill(cr);
    label(cr, "Tap to watch", kW / 2.0, 1625, 60);
}

}  // namespace

void bake_ads(const BakeContext& ctx) {
    const SpriteMeta screen{.ppu = 192};
    bake(ctx, "Ads/House_Interstitial", kW, kH, interstitial, screen);
    bake(ctx, "Ads/House_Rewarded", kW, kH, rewarded, screen);
}

}  // namespace baker::ui
