// The ambient sound board (slot backgrounds, a picture per sound, the slider,
// the hush button), the mixing bowl's frames and the menu panel's buttons.
#include <cmath>
#include <functional>
#include <string>

#include "../interface/style.h"
#include "plays.h"

namespace baker::plays {

using namespace baker::ui;

namespace {

// The inner square takes its side from the height alone, so it stays square whatever the slot's
// width: at 480 by 120 the panel is 464 by 104 and the square is 120 - 16 - 16 = 88 pixels a side,
// 8 pixels in from the panel's left, top and bottom.
void slot_bg(cairo_t* cr, double w, double h) {
    const double pad = 8;
    drop_shadow(cr, pad, pad, w - 2 * pad, h - 2 * pad, 26, 5);
    rounded_rect(cr, pad, pad, w - 2 * pad, h - 2 * pad, 26);
    fill_soft(cr, hex(palette::cream), 4);
    rounded_rect(cr, pad + 8, pad + 8, h - 2 * pad - 16, h - 2 * pad - 16, 20);
    set_color(cr, hex(palette::lilac, 0.35));
    cairo_fill(cr);
}

// Two mirrored curves run from the tip down to the bottom and back up. (x, y) is not the middle of
// the height: the tip lies 1.6 r above it and the bottom only r below.
void drop(cairo_t* cr, double x, double y, double r, Rgba c) {
    cairo_move_to(cr, x, y - r * 1.6);
    cairo_curve_to(cr, x + r * 0.9, y - r * 0.4, x + r, y + r, x, y + r);
    cairo_curve_to(cr, x - r, y + r, x - r * 0.9, y - r * 0.4, x, y - r * 1.6);
    fill_soft(cr, c, 2);
}

// The first two curves go down the right side and up the left to a notch beside the tip; the third
// dips and climbs back to the start, which gives the split tongue. The shape reaches s above cy
// but only 0.7 s below it.
void flame(cairo_t* cr, double cx, double cy, double s, Rgba c) {
    cairo_move_to(cr, cx, cy - s);
    cairo_curve_to(cr, cx + s * 0.8, cy - s * 0.2, cx + s * 0.7, cy + s * 0.7, cx, cy + s * 0.7);
    cairo_curve_to(cr, cx - s * 0.7, cy + s * 0.7, cx - s * 0.8, cy - s * 0.1, cx - s * 0.15, cy - s * 0.45);
    cairo_curve_to(cr, cx - s * 0.1, cy - s * 0.1, cx + s * 0.1, cy - s * 0.4, cx, cy - s);
    fill_soft(cr, c, 2.5);
}

// Leaves an open path for the caller to stroke, so width and colour are set outside. Each hump is
// one full sine period, and with three humps every period still gets about 13 of the 40 segments,
// enough to look smooth.
void wave_line(cairo_t* cr, double x0, double x1, double y, double amp, int humps) {
    cairo_move_to(cr, x0, y);
    for (int k = 0; k <= 40; ++k) {
        const double t = k / 40.0;
        cairo_line_to(cr, x0 + (x1 - x0) * t, y + std::sin(t * humps * 2 * M_PI) * amp);
    }
}

// Painted from back to front: body, head, beak, eye. The beak reaches 0.78 s to the right of cx
// while the body reaches only 0.5 s to the left, so a caller that wants the bird centred has to
// shift cx to the left.
void bird(cairo_t* cr, double cx, double cy, double s, Rgba c) {
    ellipse(cr, cx, cy, s * 0.5, s * 0.36);
    fill_soft(cr, c, 2.5);
    cairo_arc(cr, cx + s * 0.34, cy - s * 0.26, s * 0.24, 0, 2 * M_PI);
    fill_soft(cr, c, 2.5);
    cairo_move_to(cr, cx + s * 0.56, cy - s * 0.3);
    cairo_line_to(cr, cx + s * 0.78, cy - s * 0.22);
    cairo_line_to(cr, cx + s * 0.56, cy - s * 0.16);
    cairo_close_path(cr);
    fill_soft(cr, hex(palette::peach), 1.5);
    cairo_arc(cr, cx + s * 0.38, cy - s * 0.3, s * 0.05, 0, 2 * M_PI);
    set_color(cr, ink());
    cairo_fill(cr);
}

// One picture per sound of the board, on a round tile of the sound's colour.
void sound_picture(cairo_t* cr, double s, const std::string& name) {
    const double c = s / 2;
    // Read in step with the names below: the same index must give a sound and its tile colour.
    const std::uint32_t tiles[] = {palette::sky, palette::teal, palette::mint, palette::lilac,
                                   palette::sky, palette::plum, palette::peach, palette::pink};
    const char* names[] = {"Rain", "Waves", "Birds", "Wind", "Stream", "Night", "Fire", "MusicBox"};
    // The search stops at index 7 even without a match, so an unknown name gets the last tile, and
    // the final else below draws the music box for it too. "Wind" stops at 3, the lilac tile.
    int i = 0;
    while (i < 7 && name != names[i]) ++i;
    round_tile(cr, c, c, s * 0.44, hex(tiles[i]));
    // The round ends set here serve the open strokes of the waves, the wind and the note; those
    // branches set no cap of their own.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Rgba white = hex(0xFFFFFF);
    if (name == "Rain") {
        cloud(cr, c, c - s * 0.1, s * 0.5, white);
        // The drops are 0.14 s apart and the middle one hangs 0.06 s lower: at s = 110 that is
        // 15.4 and 6.6 pixels.
        for (int k = -1; k <= 1; ++k) drop(cr, c + k * s * 0.14, c + s * 0.2 + (k == 0 ? s * 0.06 : 0), s * 0.04, hex(0x4C8FE0));
    } else if (name == "Waves" || name == "Stream") {
        for (int k = 0; k < 3; ++k) {
            // The stream shares the loop with the waves and differs by three humps instead of two,
            // and by the row of stones under the lines.
            wave_line(cr, c - s * 0.28, c + s * 0.28, c - s * 0.1 + k * s * 0.12, s * 0.035, name == "Waves" ? 2 : 3);
            cairo_set_line_width(cr, s * 0.05);
            set_color(cr, white);
            cairo_stroke(cr);
        }
        if (name == "Stream")
            for (int k = 0; k < 3; ++k) {
                ellipse(cr, c - s * 0.18 + k * s * 0.17, c + s * 0.24, s * 0.07, s * 0.04);
                fill_soft(cr, hex(0xB9A48F), 2);
            }
    } else if (name == "Birds") {
        bird(cr, c - s * 0.06, c + s * 0.04, s * 0.4, hex(palette::lemon));
    } else if (name == "Wind") {
        for (int k = 0; k < 3; ++k) {
            // Each gust down the tile curls wider: the radii are 0.06, 0.08 and 0.10 s.
            const double y = c - s * 0.14 + k * s * 0.14, r = s * (0.06 + 0.02 * k);
            cairo_move_to(cr, c - s * 0.3, y);
            cairo_line_to(cr, c + s * 0.12, y);
            // The curl's centre sits r above the end of the line, so its start angle, straight
            // down in cairo's y-down space, is exactly that end and the two join without a corner.
            // The negative direction carries it right, over the top and back to the left.
            cairo_arc_negative(cr, c + s * 0.12, y - r, r, M_PI * 0.5, -M_PI * 0.9);
            cairo_set_line_width(cr, s * 0.05);
            set_color(cr, white);
            cairo_stroke(cr);
        }
    } else if (name == "Night") {
        cairo_arc(cr, c - s * 0.04, c, s * 0.2, 0, 2 * M_PI);
        cairo_arc_negative(cr, c + s * 0.06, c - s * 0.06, s * 0.16, 2 * M_PI, 0);
        fill_soft(cr, hex(palette::lemon), 2);
        // Naming std::pair on the first entry is enough for the type of the whole list to be
        // deduced; the bare braces after it rely on that.
        for (auto [dx, dy] : {std::pair{0.22, -0.2}, {0.26, 0.1}, {-0.26, -0.22}})
            sparkle(cr, c + dx * s, c + dy * s, s * 0.05, hex(palette::lemon));
    } else if (name == "Fire") {
        // The small flame goes on second so that it lies over the big one. Their bases nearly
        // meet, at c + 0.202 s and c + 0.198 s, so both seem to rise from one spot.
        flame(cr, c, c + s * 0.02, s * 0.26, hex(palette::coral));
        flame(cr, c, c + s * 0.1, s * 0.14, hex(palette::lemon));
    } else {  // the music box
        rounded_rect(cr, c - s * 0.24, c - s * 0.02, s * 0.48, s * 0.24, s * 0.04);
        fill_soft(cr, hex(0xC98B5E), 2.5);
        // The note is one open stroke, stem and then flag. Its head is painted afterwards over the
        // foot of the stem and dips just below the box's upper edge, so the note stands on the
        // box.
        cairo_move_to(cr, c + s * 0.02, c - s * 0.06);
        cairo_line_to(cr, c + s * 0.02, c - s * 0.3);
        cairo_line_to(cr, c + s * 0.16, c - s * 0.26);
        cairo_set_line_width(cr, s * 0.04);
        set_color(cr, white);
        cairo_stroke(cr);
        ellipse(cr, c - s * 0.02, c - s * 0.06, s * 0.06, s * 0.045);
        set_color(cr, white);
        cairo_fill(cr);
    }
}

void slider_track(cairo_t* cr, double w, double h) {
    // The corner radius is half the bar's height, which rounds both ends fully: at h = 40 the bar
    // is 16 high with a radius of 8.
    rounded_rect(cr, 4, h * 0.3, w - 8, h * 0.4, h * 0.2);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.93, 0.9, 1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.79, 0.65, 1);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this gives up only the local one;
    // without it the pattern would leak.
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 2.5);
    set_color(cr, darker(hex(palette::lilac)));
    cairo_stroke(cr);
}

