/*
 * Draws the five round objects and saves them through one table that pairs a sprite path with a
 * draw function. The functions use fixed pixel coordinates for a 120 x 120 canvas, so the size
 * passed to bake and the numbers in the drawings belong together. They share only the gold colour
 * and otherwise stand alone. Inside each one the parts are painted back to front, and a path is
 * filled or stroked before the next part begins, so the order of the statements decides what
 * covers what.
 */
#include "rounds.h"

#include <cmath>
#include <utility>

#include "../interface/style.h"

namespace baker::contest {

namespace {

using namespace ui;

// Held as an Rgba because darker and lighter take one; the cup, crown and perfume cap all shade
// from it.
const Rgba kGold = hex(palette::gold);

// The half width is 0.8 of the half height: r = 11 gives a stone 17.6 px wide and 22 px tall.
void gem(cairo_t* cr, double cx, double cy, double r, std::uint32_t color) {
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx + r * 0.8, cy);
    cairo_line_to(cr, cx, cy + r);
    cairo_line_to(cr, cx - r * 0.8, cy);
    cairo_close_path(cr);
    fill_soft(cr, hex(color), 2);
}

void trophy(cairo_t* cr) {
    // The handles are rings around x = 26 and x = 94. They go first so that the cup, 28 to 92 at
    // its rim, hides their inner parts.
    for (int side : {-1, 1}) {
        cairo_arc(cr, 60 + side * 34, 40, 13, 0, 2 * M_PI);
        cairo_set_line_width(cr, 7);
        set_color(cr, darker(kGold, 0.2));
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 28, 18);
    cairo_line_to(cr, 92, 18);
    cairo_curve_to(cr, 92, 52, 80, 70, 60, 72);
    cairo_curve_to(cr, 40, 70, 28, 52, 28, 18);
    cairo_close_path(cr);
    fill_soft(cr, kGold, 3);
    highlight(cr, 28, 18, 64, 54, 0.7);
    // Stem, base and foot overlap slightly (70 to 86, 84 to 96, 95 to 111), so no gap opens
    // between them and each later piece covers the end of the one above.
    rounded_rect(cr, 53, 70, 14, 16, 3);
    fill_soft(cr, darker(kGold, 0.1), 3);
    rounded_rect(cr, 36, 84, 48, 12, 4);
    fill_soft(cr, kGold, 3);
    rounded_rect(cr, 30, 95, 60, 16, 5);
    fill_soft(cr, hex(palette::pink), 3);
    star(cr, 60, 42, 14, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fill_soft(cr, lighter(kGold, 0.6), 2);
    sparkle(cr, 98, 16, 8, hex(0xFFFFFF));
}

void crown(cairo_t* cr) {
    cairo_move_to(cr, 16, 88);
    cairo_line_to(cr, 10, 36);
    cairo_line_to(cr, 36, 58);
    cairo_line_to(cr, 60, 22);
    cairo_line_to(cr, 84, 58);
    cairo_line_to(cr, 110, 36);
    cairo_line_to(cr, 104, 88);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fill_soft(cr, kGold, 3);
    highlight(cr, 10, 30, 100, 60, 0.6);
    // Each ball is centred 2 px above a peak of the crown, and the outer ones end 3 px from the
    // canvas edge (10 - 7 = 3).
    for (auto [x, y] : {std::pair{10.0, 34.0}, {60.0, 20.0}, {110.0, 34.0}}) {
        cairo_arc(cr, x, y, 7, 0, 2 * M_PI);
        fill_soft(cr, hex(palette::pink), 2);
    }
    // The band spans 84 to 100 and hides the crown's lower edge at 88; the pearls below sit on its
    // middle line, 84 + 8 = 92.
    rounded_rect(cr, 14, 84, 92, 16, 5);
    fill_soft(cr, darker(kGold, 0.08), 3);
    gem(cr, 60, 66, 11, palette::sky);
    gem(cr, 34, 74, 7, palette::mint);
    gem(cr, 86, 74, 7, palette::mint);
    for (double x : {30.0, 50.0, 70.0, 90.0}) {
        cairo_arc(cr, x, 92, 3, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    }
}

void hand_mirror(cairo_t* cr) {
    cairo_save(cr);
    // From here to the restore the coordinates are relative to (62, 58) and turned about 26
    // degrees counter-clockwise, so the mirror can be drawn upright. The last sparkle is back in
    // canvas pixels.
    cairo_translate(cr, 62, 58);
    cairo_rotate(cr, -0.45);
    // The handle starts at 22 while the frame reaches down to -12 + 38 = 26, so the frame painted
    // next covers the joint.
    rounded_rect(cr, -8, 22, 16, 36, 7);
    fill_soft(cr, hex(palette::lilac), 3);
    ellipse(cr, 0, -12, 34, 38);
    fill_soft(cr, hex(palette::pink), 3);
    // Both radii are 8 px less than the frame's, which leaves an 8 px pink rim around the glass.
    ellipse(cr, 0, -12, 26, 30);
    cairo_pattern_t* glass = cairo_pattern_create_linear(-27, -47, 27, 19);
    cairo_pattern_add_color_stop_rgb(glass, 0, 0.93, 0.98, 1);
    cairo_pattern_add_color_stop_rgb(glass, 1, 0.7, 0.85, 0.98);
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
    cairo_move_to(cr, -14, -24);
    cairo_line_to(cr, 2, -40);
    cairo_move_to(cr, -14, -10);
    cairo_line_to(cr, 12, -36);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_stroke(cr);
    heart(cr, 0, 27, 14);
    fill_soft(cr, hex(palette::coral), 2);
    cairo_restore(cr);
    sparkle(cr, 96, 22, 9, hex(0xFFFFFF));
}

void lipstick_round(cairo_t* cr) {
    cairo_save(cr);
    // The lipstick is drawn around the origin, so the turn of about 20 degrees happens on the spot
    // at (60, 62).
    cairo_translate(cr, 60, 62);
    cairo_rotate(cr, 0.35);
    lipstick(cr, 0, 0, 100, hex(0xFF4F86));
    cairo_restore(cr);
    sparkle(cr, 26, 26, 9, hex(0xFFFFFF));
}

void perfume(cairo_t* cr) {
    // The atomiser bulb and its tube first, behind the cap.
    cairo_move_to(cr, 70, 26);
    cairo_curve_to(cr, 84, 22, 92, 28, 94, 38);
    cairo_set_line_width(cr, 3);
    set_color(cr, hex(0xB58BD6));
    cairo_stroke(cr);
    cairo_arc(cr, 98, 46, 11, 0, 2 * M_PI);
    fill_soft(cr, hex(palette::pink), 3);
    rounded_rect(cr, 48, 14, 24, 22, 5);
    fill_soft(cr, kGold, 3);
    rounded_rect(cr, 52, 32, 16, 10, 2);
    fill_soft(cr, darker(kGold, 0.1), 2);
    cairo_move_to(cr, 60, 40);
    cairo_curve_to(cr, 96, 40, 104, 64, 100, 84);
    cairo_curve_to(cr, 96, 106, 80, 110, 60, 110);
    cairo_curve_to(cr, 40, 110, 24, 106, 20, 84);
    cairo_curve_to(cr, 16, 64, 24, 40, 60, 40);
    cairo_close_path(cr);
    set_color(cr, hex(0xEAF6FF, 0.9));
    // The path is kept for the outline stroke below, which then uses it up.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    set_color(cr, hex(0x9CB8E0));
    cairo_stroke(cr);
    // The scent itself, a pink liquid two thirds up.
    cairo_save(cr);
    // The bottle's outline again, now as a clip for the liquid. It must repeat the curves above
    // exactly, or the liquid would spill over the glass or stop short of it.
    cairo_move_to(cr, 60, 40);
    cairo_curve_to(cr, 96, 40, 104, 64, 100, 84);
    cairo_curve_to(cr, 96, 106, 80, 110, 60, 110);
    cairo_curve_to(cr, 40, 110, 24, 106, 20, 84);
    cairo_curve_to(cr, 16, 64, 24, 40, 60, 40);
    cairo_close_path(cr);
    cairo_clip(cr);
    // The liquid is drawn wider and deeper than the bottle, from 0 to 120, with only its wavy
    // surface shaped; the clip trims the rest.
    cairo_move_to(cr, 0, 66);
    cairo_curve_to(cr, 40, 60, 80, 72, 120, 64);
    cairo_line_to(cr, 120, 120);
    cairo_line_to(cr, 0, 120);
    cairo_close_path(cr);
    fill_soft(cr, hex(palette::pink), 0);
    // Ending the clip here lets the heart and the highlight be painted without it.
    cairo_restore(cr);
    heart(cr, 60, 86, 24);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_fill(cr);
    highlight(cr, 20, 40, 80, 70, 0.8);
}

}  // namespace

void bake_round_objects(const BakeContext& ctx) {
    // A new object needs a row here and a function that stays within 120 x 120 px. The entries are
    // plain function pointers, so a drawing cannot carry captured state.
    const std::pair<const char*, void (*)(cairo_t*)> rounds[] = {
        {"Contest/Round1", trophy}, {"Contest/Round2", crown}, {"Contest/Round3", hand_mirror},
        {"Contest/Round4", lipstick_round}, {"Contest/Round5", perfume}};
    for (const auto& [path, draw] : rounds) bake(ctx, path, 120, 120, draw);
}

}  // namespace baker::contest
