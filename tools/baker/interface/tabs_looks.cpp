// Tab pictures of the body, face, make-up and jewellery categories.
#include <cmath>
#include <map>
#include <utility>

#include "style.h"
#include "tabs.h"

namespace baker::ui::tabs {

namespace {

// Draws the body, face, make-up and jewellery pictures and looks them up by category folder name.
// A picture layers filled and stroked shapes on one cairo context, later ones covering the joins
// of earlier ones. Two helpers serve several pictures: shine paints a finished glint, while almond
// only lays an eye-shaped path for the caller to paint. Shapes begin without clearing the path, so
// the step before must leave it empty, and a picture that turns the frame, clips or changes the
// fill rule undoes that itself.
void shine(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
}

// Only adds the path; the caller fills and strokes it. Control points 0.7 h away pull each lid
// 0.75 * 0.7 = 0.525 h from cy, so h = 44 gives an eye about 46 px high.
void almond(cairo_t* cr, double cx, double cy, double w, double h) {
    cairo_move_to(cr, cx - w / 2, cy);
    cairo_curve_to(cr, cx - w * 0.25, cy - h * 0.7, cx + w * 0.25, cy - h * 0.7, cx + w / 2, cy);
    cairo_curve_to(cr, cx + w * 0.25, cy + h * 0.7, cx - w * 0.25, cy + h * 0.7, cx - w / 2, cy);
    cairo_close_path(cr);
}

void skin(cairo_t* cr) {
    const std::uint32_t tones[] = {0xFCE3D0, 0xE8B38B, 0x9C6644};
    const double xs[] = {28, 52, 40}, ys[] = {30, 30, 52};
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, xs[i], ys[i], 17, 0, 2 * M_PI);
        soft(cr, tones[i]);
        highlight(cr, xs[i] - 17, ys[i] - 17, 34, 34, 0.7);
    }
}

void hair(cairo_t* cr) {
    const std::uint32_t brown = 0xB0703F;
    // Hair at the back, then the face, then the fringe: the face hides the middle of the first
    // shape, and the fringe falls over the forehead.
    rounded_rect(cr, 12, 12, 56, 64, 26);
    soft(cr, brown);
    ellipse(cr, 40, 40, 18, 21);
    soft(cr, 0xF5CBA7);
    cairo_move_to(cr, 20, 36);
    cairo_curve_to(cr, 18, 12, 62, 12, 60, 36);
    cairo_curve_to(cr, 52, 28, 44, 26, 38, 22);
    cairo_curve_to(cr, 34, 28, 28, 32, 20, 36);
    cairo_close_path(cr);
    soft(cr, brown);
    highlight(cr, 14, 10, 40, 30, 0.6);
    for (int side : {-1, 1}) {
        cairo_arc(cr, 40 + side * 7, 43, 2.5, 0, 2 * M_PI);
        set_color(cr, ink());
        cairo_fill(cr);
    }
}

void hijab(cairo_t* cr) {
    const std::uint32_t cloth = 0xA88BEA;
    cairo_move_to(cr, 40, 6);
    cairo_curve_to(cr, 64, 6, 68, 30, 66, 50);
    cairo_curve_to(cr, 72, 60, 74, 70, 74, 76);
    cairo_line_to(cr, 6, 76);
    cairo_curve_to(cr, 6, 70, 8, 60, 14, 50);
    cairo_curve_to(cr, 12, 30, 16, 6, 40, 6);
    cairo_close_path(cr);
    soft(cr, cloth);
    highlight(cr, 10, 6, 60, 50, 0.5);
    ellipse(cr, 40, 36, 15, 18);
    soft(cr, 0xF5CBA7);
    for (int side : {-1, 1}) {
        cairo_arc(cr, 40 + side * 6, 38, 2.5, 0, 2 * M_PI);
        set_color(cr, ink());
        cairo_fill(cr);
    }
    cairo_move_to(cr, 22, 62);
    cairo_curve_to(cr, 32, 68, 48, 68, 58, 62);
    stroke(cr, 2, darker(hex(cloth)));
}

void bikini(cairo_t* cr) {
    const std::uint32_t coral = palette::coral;
    // Both straps and the middle link share one stroke and go first, so that the cups cover the
    // strap ends.
    cairo_move_to(cr, 10, 10);
    cairo_line_to(cr, 24, 22);
    cairo_move_to(cr, 70, 10);
    cairo_line_to(cr, 56, 22);
    cairo_move_to(cr, 36, 32);
    cairo_line_to(cr, 44, 32);
    stroke(cr, 2.5, darker(hex(coral)));
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 40 + side * 4, 36);
        cairo_curve_to(cr, 40 + side * 6, 26, 40 + side * 12, 20, 40 + side * 16, 18);
        cairo_curve_to(cr, 40 + side * 22, 22, 40 + side * 28, 30, 40 + side * 28, 38);
        cairo_close_path(cr);
        soft(cr, coral);
    }
    cairo_move_to(cr, 18, 50);
    cairo_line_to(cr, 62, 50);
    cairo_curve_to(cr, 58, 60, 48, 70, 40, 72);
    cairo_curve_to(cr, 32, 70, 22, 60, 18, 50);
    cairo_close_path(cr);
    soft(cr, coral);
    for (auto [x, y] : {std::pair{30.0, 30.0}, {50.0, 30.0}, {32.0, 56.0}, {48.0, 56.0}, {40.0, 63.0}}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, 2.2, 0, 2 * M_PI);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_fill(cr);
}

