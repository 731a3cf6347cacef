// The studio backdrops: full-screen scenes (1080 x 1920 px) whose busy parts
// sit at the top and the sides, so that the lower middle stays calm for her.
#include <cmath>

#include "head_kit.h"

namespace baker::wardrobe::head {
namespace {

constexpr int kW = 1080, kH = 1920;
constexpr double kLw = 4;  ///< outline width in screen pixels

// Fills the current path with a top-to-bottom gradient, its colours spaced evenly from y0 to y1.
// The caller builds the path first, and cairo_fill clears it, so a caller that also wants an
// outline has to keep a copy.
void vertical(cairo_t* cr, double y0, double y1, std::initializer_list<std::uint32_t> stops) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    const int n = static_cast<int>(stops.size());
    int i = 0;
    for (std::uint32_t s : stops) {
        const Rgba c = hex(s);
        // Three colours land at 0, 0.5 and 1. A single colour goes to 0, which avoids dividing by
        // n - 1 = 0.
        cairo_pattern_add_color_stop_rgb(g, n == 1 ? 0 : static_cast<double>(i++) / (n - 1), c.r, c.g, c.b);
    }
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(g);
}

// Paints a strip across the full width. The rectangle joins whatever path is pending, so earlier
// shapes must have been filled or stroked by then.
void band(cairo_t* cr, double y0, double y1, std::initializer_list<std::uint32_t> stops) {
    cairo_rectangle(cr, 0, y0, kW, y1 - y0);
    vertical(cr, y0, y1, stops);
}

void cloud(cairo_t* cr, double x, double y, double s, double a = 0.95) {
    // The four puffs overlap and are handed over together, so that they read as one shape. The y
    // range passed below runs from the top of the highest puff, y - 30s - 45s, to the bottom of
    // the main one, y + 45s.
    std::vector<PathFn> puffs = {[=](cairo_t* c) { ellipse(c, x, y, 90 * s, 45 * s); },
                                 [=](cairo_t* c) { ellipse(c, x - 55 * s, y + 5 * s, 50 * s, 38 * s); },
                                 [=](cairo_t* c) { ellipse(c, x + 50 * s, y, 55 * s, 42 * s); },
                                 [=](cairo_t* c) { ellipse(c, x + 5 * s, y - 30 * s, 55 * s, 45 * s); }};
    union_outlined(cr, puffs, hex(0xFFFFFF, a), hex(0xD8E4F8, a), y - 75 * s, y + 45 * s, 3, 0.0);
}

void flower(cairo_t* cr, double x, double y, double r, std::uint32_t petal) {
    for (int p = 0; p < 5; ++p) {
        // Petals sit 72 degrees apart, and the -90 degrees puts the first one straight up because
        // y grows downwards.
        const double a = p * 2 * M_PI / 5 - M_PI / 2;
        ellipse(cr, x + r * 0.6 * std::cos(a), y + r * 0.6 * std::sin(a), r * 0.5, r * 0.5);
    }
    // The five petals are shaded in one go as a single path; the centre comes afterwards so that
    // it covers their inner ends.
    soft(cr, hex(petal), y - r, y + r, 3, 0.35);
    ellipse(cr, x, y, r * 0.3, r * 0.3);
    soft(cr, hex(palette::lemon), y - r * 0.3, y + r * 0.3, 2, 0.3);
}

void twinkle(cairo_t* cr, double x, double y, double r, Rgba c) { sparkle(cr, x, y, r, c); }

// ---------------------------------------------------------------- scenes

void bedroom(cairo_t* cr) {
    // Scenes are painted back to front, so the order of the blocks is the depth order: moving one
    // changes what hides what. The wall runs to 1350 and the skirting, painted later from 1330,
    // covers its lower end.
    band(cr, 0, 1350, {0xFFE3EE, 0xFFD0E2});
    // Wallpaper: soft stripes with little hearts.
    for (int i = 0; i < 12; ++i) {
        // Stripes are 40 px wide at a pitch of 96 px. The twelfth starts at 1056 and is cut by the
        // canvas edge at 1080.
        cairo_rectangle(cr, i * 96, 0, 40, 1350);
        set_color(cr, hex(0xFFFFFF, 0.28));
        cairo_fill(cr);
    }
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 6; ++c) {
            // Odd rows shift by 96 px, half the column step of 192, which staggers the hearts.
            heart_path(cr, 68 + c * 192 + (r % 2) * 96, 60 + r * 110, 26);
            set_color(cr, hex(0xFF9FC4, 0.45));
            cairo_fill(cr);
        }
    // A window with curtains, upper middle.
    rounded_rect(cr, 330, 170, 420, 480, 200);
    soft(cr, hex(0xFFFFFF), 170, 650, 10, 0.0);
    rounded_rect(cr, 355, 195, 370, 430, 180);
    vertical(cr, 195, 625, {0x9FD8FF, 0xDDF2FF});
    cloud(cr, 470, 380, 0.8);
    cloud(cr, 640, 520, 0.55);
    // Both glazing bars go into one path and cross in the pane's middle: 532 to 548 is centred on
    // 540, as is the pane from 355 to 725.
    cairo_rectangle(cr, 532, 195, 16, 430);
    cairo_rectangle(cr, 355, 420, 370, 16);
    set_color(cr, hex(0xFFFFFF));
    cairo_fill(cr);
    for (double s : {-1.0, 1.0}) {
        // `s` mirrors one curtain outline about x = 540. For s = -1 the anchor is 290, with the
        // top edge running from 385 out to 180; for s = 1 it is 790, with 695 and 900.
        const double x = 540 + s * 250;
        cairo_move_to(cr, x - s * 95, 130);
        cairo_curve_to(cr, x - s * 20, 320, x - s * 60, 520, x + s * 40, 720);
        cairo_line_to(cr, x + s * 110, 720);
        cairo_curve_to(cr, x + s * 100, 500, x + s * 100, 300, x + s * 110, 130);
        cairo_close_path(cr);
        soft(cr, hex(palette::lilac), 130, 720, kLw, 0.35);
    }
    // The rail spans y 110 to 146 and comes after the curtains, so it hides their top edges at
    // 130.
    rounded_rect(cr, 270, 110, 540, 36, 18);
    soft(cr, hex(0xD9A0C8), 110, 146, kLw, 0.3);
    // A shelf with toys on the left, a lamp on the right.
    rounded_rect(cr, 30, 760, 230, 26, 10);
    soft(cr, hex(0xF5C9A0), 760, 786, kLw, 0.3);
    // The toys stand on the shelf top at y = 760: the ball ends at 720 + 40 and the box at 690 +
    // 70.
    ellipse(cr, 90, 720, 42, 40);
    soft(cr, hex(palette::mint), 680, 760, kLw, 0.3);
    rounded_rect(cr, 160, 690, 70, 70, 14);
    soft(cr, hex(palette::sky), 690, 760, kLw, 0.3);
    star_path(cr, 195, 725, 22, 10);
    set_color(cr, hex(palette::lemon));
    cairo_fill(cr);
    cairo_move_to(cr, 880, 1000);
    cairo_line_to(cr, 1040, 1000);
    cairo_line_to(cr, 1000, 880);
    cairo_line_to(cr, 920, 880);
    cairo_close_path(cr);
    soft(cr, hex(palette::lemon), 880, 1000, kLw, 0.4);
    rounded_rect(cr, 950, 1000, 20, 260, 8);
    soft(cr, hex(0xE8C0A0), 1000, 1260, kLw, 0.2);
    // Floor, skirting and a round rug.
    band(cr, 1330, 1360, {0xFFFFFF});
    // The floor starts exactly where the skirting ends, so no wall shows between them.
    band(cr, 1360, kH, {0xF3D2B4, 0xE6BC98});
    set_color(cr, hex(0xD9A880, 0.6));
    cairo_set_line_width(cr, 3);
    for (int i = 1; i < 8; ++i) {
        // Board joints fan out for perspective: 120 px apart at the wall and 420 px at the bottom
        // edge. i = 4 is the upright one at x = 540, while i = 1 runs from 180 to -720, off the
        // canvas.
        cairo_move_to(cr, 540 + (i - 4) * 120, 1360);
        cairo_line_to(cr, 540 + (i - 4) * 420, kH);
        cairo_stroke(cr);
    }
    ellipse(cr, 540, 1700, 430, 150);
    soft(cr, hex(0xFFB3D1), 1550, 1850, kLw, 0.3);
    ellipse(cr, 540, 1700, 330, 110);
    set_color(cr, hex(0xFFFFFF, 0.35));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    // The bed's end at the lower left.
    rounded_rect(cr, -60, 1150, 250, 420, 40);
    soft(cr, hex(0xFFFFFF), 1150, 1570, kLw, 0.0);
    rounded_rect(cr, -60, 1280, 230, 250, 30);
    soft(cr, hex(palette::pink), 1280, 1530, kLw, 0.3);
}

