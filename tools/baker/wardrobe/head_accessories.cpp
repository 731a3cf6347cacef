// Glasses at eye height and earrings at both ear lobes.
#include <cmath>

#include "head_kit.h"

namespace baker::wardrobe::head {
namespace {

// Draws glasses and earrings in head coordinates, where y grows downwards, and saves a picture and
// an icon for each item number. The bake function reads the counts from the two categories and
// looks up a style row for each number. Glasses are built from one shared rim outline that is
// filled for the lens, clipped for its shine and stroked for the frame, so the three agree.
// Earrings are drawn one ear at a time, with offsets measured from the lobe.
enum class Frame { kRound, kHeart, kStar, kCatEye, kSquare, kOval, kFlower, kButterfly, kBrowline };

// The defaults let a plain row stop after the tint. Since gems comes last, a row that wants it
// must also spell out the lens colour and the rainbow flag, as the last star frame does.
struct GlassesStyle {
    Frame frame;
    std::uint32_t colour;
    double tint;                 ///< lens opacity: 0.15 clear .. 0.85 sunglasses
    std::uint32_t lens = 0xBFE6FF;
    bool rainbow = false;
    bool gems = false;
};

// Row order is the item numbering, starting at 1, so new styles belong at the end. Even there they
// alter what numbers beyond the old table length wrap to.
const GlassesStyle kGlasses[] = {
    {Frame::kRound, palette::gold, 0.15},
    {Frame::kHeart, 0xFF5FA8, 0.3, 0xFFB3D6},
    {Frame::kStar, 0xFFC933, 0.25, 0xFFF1B0},
    {Frame::kCatEye, 0x6A2E6A, 0.15},
    {Frame::kRound, palette::coral, 0.85, 0x3A2A4A},
    {Frame::kSquare, palette::teal, 0.15},
    {Frame::kOval, 0xB58BEF, 0.4, 0xE2CCFF},
    {Frame::kRound, 0xFF7F7F, 0.2, 0xFFFFFF, true},
    {Frame::kFlower, 0x5CCB9A, 0.25, 0xFFF1B0},
    {Frame::kButterfly, 0xFF8FC8, 0.75, 0x7A4FC9},
    {Frame::kBrowline, 0x7A4A2E, 0.12},
    {Frame::kStar, 0xC0C8D8, 0.8, 0x4A3A8A, false, true},
};

// Numbers past the 12 rows start over: 13 gives the first style again. The division is unsigned
// because std::size is, so a number of 0 would pick some unrelated row instead of failing.
const GlassesStyle& glasses_style(int n) { return kGlasses[(n - 1) % std::size(kGlasses)]; }

constexpr double kY = kEyeY + 0.05;  ///< the frames' centre height

// Adds the outline of one lens to the current path and leaves the painting to the caller. side is
// -1 or 1. The lopsided shapes multiply their x offsets by it, so a positive offset points away
// from the nose on both eyes.
void rim_path(cairo_t* cr, Frame f, double side) {
    const double x = side * kEyeX;
    switch (f) {
        case Frame::kRound: ellipse(cr, x, kY, 0.47, 0.47); break;
        case Frame::kHeart: heart_path(cr, x, kY + 0.02, 1.05); break;
        case Frame::kStar: star_path(cr, x, kY + 0.03, 0.62, 0.36, 5); break;
        case Frame::kOval: ellipse(cr, x, kY, 0.5, 0.42); break;
        case Frame::kSquare: rounded_rect(cr, x - 0.48, kY - 0.44, 0.96, 0.86, 0.16); break;
        case Frame::kBrowline: rounded_rect(cr, x - 0.48, kY - 0.42, 0.96, 0.84, 0.3); break;
        case Frame::kCatEye:
            // Starts at the inner upper corner and runs to the raised outer tip, 0.62 out and 0.58
            // up, before returning underneath.
            cairo_move_to(cr, x - side * 0.45, kY - 0.3);
            cairo_curve_to(cr, x - side * 0.1, kY - 0.45, x + side * 0.35, kY - 0.45, x + side * 0.62, kY - 0.58);
            cairo_curve_to(cr, x + side * 0.55, kY - 0.1, x + side * 0.5, kY + 0.45, x, kY + 0.44);
            cairo_curve_to(cr, x - side * 0.45, kY + 0.43, x - side * 0.5, kY + 0.05, x - side * 0.45, kY - 0.3);
            cairo_close_path(cr);
            break;
        case Frame::kFlower:
            // Six round petals as one outline: a radius that swells six times around.
            cairo_new_sub_path(cr);
            for (int i = 0; i < 120; ++i) {
                // The absolute cosine repeats every 60 degrees, which gives the six petals. The
                // radius is 0.52 at 0 degrees and falls to 0.44 at 30 degrees, the notch between
                // two petals. After cairo_new_sub_path the first line_to only sets the starting
                // point.
                const double a = i * 2 * M_PI / 120, r = 0.44 + 0.08 * std::abs(std::cos(3 * a));
                cairo_line_to(cr, x + r * std::cos(a), kY + r * std::sin(a));
            }
            cairo_close_path(cr);
            break;
        case Frame::kButterfly:
            cairo_move_to(cr, x - side * 0.42, kY - 0.4);
            cairo_curve_to(cr, x, kY - 0.5, x + side * 0.5, kY - 0.55, x + side * 0.62, kY - 0.4);
            cairo_curve_to(cr, x + side * 0.7, kY, x + side * 0.3, kY + 0.5, x, kY + 0.45);
            cairo_curve_to(cr, x - side * 0.3, kY + 0.42, x - side * 0.48, kY + 0.1, x - side * 0.42, kY - 0.4);
            cairo_close_path(cr);
            break;
    }
}

void draw_lenses(cairo_t* cr, const GlassesStyle& st) {
    const Rgba lens = hex(st.lens);
    for (double s : {-1.0, 1.0}) {
        rim_path(cr, st.frame, s);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, kY - 0.5, 0, kY + 0.5);
        // A tint above 0.5 counts as sunglasses and keeps the full lens colour at the top. Paler
        // lenses begin with a lightened shade there instead.
        const Rgba top = st.tint > 0.5 ? lens : lighter(lens, 0.5);
        cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, st.tint);
        // The lens thins out towards the bottom: a tint of 0.85 at the top becomes 0.68 here.
        cairo_pattern_add_color_stop_rgba(g, 1, lens.r, lens.g, lens.b, st.tint * 0.8);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        // The context holds its own reference to the source pattern, so ours can be released now.
        cairo_pattern_destroy(g);
        // Two bright streaks across the lens.
        cairo_save(cr);
        // The fill above consumed the path, so the rim is traced again to serve as the clip.
        rim_path(cr, st.frame, s);
        cairo_clip(cr);
        cairo_translate(cr, s * kEyeX, kY);
        cairo_rotate(cr, -0.7);
        // Both bars are 1.2 long so that they overrun the lens and the clip trims their ends to
        // the rim. The tilt does not depend on the side, so the light falls the same way on both
        // lenses.
        cairo_rectangle(cr, -0.34, -0.6, 0.09, 1.2);
        cairo_rectangle(cr, -0.19, -0.6, 0.035, 1.2);
        set_color(cr, {1, 1, 1, st.tint > 0.5 ? 0.35 : 0.3});
        cairo_fill(cr);
        // Besides the rotation this removes the clip, which would otherwise cut away the second
        // lens.
        cairo_restore(cr);
    }
}

