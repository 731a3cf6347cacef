// Buttons and badges: the item and tab tiles with their chosen states, the
// lock badges, the menu's buttons and the small round icon buttons.
#include <cmath>

#include "interface.h"
#include "style.h"

namespace baker::ui {

namespace {

/// A square tile centred on a square canvas; the chosen state glows, deepens and carries a check mark.
void item_tile(cairo_t* cr, double canvas, double size, double radius, Rgba base, bool chosen) {
    // The tile sits slightly above the centre, by 2 percent of its size: a 148 px tile on a 176 px
    // canvas starts at x = 14 and y = 11.04.
    const double x = (canvas - size) / 2;
    const double y = x - size * 0.02;
    // The glow goes before the tile, which covers its inner part and leaves only the rim around
    // it.
    if (chosen) glow_rim(cr, x, y, size, size, radius, hex(palette::lemon), size * 0.07);
    tile(cr, x, y, size, size, radius, chosen ? darker(base, 0.12) : base);
    // A pale inset frames the icon that sits on the tile.
    const double inset = size * 0.1;
    // A margin of 10 percent on each side: for a 148 px tile the inset is 118.4 px square.
    rounded_rect(cr, x + inset, y + inset, size - 2 * inset, size - 2 * inset, radius * 0.7);
    cairo_set_source_rgba(cr, 1, 1, 1, chosen ? 0.18 : 0.28);
    cairo_fill(cr);
    // Painted last so that the mark lies over the tile's upper right corner.
    if (chosen) check_badge(cr, x + size - size * 0.08, y + size * 0.08, size * 0.13);
}

void video_badge(cairo_t* cr, double s) {
    const Rgba ribbon = hex(palette::lilac), disc = hex(palette::coral);
    // Positions are fractions of s, but the outline widths, the 3 px ring and the shadow offset
    // are fixed pixels, so they do not grow with another size.
    const double top = s * 0.56, bottom = s * 0.82;
    // The ribbon's notched tails sit behind its band.
    for (int side : {-1, 1}) {
        // Side mirrors one tail into the other. The inner ends, at 0.2 and 0.8 of s, lie under the
        // band that covers 0.14 to 0.86, while the outer ends stick out beyond it.
        const double outer = s / 2 + side * s * 0.48, inner = s / 2 + side * s * 0.3;
        cairo_move_to(cr, inner, top + s * 0.05);
        cairo_line_to(cr, outer, top + s * 0.05);
        // Pulling the middle of the outer edge back by 0.08 s cuts the notch.
        cairo_line_to(cr, outer - side * s * 0.08, (top + bottom) / 2 + s * 0.05);
        cairo_line_to(cr, outer, bottom + s * 0.05);
        cairo_line_to(cr, inner, bottom + s * 0.05);
        cairo_close_path(cr);
        fill_soft(cr, darker(ribbon, 0.15), 1.5);
    }
    rounded_rect(cr, s * 0.14, top, s * 0.72, bottom - top, s * 0.05);
    fill_soft(cr, ribbon, 1.5);
    const double cx = s / 2, cy = s * 0.42, r = s * 0.3;
    // Shadow, white disc and coloured disc are stacked in this order. The white one is 3 px larger
    // than the coloured one, so it remains as a ring, and the shadow shows only where it slips out
    // 1.5 px below.
    cairo_arc(cr, cx, cy + 1.5, r + 3, 0, 2 * M_PI);
    set_color(cr, hex(palette::plum, 0.2));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r + 3, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fill_soft(cr, disc, 1.5);
    highlight(cr, cx - r, cy - r, 2 * r, 2 * r, 0.6);
    play_triangle(cr, cx + r * 0.1, cy, r * 0.62, hex(0xFFFFFF));
}

// The parameters fit what pill_button expects of an icon, so the function itself is passed to it
// for the menu's wide button.
void grid_icon(cairo_t* cr, double cx, double cy, double size) {
    const std::uint32_t colours[] = {palette::pink, palette::lemon, palette::mint, palette::sky};
    const double cell = size * 0.44, gap = size * 0.12;
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the whole-number division the row, so i = 3 is the
        // lower right cell. Two cells and the gap add up to the full size: at size 50 the cells
        // are 22 px, the gap is 6, and the columns start at cx - 25 and cx + 3.
        const double x = cx - cell - gap / 2 + (i % 2) * (cell + gap);
        const double y = cy - cell - gap / 2 + (i / 2) * (cell + gap);
        rounded_rect(cr, x, y, cell, cell, cell * 0.3);
        fill_soft(cr, hex(colours[i]), 2);
    }
}

// Roof and walls are a single outline, with the eaves at 0.5 s from the centre and the walls at
// 0.36 s, so no line separates them.
void house(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.5, cy - s * 0.02);
    cairo_line_to(cr, cx, cy - s * 0.45);
    cairo_line_to(cr, cx + s * 0.5, cy - s * 0.02);
    cairo_line_to(cr, cx + s * 0.36, cy - s * 0.02);
    cairo_line_to(cr, cx + s * 0.36, cy + s * 0.42);
    cairo_line_to(cr, cx - s * 0.36, cy + s * 0.42);
    cairo_line_to(cr, cx - s * 0.36, cy - s * 0.02);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, s * 0.06);
    set_color(cr, darker(hex(palette::sky), 0.4));
    cairo_stroke(cr);
    // The door ends at 0.42 s, level with the bottom of the walls.
    rounded_rect(cr, cx - s * 0.1, cy + s * 0.12, s * 0.2, s * 0.3, s * 0.08);
    fill_soft(cr, hex(palette::pink), 1.5);
    heart(cr, cx, cy - s * 0.14, s * 0.16);
    set_color(cr, hex(palette::pink));
    cairo_fill(cr);
}