void garden(cairo_t* cr) {
    band(cr, 0, 1150, {0x8CCBFF, 0xD6F0FF});
    cloud(cr, 200, 220, 1.2);
    cloud(cr, 820, 360, 1.0);
    cloud(cr, 560, 130, 0.7);
    ellipse(cr, 900, 170, 90, 90);
    soft(cr, hex(palette::lemon), 80, 260, kLw, 0.3);
    // Rolling hills and a hedge.
    cairo_move_to(cr, 0, 1000);
    cairo_curve_to(cr, 300, 880, 600, 960, 1080, 900);
    cairo_line_to(cr, 1080, 1300);
    cairo_line_to(cr, 0, 1300);
    cairo_close_path(cr);
    soft(cr, hex(0x9FE0A0), 880, 1300, kLw, 0.3);
    for (int i = 0; i < 10; ++i) {
        // Bushes are 180 px wide at a pitch of 120, so neighbours overlap and leave no gaps in the
        // hedge.
        ellipse(cr, i * 120, 1130, 90, 80);
        soft(cr, hex(0x5CBF6E), 1050, 1210, kLw, 0.25);
    }
    // A white fence.
    for (int i = 0; i < 14; ++i) {
        // Pickets are 44 px wide at a pitch of 80, leaving gaps of 36 px; the point is at x + 22,
        // half the width.
        const double x = 10 + i * 80;
        cairo_move_to(cr, x, 1290);
        cairo_line_to(cr, x, 1150);
        cairo_line_to(cr, x + 22, 1125);
        cairo_line_to(cr, x + 44, 1150);
        cairo_line_to(cr, x + 44, 1290);
        cairo_close_path(cr);
        soft(cr, hex(0xFFFFFF), 1125, 1290, 3, 0.0);
    }
    rounded_rect(cr, 0, 1180, kW, 22, 8);
    soft(cr, hex(0xFFFFFF), 1180, 1202, 3, 0.0);
    // The lawn comes after the fence and hills and starts at 1280, which hides the pickets' feet
    // at 1290 and the hills' lower edge at 1300.
    band(cr, 1280, kH, {0x8FD88A, 0x6CC46E});
    // A soft path to stand on.
    cairo_move_to(cr, 420, 1280);
    // The path widens towards the viewer, from 240 px at the lawn's top to 780 px at the bottom
    // edge.
    cairo_curve_to(cr, 380, 1500, 200, 1750, 150, kH);
    cairo_line_to(cr, 930, kH);
    cairo_curve_to(cr, 880, 1750, 700, 1500, 660, 1280);
    cairo_close_path(cr);
    soft(cr, hex(0xF5E2C0), 1280, kH, kLw, 0.3);
    // Flower beds at both sides.
    const std::uint32_t petals[] = {palette::pink, palette::lilac, 0xFFFFFF, palette::coral, palette::lemon};
    for (int i = 0; i < 12; ++i) {
        // Even i goes left and odd i right, and the integer division puts two flowers in each row.
        // For i = 3 the side is 1 and the row 1, so x = 540 + 422 - 37 = 925 and y = 1455. The
        // sine only jitters x by up to 40 px and gives the same result on each call.
        const double side = i % 2 ? 1 : -1, row = i / 2;
        const double x = 540 + side * (430 - row * 8) + std::sin(i * 1.7) * 40, y = 1360 + row * 95;
        flower(cr, x, y, 34, petals[i % 5]);
    }
    for (int i = 0; i < 6; ++i) twinkle(cr, 120 + i * 170, 1080 - (i % 2) * 60, 14, hex(0xFFFFFF, 0.8));
}

