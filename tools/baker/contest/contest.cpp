// The contest's art: the runway stage, the divider between the two girls,
// the VS badge, score stars and cards, the round objects and sparkly coins.
#include <cmath>
#include <utility>

#include "../bake.h"
#include "../interface/style.h"
#include "rounds.h"

namespace baker {

namespace {

using namespace ui;

// A soft shaft of light down the middle of the stage. The scene shows it at
// scale (0.02, 0.8), so the picture is drawn 50 times wider than it is shown:
// at that scale it is a broad glow with no edge, not a thin line.
void divider(cairo_t* cr) {
    // These match the 100 x 16 canvas asked for in bake_contest. At 1.6 pixels per unit the sprite
    // is 62.5 x 10 units, and the scene's scale of (0.02, 0.8) brings that to 1.25 x 8.
    constexpr double w = 100, h = 16;
    cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, w, 0);
    // The stops mirror each other around 0.5 and reach zero alpha at both ends, so the glow peaks
    // at 0.42 in the middle and leaves no line at the canvas edge.
    constexpr double stops[][2] = {{0, 0}, {0.18, 0.05}, {0.34, 0.22}, {0.5, 0.42}, {0.66, 0.22}, {0.82, 0.05}, {1, 0}};
    for (const auto& [at, alpha] : stops) cairo_pattern_add_color_stop_rgba(across, at, 1, 0.88, 0.96, alpha);
    cairo_pattern_t* along = cairo_pattern_create_linear(0, 0, 0, h);
    // Only the alpha of this gradient counts, because cairo_mask uses it to scale the source; the
    // black is never seen. Alpha is full between 0.2 and 0.8 of the height and fades to nothing at
    // both ends.
    cairo_pattern_add_color_stop_rgba(along, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(along, 0.2, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(along, 0.8, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(along, 1, 0, 0, 0, 0);
    cairo_set_source(cr, across);
    cairo_mask(cr, along);
    cairo_pattern_destroy(across);
    cairo_pattern_destroy(along);
}

void vs_badge(cairo_t* cr) {
    const double c = 150;
    sunburst(cr, c, c, 150, 14, hex(palette::lemon, 0.7));
    // The same star 6 px lower serves as a shadow. It has to be painted before the coral star,
    // which then covers all but its lower rim.
    star(cr, c, c + 6, 128, 104, 14);
    set_color(cr, hex(palette::plum, 0.25));
    cairo_fill(cr);
    star(cr, c, c, 128, 104, 14);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fill_soft(cr, hex(palette::coral), 6);
    cairo_arc(cr, c, c, 92, 0, 2 * M_PI);
    fill_soft(cr, hex(palette::pink), 5);
    // The box is the pink disc's bounding square: 150 - 92 = 58 for the corner and 2 * 92 = 184
    // for the side.
    highlight(cr, c - 92, c - 92, 184, 184, 0.5);
    letters_art(cr, "VS", c, c + 4, 118, {hex(palette::lemon), hex(palette::sky)}, 1);
    sparkle(cr, 58, 60, 18, hex(0xFFFFFF));
    sparkle(cr, 242, 236, 14, hex(0xFFFFFF));
}

// Both states build the same outer star from the same numbers, so a filled star laid over an empty
// one lines up exactly.
void score_star(cairo_t* cr, bool filled) {
    star(cr, 25, 26.5, 23, 11);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (filled) {
        fill_soft(cr, hex(palette::gold), 3);
        highlight(cr, 2, 3, 46, 46, 0.8);
    } else {
        fill_soft(cr, hex(0xE4DCEF), 3);
        star(cr, 25, 27.5, 13, 6.2);
        set_color(cr, hex(0xCFC3E0));
        cairo_fill(cr);
    }
}

void card_back(cairo_t* cr) {
    tile(cr, 5, 4, 90, 120, 16, hex(palette::lilac), 3);
    cairo_save(cr);
    rounded_rect(cr, 12, 11, 76, 106, 10);
    // The clip keeps the path so that it can be stroked too. Half of the 2 px line falls outside
    // the clip, which leaves a 1 px frame showing.
    cairo_clip_preserve(cr);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_stroke(cr);
    // Each pass starts two 45-degree lines at one point of the top edge, 130 px across and 130 px
    // down, one to each side. They are stroked together afterwards, so the translucent white does
    // not build up where lines cross.
    for (double d = -130; d < 130; d += 16) {
        cairo_move_to(cr, 50 + d, 0);
        cairo_line_to(cr, 50 + d + 130, 130);
        cairo_move_to(cr, 50 + d, 0);
        cairo_line_to(cr, 50 + d - 130, 130);
    }
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_arc(cr, 50, 63, 27, 0, 2 * M_PI);
    fill_soft(cr, hex(0xFFFFFF), 3);
    draw_text(cr, "?", 50, 63, 40, ink());
}

// The tile and the inset frame repeat the numbers of card_back, so the two sides line up when one
// replaces the other. Change them together.
void card_face(cairo_t* cr) {
    tile(cr, 5, 4, 90, 120, 16, hex(palette::cream), 3);
    rounded_rect(cr, 12, 11, 76, 106, 10);
    cairo_set_line_width(cr, 3);
    set_color(cr, hex(palette::gold));
    cairo_stroke(cr);
    // Each star sits 10 px inside a corner of the frame: 12 + 10 = 22 and 88 - 10 = 78 across, 11
    // + 10 = 21 and 117 - 10 = 107 down.
    for (auto [x, y] : {std::pair{22.0, 21.0}, {78.0, 21.0}, {22.0, 107.0}, {78.0, 107.0}}) {
        star(cr, x, y, 6, 2.7);
        set_color(cr, hex(palette::gold));
        cairo_fill(cr);
    }
}

void coin_spark(cairo_t* cr) {
    coin(cr, 14, 16, 11);
    sparkle(cr, 23, 7, 6, hex(0xFFFFFF));
}

void judge_panel(cairo_t* cr) {
    tile(cr, 14, 40, 472, 104, 28, hex(palette::pink), 4);
    rounded_rect(cr, 4, 24, 492, 28, 14);
    fill_soft(cr, hex(palette::lemon), 3);
    for (int i = 0; i < 3; ++i) {
        // The discs stand at 130, 250 and 370, so the middle one shares its centre line with the
        // banner and the 500 px canvas.
        const double x = 130 + i * 120;
        cairo_arc(cr, x, 98, 28, 0, 2 * M_PI);
        fill_soft(cr, hex(0xFFFFFF), 3);
        star(cr, x, 100, 18, 8);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        fill_soft(cr, hex(palette::gold), 2.5);
    }
    banner(cr, 250, 20, 200, 44, hex(palette::lilac), "Judges", 28);
}

}  // namespace

void bake_contest(const BakeContext& ctx) {
    bake(ctx, "Contest/Stage", 1080, 1920, [](cairo_t* cr) { runway_stage(cr, 1080, 1920, 1); },
         SpriteMeta{.ppu = 192});
    bake(ctx, "Contest/Divider", 100, 16, divider, SpriteMeta{.ppu = 1.6f});
    bake(ctx, "Contest/VS", 300, 300, vs_badge);
    bake(ctx, "Contest/Star_Empty", 50, 50, [](cairo_t* cr) { score_star(cr, false); });
    bake(ctx, "Contest/Star_Fill", 50, 50, [](cairo_t* cr) { score_star(cr, true); });
    bake(ctx, "Contest/Card_Back", 100, 130, card_back);
    bake(ctx, "Contest/Card_Face", 100, 130, card_face);
    contest::bake_round_objects(ctx);
    bake(ctx, "Contest/Coin_Spark", 30, 30, coin_spark);
    bake(ctx, "Contest/Judge_Panel", 500, 160, judge_panel);
}

}  // namespace baker