void draw_frame(cairo_t* cr, const GlassesStyle& st) {
    const Rgba c = hex(st.colour), line = darker(c, 0.4);
    // Plain round frames get a thinner wire. The rainbow one keeps the wider rim, which leaves
    // room for its colours.
    const double w = st.frame == Frame::kRound && !st.rainbow ? 0.06 : 0.09;
    // Temples reach back to the ears; the bridge joins the rims.
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, s * (kEyeX + 0.45), kY - 0.18);
        cairo_line_to(cr, s * 1.52, kY - 0.24);
    }
    cairo_move_to(cr, -0.14, kY - 0.12);
    cairo_curve_to(cr, -0.06, kY - 0.2, 0.06, kY - 0.2, 0.14, kY - 0.12);
    // Stroking clears the path, so a copy is kept for the second pass. The dark line is 0.075 wide
    // and the coloured one 0.04, which leaves a dark edge of about 0.018 on either side. The copy
    // belongs to this function and has to be destroyed.
    cairo_path_t* bars = cairo_copy_path(cr);
    set_color(cr, line);
    cairo_set_line_width(cr, 0.075);
    cairo_stroke(cr);
    cairo_append_path(cr, bars);
    set_color(cr, c);
    cairo_set_line_width(cr, 0.04);
    cairo_stroke(cr);
    cairo_path_destroy(bars);

    for (double s : {-1.0, 1.0}) {
        if (st.frame == Frame::kBrowline) {
            // Only the upper rim is thick; a thin wire carries the lens below.
            rim_path(cr, st.frame, s);
            set_color(cr, hex(palette::gold));
            cairo_set_line_width(cr, 0.03);
            cairo_stroke(cr);
            cairo_save(cr);
            // The clip ends 0.15 above the rim's centre, so the thick strokes below touch just the
            // upper part. It reaches 0.6 up and sideways, enough for the rim at 0.42 and 0.48 plus
            // half the 0.16 stroke.
            cairo_rectangle(cr, s * kEyeX - 0.6, kY - 0.6, 1.2, 0.45);
            cairo_clip(cr);
            rim_path(cr, st.frame, s);
            set_color(cr, line);
            cairo_set_line_width(cr, 0.16);
            cairo_stroke_preserve(cr);
            set_color(cr, c);
            cairo_set_line_width(cr, 0.11);
            cairo_stroke(cr);
            cairo_restore(cr);
            // The browline rim is finished here; going on would stroke the full outline at normal
            // width over the thin wire.
            continue;
        }
        rim_path(cr, st.frame, s);
        set_color(cr, line);
        // The dark pass is 0.04 wider than the coloured one, so 0.02 of outline shows on each
        // side. Preserving the path lets both branches below stroke the same rim.
        cairo_set_line_width(cr, w + 0.04);
        cairo_stroke_preserve(cr);
        if (st.rainbow) {
            cairo_pattern_t* g = cairo_pattern_create_linear(s * kEyeX - 0.5, 0, s * kEyeX + 0.5, 0);
            const std::uint32_t bands[] = {palette::coral, palette::peach, palette::lemon, palette::mint, palette::sky,
                                           palette::lilac};
            for (int i = 0; i < 6; ++i) {
                const Rgba b = hex(bands[i]);
                // Six colours are spread at 0, 0.2 and so on up to 1. The divisor must stay a
                // floating-point number, as integer division would put the first five stops at 0.
                cairo_pattern_add_color_stop_rgb(g, i / 5.0, b.r, b.g, b.b);
            }
            cairo_set_source(cr, g);
            cairo_set_line_width(cr, w);
            cairo_stroke(cr);
            cairo_pattern_destroy(g);
        } else {
            set_color(cr, c);
            cairo_set_line_width(cr, w);
            cairo_stroke(cr);
        }
    }
    if (st.frame == Frame::kCatEye)
        for (double s : {-1.0, 1.0}) sparkle(cr, s * (kEyeX + 0.55), kY - 0.55, 0.1, hex(0xFFF1B0));
    if (st.gems)
        for (double s : {-1.0, 1.0})
            for (int i = 0; i < 5; ++i) {
                // Starts straight up and steps by 72 degrees. The circle shares the star rim's
                // centre, 0.03 below kY, and its radius of 0.6 lies just within the rim's 0.62, so
                // the placing suits the star frame.
                const double a = -M_PI / 2 + i * 2 * M_PI / 5;
                ellipse(cr, s * kEyeX + 0.6 * std::cos(a), kY + 0.03 + 0.6 * std::sin(a), 0.05, 0.05);
                set_color(cr, hex(0xFFFFFF));
                cairo_fill(cr);
            }
}