void beach(cairo_t* cr) {
    band(cr, 0, 1000, {0x6FC3FF, 0xFFE0C0});
    ellipse(cr, 760, 300, 120, 120);
    soft(cr, hex(0xFFD45E), 180, 420, kLw, 0.4);
    cloud(cr, 250, 260, 1.0);
    cloud(cr, 600, 520, 0.6);
    // The sea starts at 980, above the sky's end at 1000, so the two bands overlap without a seam.
    band(cr, 980, 1250, {0x4CC9D8, 0x8FE3E0});
    set_color(cr, hex(0xFFFFFF, 0.6));
    cairo_set_line_width(cr, 6);
    for (int i = 0; i < 5; ++i) {
        const double y = 1030 + i * 45;
        cairo_move_to(cr, 60 + i * 90, y);
        cairo_curve_to(cr, 110 + i * 90, y - 12, 160 + i * 90, y - 12, 210 + i * 90, y);
        cairo_stroke(cr);
    }
    // Foam where the waves meet the sand.
    cairo_move_to(cr, 0, 1240);
    // Nine bumps of 135 px reach x = 1215, past the right edge at 1080. The closing line back to
    // the bottom right corner therefore runs outside the picture.
    for (int i = 0; i < 9; ++i) cairo_curve_to(cr, i * 135 + 45, 1200, i * 135 + 90, 1200, (i + 1) * 135, 1240);
    cairo_line_to(cr, kW, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    // Stroking clears the path, so a copy is kept for the fill. The order matters: the sand covers
    // the inner half of the 24 px stroke and leaves about 12 px of white foam above the edge. The
    // copy is ours to destroy.
    cairo_path_t* sand = cairo_copy_path(cr);
    set_color(cr, hex(0xFFFFFF));
    cairo_set_line_width(cr, 24);
    cairo_stroke(cr);
    cairo_append_path(cr, sand);
    vertical(cr, 1220, kH, {0xFFE8C2, 0xF5D09A});
    cairo_path_destroy(sand);
    // A palm at the left edge, a parasol at the right, shells in the corners.
    cairo_move_to(cr, 70, 1500);
    cairo_curve_to(cr, 110, 1200, 140, 900, 240, 640);
    cairo_line_to(cr, 280, 660);
    cairo_curve_to(cr, 200, 900, 170, 1200, 150, 1500);
    cairo_close_path(cr);
    soft(cr, hex(0xC98E63), 640, 1500, kLw, 0.3);
    for (int i = 0; i < 5; ++i) {
        // The fronds fan from pointing left (-180 degrees) over the top to about -38 degrees, in
        // steps of 0.62 radians.
        const double a = -M_PI + i * 0.62;
        cairo_save(cr);
        cairo_translate(cr, 260, 650);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 80, -70, 200, -50, 260, 30);
        cairo_curve_to(cr, 180, 0, 90, 10, 0, 0);
        cairo_close_path(cr);
        // The path keeps the rotated points, since cairo transforms them as they are added and
        // does not save the path with the state. Restoring before the shading keeps the gradient's
        // 560 to 760 in screen coordinates; otherwise it would turn with the frond.
        cairo_restore(cr);
        soft(cr, hex(0x4CBF6E), 560, 760, kLw, 0.3);
    }
    cairo_move_to(cr, 940, 1080);
    cairo_line_to(cr, 930, 1500);
    set_color(cr, hex(0xFFFFFF));
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    // The canopy is centred on the pole at x = 940 and covers its top, so the pole has to be drawn
    // first. Its right end at 1140 lies off the canvas.
    cairo_move_to(cr, 740, 1110);
    cairo_curve_to(cr, 780, 960, 1100, 960, 1140, 1110);
    cairo_close_path(cr);
    soft(cr, hex(palette::coral), 960, 1110, kLw, 0.3);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 940, 990);
        cairo_line_to(cr, 800 + i * 140, 1110);
        set_color(cr, hex(0xFFFFFF, 0.8));
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    }
    star_path(cr, 150, 1780, 46, 20);
    soft(cr, hex(palette::coral), 1730, 1830, kLw, 0.35);
    ellipse(cr, 960, 1760, 50, 38);
    soft(cr, hex(palette::pink), 1720, 1800, kLw, 0.35);
}