void background(cairo_t* cr) {
    rounded_rect(cr, 6, 12, 68, 56, 10);
    soft(cr, 0xFFFFFF);
    cairo_save(cr);
    rounded_rect(cr, 12, 18, 56, 44, 6);
    // Confines the scene to the card's inner window: the hills reach below its lower edge at y =
    // 62 and are cut off there.
    cairo_clip(cr);
    vertical_gradient(cr, 80, 62, hex(0x9FD8FF), hex(0xDDF1FF));
    cairo_arc(cr, 54, 30, 7, 0, 2 * M_PI);
    soft(cr, palette::lemon);
    cloud(cr, 28, 32, 22, hex(0xFFFFFF));
    ellipse(cr, 26, 66, 30, 16);
    soft(cr, 0x8FE3A0);
    ellipse(cr, 60, 68, 26, 14);
    soft(cr, 0x6FD08C);
    cairo_restore(cr);
}

void lens(cairo_t* cr) {
    almond(cr, 40, 42, 68, 44);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    stroke(cr, 3, ink());
    cairo_pattern_t* iris = cairo_pattern_create_radial(40, 42, 2, 40, 42, 15);
    cairo_pattern_add_color_stop_rgb(iris, 0, 0.45, 0.85, 0.95);
    cairo_pattern_add_color_stop_rgb(iris, 1, 0.2, 0.55, 0.85);
    // A radius of 15 stays inside the eye, whose half height is about 23, so no clip is needed; a
    // much larger iris would spill over the lids.
    cairo_arc(cr, 40, 42, 15, 0, 2 * M_PI);
    cairo_set_source(cr, iris);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can be dropped while the pattern
    // is still the current source.
    cairo_pattern_destroy(iris);
    stroke(cr, 2, hex(0x2E6FB0));
    cairo_arc(cr, 40, 42, 6, 0, 2 * M_PI);
    set_color(cr, ink());
    cairo_fill(cr);
    shine(cr, 45, 36, 3.5);
    sparkle(cr, 66, 16, 8, hex(palette::gold));
}

void eyelash(cairo_t* cr) {
    cairo_move_to(cr, 10, 36);
    cairo_curve_to(cr, 24, 52, 56, 52, 70, 36);
    stroke(cr, 4.5, ink());
    for (int i = 0; i < 6; ++i) {
        // Adding 0.5 keeps the lashes off both corners of the eye: the roots run from x = 15 for i
        // = 0 to x = 65 for i = 5.
        const double t = (i + 0.5) / 6, x = 10 + 60 * t;
        // A flatter version of the lid's curve: in the middle it gives 45 where the lid is at 48.
        // Roots therefore start on the upper side, and the lashes cross the lid on their way down.
        const double y = 36 + 16 * 3 * t * (1 - t) * 0.75;
        // Negative on the left and positive on the right, so the lashes fan outwards: the first
        // tip lies about 9 px left of its root, the last as far to the right.
        const double lean = (t - 0.5) * 22;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + lean * 0.3, y + 8, x + lean * 0.8, y + 14, x + lean, y + 20);
    }
    stroke(cr, 3, ink());
    sparkle(cr, 20, 18, 7, hex(palette::pink));
    sparkle(cr, 60, 16, 9, hex(palette::gold));
}

void eyebrow(cairo_t* cr) {
    cairo_move_to(cr, 8, 34);
    cairo_curve_to(cr, 22, 14, 50, 8, 72, 24);
    cairo_curve_to(cr, 52, 18, 26, 22, 8, 34);
    cairo_close_path(cr);
    fill_soft(cr, hex(0x8A5636), 2);
    almond(cr, 40, 52, 44, 22);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    stroke(cr, 2.5, ink());
    cairo_arc(cr, 40, 52, 7, 0, 2 * M_PI);
    set_color(cr, hex(0x7A4A2E));
    cairo_fill(cr);
    shine(cr, 42, 49, 2.2);
}