// The frame goes on second so that its rims cover the edges of the lens fill.
void draw_glasses(cairo_t* cr, const GlassesStyle& st) {
    draw_lenses(cr, st);
    draw_frame(cr, st);
}

// ---------------------------------------------------------------- earrings

enum class Drop { kPearl, kHoop, kStar, kHeart, kCrystal, kCherry, kCharmHoop, kFlower, kMoon, kRainbow, kTassel, kStrawberry };

// The colour is for the main piece. Hooks, stems, seeds and other small parts use fixed colours in
// the drawing code.
struct EarringStyle {
    Drop kind;
    std::uint32_t colour;
};

const EarringStyle kEarrings[] = {
    {Drop::kPearl, 0xFFF6EC},   {Drop::kHoop, palette::gold},      {Drop::kStar, palette::lemon},
    {Drop::kHeart, 0xFF5FA8},   {Drop::kCrystal, 0xA8E0FF},        {Drop::kCherry, 0xE8334F},
    {Drop::kCharmHoop, 0xDCE3F0}, {Drop::kFlower, palette::lilac}, {Drop::kMoon, palette::gold},
    {Drop::kRainbow, palette::sky}, {Drop::kTassel, palette::coral}, {Drop::kStrawberry, 0xFF5C6C},
};

// Wraps like glasses_style: with 12 rows, number 13 shows the first earring again, and numbers are
// expected to start at 1.
const EarringStyle& earring_style(int n) { return kEarrings[(n - 1) % std::size(kEarrings)]; }