void castle(cairo_t* cr) {
    band(cr, 0, 1380, {0xD9C8F0, 0xEADFF8});
    // Stone blocks, faint.
    set_color(cr, hex(0xFFFFFF, 0.3));
    cairo_set_line_width(cr, 3);
    for (int r = 0; r < 17; ++r) {
        cairo_move_to(cr, 0, r * 80);
        cairo_line_to(cr, kW, r * 80);
        cairo_stroke(cr);
        for (int c = 0; c < 8; ++c) {
            // Upright joints shift by 75 px in odd rows, half a block of 150 px, as in laid
            // stonework.
            cairo_move_to(cr, c * 150 + (r % 2) * 75, r * 80);
            cairo_line_to(cr, c * 150 + (r % 2) * 75, r * 80 + 80);
            cairo_stroke(cr);
        }
    }
    // Tall arched windows with stained-glass tints.
    for (double x : {270.0, 810.0}) {
        cairo_move_to(cr, x - 110, 900);
        cairo_line_to(cr, x - 110, 420);
        // In cairo's downward y, going from pi to 2 pi passes over the top. The arc starts at x -
        // 110, 420, where the previous line ended, and peaks at 310, which is where the gradient
        // starts.
        cairo_arc(cr, x, 420, 110, M_PI, 2 * M_PI);
        cairo_line_to(cr, x + 110, 900);
        cairo_close_path(cr);
        // `vertical` uses up the path, so the frame is stroked from this copy. Drawing it after
        // the glass keeps its full 14 px visible, and the glazing bars below reuse its colour and
        // width.
        cairo_path_t* win = cairo_copy_path(cr);
        vertical(cr, 310, 900, {0xFFC9E8, 0x9FD8FF});
        cairo_append_path(cr, win);
        set_color(cr, hex(0x8A6AB8));
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
        cairo_path_destroy(win);
        cairo_move_to(cr, x, 320);
        cairo_line_to(cr, x, 900);
        cairo_move_to(cr, x - 110, 620);
        cairo_line_to(cr, x + 110, 620);
        cairo_stroke(cr);
        star_path(cr, x, 450, 36, 16);
        set_color(cr, hex(palette::lemon));
        cairo_fill(cr);
    }
    // Pillars at the edges, banners beside the windows, a chandelier at the top.
    for (double x : {0.0, 1000.0}) {
        rounded_rect(cr, x, 0, 80, 1420, 10);
        soft(cr, hex(0xF5EEFF), 0, 1420, kLw, 0.0);
    }
    for (double x : {540.0}) {
        cairo_move_to(cr, x - 80, 260);
        cairo_line_to(cr, x + 80, 260);
        cairo_line_to(cr, x + 80, 700);
        cairo_line_to(cr, x, 640);
        cairo_line_to(cr, x - 80, 700);
        cairo_close_path(cr);
        soft(cr, hex(palette::pink), 260, 700, kLw, 0.3);
        heart_path(cr, x, 420, 90);
        soft(cr, hex(palette::gold), 380, 470, 3, 0.4);
    }
    cairo_move_to(cr, 540, 0);
    cairo_line_to(cr, 540, 110);
    set_color(cr, hex(0xB8932A));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    ellipse(cr, 540, 150, 170, 40);
    soft(cr, hex(palette::gold), 110, 190, kLw, 0.4);
    for (int i = 0; i < 5; ++i) {
        // Five flames from x = 400 to 680 are centred on the chandelier at 540.
        ellipse(cr, 400 + i * 70, 120, 12, 22);
        soft(cr, hex(0xFFF6D0), 98, 142, 2, 0.3);
    }
    // Floor and a red carpet running towards her.
    band(cr, 1380, kH, {0xC9B2E8, 0xB59CDB});
    cairo_move_to(cr, 420, 1380);
    cairo_line_to(cr, 660, 1380);
    cairo_line_to(cr, 860, kH);
    cairo_line_to(cr, 220, kH);
    cairo_close_path(cr);
    soft(cr, hex(0xE0507A), 1380, kH, kLw, 0.25);
    // The gold trim sits 20 px inside the carpet at the far end and 40 px inside at the near end,
    // following its perspective.
    cairo_move_to(cr, 440, 1380);
    cairo_line_to(cr, 260, kH);
    cairo_move_to(cr, 640, 1380);
    cairo_line_to(cr, 820, kH);
    set_color(cr, hex(palette::gold));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
}

