// Hijabs: a wrap over the head that frames the face and falls onto the
// shoulders, with an under-cap band at the forehead, folds, a pattern and a pin.
#include <cmath>

#include "head_kit.h"

namespace baker::wardrobe::head {
namespace {

enum class Pattern { kPlain, kDots, kFlowers, kStars, kStripes, kHearts, kTrim, kSparkle };

struct HijabStyle {
    std::uint32_t fabric, band, motif;
    Pattern pattern;
};

const HijabStyle kHijabs[] = {
    {0xFF9FC4, 0xFFF6EC, 0xFFFFFF, Pattern::kPlain},    // rose
    {0xC9A7FF, 0xFFFFFF, 0xFFFFFF, Pattern::kDots},     // lilac dots
    {0x8FE3C0, 0xFFF6EC, 0xFF8FC8, Pattern::kFlowers},  // mint flowers
    {0x8CCBFF, 0xFFE680, 0xFFE680, Pattern::kStars},    // sky stars
    {0xFFF1DC, 0xFFC49C, 0xFFC49C, Pattern::kStripes},  // cream stripes
    {0xFF8F8F, 0xFFF6EC, 0xFFE0E6, Pattern::kHearts},   // coral hearts
    {0x3FB8B0, 0xFFF6EC, 0xFFC933, Pattern::kTrim},     // teal, gold trim
    {0x8A4A8A, 0xFFC9E8, 0xFFFFFF, Pattern::kSparkle},  // plum sparkle
};

const HijabStyle& hijab_style(int n) { return kHijabs[(n - 1) % std::size(kHijabs)]; }

// The face opening: above the brows, over the ears, under the chin.
// The lower half hugs the jaw just inside the face's outline, so no neck shows.
void opening(cairo_t* cr) {
    cairo_move_to(cr, 0, -1.05);
    cairo_curve_to(cr, 0.8, -1.05, 1.3, -0.6, 1.3, 0.15);
    cairo_curve_to(cr, 1.3, 0.75, 1.0, 1.2, 0.5, 1.38);
    cairo_curve_to(cr, 0.3, 1.47, 0.15, 1.5, 0, 1.5);
    cairo_curve_to(cr, -0.15, 1.5, -0.3, 1.47, -0.5, 1.38);
    cairo_curve_to(cr, -1.0, 1.2, -1.3, 0.75, -1.3, 0.15);
    cairo_curve_to(cr, -1.3, -0.6, -0.8, -1.05, 0, -1.05);
    cairo_close_path(cr);
}

// The wrap's outline: over the head, down the cheeks and onto the shoulders.
// It ends just below them and no wider, so that the head close-up shows it whole
// between the tab band at the top and the item strip at the bottom.
constexpr double kWrapBottom = 2.48;
void wrap_outline(cairo_t* cr) {
    symmetric_path(cr, {0, -1.95},
                   {{{1.1, -1.95}, {1.78, -1.3}, {1.78, -0.2}},
                    {{1.78, 0.6}, {1.6, 1.3}, {1.6, 1.7}},
                    {{1.72, 1.9}, {1.8, 2.1}, {1.74, 2.32}},
                    {{1.3, 2.44}, {0.7, kWrapBottom}, {0, kWrapBottom}}});
}

void wrap_path(cairo_t* cr) {
    wrap_outline(cr);
    opening(cr);
}

void motif_grid(cairo_t* cr, const HijabStyle& st) {
    const Rgba m = hex(st.motif);
    for (int row = 0; row < 14; ++row) {
        for (int col = 0; col < 12; ++col) {
            const double x = -2.2 + col * 0.4 + (row % 2) * 0.2, y = -2.0 + row * 0.4;
            switch (st.pattern) {
                case Pattern::kDots:
                    ellipse(cr, x, y, 0.06, 0.06);
                    set_color(cr, alpha(m, 0.9));
                    cairo_fill(cr);
                    break;
                case Pattern::kFlowers:
                    if ((row + col) % 2) break;
                    for (int p = 0; p < 5; ++p) {
                        const double a = p * 2 * M_PI / 5;
                        ellipse(cr, x + 0.07 * std::cos(a), y + 0.07 * std::sin(a), 0.055, 0.055);
                    }
                    set_color(cr, m);
                    cairo_fill(cr);
                    ellipse(cr, x, y, 0.04, 0.04);
                    set_color(cr, hex(palette::lemon));
                    cairo_fill(cr);
                    break;
                case Pattern::kStars:
                    if ((row + col) % 2) break;
                    star_path(cr, x, y, 0.1, 0.045);
                    set_color(cr, m);
                    cairo_fill(cr);
                    break;
                case Pattern::kHearts:
                    if ((row + col) % 2) break;
                    heart_path(cr, x, y, 0.16);
                    set_color(cr, m);
                    cairo_fill(cr);
                    break;
                case Pattern::kSparkle:
                    if ((row * 3 + col) % 4) break;
                    sparkle(cr, x, y, 0.09, alpha(m, 0.85));
                    break;
                default: break;
            }
        }
    }
    if (st.pattern == Pattern::kStripes) {
        set_color(cr, alpha(hex(st.motif), 0.85));
        cairo_set_line_width(cr, 0.09);
        for (int i = 0; i < 16; ++i) {
            const double y = -2.2 + i * 0.38;
            cairo_move_to(cr, -2.3, y);
            cairo_curve_to(cr, -0.8, y + 0.25, 0.8, y + 0.25, 2.3, y);
            cairo_stroke(cr);
        }
    }
}

void draw_hijab(cairo_t* cr, const HijabStyle& st) {
    const Rgba fabric = hex(st.fabric), line = darker(fabric, 0.38);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    wrap_path(cr);
    soft(cr, fabric, -1.95, kWrapBottom, kLine, 0.3);

    cairo_save(cr);
    wrap_path(cr);
    cairo_clip(cr);
    motif_grid(cr, st);
    // Folds: soft darker sweeps under the chin and over the shoulders.
    set_color(cr, alpha(line, 0.35));
    cairo_set_line_width(cr, 0.03);
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, s * 1.1, 1.5);
        cairo_curve_to(cr, s * 0.8, 2.1, s * 0.4, 2.3, 0, 2.35);
        cairo_stroke(cr);
        cairo_move_to(cr, s * 1.5, 1.6);
        cairo_curve_to(cr, s * 1.6, 2.2, s * 1.4, 2.8, s * 1.2, 3.3);
        cairo_stroke(cr);
        cairo_move_to(cr, s * 1.55, -0.6);
        cairo_curve_to(cr, s * 1.62, 0.0, s * 1.55, 0.6, s * 1.42, 1.1);
        cairo_stroke(cr);
    }
    glint(cr, -0.9, -1.45, 0.5, 0.25, 0.45);
    cairo_restore(cr);