void lips(cairo_t* cr) {
    const std::uint32_t rose = 0xFF5C8A;
    cairo_move_to(cr, 6, 42);
    cairo_curve_to(cr, 16, 26, 28, 22, 40, 30);
    cairo_curve_to(cr, 52, 22, 64, 26, 74, 42);
    cairo_curve_to(cr, 62, 62, 18, 62, 6, 42);
    cairo_close_path(cr);
    soft(cr, rose);
    cairo_move_to(cr, 8, 42);
    cairo_curve_to(cr, 26, 46, 54, 46, 72, 42);
    stroke(cr, 2.5, darker(hex(rose)));
    ellipse(cr, 34, 51, 9, 3.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_fill(cr);
}

void blush(cairo_t* cr) {
    cairo_arc(cr, 36, 46, 28, 0, 2 * M_PI);
    soft(cr, palette::gold);
    // The inner circle sits 4 px up and left of the pan's centre, which moves the pale spot that
    // way. The outer circle equals the disc drawn below, so the second colour is reached exactly
    // at the rim.
    cairo_pattern_t* pan = cairo_pattern_create_radial(32, 42, 2, 36, 46, 21);
    cairo_pattern_add_color_stop_rgb(pan, 0, 1, 0.75, 0.82);
    cairo_pattern_add_color_stop_rgb(pan, 1, 0.98, 0.5, 0.65);
    cairo_arc(cr, 36, 46, 21, 0, 2 * M_PI);
    cairo_set_source(cr, pan);
    cairo_fill(cr);
    cairo_pattern_destroy(pan);
    heart(cr, 36, 46, 16);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
    // The brush, leaning on the compact.
    cairo_save(cr);
    cairo_translate(cr, 62, 24);
    // A positive angle turns clockwise on screen. The brush is drawn upright around the joint of
    // handle and head; its tip at (0, -22) lands at about (76, 7), still inside the box.
    cairo_rotate(cr, 0.7);
    rounded_rect(cr, -4, 0, 8, 30, 4);
    soft(cr, palette::lilac);
    cairo_move_to(cr, -5, 2);
    cairo_curve_to(cr, -12, -8, -8, -20, 0, -22);
    cairo_curve_to(cr, 8, -20, 12, -8, 5, 2);
    cairo_close_path(cr);
    soft(cr, 0xFFB3C6);
    cairo_restore(cr);
}

void glasses(cairo_t* cr) {
    const std::uint32_t frame = 0x9B6BE0;
    // Arms and bridge are three sub-paths of one stroke, painted before the lenses so that the
    // frames cover their joints.
    cairo_move_to(cr, 8, 38);
    cairo_line_to(cr, 2, 26);
    cairo_move_to(cr, 72, 38);
    cairo_line_to(cr, 78, 26);
    cairo_move_to(cr, 34, 38);
    cairo_curve_to(cr, 37, 34, 43, 34, 46, 38);
    stroke(cr, 3.5, darker(hex(frame), 0.15));
    for (double x : {21.0, 59.0}) {
        heart(cr, x, 44, 30);
        set_color(cr, hex(palette::sky, 0.55));
        cairo_fill_preserve(cr);
        stroke(cr, 4, hex(frame));
        shine(cr, x - 6, 38, 3);
    }
}

void earring(cairo_t* cr, double x) {
    // The hook sweeps over the top, from just below its left side to the lower right, and stays
    // open at the bottom, where the hoop hangs.
    cairo_arc(cr, x, 18, 6, M_PI * 0.9, M_PI * 2.2);
    stroke(cr, 2.5, hex(0xE0A21A));
    cairo_arc(cr, x, 34, 9, 0, 2 * M_PI);
    stroke(cr, 3, hex(palette::gold));
    cairo_move_to(cr, x, 46);
    cairo_curve_to(cr, x + 10, 56, x + 9, 68, x, 70);
    cairo_curve_to(cr, x - 9, 68, x - 10, 56, x, 46);
    cairo_close_path(cr);
    soft(cr, palette::teal);
    shine(cr, x - 3, 58, 2.5);
}

void earrings(cairo_t* cr) {
    earring(cr, 24);
    earring(cr, 56);
}

void hat(cairo_t* cr) {
    const std::uint32_t straw = 0xF6D77A;
    ellipse(cr, 40, 54, 37, 13);
    soft(cr, straw);
    cairo_move_to(cr, 20, 54);
    cairo_curve_to(cr, 18, 30, 26, 18, 40, 18);
    cairo_curve_to(cr, 54, 18, 62, 30, 60, 54);
    cairo_curve_to(cr, 50, 58, 30, 58, 20, 54);
    cairo_close_path(cr);
    soft(cr, straw);
    highlight(cr, 20, 18, 40, 36, 0.5);
    cairo_move_to(cr, 20, 46);
    cairo_curve_to(cr, 30, 50, 50, 50, 60, 46);
    cairo_line_to(cr, 60, 53);
    cairo_curve_to(cr, 50, 57, 30, 57, 20, 53);
    cairo_close_path(cr);
    soft(cr, palette::pink);
    // Five petals sit 72 degrees apart, 5 px from the flower's centre. With a radius of 4 they
    // overlap; the winding rule keeps the overlaps solid, and the yellow disc covers the middle.
    for (int p = 0; p < 5; ++p) {
        const double a = p * 2 * M_PI / 5;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 52 + 5 * std::cos(a), 49 + 5 * std::sin(a), 4, 0, 2 * M_PI);
    }
    soft(cr, 0xFFFFFF);
    cairo_arc(cr, 52, 49, 3, 0, 2 * M_PI);
    soft(cr, palette::lemon);
}