void candy_land(cairo_t* cr) {
    band(cr, 0, 1200, {0xFFC9E8, 0xFFF0D8});
    cloud(cr, 220, 240, 1.0);
    cloud(cr, 860, 180, 0.8);
    // Candy hills.
    const std::uint32_t hills[] = {0xC9A7FF, 0x8FE3C0, 0xFFB3D1};
    for (int i = 0; i < 3; ++i) {
        ellipse(cr, 120 + i * 420, 1180, 380, 260 - i * 20);
        soft(cr, hex(hills[i]), 920, 1440, kLw, 0.3);
    }
    // The ground starts at 1250 and hides the lower parts of the hills, which reach down to 1440.
    band(cr, 1250, kH, {0xFFE6F0, 0xFFD0E4});
    // Sprinkles on the ground, away from the middle.
    const std::uint32_t sprinkle[] = {palette::pink, palette::sky, palette::lemon, palette::mint, palette::lilac};
    for (int i = 0; i < 40; ++i) {
        // Multiplying by fixed steps and wrapping scatters the sprinkles without a random
        // generator, so the picture and its icon match. i = 5 gives x = 1315 - 1080 = 235 and y =
        // 1300 + 85 = 1385 and is drawn; i = 1 gives x = 263 and is skipped as too near the
        // middle.
        const double x = std::fmod(i * 263.0, kW), y = 1300 + std::fmod(i * 137.0, 600);
        if (x > 260 && x < 820) continue;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, i * 0.7);
        rounded_rect(cr, -14, -5, 28, 10, 5);
        cairo_restore(cr);
        set_color(cr, hex(sprinkle[i % 5]));
        cairo_fill(cr);
    }
    // Lollipops at both sides.
    for (double s : {-1.0, 1.0}) {
        const double x = 540 + s * 420, y = 760;
        // The stick starts at the disc's centre and is drawn first, so the disc hides its upper
        // end.
        rounded_rect(cr, x - 10, y, 20, 640, 8);
        soft(cr, hex(0xFFFFFF), y, y + 640, 3, 0.0);
        ellipse(cr, x, y, 120, 120);
        soft(cr, hex(s < 0 ? palette::pink : palette::sky), y - 120, y + 120, kLw, 0.3);
        // With no current point, the first cairo_line_to acts as a move, so the spiral starts
        // cleanly at the centre. It makes about three turns and ends at radius 59 * 1.9 = 112;
        // with half the stroke width that is 119, just inside the disc's 120.
        cairo_new_path(cr);
        for (int k = 0; k < 60; ++k) {
            const double a = k * 0.32, r = k * 1.9;
            cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
        }
        set_color(cr, hex(0xFFFFFF, 0.85));
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
        glint(cr, x - 45, y - 50, 40, 22, 0.6);
    }
    // Gumdrops in the corners and a candy cane.
    for (const Pt& p : {Pt{90, 1760}, Pt{990, 1800}, Pt{200, 1880}}) {
        cairo_move_to(cr, p.x - 60, p.y);
        // A curve with both control points 100 px up peaks at three quarters of that, so a gumdrop
        // is 75 px high.
        cairo_curve_to(cr, p.x - 60, p.y - 100, p.x + 60, p.y - 100, p.x + 60, p.y);
        cairo_close_path(cr);
        soft(cr, hex(palette::mint), p.y - 80, p.y, kLw, 0.35);
    }
    for (int i = 0; i < 8; ++i) twinkle(cr, 80 + i * 130, 560 + (i % 3) * 70, 16, hex(0xFFFFFF, 0.9));
}

