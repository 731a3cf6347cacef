// Tab pictures of the garments, shoes and bags.
#include <cmath>
#include <map>
#include <utility>

#include "style.h"
#include "tabs.h"

namespace baker::ui::tabs {

namespace {

// Draws the garment, shoe and bag pictures and hands them out by category folder name through
// clothes_picture. A picture paints from back to front: it builds a path, lets soft, dotted or
// stroke use it up, then lays the next shape on top, so the order of the blocks is what hides
// seams and loose ends. The cairo context carries all the state. Shapes start without clearing the
// path, so the step before must leave none behind. dots_in supplies the staggered dots that dotted
// clips to a garment's outline.
void dots_in(cairo_t* cr, double x, double y, double w, double h, double spacing, Rgba color) {
    // Odd rows start half a step further right, which staggers the dots. With spacing 11 from y =
    // 0 the rows lie at 5.5, 16.5 and so on to 71.5. The spacing must be above zero, or the loop
    // would never end.
    for (double dy = y + spacing / 2; dy < y + h; dy += spacing)
        for (double dx = x + spacing / 2 + (int((dy - y) / spacing) % 2) * spacing / 2; dx < x + w; dx += spacing) {
            // Without a new sub-path cairo_arc would join each dot to the one before with a
            // straight line, and the fill would take in the slivers between.
            cairo_new_sub_path(cr);
            cairo_arc(cr, dx, dy, spacing * 0.16, 0, 2 * M_PI);
        }
    set_color(cr, color);
    cairo_fill(cr);
}

/// Fills the current path with `color` and a dot pattern, then outlines it; clears the path.
void dotted(cairo_t* cr, std::uint32_t color, double spacing) {
    // The outline is copied first because the fill in dots_in uses up the current path, and
    // cairo_save does not keep paths. The copy is owned here and freed once appended.
    cairo_path_t* shape = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fill_soft(cr, hex(color), 0);
    dots_in(cr, 0, 0, 80, 80, spacing, hex(0xFFFFFF, 0.7));
    // Lifts the clip before the outline is drawn; with it still on, the outer half of the 2.5 px
    // line would be cut off.
    cairo_restore(cr);
    cairo_append_path(cr, shape);
    cairo_path_destroy(shape);
    stroke(cr, 2.5, darker(hex(color)));
}

void dress(cairo_t* cr) { dress_picture(cr, 40, 43, 66, hex(palette::lilac)); }

// One closed outline, mirrored about x = 40: matching x values add up to 80, such as 66 and 14 at
// the shoulders. Moving one point means moving its twin.
void top(cairo_t* cr) {
    cairo_move_to(cr, 28, 12);
    cairo_curve_to(cr, 32, 20, 48, 20, 52, 12);
    cairo_line_to(cr, 66, 18);
    cairo_line_to(cr, 76, 36);
    cairo_line_to(cr, 64, 41);
    cairo_line_to(cr, 61, 36);
    cairo_line_to(cr, 62, 68);
    cairo_line_to(cr, 18, 68);
    cairo_line_to(cr, 19, 36);
    cairo_line_to(cr, 16, 41);
    cairo_line_to(cr, 4, 36);
    cairo_line_to(cr, 14, 18);
    cairo_close_path(cr);
    soft(cr, palette::sky);
    highlight(cr, 14, 14, 52, 50, 0.5);
    heart(cr, 40, 44, 18);
    soft(cr, palette::pink);
}

void skirt(cairo_t* cr) {
    cairo_move_to(cr, 24, 22);
    cairo_line_to(cr, 56, 22);
    cairo_line_to(cr, 72, 64);
    // The hem runs right to left in four scallops of 16 px, from x = 72 to 8. For i = 1 the curve
    // goes from 56 to 40 and sags to about y = 68.5.
    for (int i = 0; i < 4; ++i) {
        const double x = 72 - i * 16;
        cairo_curve_to(cr, x - 3, 70, x - 13, 70, x - 16, 64);
    }
    cairo_close_path(cr);
    soft(cr, palette::coral);
    for (auto [x0, x1] : {std::pair{33.0, 26.0}, {40.0, 40.0}, {47.0, 54.0}}) {
        cairo_move_to(cr, x0, 24);
        cairo_line_to(cr, x1, 64);
    }
    stroke(cr, 2, with_alpha(darker(hex(palette::coral)), 0.5));
    highlight(cr, 14, 22, 40, 40, 0.5);
    // The waistband comes last and reaches down to y = 23, covering the skirt's top edge at 22.
    rounded_rect(cr, 22, 14, 36, 9, 3);
    soft(cr, palette::lemon);
}

void tunic(cairo_t* cr) {
    cairo_move_to(cr, 30, 8);
    cairo_line_to(cr, 40, 22);
    cairo_line_to(cr, 50, 8);
    cairo_line_to(cr, 62, 12);
    cairo_line_to(cr, 74, 34);
    cairo_line_to(cr, 64, 38);
    cairo_line_to(cr, 60, 32);
    cairo_curve_to(cr, 60, 46, 66, 62, 68, 74);
    cairo_line_to(cr, 12, 74);
    cairo_curve_to(cr, 14, 62, 20, 46, 20, 32);
    cairo_line_to(cr, 16, 38);
    cairo_line_to(cr, 6, 34);
    cairo_line_to(cr, 18, 12);
    cairo_close_path(cr);
    dotted(cr, palette::mint, 11);
    rounded_rect(cr, 20, 40, 40, 6, 3);
    soft(cr, palette::lilac);
}

void coat(cairo_t* cr) {
    const std::uint32_t camel = 0xF2B27A;
    // Multiplying by side mirrors the sleeve about x = 40: the offset 34 gives x = 6 and x = 74.
    // The sleeves go first so that the body covers their inner edges.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 40 + side * 20, 14);
        cairo_line_to(cr, 40 + side * 34, 58);
        cairo_line_to(cr, 40 + side * 26, 60);
        cairo_line_to(cr, 40 + side * 18, 34);
        cairo_close_path(cr);
        soft(cr, camel);
    }
    cairo_move_to(cr, 26, 10);
    cairo_line_to(cr, 54, 10);
    cairo_line_to(cr, 62, 16);
    cairo_line_to(cr, 66, 76);
    cairo_line_to(cr, 14, 76);
    cairo_line_to(cr, 18, 16);
    cairo_close_path(cr);
    soft(cr, camel);
    highlight(cr, 16, 12, 48, 60, 0.45);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 40 + side * 14, 9);
        cairo_line_to(cr, 40 + side * 3, 40);
        cairo_line_to(cr, 40 + side * 13, 28);
        cairo_close_path(cr);
        soft(cr, 0xE0965A);
    }
    cairo_move_to(cr, 40, 40);
    cairo_line_to(cr, 40, 76);
    stroke(cr, 2, darker(hex(camel)));
    for (double y : {48.0, 60.0}) {
        cairo_arc(cr, 46, y, 3, 0, 2 * M_PI);
        soft(cr, 0x8A5A3C);
    }
}

