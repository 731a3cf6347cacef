// The eyes: eyelash items (eye white and lower lashes behind the lens, lid and
// upper lashes in front of it), the lenses (irises) and the eyebrows.
// Every eyelash item shares one eye-white shape so that every lens fits every eye.
#include <cmath>

#include "head_kit.h"

namespace baker::wardrobe::head {
namespace {

// The eye white of each eye: an ellipse around (±kEyeX, kWhiteY).
constexpr double kWhiteY = 0.08, kWhiteRx = 0.34, kWhiteRy = 0.4;
// The iris sits a little low in the white; the lid covers its top edge.
constexpr double kIrisY = 0.1, kIrisRx = 0.255, kIrisRy = 0.31;

Pt on_white(double side, double t, double grow = 0) {
    const double a = M_PI * (1 - t);
    return {side * kEyeX + side * (kWhiteRx + grow) * std::cos(a), kWhiteY - (kWhiteRy + grow) * std::sin(a)};
}

struct LashStyle {
    std::uint32_t lid;        ///< lid line and lash colour
    double lid_thick;         ///< at the lid's middle, head units
    int upper;                ///< upper lashes at the outer half
    double upper_len;
    int lower;                ///< lower lashes at the outer half
    double wing;              ///< 0 = none, else the wing's length
    std::uint32_t liner = 0;  ///< a coloured liner under the lid (0 = none)
    bool gems = false;        ///< tiny star rhinestones at the outer corner
    double lid_drop = 0;      ///< a sleepier lid sits lower at its middle
};

const LashStyle kLashes[] = {
    {0x24141C, 0.1, 2, 0.13, 2, 0},                      // natural (dark enough for the deepest skin)
    {0x3E2230, 0.11, 3, 0.2, 3, 0},                      // doll
    {0x2E1E2A, 0.11, 1, 0.12, 1, 0.22},                  // winged liner
    {0x35202C, 0.12, 5, 0.23, 2, 0},                     // long glam
    {0x4A2545, 0.1, 3, 0.16, 2, 0.16, 0xFF6FAE},         // pink liner
    {0x5A3432, 0.13, 2, 0.12, 0, 0, 0, false, 0.05},     // sleepy soft
    {0x24161E, 0.13, 3, 0.18, 3, 0.3, 0, false},         // cat-eye
    {0x4B3A9A, 0.11, 4, 0.19, 3, 0.12, 0x8CCBFF, true},  // sparkle
};

const LashStyle& lash_style(int n) { return kLashes[(n - 1) % std::size(kLashes)]; }

void white_path(cairo_t* cr, double side) { ellipse(cr, side * kEyeX, kWhiteY, kWhiteRx, kWhiteRy); }

void draw_lower_lashes(cairo_t* cr, double side, const LashStyle& st) {
    set_color(cr, hex(st.lid));
    for (int i = 0; i < st.lower; ++i) {
        const double t = 0.72 + 0.12 * i;  // along the lower arc from the middle to the outer corner
        const double a = M_PI * (1 - t);
        const Pt p{side * kEyeX + side * kWhiteRx * std::cos(a), kWhiteY + kWhiteRy * std::sin(a)};
        const Pt n{side * std::cos(a), std::sin(a)};
        const double len = 0.07 + 0.02 * i;
        tapered(cr, p.x, p.y, p.x + n.x * len * 0.5, p.y + n.y * len * 0.5, p.x + n.x * len, p.y + n.y * len * 0.8,
                p.x + n.x * len + side * 0.02, p.y + n.y * len, 0.028, 0.004);
        cairo_fill(cr);
    }
}

void draw_eye_back(cairo_t* cr, double side, const LashStyle& st) {
    white_path(cr, side);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, kWhiteY - kWhiteRy, 0, kWhiteY + kWhiteRy);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.86, 0.85, 0.95);
    cairo_pattern_add_color_stop_rgb(g, 0.45, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.98, 0.97, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    set_color(cr, alpha(mix(hex(st.lid), hex(0xC9A0A0), 0.45), 0.9));
    cairo_set_line_width(cr, 0.022);
    cairo_stroke(cr);
    draw_lower_lashes(cr, side, st);
}

// Thin at the inner corner, full from two thirds of the way out.
double lid_thickness(const LashStyle& st, double t) {
    return st.lid_thick * (0.12 + 0.88 * std::sin(M_PI / 2 * std::min(1.0, t / 0.7))) +
           st.lid_drop * std::sin(M_PI * t);
}

// The lid: a crescent over the white's top, thin at the inner corner, thick at the outer.
void lid_path(cairo_t* cr, double side, const LashStyle& st) {
    constexpr int kSteps = 28;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = 0.04 + 0.96 * i / kSteps;
        const Pt p = on_white(side, t, 0.025);
        if (i == 0)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
    }
    if (st.wing > 0) {
        // A flick out and up from the outer corner, as thick as the lid where it starts.
        const Pt end = on_white(side, 1.0, 0.025);
        cairo_line_to(cr, end.x + side * st.wing * 0.5, end.y - st.wing * 0.3);
        cairo_line_to(cr, end.x + side * st.wing, end.y - st.wing * 0.62);
        cairo_line_to(cr, end.x + side * st.wing * 0.45, end.y - st.wing * 0.05);
        cairo_line_to(cr, end.x - side * 0.01, end.y + 0.06);
    }
    for (int i = kSteps; i >= 0; --i) {
        const double t = 0.04 + 0.96 * i / kSteps;
        const double th = lid_thickness(st, t);
        const Pt p = on_white(side, t, -th);
        cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
}

void draw_upper_lashes(cairo_t* cr, double side, const LashStyle& st) {
    for (int i = 0; i < st.upper; ++i) {
        const double t = st.upper == 1 ? 0.86 : 0.58 + 0.32 * i / (st.upper - 1);
        const Pt p = on_white(side, t, 0.0);
        const double a = M_PI * (1 - t);
        // Between the lid's normal and straight up, so the lashes fan upwards.
        Pt n{side * std::cos(a) * 0.8 + side * 0.15, -std::sin(a) - 0.45};
        const double nl = std::hypot(n.x, n.y);
        n = {n.x / nl, n.y / nl};
        const double len = st.upper_len * (0.8 + 0.2 * i / std::max(1, st.upper - 1));
        // Each lash leaves the lid along its normal, then sweeps up and out.
        tapered(cr, p.x - n.x * 0.03, p.y - n.y * 0.03, p.x + n.x * len * 0.45, p.y + n.y * len * 0.45,
                p.x + n.x * len * 0.7 + side * len * 0.25, p.y + n.y * len * 0.7 - len * 0.2,
                p.x + n.x * len * 0.8 + side * len * 0.5, p.y + n.y * len * 0.7 - len * 0.45, 0.06, 0.008);
        set_color(cr, hex(st.lid));
        cairo_fill(cr);
    }
}

void draw_eye_front(cairo_t* cr, double side, const LashStyle& st) {
    draw_upper_lashes(cr, side, st);
    lid_path(cr, side, st);
    const Rgba lid = hex(st.lid);
    soft(cr, lid, -0.4, 0.0, 0.012, 0.15);
    if (st.liner) {
        // A coloured line just under the lid, following its lower edge.
        cairo_new_path(cr);
        for (int i = 0; i <= 20; ++i) {
            const double t = 0.35 + 0.65 * i / 20.0;
            const Pt p = on_white(side, t, -lid_thickness(st, t) - 0.012);
            cairo_line_to(cr, p.x, p.y);
        }
        set_color(cr, hex(st.liner));
        cairo_set_line_width(cr, 0.035);
        cairo_stroke(cr);
    }
    // A soft sheen along the lid.
    const Pt mid = on_white(side, 0.4, -0.02);
    soft_spot(cr, mid.x, mid.y, 0.1, 0.03, {1, 1, 1, 0.35});
    if (st.gems) {
        for (int i = 0; i < 3; ++i) {
            const Pt g = on_white(side, 0.8 + 0.1 * i, 0.1 + 0.05 * (i % 2));
            star_path(cr, g.x + side * 0.05, g.y, 0.05, 0.022, 4);
            set_color(cr, hex(0xFFFFFF));
            cairo_fill_preserve(cr);
            set_color(cr, hex(st.liner, 0.9));
            cairo_set_line_width(cr, 0.008);
            cairo_stroke(cr);
        }
    }
}

struct LensStyle {
    std::uint32_t iris;
    enum Pupil { kRound, kHeart, kStar } pupil = kRound;
    std::uint32_t iris2 = 0;  ///< a second colour at the bottom (two-tone irises)
};

const LensStyle kLenses[] = {
    {0x8B5A3C},                                //  brown
    {0x3D8BFF},                                //  blue
    {0x35B07A},                                //  green
    {0x8A5CE6},                                //  violet
    {0xFF5FA8, LensStyle::kHeart},             //  pink with heart pupils
    {0x8792A6},                                //  grey
    {0xE09A1E, LensStyle::kRound, 0xFFD45E},   //  gold
    {0x3FA6C8, LensStyle::kStar, 0xB27CF0},    //  galaxy
};

const LensStyle& lens_style(int n) { return kLenses[(n - 1) % std::size(kLenses)]; }

void draw_iris(cairo_t* cr, double side, const LensStyle& st) {
    const double cx = side * kEyeX;
    const Rgba base = hex(st.iris), low = st.iris2 ? hex(st.iris2) : lighter(base, 0.45);
    ellipse(cr, cx, kIrisY, kIrisRx, kIrisRy);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, kIrisY - kIrisRy, 0, kIrisY + kIrisRy);
    const Rgba top = darker(base, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.5, base.r, base.g, base.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, low.r, low.g, low.b, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    set_color(cr, darker(base, 0.5));
    cairo_set_line_width(cr, 0.025);
    cairo_stroke(cr);

    // A glowing crescent low in the iris.
    cairo_save(cr);
    ellipse(cr, cx, kIrisY, kIrisRx - 0.02, kIrisRy - 0.02);
    cairo_clip(cr);
    soft_spot(cr, cx, kIrisY + 0.26, 0.22, 0.14, alpha(lighter(low, 0.5), 0.8));
    cairo_restore(cr);

    const Rgba pupil = darker(base, 0.72);
    switch (st.pupil) {
        case LensStyle::kRound: ellipse(cr, cx, kIrisY + 0.01, 0.105, 0.135); break;
        case LensStyle::kHeart: heart_path(cr, cx, kIrisY + 0.02, 0.24); break;
        case LensStyle::kStar: star_path(cr, cx, kIrisY + 0.02, 0.14, 0.065); break;
    }
    set_color(cr, pupil);
    cairo_fill(cr);

    // Sparkles: a big one upper left, a small one lower right.
    ellipse(cr, cx - 0.085, kIrisY - 0.1, 0.075, 0.09);
    set_color(cr, {1, 1, 1, 0.95});
    cairo_fill(cr);
    ellipse(cr, cx + 0.1, kIrisY + 0.13, 0.035, 0.035);
    cairo_fill(cr);
    if (st.pupil == LensStyle::kStar) {
        sparkle(cr, cx + 0.12, kIrisY - 0.12, 0.045);
        sparkle(cr, cx - 0.12, kIrisY + 0.16, 0.035);
    }
}

struct BrowStyle {
    std::uint32_t colour;
    double thick, arch, lift, len;  ///< inner thickness, arch height, outer end lift, length
    std::uint32_t ombre = 0;        ///< a second colour the brow fades into towards its tail (0 = none)
};

const BrowStyle kBrows[] = {
    {0x2E1C18, 0.1, 0.09, 0.0, 0.62},           // soft arch, espresso (reads on every skin tone)
    {0x3E2A22, 0.105, 0.02, -0.03, 0.6},           // straight, dark brown
    {0x8A5A3C, 0.065, 0.15, 0.02, 0.62},          // thin high arch
    {0x2E2230, 0.14, 0.07, 0.0, 0.64},            // bold, near black
    {0xC99A5B, 0.095, 0.08, 0.02, 0.54},          // short soft, blonde
    {0x9A4A2A, 0.105, 0.12, -0.06, 0.6},           // rounded, auburn
    {0xFF9CC8, 0.1, 0.1, 0.0, 0.62, 0xD0407E},    // pink ombre
    {0xB9A0F0, 0.09, 0.06, 0.05, 0.6, 0x6A48B8},  // lilac ombre
};

const BrowStyle& brow_style(int n) { return kBrows[(n - 1) % std::size(kBrows)]; }

void draw_brow(cairo_t* cr, double side, const BrowStyle& st) {
    const double x0 = side * 0.24, y0 = kBrowY + 0.04;
    const double x3 = side * (0.24 + st.len), y3 = kBrowY + 0.06 - st.lift;
    const double x1 = side * (0.24 + st.len * 0.35), y1 = kBrowY - st.arch;
    const double x2 = side * (0.24 + st.len * 0.75), y2 = kBrowY - st.arch;
    const Rgba c = hex(st.colour);
    tapered(cr, x0, y0, x1, y1, x2, y2, x3, y3, st.thick, st.thick * 0.3);
    if (st.ombre) {
        const Rgba tail = hex(st.ombre);
        cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x3, 0);
        cairo_pattern_add_color_stop_rgb(g, 0, c.r, c.g, c.b);
        cairo_pattern_add_color_stop_rgb(g, 1, tail.r, tail.g, tail.b);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        set_color(cr, darker(tail, 0.2));
        cairo_set_line_width(cr, 0.012);
        cairo_stroke(cr);
    } else {
        soft(cr, c, kBrowY - 0.15, kBrowY + 0.1, 0.012, 0.2);
    }
}

