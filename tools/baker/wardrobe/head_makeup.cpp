// Lips and cheek blush.
#include <cmath>

#include "head_kit.h"

namespace baker::wardrobe::head {
namespace {

// The fields have defaults, so a row in the table lists values only as far as the last one that
// differs. Not every shape reads every field: the heart has a fixed size and ignores width, and
// the open smile uses neither gloss nor edge. Since 0 stands for no ombre, pure black cannot be an
// edge colour.
struct LipStyle {
    std::uint32_t colour;
    enum Shape { kSmile, kHeart, kOpen, kPout } shape = kSmile;
    double width = 0.26;         ///< half-width of the mouth
    double gloss = 0.5;          ///< strength of the shine on the lower lip
    std::uint32_t edge = 0;      ///< ombre: the colour towards the corners (0 = none)
    bool glitter = false;
};

// A row's position is its item number, so a row inserted in the middle renumbers all those after
// it.
const LipStyle kLips[] = {
    {0xF28BA0},                                          // natural pink
    {0xFF7F6A, LipStyle::kSmile, 0.28},                  // coral
    {0xE0334F, LipStyle::kSmile, 0.27, 0.45},            // red
    {0xA8315E, LipStyle::kSmile, 0.26, 0.4},             // berry
    {0xFF6FAE, LipStyle::kSmile, 0.27, 0.95},            // glossy pink
    {0xD99680, LipStyle::kSmile, 0.25, 0.35},            // nude
    {0xB67BD9, LipStyle::kSmile, 0.26, 0.6},             // lilac
    {0xFF4F7B, LipStyle::kHeart, 0.24, 0.6},             // heart
    {0xF2708F, LipStyle::kOpen, 0.27, 0.4},              // happy open smile
    {0xFF8A7A, LipStyle::kSmile, 0.28, 0.5, 0xC23A6A},   // ombre
    {0xE89AA0, LipStyle::kSmile, 0.26, 0.6, 0, true},    // golden glitter gloss
    {0xFF5C8A, LipStyle::kPout, 0.17, 0.7},              // kissy pout
};

// Item numbers start at 1. Numbers past the end of the table wrap round: with twelve rows, item 13
// gets the first style again.
const LipStyle& lip_style(int n) { return kLips[(n - 1) % std::size(kLips)]; }

constexpr double kY = kMouthY;

// Head space has y down, so the bow's two peaks lie at kY - 0.095 and its dip at kY - 0.055. The
// closing curve is the top edge of lower_lip run backwards; change both together or a gap opens
// between the lips.
void upper_lip(cairo_t* cr, double w) {
    cairo_move_to(cr, -w, kY);
    cairo_curve_to(cr, -w * 0.7, kY - 0.04, -w * 0.45, kY - 0.1, -w * 0.25, kY - 0.095);
    cairo_curve_to(cr, -w * 0.12, kY - 0.09, -w * 0.05, kY - 0.06, 0, kY - 0.055);
    cairo_curve_to(cr, w * 0.05, kY - 0.06, w * 0.12, kY - 0.09, w * 0.25, kY - 0.095);
    cairo_curve_to(cr, w * 0.45, kY - 0.1, w * 0.7, kY - 0.04, w, kY);
    cairo_curve_to(cr, w * 0.5, kY + 0.03, -w * 0.5, kY + 0.03, -w, kY);
    cairo_close_path(cr);
}

void lower_lip(cairo_t* cr, double w) {
    cairo_move_to(cr, -w, kY);
    cairo_curve_to(cr, -w * 0.5, kY + 0.03, w * 0.5, kY + 0.03, w, kY);
    cairo_curve_to(cr, w * 0.75, kY + 0.14, w * 0.3, kY + 0.17, 0, kY + 0.17);
    cairo_curve_to(cr, -w * 0.3, kY + 0.17, -w * 0.75, kY + 0.14, -w, kY);
    cairo_close_path(cr);
}

// Consumes the current path, so the caller traces a lip just before the call. The w passed in is
// the radius at which an ombre reaches its edge colour, normally the half-width of the mouth.
void fill_lip(cairo_t* cr, const LipStyle& st, double w) {
    const Rgba c = hex(st.colour);
    if (st.edge) {
        const Rgba e = hex(st.edge);
        cairo_pattern_t* g = cairo_pattern_create_radial(0, kY, 0, 0, kY, w);
        cairo_pattern_add_color_stop_rgb(g, 0, c.r, c.g, c.b);
        cairo_pattern_add_color_stop_rgb(g, 1, e.r, e.g, e.b);
        cairo_set_source(cr, g);
        // Filling must keep the path, because the same outline is stroked below.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        set_color(cr, darker(e, 0.3));
        cairo_set_line_width(cr, 0.02);
        cairo_stroke(cr);
    } else {
        // The gradient spans both lips, from the top of the upper to the bottom of the lower, so
        // the shading runs on across the seam although each lip is filled separately.
        soft(cr, c, kY - 0.1, kY + 0.17, 0.02, 0.25);
    }
    cairo_new_path(cr);
}

// The lower lip goes first, then the upper, and the seam covers the edge they share. The glints
// come last so that no fill hides them.
void draw_smile(cairo_t* cr, const LipStyle& st) {
    const double w = st.width;
    lower_lip(cr, w);
    fill_lip(cr, st, w);
    upper_lip(cr, w);
    fill_lip(cr, st, w);
    // The line where the lips meet, lifted at the corners.
    cairo_move_to(cr, -w - 0.02, kY - 0.015);
    // At the middle this curve lies at (-0.015 + 3 * 0.035 + 3 * 0.035 - 0.015) / 8 = 0.0225 below
    // kY, exactly where the lips' common edge runs; only towards the corners does it rise above
    // it.
    cairo_curve_to(cr, -w * 0.5, kY + 0.035, w * 0.5, kY + 0.035, w + 0.02, kY - 0.015);
    set_color(cr, darker(hex(st.edge ? st.edge : st.colour), 0.45));
    cairo_set_line_width(cr, 0.024);
    cairo_stroke(cr);
    glint(cr, -w * 0.25, kY + 0.09, w * 0.35, 0.035, st.gloss);
    glint(cr, -w * 0.4, kY - 0.05, w * 0.15, 0.02, st.gloss * 0.6);
}

void draw_heart_lips(cairo_t* cr, const LipStyle& st) {
    // The heart is 0.4 wide, hence the half-width of 0.2 given to fill_lip; the two numbers have
    // to change together.
    heart_path(cr, 0, kY + 0.03, 0.4);
    fill_lip(cr, st, 0.2);
    cairo_move_to(cr, -0.15, kY + 0.0);
    cairo_curve_to(cr, -0.06, kY + 0.04, 0.06, kY + 0.04, 0.15, kY + 0.0);
    set_color(cr, darker(hex(st.colour), 0.45));
    cairo_set_line_width(cr, 0.022);
    cairo_stroke(cr);
    glint(cr, -0.06, kY + 0.1, 0.07, 0.03, st.gloss);
}

void draw_open_smile(cairo_t* cr, const LipStyle& st) {
    const double w = st.width;
    const Rgba c = hex(st.colour);
    // A wide "D" smile: dark mouth, teeth on top, a tongue below, lips as a rim.
    cairo_move_to(cr, -w, kY - 0.05);
    cairo_curve_to(cr, -w * 0.4, kY - 0.01, w * 0.4, kY - 0.01, w, kY - 0.05);
    cairo_curve_to(cr, w * 0.85, kY + 0.2, -w * 0.85, kY + 0.2, -w, kY - 0.05);
    cairo_close_path(cr);
    // Filling and clipping both clear the path, so a copy is kept for the clip and again for the
    // rim. The copy belongs to this function and is destroyed at the end.
    cairo_path_t* mouth = cairo_copy_path(cr);
    set_color(cr, hex(0x8A2A45));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_append_path(cr, mouth);
    cairo_clip(cr);
    cairo_rectangle(cr, -w, kY - 0.1, 2 * w, 0.09);
    set_color(cr, hex(0xFFFFFF));
    cairo_fill(cr);
    // The tongue spans kY + 0.07 to kY + 0.23, but the mouth ends at about kY + 0.14 in the
    // middle, so the clip cuts it to a rounded hump.
    ellipse(cr, 0, kY + 0.15, w * 0.5, 0.08);
    set_color(cr, hex(0xFF8FA8));
    cairo_fill(cr);
    // The clip has to go before the rim is stroked, or the outer half of the 0.04 line would be
    // cut away.
    cairo_restore(cr);
    cairo_append_path(cr, mouth);
    set_color(cr, darker(c, 0.25));
    cairo_set_line_width(cr, 0.04);
    cairo_stroke(cr);
    cairo_path_destroy(mouth);
}

void draw_pout(cairo_t* cr, const LipStyle& st) {
    const double w = st.width;
    // The ellipse reaches down to kY + 0.17, the same depth as lower_lip, so fill_lip's shading
    // range fits it too.
    ellipse(cr, 0, kY + 0.05, w, 0.12);
    fill_lip(cr, st, w);
    upper_lip(cr, w);
    fill_lip(cr, st, w);
    ellipse(cr, 0, kY + 0.02, 0.04, 0.025);
    set_color(cr, darker(hex(st.colour), 0.45));
    cairo_fill(cr);
    glint(cr, -w * 0.3, kY + 0.1, w * 0.3, 0.03, st.gloss);
}

void draw_lips(cairo_t* cr, const LipStyle& st) {
    switch (st.shape) {
        case LipStyle::kSmile: draw_smile(cr, st); break;
        case LipStyle::kHeart: draw_heart_lips(cr, st); break;
        case LipStyle::kOpen: draw_open_smile(cr, st); break;
        case LipStyle::kPout: draw_pout(cr, st); break;
    }
    // Glitter goes on top of whichever shape was drawn. The offsets are fixed rather than scaled
    // by the width, and reach 0.18 to the side, so a much narrower mouth would leave dots on the
    // skin.
    if (st.glitter) {
        const Pt dots[] = {{-0.16, 0.07}, {0.12, 0.1}, {-0.03, 0.13}, {0.18, 0.05}, {-0.1, -0.04}, {0.07, -0.05}};
        for (const Pt& d : dots) sparkle(cr, d.x, kY + d.y, 0.03, hex(0xFFF1B0));
    }
}

struct BlushStyle {
    std::uint32_t colour;
    enum Shape { kRound, kOval, kHearts, kFreckles, kStars, kSweep, kLines, kSparkle } shape;
};

const BlushStyle kBlush[] = {
    {0xFF7FA8, BlushStyle::kRound},   {0xFFA07A, BlushStyle::kOval},   {0xFF6F9E, BlushStyle::kHearts},
    {0xF59A80, BlushStyle::kFreckles}, {0xFFB347, BlushStyle::kStars}, {0xFF7F6A, BlushStyle::kSweep},
    {0xFF6F9E, BlushStyle::kLines},   {0xC79BFF, BlushStyle::kSparkle},
};

// Counts from 1 and wraps like lip_style; with eight rows, item 9 repeats the first.
const BlushStyle& blush_style(int n) { return kBlush[(n - 1) % std::size(kBlush)]; }

// Side is -1 or 1 and also multiplies the sideways offsets, so most patterns mirror across the
// face. A soft spot is laid down first wherever a pattern follows, as it would otherwise tint the
// pattern.
void draw_cheek(cairo_t* cr, double side, const BlushStyle& st) {
    const double x = side * kCheekX, y = kCheekY + 0.05;
    const Rgba c = hex(st.colour);
    switch (st.shape) {
        case BlushStyle::kRound:
            soft_spot(cr, x, y, 0.3, 0.3, alpha(c, 0.6));
            break;
        case BlushStyle::kOval:
            soft_spot(cr, x, y, 0.4, 0.22, alpha(c, 0.55));
            break;
        case BlushStyle::kHearts:
            soft_spot(cr, x, y, 0.32, 0.24, alpha(c, 0.3));
            heart_path(cr, x, y, 0.28);
            set_color(cr, alpha(c, 0.75));
            cairo_fill(cr);
            break;
        case BlushStyle::kFreckles: {
            soft_spot(cr, x, y, 0.34, 0.24, alpha(c, 0.4));
            const Pt dots[] = {{-0.16, -0.06}, {0.0, -0.1}, {0.15, -0.05}, {-0.08, 0.06}, {0.08, 0.05}, {0.22, 0.07}};
            for (const Pt& d : dots) {
                ellipse(cr, x + side * d.x, y + d.y, 0.028, 0.028);
                set_color(cr, hex(0xB06A4E, 0.8));
                cairo_fill(cr);
            }
            break;
        }
        case BlushStyle::kStars:
            // The star blush takes fixed colours for its glow and both stars; the colour in its
            // table row has no effect.
            soft_spot(cr, x, y, 0.32, 0.24, alpha(hex(0xFF9AB0), 0.45));
            star_path(cr, x + side * 0.06, y - 0.02, 0.14, 0.065);
            flat(cr, hex(0xFFD45E), 0.015);
            star_path(cr, x - side * 0.15, y + 0.1, 0.07, 0.032);
            flat(cr, hex(0xFF8FC8), 0.012);
            break;
        case BlushStyle::kSweep:
            cairo_save(cr);
            cairo_translate(cr, x, y);
            // With y down, a negative angle on the right cheek and a positive one on the left both
            // raise the outer end of the sweep. The translation comes first so that the turn is
            // about the cheek's centre.
            cairo_rotate(cr, side * -0.35);
            soft_spot(cr, 0, 0, 0.45, 0.18, alpha(c, 0.55));
            cairo_restore(cr);
            break;
        case BlushStyle::kLines:
            soft_spot(cr, x, y, 0.34, 0.22, alpha(c, 0.45));
            set_color(cr, alpha(darker(c, 0.2), 0.8));
            cairo_set_line_width(cr, 0.025);
            // The offsets are not multiplied by side, so the three strokes lean the same way on
            // both cheeks.
            for (int i = -1; i <= 1; ++i) {
                cairo_move_to(cr, x + i * 0.1 + 0.04, y - 0.07);
                cairo_line_to(cr, x + i * 0.1 - 0.04, y + 0.07);
                cairo_stroke(cr);
            }
            break;
        case BlushStyle::kSparkle:
            soft_spot(cr, x, y, 0.34, 0.26, alpha(c, 0.5));
            sparkle(cr, x + side * 0.1, y - 0.08, 0.09, hex(0xFFFFFF, 0.95));
            sparkle(cr, x - side * 0.12, y + 0.08, 0.05, hex(0xFFFFFF, 0.9));
            break;
    }
}

}  // namespace

void bake_makeup(const BakeContext& ctx) {
    const auto& lips = category(ctx, "lips");
    for (int n = 1; n <= lips["count"].get<int>(); ++n) {
        // The window must hold the whole drawing. The widest smile has a half-width of 0.28 and
        // its seam adds 0.02, which leaves about 0.15 free on each side.
        ItemCanvas item = head_canvas(-0.45, 0.45, 0.65, 1.2);
        draw_lips(head_space(item), lip_style(n));
        save_item(ctx, item, item_path(lips, n), icon_path(lips, n));
    }
    const auto& blush = category(ctx, "blushon");
    for (int n = 1; n <= blush["count"].get<int>(); ++n) {
        ItemCanvas item = head_canvas(-1.4, 1.4, 0.15, 1.0);
        cairo_t* cr = head_space(item);
        for (double side : {-1.0, 1.0}) draw_cheek(cr, side, blush_style(n));
        // The sprite is saved on its own because save_item would also make the icon from this
        // drawing, with both cheeks in it.
        item.canvas.save(ctx, item_path(blush, n), item.meta());
        // The button shows one cheek on a round patch of light skin.
        ItemCanvas icon = head_canvas(0.3, 1.45, 0.0, 1.15);
        cr = head_space(icon);
        // Besides showing the colour on skin, the patch fixes the crop: save_icon scales to the
        // drawn bounds, and the patch reaches 0.52 from the cheek's centre, further than the
        // blushes, so the icons share one scale.
        union_outlined(cr, {[](cairo_t* c) { ellipse(c, kCheekX, kCheekY + 0.05, 0.52, 0.52); }}, skin_tone(1),
                       skin_line(skin_tone(1)), kCheekY - 0.5, kCheekY + 0.6, 0.012, 0.1);
        draw_cheek(cr, 1, blush_style(n));
        save_icon(ctx, icon.canvas, icon_path(blush, n));
    }
}

}  // namespace baker::wardrobe::head