void jacket(cairo_t* cr) {
    const std::uint32_t denim = 0x7EB0F2;
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 40 + side * 20, 16);
        cairo_line_to(cr, 40 + side * 34, 56);
        cairo_line_to(cr, 40 + side * 26, 59);
        cairo_line_to(cr, 40 + side * 18, 36);
        cairo_close_path(cr);
        soft(cr, denim);
    }
    cairo_move_to(cr, 26, 12);
    cairo_line_to(cr, 54, 12);
    cairo_line_to(cr, 62, 18);
    cairo_line_to(cr, 62, 62);
    cairo_line_to(cr, 18, 62);
    cairo_line_to(cr, 18, 18);
    cairo_close_path(cr);
    soft(cr, denim);
    highlight(cr, 18, 14, 44, 44, 0.45);
    rounded_rect(cr, 18, 56, 44, 7, 2);
    soft(cr, 0x5E92DB);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 40 + side * 14, 10);
        cairo_line_to(cr, 40 + side * 4, 22);
        cairo_line_to(cr, 40 + side * 15, 22);
        cairo_close_path(cr);
        soft(cr, 0xFFFFFF);
        // Subtracting 6, half the width, centres each pocket 12 px from the middle: they span x =
        // 22 to 34 and 46 to 58.
        rounded_rect(cr, 40 + side * 12 - 6, 38, 12, 9, 2);
        cairo_set_line_width(cr, 2);
        set_color(cr, darker(hex(denim)));
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 40, 20);
    cairo_line_to(cr, 40, 62);
    stroke(cr, 2.5, hex(palette::gold));
}