// A gold wire hanging len below the lobe, drawn dark first and then narrower in gold to leave an
// outline. The bead is painted last and covers the wire's upper end.
void hook(cairo_t* cr, double x, double y, double len) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + len);
    set_color(cr, darker(hex(palette::gold), 0.3));
    cairo_set_line_width(cr, 0.045);
    cairo_stroke(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + len);
    set_color(cr, hex(palette::gold));
    cairo_set_line_width(cr, 0.025);
    cairo_stroke(cr);
    ellipse(cr, x, y, 0.045, 0.045);
    soft(cr, hex(palette::gold), y - 0.05, y + 0.05, 0.015, 0.4);
}

// The side only chooses the lobe. The shapes themselves are not mirrored, so the moon faces the
// same way on both ears.
void draw_earring(cairo_t* cr, double side, const EarringStyle& st) {
    const double x = side * kLobeX, y = kLobeY;
    const Rgba c = hex(st.colour);
    switch (st.kind) {
        case Drop::kPearl:
            ellipse(cr, x, y + 0.02, 0.1, 0.1);
            // The two heights passed to soft are the shape's own top and bottom: 0.02 - 0.1 =
            // -0.08 and 0.02 + 0.1 = 0.12. Resizing a piece means adjusting them with it.
            soft(cr, c, y - 0.08, y + 0.12, 0.02, 0.2);
            glint(cr, x - 0.03, y - 0.02, 0.04, 0.03, 0.95);
            break;
        case Drop::kHoop:
            // The centre lies one vertical radius below the lobe, so the hoop's top passes through
            // it.
            ellipse(cr, x, y + 0.25, 0.2, 0.25);
            set_color(cr, darker(c, 0.35));
            cairo_set_line_width(cr, 0.075);
            cairo_stroke(cr);
            ellipse(cr, x, y + 0.25, 0.2, 0.25);
            set_color(cr, c);
            cairo_set_line_width(cr, 0.045);
            cairo_stroke(cr);
            break;
        case Drop::kStar:
            hook(cr, x, y, 0.15);
            // The star's top is at 0.3 - 0.17 = 0.13, a little above the hook's end at 0.15, so
            // the two overlap and no gap shows.
            star_path(cr, x, y + 0.3, 0.17, 0.08);
            soft(cr, c, y + 0.13, y + 0.45, 0.022, 0.4);
            break;
        case Drop::kHeart:
            heart_path(cr, x, y + 0.04, 0.2);
            soft(cr, c, y - 0.06, y + 0.14, 0.02, 0.4);
            glint(cr, x - 0.04, y, 0.03, 0.02, 0.9);
            break;
        case Drop::kCrystal:
            hook(cr, x, y, 0.2);
            cairo_move_to(cr, x, y + 0.18);
            cairo_line_to(cr, x + 0.1, y + 0.38);
            cairo_line_to(cr, x, y + 0.68);
            cairo_line_to(cr, x - 0.1, y + 0.38);
            cairo_close_path(cr);
            soft(cr, c, y + 0.18, y + 0.68, 0.02, 0.5);
            sparkle(cr, x - 0.02, y + 0.36, 0.06);
            break;
        case Drop::kCherry:
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x - 0.05, y + 0.1, x - 0.12, y + 0.2, x - 0.1, y + 0.32);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 0.05, y + 0.1, x + 0.12, y + 0.2, x + 0.1, y + 0.3);
            set_color(cr, hex(0x4A8A3A));
            cairo_set_line_width(cr, 0.025);
            cairo_stroke(cr);
            for (double dx : {-0.1, 0.1}) {
                // The left cherry's centre comes out at 0.36 and the right one's at 0.34,
                // following the stems that end at 0.32 and 0.3. Each fruit therefore covers the
                // end of its own stem.
                ellipse(cr, x + dx, y + 0.38 - std::abs(dx) * 0.2 + (dx > 0 ? -0.02 : 0), 0.09, 0.09);
                soft(cr, c, y + 0.28, y + 0.46, 0.02, 0.35);
                glint(cr, x + dx - 0.03, y + 0.34, 0.025, 0.02, 0.9);
            }
            break;
        case Drop::kCharmHoop:
            ellipse(cr, x, y + 0.16, 0.13, 0.16);
            set_color(cr, darker(c, 0.35));
            cairo_set_line_width(cr, 0.055);
            cairo_stroke(cr);
            ellipse(cr, x, y + 0.16, 0.13, 0.16);
            set_color(cr, c);
            cairo_set_line_width(cr, 0.03);
            cairo_stroke(cr);
            heart_path(cr, x, y + 0.36, 0.14);
            soft(cr, hex(palette::pink), y + 0.29, y + 0.43, 0.016, 0.4);
            break;
        case Drop::kFlower:
            for (int p = 0; p < 5; ++p) {
                const double a = p * 2 * M_PI / 5 - M_PI / 2;
                // The petals are collected in one path and painted together after the loop, so no
                // petal is shaded on top of its neighbour.
                ellipse(cr, x + 0.07 * std::cos(a), y + 0.04 + 0.07 * std::sin(a), 0.065, 0.065);
            }
            soft(cr, c, y - 0.06, y + 0.14, 0.018, 0.4);
            ellipse(cr, x, y + 0.04, 0.04, 0.04);
            soft(cr, hex(palette::lemon), y, y + 0.08, 0.01, 0.3);
            break;
        case Drop::kMoon:
            hook(cr, x, y, 0.12);
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y + 0.32, 0.17, -M_PI / 2, M_PI / 2);
            cairo_arc_negative(cr, x + 0.07, y + 0.32, 0.13, M_PI / 2 + 0.4, -M_PI / 2 - 0.4);
            cairo_close_path(cr);
            soft(cr, c, y + 0.15, y + 0.49, 0.02, 0.4);
            star_path(cr, x + 0.12, y + 0.5, 0.07, 0.03);
            soft(cr, hex(palette::lemon), y + 0.43, y + 0.57, 0.012, 0.4);
            break;
        case Drop::kRainbow: {
            hook(cr, x, y, 0.1);
            const std::uint32_t bands[] = {palette::coral, palette::lemon, palette::mint, palette::sky};
            for (int i = 0; i < 4; ++i) {
                // cairo_arc draws a line from an existing current point to its start, so the path
                // is emptied before each band.
                cairo_new_path(cr);
                // With y downwards, pi to 2 pi is the upper half. The radius shrinks by 0.045, the
                // same as the line width, so the four bands touch.
                cairo_arc(cr, x, y + 0.38, 0.2 - i * 0.045, M_PI, 2 * M_PI);
                set_color(cr, hex(bands[i]));
                cairo_set_line_width(cr, 0.045);
                cairo_stroke(cr);
            }
            for (double dx : {-0.17, 0.17}) {
                ellipse(cr, x + dx, y + 0.4, 0.07, 0.05);
                soft(cr, hex(0xFFFFFF), y + 0.35, y + 0.45, 0.012, 0.0);
            }
            break;
        }
        case Drop::kTassel:
            hook(cr, x, y, 0.12);
            ellipse(cr, x, y + 0.14, 0.06, 0.05);
            soft(cr, hex(palette::gold), y + 0.09, y + 0.19, 0.012, 0.4);
            cairo_move_to(cr, x - 0.05, y + 0.17);
            cairo_line_to(cr, x + 0.05, y + 0.17);
            cairo_line_to(cr, x + 0.12, y + 0.62);
            cairo_curve_to(cr, x + 0.04, y + 0.66, x - 0.04, y + 0.66, x - 0.12, y + 0.62);
            cairo_close_path(cr);
            soft(cr, c, y + 0.17, y + 0.66, 0.018, 0.35);
            set_color(cr, alpha(darker(c, 0.3), 0.6));
            cairo_set_line_width(cr, 0.012);
            for (double dx : {-0.05, 0.0, 0.05}) {
                cairo_move_to(cr, x + dx * 0.5, y + 0.22);
                // The strands fan out with the tassel: an offset of 0.05 starts at 0.025 and ends
                // at 0.08, inside the skirt's half width of 0.12.
                cairo_line_to(cr, x + dx * 1.6, y + 0.6);
                cairo_stroke(cr);
            }
            break;
        case Drop::kStrawberry:
            hook(cr, x, y, 0.1);
            cairo_move_to(cr, x - 0.13, y + 0.2);
            cairo_curve_to(cr, x - 0.15, y + 0.35, x - 0.05, y + 0.48, x, y + 0.5);
            cairo_curve_to(cr, x + 0.05, y + 0.48, x + 0.15, y + 0.35, x + 0.13, y + 0.2);
            cairo_curve_to(cr, x + 0.08, y + 0.15, x - 0.08, y + 0.15, x - 0.13, y + 0.2);
            cairo_close_path(cr);
            soft(cr, c, y + 0.15, y + 0.5, 0.02, 0.35);
            for (const Pt& d : {Pt{-0.05, 0.27}, Pt{0.05, 0.3}, Pt{0.0, 0.39}, Pt{-0.07, 0.37}, Pt{0.07, 0.39}}) {
                ellipse(cr, x + d.x, y + d.y, 0.012, 0.016);
                set_color(cr, hex(palette::lemon));
                cairo_fill(cr);
            }
            // The leaf cap goes on after the fruit because it has to lie over its top edge; it
            // also covers the hook's lower end.
            star_path(cr, x, y + 0.18, 0.09, 0.04, 5);
            soft(cr, hex(0x6CCB8A), y + 0.1, y + 0.25, 0.012, 0.3);
            break;
    }
}

}  // namespace