// The mixing bowl: the bowl's front, drawn over its content.
void bowl_front(cairo_t* cr, double w, double h) {
    // A cubic curve does not reach its control points: with both at 0.95 h the bowl's lowest point
    // is 0.25 * 0.35 h + 0.75 * 0.95 h = 0.8 h.
    cairo_move_to(cr, w * 0.06, h * 0.35);
    cairo_curve_to(cr, w * 0.1, h * 0.95, w * 0.9, h * 0.95, w * 0.94, h * 0.35);
    cairo_close_path(cr);
    fill_soft(cr, hex(palette::sky), 4);
    // The rim is only stroked, so the content behind its upper half stays visible. Its half width
    // of 0.44 w ends at 0.06 w and 0.94 w, just where the bowl's sides start; change them
    // together.
    ellipse(cr, w * 0.5, h * 0.35, w * 0.44, h * 0.08);
    cairo_set_line_width(cr, 6);
    set_color(cr, lighter(hex(palette::sky), 0.5));
    cairo_stroke(cr);
    highlight(cr, w * 0.15, h * 0.45, w * 0.3, h * 0.3, 0.5);
}

// The bowl's content at step k of n: blobs of three colours that swirl into one pastel marble.
// It is a soft heap no wider than the rim (centre 0.5 w, 0.35 h; 0.44 w across): the bowl's
// front, drawn over it at the same place, hides its lower half, so it sits inside the rim.
void bowl_mix(cairo_t* cr, double w, double h, int k, int n) {
    // Runs from 0 at the first frame to 1 at the last, so n must be at least 2 or this divides by
    // zero. Frame 3 of 6 gives 0.6.
    const double t = static_cast<double>(k) / (n - 1);
    const Rgba cols[] = {hex(palette::pink), hex(palette::mint), hex(palette::lilac)};
    const Rgba blend = mix(mix(cols[0], cols[1], 0.5), cols[2], 0.33);
    const double cx = w * 0.5, cy = h * 0.35, rx = w * 0.40, ry = h * 0.15;
    ellipse(cr, cx, cy, rx, ry);
    set_color(cr, mix(hex(palette::cream), blend, t));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The heap's outline, kept by the fill above, becomes the clip, so blobs and swirl cannot
    // spill past its edge. The restore at the end lifts it again.
    cairo_clip(cr);
    for (int b = 0; b < 9; ++b) {
        // Blobs are 2.1 radians apart, and the whole set turns by 5 radians over the sequence, one
        // radian per frame when there are six.
        const double a = b * 2.1 + t * 5.0;
        // The remainder scatters the blobs without a random generator: b = 0, 1, 2 give 0, 7, 4,
        // and no two of the nine are alike. The radius runs from 0.25 to 0.79 in the first frame
        // and is half that in the last, so the blobs draw together.
        const double r = (0.25 + 0.6 * ((b * 37) % 10) / 10.0) * (1 - 0.5 * t);
        // The centre is lifted by 0.45 ry because the bowl's front covers the lower half of the
        // heap; blobs placed round cy itself would be partly lost.
        const double x = cx + std::cos(a) * r * rx * 0.75, y = cy - ry * 0.45 + std::sin(a) * r * ry * 0.4;
        ellipse(cr, x, y, w * 0.08 * (1 + 0.6 * t), h * 0.035 * (1 + t * 0.4));
        set_color(cr, with_alpha(mix(cols[b % 3], blend, t * 0.8), 0.95));
        cairo_fill(cr);
    }
    // Swirl lines grow with the mixing.
    cairo_new_path(cr);
    for (int i = 0; i <= 60; ++i) {
        // The radius grows with u while the angle runs to (2 + 6 t) pi, so the spiral makes one
        // turn in the first frame and four in the last.
        const double u = i / 60.0, a = u * (2 + 6 * t) * M_PI;
        const double x = cx + std::cos(a) * rx * 0.85 * u, y = cy - ry * 0.45 + std::sin(a) * ry * 0.4 * u;
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.3 + 0.5 * t);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The three wire loops overlap, the outer two narrower and shifted by 0.06 s. They end at cy +
// 0.16 s and the handle starts at cy + 0.14 s, painted last so that it covers the joint. The
// parameters match the icon type of menu_button, which takes this function directly.
void whisk(cairo_t* cr, double cx, double cy, double s) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = -1; k <= 1; ++k) {
        ellipse(cr, cx + k * s * 0.06, cy - s * 0.1, s * (0.14 - std::abs(k) * 0.03), s * 0.26);
        cairo_set_line_width(cr, s * 0.045);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, cx, cy + s * 0.14);
    cairo_line_to(cr, cx, cy + s * 0.4);
    cairo_set_line_width(cr, s * 0.1);
    set_color(cr, hex(palette::coral));
    cairo_stroke(cr);
}