void pants(cairo_t* cr) {
    const std::uint32_t denim = 0x7EB0F2;
    cairo_move_to(cr, 20, 14);
    cairo_line_to(cr, 60, 14);
    cairo_line_to(cr, 65, 76);
    cairo_line_to(cr, 45, 76);
    cairo_line_to(cr, 40, 34);
    cairo_line_to(cr, 35, 76);
    cairo_line_to(cr, 15, 76);
    cairo_close_path(cr);
    soft(cr, denim);
    highlight(cr, 15, 14, 30, 50, 0.5);
    rounded_rect(cr, 19, 6, 42, 10, 3);
    soft(cr, 0x5E92DB);
    cairo_move_to(cr, 24, 16);
    cairo_curve_to(cr, 26, 24, 30, 26, 34, 26);
    cairo_move_to(cr, 56, 16);
    cairo_curve_to(cr, 54, 24, 50, 26, 46, 26);
    stroke(cr, 2, darker(hex(denim)));
}

void tights(cairo_t* cr) {
    cairo_move_to(cr, 22, 8);
    cairo_line_to(cr, 58, 8);
    cairo_curve_to(cr, 60, 30, 56, 50, 54, 64);
    cairo_curve_to(cr, 62, 66, 66, 70, 64, 76);
    cairo_line_to(cr, 45, 76);
    cairo_line_to(cr, 44, 64);
    cairo_curve_to(cr, 43, 48, 42, 36, 40, 30);
    cairo_curve_to(cr, 38, 36, 37, 48, 36, 64);
    cairo_line_to(cr, 35, 76);
    cairo_line_to(cr, 16, 76);
    cairo_curve_to(cr, 14, 70, 18, 66, 26, 64);
    cairo_curve_to(cr, 24, 50, 20, 30, 22, 8);
    cairo_close_path(cr);
    dotted(cr, palette::lilac, 9);
}

void sock(cairo_t* cr, double x, double y, std::uint32_t color) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 18, y);
    cairo_line_to(cr, x + 18, y + 38);
    cairo_curve_to(cr, x + 30, y + 40, x + 36, y + 46, x + 34, y + 54);
    cairo_curve_to(cr, x + 32, y + 60, x + 16, y + 60, x + 6, y + 56);
    cairo_curve_to(cr, x, y + 54, x, y + 48, x, y + 42);
    cairo_close_path(cr);
    // The sock's outline becomes a clip for the stripes, which are 24 px wide on an 18 px leg and
    // would stick out on both sides.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    set_color(cr, hex(color));
    cairo_fill(cr);
    // Stripes start at y + 6, y + 16 and y + 26; y + 36 fails the test, so they stay on the leg,
    // above the bend at y + 38.
    for (double sy = y + 6; sy < y + 34; sy += 10) cairo_rectangle(cr, x - 2, sy, 24, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_fill(cr);
    cairo_restore(cr);
    // The outline is built again, since the fills consumed it and the clip had to go before
    // stroking. Both copies must stay identical, or the line would part from the colour.
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 18, y);
    cairo_line_to(cr, x + 18, y + 38);
    cairo_curve_to(cr, x + 30, y + 40, x + 36, y + 46, x + 34, y + 54);
    cairo_curve_to(cr, x + 32, y + 60, x + 16, y + 60, x + 6, y + 56);
    cairo_curve_to(cr, x, y + 54, x, y + 48, x, y + 42);
    cairo_close_path(cr);
    stroke(cr, 2.5, darker(hex(color)));
}

void socks(cairo_t* cr) {
    sock(cr, 30, 8, palette::pink);
    sock(cr, 14, 16, palette::mint);
}