void starry_night(cairo_t* cr) {
    band(cr, 0, 1400, {0x1E1A4A, 0x4A3A8A, 0x8A6AB8});
    for (int i = 0; i < 70; ++i) {
        // Another repeatable scatter, in which each fifth star is a twinkle. i = 5 lands at x =
        // 1685 - 1080 = 605, y = 1055 with r = 7, so its twinkle gets radius 17.5.
        const double x = std::fmod(i * 337.0, kW), y = std::fmod(i * 211.0, 1200);
        const double r = 4 + (i % 4) * 3;
        if (i % 5 == 0)
            twinkle(cr, x, y, r * 2.5, hex(0xFFF6D0));
        else {
            ellipse(cr, x, y, r * 0.5, r * 0.5);
            set_color(cr, hex(0xFFFFFF, 0.8));
            cairo_fill(cr);
        }
    }
    // The moon, smiling.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 800, 280, 130, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 860, 240, 110, 0, 2 * M_PI);
    // Under the even-odd rule the clip keeps what lies in exactly one of the two circles. Filling
    // the first circle through it leaves a crescent, with the bite taken out by the second circle
    // at the upper right. The new sub-paths above keep a line from joining the circles.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_arc(cr, 800, 280, 130, 0, 2 * M_PI);
    soft(cr, hex(0xFFE680), 150, 410, kLw * 2, 0.35);
    cairo_restore(cr);
    // The even-odd rule was set before cairo_save, so cairo_restore does not undo it. Left on, it
    // would punch holes where parts of a later path overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Hills and glowing fireflies.
    cairo_move_to(cr, 0, 1250);
    cairo_curve_to(cr, 250, 1120, 500, 1200, 700, 1180);
    cairo_curve_to(cr, 880, 1160, 1000, 1120, 1080, 1150);
    cairo_line_to(cr, 1080, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    soft(cr, hex(0x5A4A9A), 1120, kH, kLw, 0.2);
    band(cr, 1420, kH, {0x4E3F8A, 0x3A2E6E});
    for (int i = 0; i < 14; ++i) {
        const double x = std::fmod(i * 181.0 + 40, kW), y = 1250 + std::fmod(i * 97.0, 500);
        // Keeps fireflies out of the lower middle: i = 2 falls at x = 402, y = 1444 and is
        // skipped, while i = 1 at x = 221, y = 1347 stays.
        if (x > 300 && x < 780 && y > 1350) continue;
        soft_spot(cr, x, y, 26, 26, hex(0xFFF1A0, 0.5));
        ellipse(cr, x, y, 6, 6);
        set_color(cr, hex(0xFFFBE0));
        cairo_fill(cr);
    }
}

void runway(cairo_t* cr) {
    band(cr, 0, 1300, {0x3A1E4A, 0x6A2E6E});
    // Spotlight beams from the top.
    for (double x : {180.0, 540.0, 900.0}) {
        cairo_move_to(cr, x - 30, 0);
        cairo_line_to(cr, x + 30, 0);
        // Beams lean towards the middle: their feet are centred on 432, 540 and 648 for lamps at
        // 180, 540 and 900, and each widens from 60 px to 520 px.
        cairo_line_to(cr, 540 + (x - 540) * 0.3 + 260, 1500);
        cairo_line_to(cr, 540 + (x - 540) * 0.3 - 260, 1500);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 1500);
        // The colour stays the same while its opacity falls from 0.35 to 0. `vertical` takes
        // opaque colours only, hence the separate pattern here.
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.8, 0.35);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.8, 0.0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        ellipse(cr, x, 30, 60, 34);
        soft(cr, hex(0xC0C8D8), 0, 64, kLw, 0.4);
    }
    // Bokeh lights on the backdrop.
    const std::uint32_t glow[] = {palette::pink, palette::lilac, palette::sky, palette::gold};
    for (int i = 0; i < 30; ++i) {
        const double x = std::fmod(i * 271.0, kW), y = 150 + std::fmod(i * 173.0, 900);
        soft_spot(cr, x, y, 40 + (i % 3) * 14, 40 + (i % 3) * 14, hex(glow[i % 4], 0.35));
    }
    draw_text(cr, "TWIRL", 540, 1000, 130, hex(0xFFFFFF, 0.25), true);
    // The stage and its runway.
    band(cr, 1300, kH, {0x2A1636, 0x1E1028});
    cairo_move_to(cr, 360, 1300);
    cairo_line_to(cr, 720, 1300);
    cairo_line_to(cr, 960, kH);
    cairo_line_to(cr, 120, kH);
    cairo_close_path(cr);
    vertical(cr, 1300, kH, {0xF5E8FF, 0xE0C8F0});
    for (int i = 0; i < 7; ++i) {
        // t runs from 0 to 1 over seven pairs of lamps. Their distance from the centre grows from
        // 190 to 430 px, keeping them along the widening edges of the runway.
        const double t = i / 6.0, y = 1320 + t * 580;
        for (double s : {-1.0, 1.0}) {
            const double x = 540 + s * (190 + t * 240);
            soft_spot(cr, x, y, 20, 14, hex(palette::gold, 0.7));
            ellipse(cr, x, y, 7, 5);
            set_color(cr, hex(0xFFF6D0));
            cairo_fill(cr);
        }
    }
    // Audience silhouettes at the lower corners.
    for (int i = 0; i < 6; ++i) {
        // Three figures go at the left from x = 20 and three at the right from 930, with the odd
        // ones 50 px lower so the heads form no straight line.
        const double x = i < 3 ? 20 + i * 45 : 930 + (i - 3) * 45, y = 1700 + (i % 2) * 50;
        ellipse(cr, x, y, 34, 34);
        ellipse(cr, x, y + 110, 55, 70);
        set_color(cr, hex(0x12081A));
        cairo_fill(cr);
    }
}

