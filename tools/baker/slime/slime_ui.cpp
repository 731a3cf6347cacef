// The toy's own pieces: the sky-to-candy background, the soft shadow under the
// slime, the buttons of the play strip and the menu, and the volume slider.
#include <cmath>
#include <numbers>

#include "../interface/style.h"
#include "slime_art.h"

namespace baker {

// Passes the same context to the matcap, icon and interface bakers, one after another.
void bake_slime(const BakeContext& ctx) {
    slime::bake_matcaps(ctx);
    slime::bake_icons(ctx);
    slime::bake_toy_interface(ctx);
}

namespace slime {

namespace {

constexpr double kPi = std::numbers::pi;

// The gradient covers the whole 1080 x 1920 picture, so it has to come before the translucent
// whites that lie over it.
void background(cairo_t* cr) {
    ui::vertical_gradient(cr, 1080, 1920, hex(0xCDEFF8), hex(0xF6DFF0));
    ui::bokeh(cr, 1080, 1920, 14, hex(0xFFFFFF, 0.18), 61);
    ui::sparkles(cr, 1080, 1920, 10, hex(0xFFFFFF, 0.55), 62);
}

// Draws a circle of radius 256 squashed to half its height. Scaling y by 0.5 after a shift of 128
// sends the circle's top, -128, to 0, its centre, 128, to 128 and its bottom, 384, to 256, so the
// ellipse exactly fills the 512 x 256 picture.
void shadow(cairo_t* cr) {
    cairo_pattern_t* p = cairo_pattern_create_radial(256, 128, 0, 256, 128, 256);
    // The colour is the same at the three stops and only alpha falls, from 0.42 through 0.2 to 0
    // at the rim, so the shadow ends without an edge.
    cairo_pattern_add_color_stop_rgba(p, 0, 0.42, 0.3, 0.55, 0.42);
    cairo_pattern_add_color_stop_rgba(p, 0.55, 0.42, 0.3, 0.55, 0.2);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.42, 0.3, 0.55, 0);
    cairo_save(cr);
    cairo_scale(cr, 1, 0.5);
    cairo_translate(cr, 0, 128);
    // Cairo fixes a pattern to the transform in force when it becomes the source. Set before the
    // scale, the gradient would stay round inside the squashed shape.
    cairo_set_source(cr, p);
    cairo_arc(cr, 256, 128, 256, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
    // Gives up this function's own reference; cairo_restore has already put the former source
    // back.
    cairo_pattern_destroy(p);
}

// A round button of the toy: a soft tile with a white picture drawn by `glyph` at the centre.
template <class Glyph> void round_button(const BakeContext& ctx, const std::string& path, Rgba base, Glyph glyph) {
    ui::bake(ctx, path, 130, 130, [&](cairo_t* cr) {
        ui::round_tile(cr, 65, 62, 54, base, 3);
        // The pen is set after the tile, so the glyph starts from white with round ends whatever
        // the tile's drawing left behind. A glyph may still change it, as the fullscreen one does
        // with its thinner line.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 9);
        glyph(cr);
    });
}

// The speaker of the slime's volume, without its sound waves; leaves the pen round and dark for them.
void speaker_body(cairo_t* cr) {
    // The outline mirrors about y = 40 (30 with 50, 16 with 64), the height on which callers
    // centre the waves and the cross.
    cairo_move_to(cr, 14, 30);
    cairo_line_to(cr, 28, 30);
    cairo_line_to(cr, 44, 16);
    cairo_line_to(cr, 44, 64);
    cairo_line_to(cr, 28, 50);
    cairo_line_to(cr, 14, 50);
    cairo_close_path(cr);
    fill_soft(cr, hex(palette::lilac), 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 5);
    set_color(cr, darker(hex(palette::lilac), 0.25));
}

// The mark of what is chosen, along the current path: a bright coral band with a white core.
void chosen_stroke(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    set_color(cr, hex(palette::coral));
    // The path is kept for the second stroke, and the wide band must come first or it would hide
    // the core. A width of 9 leaves (9 - 3) / 2 = 3 of coral on either side of the white.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3);
    set_color(cr, hex(0xFFFFFF));
    cairo_stroke(cr);
}

// Takes its own colour instead of the button's white, so the caller wraps it in a lambda to fit
// the one-argument glyph.
void blob_glyph(cairo_t* cr, Rgba color) {
    ui::slime_blob(cr, 65, 66, 70, color);
}

void bubbles_glyph(cairo_t* cr) {
    // Centre and radius of each bubble. The first two centres are about 34.4 apart and their radii
    // add up to 34, so the bubbles touch without merging.
    for (auto [x, y, r] : {std::tuple{52.0, 72.0, 20.0}, {80.0, 52.0, 14.0}, {82.0, 82.0, 9.0}}) {
        ellipse(cr, x, y, r, r);
        // A thin fill lets the tile show through; the path is kept so that the solid rim follows
        // the same circle.
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // The highlight sits up and to the left in proportion to the bubble: for r = 20 at (52,
        // 72) it is a dot of radius 4.4 at (45, 65).
        ellipse(cr, x - r * 0.35, y - r * 0.35, r * 0.22, r * 0.22);
        cairo_fill(cr);
    }
}

void wrap_glyph(cairo_t* cr) {
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Columns fall at 40, 65, 90 and rows at 37, 62, 87, which centres the grid on the
            // tile's (65, 62). Only the middle dot is faint.
            ellipse(cr, 40 + col * 25, 37 + row * 25, 10, 10);
            cairo_set_source_rgba(cr, 1, 1, 1, row == 1 && col == 1 ? 0.35 : 0.95);
            cairo_fill(cr);
        }
}

}  // namespace

void bake_toy_interface(const BakeContext& ctx) {
    ui::bake(ctx, "Backgrounds/Slime", 1080, 1920, background, {.ppu = 192});
    ui::bake(ctx, "Slime/Shadow", 512, 256, shadow, {.ppu = 100});
    ui::bake(ctx, "Slime/List_Panel", 160, 160, [](cairo_t* cr) {
        // Each corner curve ends 6 + 40 = 46 from the picture's edge, inside the slice of 50. Keep
        // it so when changing the radius or the inset.
        rounded_rect(cr, 6, 6, 148, 148, 40);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_fill_preserve(cr);
        set_color(cr, hex(palette::lilac, 0.8));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }, {.ppu = 100, .slice = 50});
    round_button(ctx, "Slime/Menu_Button", hex(palette::lilac), [](cairo_t* cr) {
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, 42, 62 + i * 18);
            cairo_line_to(cr, 88, 62 + i * 18);
        }
        cairo_stroke(cr);
    });
    round_button(ctx, "Slime/Close_Button", hex(palette::coral), [](cairo_t* cr) {
        cairo_move_to(cr, 45, 42);
        cairo_line_to(cr, 85, 82);
        cairo_move_to(cr, 85, 42);
        cairo_line_to(cr, 45, 82);
        cairo_stroke(cr);
    });
    round_button(ctx, "Slime/Fullscreen_Button", hex(palette::teal), [](cairo_t* cr) {
        cairo_set_line_width(cr, 7);
        for (auto [x, y, dx, dy] : {std::tuple{40.0, 37.0, 1.0, 1.0}, {90.0, 37.0, -1.0, 1.0}, {40.0, 87.0, 1.0, -1.0},
                                    {90.0, 87.0, -1.0, -1.0}}) {
            // One bracket per corner, with dx and dy pointing inwards: (90, 37, -1, 1) runs from
            // (90, 53) to (90, 37) to (74, 37). Drawing it as one line gives the corner a round
            // join.
            cairo_move_to(cr, x, y + dy * 16);
            cairo_line_to(cr, x, y);
            cairo_line_to(cr, x + dx * 16, y);
        }
        cairo_stroke(cr);
    });
    round_button(ctx, "Slime/Next_Button", hex(palette::sky), [](cairo_t* cr) {
        cairo_move_to(cr, 42, 62);
        // The shaft stops 2 short of the tip at 88, so its round end stays within the arrowhead.
        cairo_line_to(cr, 86, 62);
        cairo_move_to(cr, 70, 44);
        cairo_line_to(cr, 88, 62);
        cairo_line_to(cr, 70, 80);
        cairo_stroke(cr);
    });
    round_button(ctx, "Slime/Play_Slime", hex(palette::pink), [](cairo_t* cr) { blob_glyph(cr, hex(palette::mint)); });
    round_button(ctx, "Slime/Play_Bubbles", hex(palette::sky), bubbles_glyph);
    round_button(ctx, "Slime/Play_Wrap", hex(palette::mint), wrap_glyph);
    ui::bake(ctx, "Slime/Speaker", 80, 80, [](cairo_t* cr) {
        speaker_body(cr);
        cairo_arc(cr, 46, 40, 14, -0.8, 0.8);
        // Stroked before the next arc, because cairo_arc would otherwise draw a straight line from
        // the end of this one.
        cairo_stroke(cr);
        cairo_arc(cr, 46, 40, 26, -0.8, 0.8);
        cairo_stroke(cr);
    });
    // Muted: the same speaker with a small cross where the sound waves were.
    ui::bake(ctx, "Slime/Speaker_Muted", 80, 80, [](cairo_t* cr) {
        speaker_body(cr);
        cairo_move_to(cr, 52, 30);
        cairo_line_to(cr, 70, 50);
        cairo_move_to(cr, 70, 30);
        cairo_line_to(cr, 52, 50);
        cairo_stroke(cr);
    });
    // The marks of what is chosen: a bright rim round a slime type's tile, a ring round a strip button.
    ui::bake(ctx, "Slime/Chosen_Rim", 150, 150, [](cairo_t* cr) {
        // Half the band's width of 9 lies outside the path, so the rim reaches from 0.5 to 149.5
        // and just fits the picture.
        rounded_rect(cr, 5, 5, 140, 140, 34);
        chosen_stroke(cr, 9);
    });
    ui::bake(ctx, "Slime/Chosen_Ring", 130, 130, [](cairo_t* cr) {
        // Shares round_button's canvas size and centre, so the ring lines up when laid over a
        // button.
        cairo_arc(cr, 65, 62, 60, 0, 2 * kPi);
        chosen_stroke(cr, 8);
    });
    ui::bake(ctx, "Slime/Slider_Track", 260, 40, [](cairo_t* cr) {
        // The radius is half the height of 16, which makes the ends full half circles.
        rounded_rect(cr, 6, 12, 248, 16, 8);
        fill_soft(cr, hex(0xF1E6FF), 2.5);
    });
    ui::bake(ctx, "Slime/Slider_Knob", 64, 64, [](cairo_t* cr) { ui::round_tile(cr, 32, 30, 24, hex(palette::pink), 3); });
    ui::bake(ctx, "Slime/Menu_Panel", 200, 200, [](cairo_t* cr) {
        ui::popup_body(cr, 10, 10, 180, 180, hex(palette::lilac));
    }, {.ppu = 100, .slice = 60});
}

}  // namespace slime
}  // namespace baker