void arrow_right(cairo_t* cr, double cx, double cy, double s, Rgba c) {
    cairo_move_to(cr, cx - s * 0.32, cy);
    // The shaft stops 0.04 s short of the tip, so its round cap stays inside the rounded corner of
    // the head. Shaft and head are separate subpaths drawn by one stroke.
    cairo_line_to(cr, cx + s * 0.28, cy);
    cairo_move_to(cr, cx + s * 0.02, cy - s * 0.3);
    cairo_line_to(cr, cx + s * 0.32, cy);
    cairo_line_to(cr, cx + s * 0.02, cy + s * 0.3);
    cairo_set_line_width(cr, s * 0.16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_color(cr, c);
    cairo_stroke(cr);
}

void play_button(cairo_t* cr) {
    const double c = 120, r = 100;
    // A translucent white disc 9 px larger than the button, painted first so that it remains as a
    // pale ring around it.
    cairo_arc(cr, c, c - 2, r + 9, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_fill(cr);
    round_tile(cr, c, c - 4, r, hex(0x5FD89A), 4);
    cairo_arc(cr, c, c - 4, r * 0.74, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.16);
    cairo_fill(cr);
    // The triangle gets a darker edge so that it reads on the mint.
    cairo_save(cr);
    // The shift moves only the dark triangle. The restore has to come before the white one, or
    // both would move and the lower edge would vanish.
    cairo_translate(cr, 0, 3);
    play_triangle(cr, c + 10, c - 4, r * 0.62, darker(hex(0x5FD89A), 0.35));
    cairo_restore(cr);
    play_triangle(cr, c + 10, c - 4, r * 0.6, hex(0xFFFFFF));
}

void video_ad(cairo_t* cr) {
    const Rgba base = hex(palette::coral);
    tile(cr, 10, 8, 108, 108, 28, base);
    rounded_rect(cr, 26, 22, 76, 54, 12);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    set_color(cr, darker(base));
    cairo_stroke(cr);
    // Film holes along the screen's edges.
    for (int i = 0; i < 5; ++i)
        for (double y : {27.0, 68.0}) {
            // Five holes in each row, from x = 32 to 96, which keeps them inside the screen's 26
            // to 102. They are tinted with the button's own colour, so they look punched through
            // the white.
            rounded_rect(cr, 32 + i * 14, y, 8, 4, 1.5);
            set_color(cr, with_alpha(base, 0.55));
            cairo_fill(cr);
        }
    play_triangle(cr, 66, 49, 16, base);
    rounded_rect(cr, 24, 82, 62, 26, 13);
    fill_soft(cr, hex(palette::lemon), 2);
    label(cr, "+50", 55, 95, 20);
    coin(cr, 98, 94, 17);
}

void coin_bar(cairo_t* cr) {
    tile(cr, 26, 14, 206, 52, 26, hex(palette::cream), 3);
    rounded_rect(cr, 62, 23, 158, 34, 17);
    cairo_set_source_rgba(cr, 0.92, 0.86, 0.8, 0.55);
    cairo_fill(cr);
    // The coin comes last because it overlaps the bar: it is centred only 10 px inside the bar's
    // left end and also covers the start of the pale inset. The bar itself carries no figure.
    coin(cr, 36, 38, 30);
}


/// A chunky camera: body, bump on top, a lens with a glint and a small flash.
void camera(cairo_t* cr, double cx, double cy, double w) {
    // The body moves down by 0.06 w to make room for the bump, which rises 0.14 w above it;
    // otherwise the camera would look too high on its button.
    const double h = w * 0.64, x = cx - w / 2, y = cy - h / 2 + w * 0.06;
    // The bump is 0.2 w tall and only 0.14 w stands above the body. The rest is hidden by the
    // body, which is painted over it.
    rounded_rect(cr, x + w * 0.18, y - w * 0.14, w * 0.3, w * 0.2, w * 0.06);
    fill_soft(cr, hex(0xF4F0FA), 2.5);
    rounded_rect(cr, x, y, w, h, w * 0.14);
    fill_soft(cr, hex(0xFFFFFF), 2.5);
    const double r = h * 0.36;
    cairo_arc(cr, cx, y + h / 2, r, 0, 2 * M_PI);
    fill_soft(cr, hex(palette::plum), 2);
    cairo_arc(cr, cx, y + h / 2, r * 0.62, 0, 2 * M_PI);
    set_color(cr, hex(palette::sky));
    cairo_fill(cr);
    cairo_arc(cr, cx - r * 0.22, y + h / 2 - r * 0.22, r * 0.18, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
    cairo_arc(cr, x + w * 0.82, y + h * 0.22, w * 0.06, 0, 2 * M_PI);
    set_color(cr, hex(palette::lemon));
    cairo_fill(cr);
}

/// A white die, a little turned, showing five pips.
void dice(cairo_t* cr, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.2);
    // The die is drawn around the origin, so it turns about its own centre, roughly 11 degrees
    // counter-clockwise.
    rounded_rect(cr, -size / 2, -size / 2, size, size, size * 0.2);
    fill_soft(cr, hex(0xFFFFFF), 2.5);
    highlight(cr, -size / 2, -size / 2, size, size, 0.5);
    // At size 50 the pips are 13 px from the centre lines with a radius of 4.5, so they end 17.5
    // px out, well inside the half side of 25.
    const double d = size * 0.26, pip = size * 0.09;
    const double pips[5][2] = {{-d, -d}, {d, -d}, {0, 0}, {-d, d}, {d, d}};
    for (const auto& p : pips) {
        cairo_arc(cr, p[0], p[1], pip, 0, 2 * M_PI);
        set_color(cr, hex(palette::coral));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace

void bake_buttons(const BakeContext& ctx) {
    // The tile lambdas below hold these two by reference, so they must not be called after this
    // function has returned.
    const Rgba blue = hex(palette::sky), pink = hex(palette::pink);
    // The plain and the chosen picture of a tile share canvas, size and radius, so swapping them
    // does not move or resize the tile. Keep the pairs equal.
    bake(ctx, "Blue_Button", 176, 176, [&](cairo_t* cr) { item_tile(cr, 176, 148, 34, blue, false); });
    bake(ctx, "Blue_Button_Equiped", 176, 176, [&](cairo_t* cr) { item_tile(cr, 176, 148, 34, blue, true); });
    bake(ctx, "Pink_Button", 120, 120, [&](cairo_t* cr) { item_tile(cr, 120, 98, 26, pink, false); });
    bake(ctx, "Pink_Button_Equiped", 120, 120, [&](cairo_t* cr) { item_tile(cr, 120, 98, 26, pink, true); });
    bake(ctx, "button-coin", 60, 60, [](cairo_t* cr) { coin(cr, 30, 28, 26); });
    bake(ctx, "Video_Badge", 64, 64, [](cairo_t* cr) { video_badge(cr, 64); });

    bake(ctx, "UI/Play_Button", 240, 240, play_button);
    bake(ctx, "UI/More_Button", 300, 100, [](cairo_t* cr) {
        pill_button(cr, 300, 100, hex(palette::lilac), "More games", 32, grid_icon);
    });
    bake(ctx, "UI/Rate_Button", 112, 112, [](cairo_t* cr) {
        // The round buttons of 112 px share this base, centre (56, 54) and radius 46, so they
        // match when placed side by side; only the colour and the icon differ.
        round_tile(cr, 56, 54, 46, hex(palette::lemon));
        star(cr, 56, 56, 30, 13);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        fill_soft(cr, hex(palette::coral), 3);
    });
    bake(ctx, "UI/Home_Button", 112, 112, [](cairo_t* cr) {
        round_tile(cr, 56, 54, 46, hex(palette::sky));
        house(cr, 56, 56, 54);
    });
    bake(ctx, "UI/Next_Button", 240, 100, [](cairo_t* cr) {
        tile(cr, 12, 9, 216, 76, 38, hex(0x5FD89A));
        label(cr, "Next", 98, 47, 38);
        // The disc is centred on the tile's middle line, 9 + 76 / 2 = 47, as are the word and the
        // arrow.
        cairo_arc(cr, 178, 47, 24, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_fill(cr);
        arrow_right(cr, 179, 47, 30, darker(hex(0x5FD89A), 0.3));
    });
    // The close-ups' next: the arrow disc of the wide button, alone, so that it fits beside the item strip.
    bake(ctx, "UI/Next_Round", 112, 112, [](cairo_t* cr) {
        round_tile(cr, 56, 54, 46, hex(0x5FD89A));
        arrow_right(cr, 58, 55, 40, hex(0xFFFFFF));
    });
    bake(ctx, "UI/Photo_Button", 112, 112, [](cairo_t* cr) {
        round_tile(cr, 56, 54, 46, hex(palette::lilac));
        camera(cr, 56, 56, 58);
    });
    bake(ctx, "UI/Dice_Button", 112, 112, [](cairo_t* cr) {
        round_tile(cr, 56, 54, 46, hex(palette::lemon));
        dice(cr, 56, 56, 50);
    });
    bake(ctx, "UI/Accept_Button", 380, 110, [](cairo_t* cr) {
        pill_button(cr, 380, 110, hex(0x5FD89A), "OK, let's play!", 36);
    });
    bake(ctx, "UI/Policy_Button", 260, 56, [](cairo_t* cr) {
        const Rgba link = mix(ink(), hex(palette::lilac), 0.25);
        draw_text(cr, "Privacy policy", 130, 26, 26, link, false);
        // The size and weight must be those of the draw_text call above. The underline runs half
        // this width to each side of 130, the text's centre, and would otherwise be too long or
        // too short.
        const double w = text_width(cr, "Privacy policy", 26, false);
        cairo_move_to(cr, 130 - w / 2, 44);
        cairo_line_to(cr, 130 + w / 2, 44);
        cairo_set_line_width(cr, 2.5);
        set_color(cr, link);
        cairo_stroke(cr);
    });
    bake(ctx, "UI/RateYes_Button", 220, 92, [](cairo_t* cr) {
        // The icon is drawn around the point pill_button passes in, and the highlight's box is
        // centred on that same point, so both follow wherever the pill places the icon.
        pill_button(cr, 220, 92, hex(palette::pink), "Rate", 34, [](cairo_t* c, double x, double y, double s) {
            heart(c, x, y, s);
            fill_soft(c, hex(palette::coral), 2.5);
            highlight(c, x - s / 2, y - s / 2, s, s, 0.6);
        });
    });
    bake(ctx, "UI/RateNo_Button", 220, 92, [](cairo_t* cr) {
        pill_button(cr, 220, 92, hex(0xDCCFEA), "Later", 34);
    });
    bake(ctx, "UI/GotIt_Button", 240, 96, [](cairo_t* cr) {
        pill_button(cr, 240, 96, hex(0x5FD89A), "Got it!", 36);
    });
    // Left blank on purpose: only the tile is baked, without a word or an icon.
    bake(ctx, "UI/Answer_Button", 112, 112, [](cairo_t* cr) { tile(cr, 10, 8, 92, 92, 24, hex(palette::sky)); });
    bake(ctx, "UI/CoinBar", 240, 80, coin_bar);
    bake(ctx, "UI/Coin", 50, 50, [](cairo_t* cr) { coin(cr, 25, 24, 21); });
    bake(ctx, "UI/Videoad", 128, 128, video_ad);
    bake(ctx, "Ads/Close_Button", 84, 84, [](cairo_t* cr) {
        // The white disc reaches 6 px beyond the coral one, which gives the button a pale rim.
        cairo_arc(cr, 42, 41, 37, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_fill(cr);
        round_tile(cr, 42, 40, 31, hex(palette::coral));
        for (int side : {-1, 1}) {
            // The sign swaps the ends: 1 runs from (30, 29) to (54, 53) and -1 from (30, 53) to
            // (54, 29). Together they make the cross, and one stroke draws both.
            cairo_move_to(cr, 42 - 12, 41 - side * 12);
            cairo_line_to(cr, 42 + 12, 41 + side * 12);
        }
        cairo_set_line_width(cr, 7);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_stroke(cr);
    });
    bake(ctx, "UI/White", 4, 4, [](cairo_t* cr) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        // Paint covers the whole canvas without a path, so all pixels are opaque white up to the
        // edge.
        cairo_paint(cr);
    });
    bake(ctx, "UI/Particle", 32, 32, [](cairo_t* cr) {
        // The radius is half the canvas, so the alpha reaches zero at the middle of each side. The
        // corners, about 22.6 px out, take the last stop, because Cairo extends gradients with
        // their end colour by default, and so they stay clear.
        cairo_pattern_t* g = cairo_pattern_create_radial(16, 16, 0, 16, 16, 16);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
        // This stop keeps the core bright: 5.6 px from the centre the alpha is still 0.7, where a
        // straight fade would have left 0.65.
        cairo_pattern_add_color_stop_rgba(g, 0.35, 1, 1, 1, 0.7);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    });
}

}  // namespace baker::ui
