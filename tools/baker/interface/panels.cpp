// Panels and pop-ups: the nine-slice panel, the menu title, the selection
// cards and the rate-us, new-item and grown-up pop-ups.
#include <cmath>
#include <tuple>

#include "interface.h"
#include "style.h"

namespace baker::ui {

namespace {

// The frame that bake_panels saves with a slice of 60. Both outlines finish their curves inside
// that margin: the outer one runs straight from x = 8 + 40 = 48 and the inner one from 20 + 28 =
// 48. A larger radius or inset means checking the slice too.
void nine_slice_panel(cairo_t* cr) {
    // Flat colours only: a gradient would break where the slices stretch.
    drop_shadow(cr, 8, 6, 184, 184, 40, 6);
    rounded_rect(cr, 8, 6, 184, 184, 40);
    set_color(cr, hex(0xFFFBF6));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 6);
    set_color(cr, darker(hex(palette::pink), 0.2));
    cairo_stroke(cr);
    rounded_rect(cr, 20, 18, 160, 160, 28);
    cairo_set_line_width(cr, 3);
    set_color(cr, hex(palette::pink, 0.55));
    cairo_stroke(cr);
}

void title(cairo_t* cr) {
    const std::vector<Rgba> warm = {hex(palette::pink), hex(palette::coral), hex(palette::peach), hex(palette::lemon),
                                    hex(palette::pink)};
    const std::vector<Rgba> cool = {hex(palette::mint), hex(palette::teal), hex(palette::sky), hex(palette::lilac),
                                    hex(palette::mint), hex(palette::sky)};
    letters_art(cr, "Twirl &", 250, 95, 112, warm, 1);
    letters_art(cr, "Squish", 262, 222, 124, cool, 1);
    sparkle(cr, 40, 50, 22, hex(0xFFFFFF));
    sparkle(cr, 470, 40, 16, hex(palette::lemon));
    sparkle(cr, 478, 270, 20, hex(0xFFFFFF));
    heart(cr, 38, 250, 34);
    fill_soft(cr, hex(palette::pink), 3);
}

// Draws the frame of a selection card around the caller's picture. The fixed numbers assume the
// 260 by 350 canvas set in bake_panels, with x = 130 as the middle line (12 + 236 / 2). The
// picture runs before the name plate, so the plate covers whatever reaches into it.
void card(cairo_t* cr, Rgba base, const std::string& name, const std::function<void(cairo_t*)>& picture) {
    const double x = 12, y = 10, w = 236, h = 320;
    tile(cr, x, y, w, h, 40, base, 4);
    cairo_save(cr);
    rounded_rect(cr, x + 4, y + 4, w - 8, h - 8, 36);
    cairo_clip(cr);
    // polka_dots takes a size but no position, so the origin moves to the card's corner. The
    // restore below undoes this and the clip, which is why picture draws in canvas coordinates.
    cairo_translate(cr, x, y);
    polka_dots(cr, w, h, 46, 6, hex(0xFFFFFF, 0.28));
    cairo_restore(cr);
    cairo_pattern_t* glow = cairo_pattern_create_radial(130, 140, 0, 130, 140, 110);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.85);
    // Alpha reaches 0 at radius 110, the radius of the arc filled below, so the glow shows no rim.
    // Change both together.
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, 130, 140, 110, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    picture(cr);
    tile(cr, 38, 262, 184, 52, 26, hex(0xFFFFFF), 3);
    label(cr, name, 130, 287, 32);
    sparkle(cr, 46, 48, 12, hex(0xFFFFFF));
    sparkle(cr, 214, 200, 9, hex(0xFFFFFF));
}

// The offset (i - 2) centres the five stars on cx: rate_us passes 240 with a gap of 72, giving 96,
// 168, 240, 312 and 384.
void stars_row(cairo_t* cr, double cx, double cy, double r, double gap) {
    for (int i = 0; i < 5; ++i) {
        const double x = cx + (i - 2) * gap;
        star(cr, x, cy, r, r * 0.48);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        fill_soft(cr, hex(palette::gold), 4);
        highlight(cr, x - r, cy - r, 2 * r, 2 * r, 0.7);
    }
}

void inset_box(cairo_t* cr, double x, double y, double w, double h, Rgba tint) {
    rounded_rect(cr, x, y, w, h, 22);
    set_color(cr, with_alpha(tint, 0.18));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    set_color(cr, with_alpha(tint, 0.5));
    cairo_stroke(cr);
}