void shoes(cairo_t* cr) {
    const std::uint32_t red = 0xFF6F91;
    // The heel first, behind the shoe.
    cairo_move_to(cr, 60, 50);
    cairo_line_to(cr, 70, 48);
    cairo_line_to(cr, 68, 74);
    cairo_line_to(cr, 64, 74);
    cairo_close_path(cr);
    soft(cr, 0xD94A72);
    cairo_move_to(cr, 6, 62);
    cairo_curve_to(cr, 4, 52, 14, 48, 26, 48);
    cairo_curve_to(cr, 34, 48, 40, 54, 46, 52);
    cairo_curve_to(cr, 54, 48, 60, 36, 66, 26);
    cairo_curve_to(cr, 72, 26, 76, 30, 74, 36);
    cairo_curve_to(cr, 72, 44, 72, 50, 70, 54);
    cairo_curve_to(cr, 56, 56, 36, 66, 20, 66);
    cairo_curve_to(cr, 12, 66, 6, 66, 6, 62);
    cairo_close_path(cr);
    soft(cr, red);
    highlight(cr, 6, 40, 50, 26, 0.6);
    cairo_arc(cr, 24, 50, 5, 0, 2 * M_PI);
    soft(cr, palette::lemon);
}

void scarf(cairo_t* cr) {
    const std::uint32_t wool = palette::lemon;
    rounded_rect(cr, 40, 30, 15, 42, 5);
    soft(cr, 0xF5CF4F);
    cairo_save(cr);
    cairo_translate(cr, 30, 32);
    // The front tail is drawn in its own turned frame, so its stripes and fringe tilt with it. The
    // middle of its lower edge, (0, 40), lands at about (22, 71) in the picture.
    cairo_rotate(cr, 0.2);
    rounded_rect(cr, -8, 0, 16, 40, 5);
    soft(cr, wool);
    for (double y : {12.0, 22.0}) cairo_rectangle(cr, -7, y, 14, 4);
    set_color(cr, hex(palette::coral));
    cairo_fill(cr);
    for (double x : {-5.0, 0.0, 5.0}) {
        cairo_move_to(cr, x, 40);
        cairo_line_to(cr, x, 46);
    }
    stroke(cr, 2, darker(hex(wool)));
    cairo_restore(cr);
    ellipse(cr, 40, 24, 28, 14);
    ellipse(cr, 40, 22, 16, 6);
    // Even-odd filling leaves the inner ellipse open, as that area lies inside two outlines. The
    // rule stays set on the context after a fill, so it is put back to winding for whatever is
    // drawn next.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    soft(cr, wool);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (double x : {22.0, 58.0}) {
        cairo_rectangle(cr, x - 2, 15, 4, 18);
    }
    set_color(cr, hex(palette::coral));
    cairo_fill(cr);
}

void mitten(cairo_t* cr, double x, std::uint32_t color) {
    ellipse(cr, x - 1, 40, 6, 10);
    soft(cr, color);
    cairo_move_to(cr, x, 58);
    cairo_line_to(cr, x, 28);
    cairo_curve_to(cr, x, 14, x + 24, 14, x + 24, 28);
    cairo_line_to(cr, x + 24, 58);
    cairo_close_path(cr);
    soft(cr, color);
    highlight(cr, x, 16, 24, 40, 0.5);
    heart(cr, x + 12, 38, 10);
    soft(cr, 0xFFFFFF);
    rounded_rect(cr, x - 2, 56, 28, 12, 4);
    soft(cr, 0xFFFFFF);
}

void gloves(cairo_t* cr) {
    mitten(cr, 10, palette::sky);
    cairo_save(cr);
    // Together with the scale below this maps x to 80 - x: the palm from 10 to 34 reappears from
    // 70 to 46, with its thumb on the outer side as well.
    cairo_translate(cr, 80, 0);
    cairo_scale(cr, -1, 1);
    mitten(cr, 10, palette::sky);
    cairo_restore(cr);
}