void necklace(cairo_t* cr) {
    const std::uint32_t beads[] = {0xFFFFFF, palette::pink};
    constexpr int kBeads = 13;
    for (int i = 0; i < kBeads; ++i) {
        // The product 0.9 * i is taken first, so the division is done in doubles. Bead 0 lands at
        // about (10, 18), bead 6 at the lowest point (40, 52) and bead 12 at about (70, 18).
        const double a = M_PI * (0.05 + 0.9 * i / (kBeads - 1));
        const double x = 40 - 30 * std::cos(a), y = 12 + 40 * std::sin(a);
        cairo_arc(cr, x, y, 4.2, 0, 2 * M_PI);
        soft(cr, beads[i % 2]);
    }
    heart(cr, 40, 64, 20);
    soft(cr, palette::coral);
    shine(cr, 36, 60, 2.2);
}

void bead_bracelet(cairo_t* cr) {
    const std::uint32_t beads[] = {palette::mint, palette::pink, palette::lemon, palette::lilac};
    cairo_save(cr);
    cairo_translate(cr, 40, 38);
    cairo_rotate(cr, 0.3);
    constexpr int kBeads = 12;
    for (int i = 0; i < kBeads; ++i) {
        // Bead 0 sits at the top of the ellipse and the rest follow clockwise. Twelve is a
        // multiple of the four colours, so the last bead, lilac, meets the first, mint, and the
        // pattern closes without a break.
        const double a = 2 * M_PI * i / kBeads - M_PI / 2;
        cairo_arc(cr, 28 * std::cos(a), 15 * std::sin(a), 6, 0, 2 * M_PI);
        soft(cr, beads[i % 4]);
        highlight(cr, 28 * std::cos(a) - 6, 15 * std::sin(a) - 6, 12, 12, 0.8);
    }
    // Back in the upright frame, the charm hangs straight. Its link starts at (52, 54), beside
    // bead 5, which the turn brings to about (50, 55).
    cairo_restore(cr);
    cairo_move_to(cr, 52, 54);
    cairo_line_to(cr, 54, 62);
    stroke(cr, 2, hex(0xE0A21A));
    star(cr, 55, 68, 8, 3.6);
    soft(cr, palette::gold);
}

void bangle(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 40, 38);
    cairo_rotate(cr, -0.3);
    ellipse(cr, 0, 0, 30, 17);
    // The inner ellipse sits 2 px higher than the outer one, so the band looks deeper in front
    // than at the back.
    ellipse(cr, 0, -2, 22, 10);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    soft(cr, palette::gold);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (double a : {0.3, 0.5, 0.7}) {
        cairo_arc(cr, 26 * std::cos(a * M_PI), 13.5 * std::sin(a * M_PI), 3.2, 0, 2 * M_PI);
        // Exact comparison works here because a is the literal from the list itself and is not
        // computed.
        soft(cr, a == 0.5 ? palette::sky : palette::pink);
    }
    cairo_restore(cr);
    cairo_move_to(cr, 26, 54);
    cairo_line_to(cr, 24, 60);
    stroke(cr, 2, hex(0xE0A21A));
    heart(cr, 24, 66, 14);
    soft(cr, palette::coral);
}

}  // namespace

// The second and last table asked: nullptr from here makes tab_picture throw. Keys are compared
// letter for letter, so changing the spelling of Bikni, Blushon or Earings here alone would break
// a match with the catalogue.
Picture looks_picture(const std::string& folder) {
    static const std::map<std::string, Picture> pictures = {
        {"Skin", skin},         {"Hair", hair},           {"Hijab", hijab},       {"Bikni", bikini},
        {"Background", background}, {"Lens", lens},       {"EyeLash", eyelash},   {"EyeBrow", eyebrow},
        {"Lips", lips},         {"Blushon", blush},       {"Glasses", glasses},   {"Earings", earrings},
        {"Hat", hat},           {"Necklace", necklace},   {"BraceletRight", bead_bracelet},
        {"BraceletLeft", bangle}};
    const auto it = pictures.find(folder);
    return it == pictures.end() ? nullptr : it->second;
}

}  // namespace baker::ui::tabs