void underwater(cairo_t* cr) {
    band(cr, 0, kH, {0x7FD8F0, 0x3A8FD0, 0x2A5FA8});
    // Light rays from the surface.
    for (int i = 0; i < 5; ++i) {
        const double x = 100 + i * 220;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 90, 0);
        cairo_line_to(cr, x + 260, 1400);
        cairo_line_to(cr, x + 120, 1400);
        cairo_close_path(cr);
        // The rays are very faint and do not overlap: each is 140 px wide at its foot, with a
        // pitch of 220.
        set_color(cr, hex(0xFFFFFF, 0.09));
        cairo_fill(cr);
    }
    // Sandy floor.
    cairo_move_to(cr, 0, 1500);
    cairo_curve_to(cr, 300, 1440, 700, 1480, 1080, 1430);
    cairo_line_to(cr, 1080, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    soft(cr, hex(0xF5D9A8), 1430, kH, kLw, 0.25);
    // Seaweed and coral at the sides.
    for (int i = 0; i < 4; ++i) {
        // The first two weeds stand at x = 40 and 130, the others at 900 and 1000, which keeps the
        // middle free.
        const double x = i < 2 ? 40 + i * 90 : 900 + (i - 2) * 100;
        tapered(cr, x, 1620, x + 50, 1400, x - 50, 1200, x + 20, 950 + i * 40, 50, 14);
        soft(cr, hex(0x4CBF8A), 950, 1620, kLw, 0.3);
    }
    for (double x : {170.0, 900.0}) {
        const Rgba coral = hex(x < 500 ? palette::coral : palette::pink);
        tapered(cr, x, 1700, x - 10, 1600, x - 60, 1530, x - 80, 1460, 40, 22);
        tapered(cr, x, 1700, x + 10, 1600, x + 60, 1520, x + 70, 1440, 40, 22);
        tapered(cr, x, 1720, x, 1640, x + 5, 1560, x, 1500, 46, 24);
        // The three branches form one path and are shaded together, with one gradient from the
        // tips to the root.
        soft(cr, coral, 1440, 1720, kLw, 0.3);
    }
    // Bubbles and a couple of little fish.
    for (int i = 0; i < 24; ++i) {
        const double x = std::fmod(i * 241.0, kW), y = std::fmod(i * 163.0, 1300);
        const double r = 8 + (i % 4) * 6;
        ellipse(cr, x, y, r, r);
        set_color(cr, hex(0xFFFFFF, 0.25));
        // Preserving the path lets the stroke below draw the brighter rim on the same circle.
        cairo_fill_preserve(cr);
        set_color(cr, hex(0xFFFFFF, 0.7));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    for (const Pt& p : {Pt{220, 520}, Pt{860, 760}}) {
        // `s` is the direction the fish faces: the left one looks right and the right one looks
        // left, so both swim towards the middle. The tail is placed at -s and the eye at +s.
        const double s = p.x < 500 ? 1 : -1;
        ellipse(cr, p.x, p.y, 70, 44);
        cairo_move_to(cr, p.x - s * 60, p.y);
        cairo_line_to(cr, p.x - s * 120, p.y - 40);
        cairo_line_to(cr, p.x - s * 120, p.y + 40);
        cairo_close_path(cr);
        soft(cr, hex(s > 0 ? palette::lemon : palette::peach), p.y - 44, p.y + 44, kLw, 0.35);
        ellipse(cr, p.x + s * 35, p.y - 8, 8, 8);
        set_color(cr, hex(palette::plum));
        cairo_fill(cr);
    }
    star_path(cr, 960, 1800, 50, 22);
    soft(cr, hex(palette::coral), 1750, 1850, kLw, 0.35);
}

using SceneFn = void (*)(cairo_t*);
// The position here decides which item number shows which scene, so reordering the entries changes
// existing items.
constexpr SceneFn kScenes[] = {bedroom, garden, beach, castle, candy_land, starry_night, runway, underwater};

}  // namespace