void rate_us(cairo_t* cr) {
    popup_body(cr, 20, 50, 440, 330, hex(palette::pink));
    banner(cr, 240, 52, 300, 70, hex(palette::pink), "Rate us!", 40);
    stars_row(cr, 240, 150, 30, 72);
    inset_box(cr, 50, 195, 380, 92, hex(palette::lilac));
    heart(cr, 40, 360, 30);
    fill_soft(cr, hex(palette::coral), 2.5);
    heart(cr, 440, 80, 24);
    fill_soft(cr, hex(palette::pink), 2.5);
}

void new_item(cairo_t* cr) {
    popup_body(cr, 20, 50, 420, 370, hex(palette::lilac));
    confetti(cr, 40, 92, 380, 40, 18, 31);
    confetti(cr, 40, 300, 70, 70, 5, 32);
    confetti(cr, 350, 300, 70, 70, 5, 33);
    sunburst(cr, 230, 215, 150, 16, hex(palette::lemon, 0.7));
    cairo_arc(cr, 230, 215, 86, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 5);
    set_color(cr, hex(palette::lemon));
    cairo_stroke(cr);
    sparkle(cr, 150, 140, 16, hex(palette::gold));
    sparkle(cr, 318, 290, 13, hex(palette::gold));
    banner(cr, 230, 52, 290, 70, hex(palette::lilac), "New item!", 38);
}

void padlock(cairo_t* cr, double cx, double cy, double s) {
    // With y pointing down, angles from pi to 2 pi pass over the top. The ends stop on the upper
    // edge of the body, which is painted next.
    cairo_arc(cr, cx, cy - s * 0.15, s * 0.3, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, s * 0.14);
    set_color(cr, hex(0xA9A3C4));
    cairo_stroke(cr);
    rounded_rect(cr, cx - s * 0.45, cy - s * 0.15, s * 0.9, s * 0.62, s * 0.14);
    fill_soft(cr, hex(palette::gold), 3);
    cairo_arc(cr, cx, cy + s * 0.08, s * 0.09, 0, 2 * M_PI);
    // Circle and slot share one path and run the same way round, so the default winding rule fills
    // them as one keyhole, with no hole where they overlap.
    cairo_rectangle(cr, cx - s * 0.04, cy + s * 0.1, s * 0.08, s * 0.18);
    set_color(cr, hex(0xB07A10));
    cairo_fill(cr);
}

// Tall enough for the sum, the typed answer and a number pad of four rows below it.
void gate(cairo_t* cr) {
    popup_body(cr, 20, 50, 440, 690, hex(palette::sky));
    inset_box(cr, 60, 122, 360, 96, hex(palette::sky));
    banner(cr, 240, 52, 340, 70, hex(palette::sky), "Ask a grown-up", 34);
    padlock(cr, 92, 172, 46);
}

}  // namespace

// Each size must suit the fixed coordinates of its drawing function: the body in gate ends at 50 +
// 690 = 740, inside a height of 760. bake_interface runs this beside the other parts on separate
// threads, so drawing code here must not write to state they share.
void bake_panels(const BakeContext& ctx) {
    bake(ctx, "UI/Panel", 200, 200, nine_slice_panel, SpriteMeta{.slice = 60});
    bake(ctx, "UI/Title", 520, 340, title);  // room under "Squish" for the descender and its shadow
    bake(ctx, "UI/Dressup_Card", 260, 350, [](cairo_t* cr) {
        card(cr, hex(palette::pink), "Dress Up", [](cairo_t* c) {
            // The hanger goes first so that the dress hangs in front of it: its bar lies at 30 +
            // 0.46 * 130 = 89.8, below the dress's top at 160 - 85 = 75.
            hanger(c, 130, 30, 130);
            dress_picture(c, 130, 160, 170, hex(palette::lilac));
        });
    });
    bake(ctx, "UI/Slime_Card", 260, 350, [](cairo_t* cr) {
        card(cr, hex(palette::mint), "Slime", [](cairo_t* c) {
            slime_blob(c, 130, 150, 170, hex(0x7EE07A));
            // Only the first entry names std::tuple; the list's element type is deduced from it
            // and the plain braces convert to that type.
            for (auto [x, y, r] : {std::tuple{62.0, 70.0, 12.0}, {196.0, 92.0, 9.0}, {206.0, 56.0, 6.0}}) {
                cairo_arc(c, x, y, r, 0, 2 * M_PI);
                cairo_set_source_rgba(c, 1, 1, 1, 0.55);
                cairo_fill_preserve(c);
                cairo_set_line_width(c, 2);
                set_color(c, hex(0x4CB86A, 0.6));
                cairo_stroke(c);
            }
        });
    });
    bake(ctx, "UI/RateUs_Panel", 480, 400, rate_us);
    bake(ctx, "UI/NewItem_Panel", 460, 440, new_item);
    bake(ctx, "UI/Gate_Panel", 480, 760, gate);
}

}  // namespace baker::ui