    // The under-cap band along the forehead, following the opening.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_rectangle(cr, -2, -1.3, 4, 1.0);
    cairo_clip(cr);
    opening(cr);
    set_color(cr, darker(hex(st.band), 0.3));
    cairo_set_line_width(cr, 0.17);
    cairo_stroke_preserve(cr);
    set_color(cr, hex(st.band));
    cairo_set_line_width(cr, 0.12);
    cairo_stroke(cr);
    cairo_restore(cr);

    // The opening's own hem.
    opening(cr);
    set_color(cr, line);
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
    if (st.pattern == Pattern::kTrim) {
        wrap_outline(cr);
        cairo_save(cr);
        cairo_rectangle(cr, -2.5, 1.9, 5, 2);
        cairo_clip(cr);
        wrap_outline(cr);
        set_color(cr, hex(st.motif));
        cairo_set_line_width(cr, 0.1);
        cairo_stroke(cr);
        cairo_restore(cr);
        cairo_new_path(cr);
    }
    // A pin where the wrap closes at the side of the chin.
    for (int p = 0; p < 5; ++p) {
        const double a = p * 2 * M_PI / 5 - M_PI / 2;
        ellipse(cr, 1.05 + 0.075 * std::cos(a), 1.42 + 0.075 * std::sin(a), 0.07, 0.07);
    }
    soft(cr, hex(palette::gold), 1.3, 1.55, 0.02, 0.4);
    ellipse(cr, 1.05, 1.42, 0.055, 0.055);
    soft(cr, hex(st.band == 0xFFFFFF || st.band == 0xFFF6EC ? palette::pink : st.band), 1.37, 1.47, 0.015, 0.4);
    glint(cr, 1.03, 1.4, 0.025, 0.02, 0.9);
}

}  // namespace

void bake_hijabs(const BakeContext& ctx) {
    const auto& cat = category(ctx, "hijab");
    for (int n = 1; n <= cat["count"].get<int>(); ++n) {
        ItemCanvas item = head_canvas(-2.3, 2.3, -2.2, 3.8);
        draw_hijab(head_space(item), hijab_style(n));
        item.canvas.save(ctx, item_path(cat, n), item.meta());
        // The button shows the hijab around a plain light face.
        ItemCanvas icon = head_canvas(-2.3, 2.3, -2.2, 3.8, 0.5);
        cairo_t* cr = head_space(icon);
        union_outlined(cr, {face_path}, skin_tone(2), skin_line(skin_tone(2)), kCrown, kChin, kLine, 0.1);
        draw_hijab(cr, hijab_style(n));
        save_icon(ctx, icon.canvas, icon_path(cat, n));
    }
}

}  // namespace baker::wardrobe::head