// Bakes a full-size picture and an icon for each background in the category. Each gets a new
// canvas, so colours, line widths and clips left by one scene do not reach the next.
void bake_backgrounds(const BakeContext& ctx) {
    const auto& cat = category(ctx, "background");
    for (int n = 1; n <= cat["count"].get<int>(); ++n) {
        // Items count from 1 and the table from 0. A count above eight starts over, so item 9
        // shows the bedroom again.
        const SceneFn scene = kScenes[(n - 1) % std::size(kScenes)];
        Canvas full(kW, kH);
        cairo_set_line_join(full.cr(), CAIRO_LINE_JOIN_ROUND);
        scene(full.cr());
        full.save(ctx, item_path(cat, n), SpriteMeta{.ppu = 192});
        // The button: the scene small, with rounded corners.
        constexpr double kIconScale = 0.125;
        // An eighth of the size gives 135 x 240 px, with no remainder lost in the casts.
        Canvas small(static_cast<int>(kW * kIconScale), static_cast<int>(kH * kIconScale));
        cairo_t* cr = small.cr();
        // The clip is set before scaling, so the corner radius is 22 px of the icon; after it, the
        // radius would shrink to 2.75 px.
        rounded_rect(cr, 0, 0, small.width(), small.height(), 22);
        cairo_clip(cr);
        cairo_scale(cr, kIconScale, kIconScale);
        // The scene is drawn again through the scale rather than shrunk from the finished picture.
        // Scenes must therefore give the same result on each call, and they must only narrow the
        // clip within a save and restore, or the rounded corners would be lost.
        scene(cr);
        save_icon(ctx, small, icon_path(cat, n));
    }
}

}  // namespace baker::wardrobe::head
