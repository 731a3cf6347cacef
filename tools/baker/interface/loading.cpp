// The loading bar (track, striped fill, the cover that slides off it), its
// dots and word art, and the game's logo shown on the splash and loading screens.
#include <algorithm>
#include <cmath>

#include "interface.h"
#include "style.h"

namespace baker::ui {

namespace {

/// The track's inside and its outline; the cover uses the same two so that it reads as empty track.
const Rgba kTrack = hex(0xF6EEFF);
const Rgba kTrackEdge = hex(0xA77FD6);

void bar_track(cairo_t* cr) {
    rounded_rect(cr, 2, 2, 420, 45, 22.5);
    set_color(cr, kTrack);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    set_color(cr, kTrackEdge);
    cairo_stroke(cr);
    // A soft inner shadow along the top: the track is a groove.
    cairo_save(cr);
    rounded_rect(cr, 4, 4, 416, 41, 20.5);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 4, 0, 20);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.45, 0.3, 0.6, 0.25);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.45, 0.3, 0.6, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void bar_fill(cairo_t* cr) {
    const double x = 8, y = 8, w = 408, h = 33;
    const Rgba pink = hex(palette::pink);
    cairo_save(cr);
    rounded_rect(cr, x, y, w, h, h / 2);
    cairo_clip_preserve(cr);
    set_color(cr, lighter(pink, 0.15));
    cairo_fill(cr);
    // Candy stripes.
    for (double sx = x - h; sx < x + w + h; sx += 30) {
        cairo_move_to(cr, sx, y + h);
        cairo_line_to(cr, sx + 15, y + h);
        cairo_line_to(cr, sx + 15 + h * 0.8, y);
        cairo_line_to(cr, sx + h * 0.8, y);
        cairo_close_path(cr);
    }
    set_color(cr, hex(0xFFFFFF, 0.5));
    cairo_fill(cr);
    rounded_rect(cr, x + 10, y + 4, w - 20, h * 0.3, h * 0.15);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y + h * 0.55, 0, y + h);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.85, 0.25, 0.55, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.85, 0.25, 0.55, 0.35);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    rounded_rect(cr, x, y, w, h, h / 2);
    cairo_set_line_width(cr, 2.5);
    set_color(cr, darker(pink, 0.25));
    cairo_stroke(cr);
}

void depth_mask(cairo_t* cr) {
    rounded_rect(cr, 2.5, 2.5, 435, 55, 27.5);
    set_color(cr, kTrack);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    set_color(cr, kTrackEdge);
    cairo_stroke(cr);
}

void logo(cairo_t* cr) {
    const double w = 520;
    sunburst(cr, w / 2, 150, 250, 16, hex(0xFFFFFF, 0.55));
    // The slime sits at her feet, looking up at the twirl.
    twirl_girl(cr, 232, 150, 270);
    slime_blob(cr, 378, 230, 96, hex(0x7EE07A));
    sparkle(cr, 110, 60, 18, hex(palette::gold));
    sparkle(cr, 395, 80, 14, hex(0xFFFFFF));
    sparkle(cr, 440, 160, 10, hex(palette::gold));
    heart(cr, 96, 250, 26);
    fill_soft(cr, hex(palette::pink), 2.5);
    const std::vector<Rgba> name = {hex(palette::pink), hex(palette::lilac), hex(palette::sky), hex(palette::mint),
                                    hex(palette::lemon), hex(palette::coral)};
    letters_art(cr, "Twirl & Squish", w / 2, 352, 70, name, 0.8);
}

}  // namespace

void bake_loading(const BakeContext& ctx) {
    bake(ctx, "Loading/Bar", 424, 49, bar_track);
    bake(ctx, "Loading/Bar_Fill", 424, 49, bar_fill);
    bake(ctx, "Loading/DepthMask", 440, 60, depth_mask);
    bake(ctx, "Loading/Dot", 20, 20, [](cairo_t* cr) {
        cairo_arc(cr, 10, 10, 8, 0, 2 * M_PI);
        fill_soft(cr, hex(palette::pink), 2);
        highlight(cr, 2, 2, 16, 16, 0.8);
    });
    bake(ctx, "Loading/Loading_Text", 300, 100, [](cairo_t* cr) {
        word_art(cr, "Loading", 150, 46, 64, hex(palette::lilac));
    });
    bake(ctx, "Loading/Logo", 520, 420, logo);
}

}  // namespace baker::ui