// One made-up eye in front of a patch of skin, for the eyelash and lens buttons.
void draw_icon_eye(cairo_t* cr, const LashStyle& lash, const LensStyle& lens) {
    draw_eye_back(cr, 1, lash);
    draw_iris(cr, 1, lens);
    draw_eye_front(cr, 1, lash);
}

void save_both(const BakeContext& ctx, const ItemCanvas& item, const std::string& a, const std::string& b) {
    item.canvas.save(ctx, a, item.meta());
    item.canvas.save(ctx, b, item.meta());
}

}  // namespace

void bake_eyes(const BakeContext& ctx) {
    const auto& lashes = category(ctx, "eyelash");
    for (int n = 1; n <= lashes["count"].get<int>(); ++n) {
        const LashStyle& st = lash_style(n);
        const std::string stem = "EyeLash/L" + std::to_string(n);
        ItemCanvas back = head_canvas(-1.2, 1.2, -0.7, 0.75);
        cairo_t* cr = head_space(back);
        for (double side : {-1.0, 1.0}) draw_eye_back(cr, side, st);
        save_both(ctx, back, stem + "_back", stem + "_icon_back");

        ItemCanvas front = head_canvas(-1.3, 1.3, -0.8, 0.5);
        cr = head_space(front);
        for (double side : {-1.0, 1.0}) draw_eye_front(cr, side, st);
        save_both(ctx, front, stem + "_front", stem + "_icon_front");

        ItemCanvas icon = head_canvas(0, 1.3, -0.8, 0.75);
        draw_icon_eye(head_space(icon), st, lens_style(1));
        save_icon(ctx, icon.canvas, icon_path(lashes, n));
    }

    const auto& lenses = category(ctx, "lens");
    for (int n = 1; n <= lenses["count"].get<int>(); ++n) {
        ItemCanvas item = head_canvas(-1.0, 1.0, -0.4, 0.6);
        cairo_t* cr = head_space(item);
        for (double side : {-1.0, 1.0}) draw_iris(cr, side, lens_style(n));
        item.canvas.save(ctx, item_path(lenses, n), item.meta());
        ItemCanvas icon = head_canvas(0, 1.3, -0.8, 0.75);
        draw_icon_eye(head_space(icon), lash_style(1), lens_style(n));
        save_icon(ctx, icon.canvas, icon_path(lenses, n));
    }

    const auto& brows = category(ctx, "eyebrow");
    for (int n = 1; n <= brows["count"].get<int>(); ++n) {
        ItemCanvas item = head_canvas(-1.1, 1.1, -0.8, -0.25);
        cairo_t* cr = head_space(item);
        for (double side : {-1.0, 1.0}) draw_brow(cr, side, brow_style(n));
        item.canvas.save(ctx, item_path(brows, n), item.meta());
        ItemCanvas icon = head_canvas(0, 1.1, -0.8, -0.25);
        draw_brow(head_space(icon), 1, brow_style(n));
        save_icon(ctx, icon.canvas, icon_path(brows, n));
    }
}

}  // namespace baker::wardrobe::head