void handbag(cairo_t* cr) {
    // From M_PI to 2 * M_PI is the upper half of the circle, because y grows downwards. The ends
    // at y = 32 meet the bag's top edge, which is painted over them.
    cairo_arc(cr, 40, 32, 14, M_PI, 2 * M_PI);
    stroke(cr, 5, darker(hex(palette::lilac)));
    cairo_move_to(cr, 18, 32);
    cairo_line_to(cr, 62, 32);
    cairo_line_to(cr, 70, 70);
    cairo_line_to(cr, 10, 70);
    cairo_close_path(cr);
    soft(cr, palette::lilac);
    highlight(cr, 10, 32, 60, 38, 0.5);
    cairo_move_to(cr, 16, 32);
    cairo_line_to(cr, 64, 32);
    cairo_line_to(cr, 60, 46);
    cairo_curve_to(cr, 50, 50, 30, 50, 20, 46);
    cairo_close_path(cr);
    soft(cr, 0xB18CF0);
    cairo_arc(cr, 40, 47, 4, 0, 2 * M_PI);
    soft(cr, palette::gold);
}

void clutch(cairo_t* cr) {
    cairo_move_to(cr, 10, 34);
    cairo_line_to(cr, 70, 34);
    cairo_curve_to(cr, 74, 56, 64, 70, 40, 70);
    cairo_curve_to(cr, 16, 70, 6, 56, 10, 34);
    cairo_close_path(cr);
    soft(cr, palette::coral);
    highlight(cr, 10, 34, 60, 36, 0.5);
    cairo_move_to(cr, 12, 34);
    cairo_line_to(cr, 68, 34);
    stroke(cr, 4, hex(palette::gold));
    for (double x : {35.0, 45.0}) {
        cairo_arc(cr, x, 29, 4.5, 0, 2 * M_PI);
        soft(cr, palette::gold);
    }
    cairo_arc(cr, 40, 34, 26, M_PI * 1.1, M_PI * 1.9);
    stroke(cr, 2, darker(hex(palette::gold), 0.2));
}

void shoulder_bag(cairo_t* cr, std::uint32_t color) {
    cairo_move_to(cr, 22, 40);
    cairo_line_to(cr, 66, 6);
    cairo_line_to(cr, 58, 40);
    stroke(cr, 4, darker(hex(color), 0.2));
    rounded_rect(cr, 12, 38, 52, 34, 10);
    soft(cr, color);
    highlight(cr, 12, 38, 52, 34, 0.5);
    cairo_move_to(cr, 12, 44);
    cairo_curve_to(cr, 12, 40, 14, 38, 20, 38);
    cairo_line_to(cr, 56, 38);
    cairo_curve_to(cr, 62, 38, 64, 40, 64, 44);
    cairo_line_to(cr, 64, 52);
    cairo_curve_to(cr, 50, 60, 26, 60, 12, 52);
    cairo_close_path(cr);
    // fill_soft is called directly because soft takes a colour number, while darker already gives
    // an Rgba; 2.5 is the same value soft passes.
    fill_soft(cr, darker(hex(color), 0.1), 2.5);
    rounded_rect(cr, 34, 52, 8, 8, 2);
    soft(cr, palette::gold);
}

void shoulder_right(cairo_t* cr) { shoulder_bag(cr, palette::mint); }

void shoulder_left(cairo_t* cr) {
    cairo_save(cr);
    // Maps x to 78 - x rather than 80 - x: the bag's body spans 12 to 64, so its middle moves from
    // 38 to 40.
    cairo_translate(cr, 78, 0);
    cairo_scale(cr, -1, 1);
    shoulder_bag(cr, palette::peach);
    cairo_restore(cr);
}

}  // namespace

// Keys must match the catalogue's folder names letter for letter. An unknown folder gives nullptr,
// which sends tab_picture on to looks_picture; a key present in both tables would be answered
// here.
Picture clothes_picture(const std::string& folder) {
    static const std::map<std::string, Picture> pictures = {
        {"Dress", dress},       {"Top", top},           {"Skirt", skirt},
        {"Tunic", tunic},       {"Coat", coat},         {"Jacket", jacket},
        {"Pants", pants},       {"Tights", tights},     {"Socks", socks},
        {"Shoes", shoes},       {"Scarf", scarf},       {"Gloves", gloves},
        {"RightHandBag", handbag}, {"LeftHandBag", clutch}, {"ShoulderRightBag", shoulder_right},
        {"ShoulderLeftBag", shoulder_left}};
    const auto it = pictures.find(folder);
    return it == pictures.end() ? nullptr : it->second;
}

}  // namespace baker::ui::tabs