// The menu panel's round buttons for the three plays it opens.
void menu_button(cairo_t* cr, double s, Rgba base, const std::function<void(cairo_t*, double, double, double)>& icon) {
    // For the 112 pixel buttons the tile's radius is about 47 and the icon is told a size of about
    // 67; icons scale everything from that size and stay centred on the tile.
    round_tile(cr, s / 2, s / 2, s * 0.42, base);
    icon(cr, s / 2, s / 2, s * 0.6);
}

}  // namespace

// The size given to bake is repeated inside the painter, so both have to change together.
void bake_board(const BakeContext& ctx) {
    bake(ctx, "Plays/Slot_Bg", 480, 120, [](cairo_t* cr) { slot_bg(cr, 480, 120); });
    // These names must match the list in sound_picture; one added only here would be painted as a
    // music box. The captured pointer refers to a string literal, so it stays valid.
    for (const char* name : {"Rain", "Waves", "Birds", "Wind", "Stream", "Night", "Fire", "MusicBox"})
        bake(ctx, std::string("Plays/Sound_") + name, 110, 110, [name](cairo_t* cr) { sound_picture(cr, 110, name); });
    bake(ctx, "Plays/Slider_Track", 260, 40, [](cairo_t* cr) { slider_track(cr, 260, 40); });
    bake(ctx, "Plays/Slider_Knob", 64, 64, [](cairo_t* cr) { round_tile(cr, 32, 32, 24, hex(palette::pink)); });
    bake(ctx, "Plays/Hush_Button", 260, 100, [](cairo_t* cr) {
        pill_button(cr, 260, 100, hex(palette::lilac), "Hush", 40, [](cairo_t* c, double x, double y, double s) {
            cairo_arc(c, x, y, s * 0.35, 0, 2 * M_PI);
            cairo_arc_negative(c, x + s * 0.15, y - s * 0.12, s * 0.28, 2 * M_PI, 0);
            fill_soft(c, hex(palette::lemon), 2);
        });
    });
    bake(ctx, "Plays/Bowl_Front", 300, 200, [](cairo_t* cr) { bowl_front(cr, 300, 200); });
    // Bowl_Front and the mix frames must keep the same 300 by 200 size, since both place the rim
    // by fractions of it. Six frames put the steps of t at 0.2.
    constexpr int kMixFrames = 6;
    for (int k = 0; k < kMixFrames; ++k)
        bake(ctx, "Plays/Bowl_Mix_" + std::to_string(k), 300, 200, [k](cairo_t* cr) { bowl_mix(cr, 300, 200, k, kMixFrames); });
    bake(ctx, "Plays/Reset_Button", 112, 112, [](cairo_t* cr) {
        menu_button(cr, 112, hex(palette::sky), [](cairo_t* c, double x, double y, double s) {
            // A round arrow: the sheet starts over.
            cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
            cairo_arc(c, x, y, s * 0.3, 0.35 * M_PI, 1.95 * M_PI);
            cairo_set_line_width(c, s * 0.12);
            cairo_set_source_rgb(c, 1, 1, 1);
            cairo_stroke(c);
            // Stroking cleared the path, so the arc's end is worked out again from the same radius
            // and end angle; change them together or the arrowhead leaves the line. With s = 67.2
            // it lies about 19.9 right of and 3.2 above the centre.
            const double tip_x = x + s * 0.3 * std::cos(1.95 * M_PI), tip_y = y + s * 0.3 * std::sin(1.95 * M_PI);
            cairo_move_to(c, tip_x - s * 0.16, tip_y - s * 0.05);
            cairo_line_to(c, tip_x + s * 0.12, tip_y - s * 0.14);
            cairo_line_to(c, tip_x + s * 0.05, tip_y + s * 0.16);
            cairo_close_path(c);
            cairo_fill(c);
        });
    });
    bake(ctx, "Plays/Mix_Button", 112, 112, [](cairo_t* cr) { menu_button(cr, 112, hex(palette::peach), whisk); });
    bake(ctx, "Plays/Shapes_Button", 112, 112, [](cairo_t* cr) {
        menu_button(cr, 112, hex(palette::lemon), [](cairo_t* c, double x, double y, double s) {
            star(c, x - s * 0.12, y - s * 0.1, s * 0.28, s * 0.13);
            fill_soft(c, hex(palette::coral), 2);
            heart(c, x + s * 0.16, y + s * 0.14, s * 0.4);
            fill_soft(c, hex(palette::pink), 2);
        });
    });
    bake(ctx, "Plays/Soap_Button", 112, 112, [](cairo_t* cr) {
        menu_button(cr, 112, hex(palette::mint), [](cairo_t* c, double x, double y, double s) {
            rounded_rect(c, x - s * 0.34, y - s * 0.16, s * 0.68, s * 0.34, s * 0.1);
            fill_soft(c, hex(palette::pink), 2.5);
            for (int k = 0; k < 3; ++k) {
                // The remainder lifts only the middle bubble, by 0.1 s, so the three do not sit in
                // a row.
                cairo_arc(c, x - s * 0.2 + k * s * 0.22, y - s * 0.3 - (k % 2) * s * 0.1, s * 0.07, 0, 2 * M_PI);
                cairo_set_source_rgba(c, 1, 1, 1, 0.9);
                cairo_fill(c);
            }
        });
    });
    bake(ctx, "Plays/Sounds_Button", 112, 112, [](cairo_t* cr) {
        menu_button(cr, 112, hex(palette::sky), [](cairo_t* c, double x, double y, double s) {
            cairo_move_to(c, x - s * 0.3, y - s * 0.1);
            cairo_line_to(c, x - s * 0.14, y - s * 0.1);
            cairo_line_to(c, x + s * 0.06, y - s * 0.3);
            cairo_line_to(c, x + s * 0.06, y + s * 0.3);
            cairo_line_to(c, x - s * 0.14, y + s * 0.1);
            cairo_line_to(c, x - s * 0.3, y + s * 0.1);
            cairo_close_path(c);
            fill_soft(c, hex(0xFFFFFF), 2);
            for (int k = 1; k <= 2; ++k) {
                // Starting a new path keeps cairo from drawing a line from an earlier point to the
                // start of the arc. The radii are 0.14 s and 0.28 s, each spanning 0.8 radians
                // above and below the axis.
                cairo_new_path(c);
                cairo_arc(c, x + s * 0.08, y, s * 0.14 * k, -0.8, 0.8);
                cairo_set_line_width(c, s * 0.06);
                cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
                cairo_set_source_rgb(c, 1, 1, 1);
                cairo_stroke(c);
            }
        });
    });
}

}  // namespace baker::plays