void bake_glasses_and_earrings(const BakeContext& ctx) {
    const auto& glasses = category(ctx, "glasses");
    // The count comes from the category, not from the style table, so a larger count repeats
    // styles.
    for (int n = 1; n <= glasses["count"].get<int>(); ++n) {
        ItemCanvas item = head_canvas(-1.7, 1.7, -0.8, 0.8);
        draw_glasses(head_space(item), glasses_style(n));
        // One canvas supplies both the worn picture and the icon, whereas an earring gets a
        // separate close-up.
        save_item(ctx, item, item_path(glasses, n), icon_path(glasses, n));
    }
    // The key is spelled with a single r; changing it here alone would make the lookup ask for a
    // different category.
    const auto& earrings = category(ctx, "earings");
    for (int n = 1; n <= earrings["count"].get<int>(); ++n) {
        ItemCanvas item = head_canvas(-1.85, 1.85, 0.25, 1.25);
        cairo_t* cr = head_space(item);
        for (double side : {-1.0, 1.0}) draw_earring(cr, side, earring_style(n));
        item.canvas.save(ctx, item_path(earrings, n), item.meta());
        // The icon shows just the ear on the positive side, cropped around its lobe, since a
        // picture of both would be mostly empty space between them.
        ItemCanvas icon = head_canvas(1.2, 1.85, 0.25, 1.25, 4.0);
        draw_earring(head_space(icon), 1, earring_style(n));
        save_icon(ctx, icon.canvas, icon_path(earrings, n));
    }
}

}  // namespace baker::wardrobe::head
