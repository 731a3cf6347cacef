/*
 * Turns sizes, colours and seeds into Cairo drawings that screens can combine. bake supplies a
 * canvas, lets a callback paint on it and then saves the result; the other functions work on
 * whatever context they are given. They share its current path, source and line settings, so each
 * shape is built, coloured and then filled or stroked before the next begins, and later layers
 * cover earlier ones. Buttons are built on tile, and sticker text passes through lay_out and
 * glyph_path into letters_art. Scattered pieces take their places from Rng, so one seed gives one
 * picture as long as the order of draws stays the same.
 */
#include "style.h"

#include <algorithm>
#include <cmath>

namespace baker::ui {

// The canvas lives only for this call, so draw must finish its work before returning and must not
// keep the context. If draw throws, the save is never reached.
void bake(const BakeContext& ctx, const std::string& path, int w, int h, const std::function<void(cairo_t*)>& draw,
          const SpriteMeta& meta) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    draw(cr);
    canvas.save(ctx, path, meta);
}

double Rng::next() {
    // xorshift32: tiny, and the same on every machine.
    state_ ^= state_ << 13;
    // The shifts 13, 17 and 5 and their order fix the whole sequence; changing one would move
    // every scattered decoration.
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Keeps the low 24 bits and divides by 2 to the 24th, so 0x800000 gives 0.5 and the result
    // stays below 1.
    return (state_ & 0xFFFFFF) / double(0x1000000);
}

// ---------------------------------------------------------------- bodies

void tile(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba base, double outline) {
    // The shadow goes down first so that the body covers its middle. Small tiles keep a minimum: h
    // = 40 would give 2, so 3 is used, while h = 100 gives 5.
    drop_shadow(cr, x, y, w, h, radius, std::max(3.0, h * 0.05));
    rounded_rect(cr, x, y, w, h, radius);
    fill_soft(cr, base, outline);
    // A lighter band along the top edge gives the candy its roundness.
    cairo_save(cr);
    // The clip is inset by the outline's width, so the shading below cannot tint the outline.
    rounded_rect(cr, x + outline, y + outline, w - 2 * outline, h - 2 * outline, radius - outline);
    cairo_clip(cr);
    // The deeper shade starts at 62% of the height and reaches alpha 0.55 at the bottom edge.
    // Cairo extends the first stop upwards, so the paint leaves everything above it untouched.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y + h * 0.62, 0, y + h);
    const Rgba deep = darker(base, 0.12);
    cairo_pattern_add_color_stop_rgba(g, 0, deep.r, deep.g, deep.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, deep.r, deep.g, deep.b, 0.55);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Also drops the clip, which would otherwise cut off the highlight and later drawing.
    cairo_restore(cr);
    highlight(cr, x, y, w, h, 0.55);
}

// A square box whose corner radius is half its side is a circle.
void round_tile(cairo_t* cr, double cx, double cy, double r, Rgba base, double outline) {
    tile(cr, cx - r, cy - r, 2 * r, 2 * r, r, base, outline);
}

// Builds the glow from eight translucent strokes along the same edge, each narrower than the last.
// Where they overlap the colour adds up, so it is strongest at the edge and fades outwards. Half
// of every ring falls inside the box.
void glow_rim(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba color, double width) {
    cairo_save(cr);
    constexpr int kRings = 8;
    for (int i = 0; i < kRings; ++i) {
        const double t = double(i) / kRings;
        rounded_rect(cr, x, y, w, h, radius);
        // With width = 16 the strokes go from 32 pixels down to 4.
        cairo_set_line_width(cr, width * 2 * (1 - t));
        set_color(cr, with_alpha(color, 0.2 + 0.1 * t));
        cairo_stroke(cr);
    }
    // The crisp rim sits 0.3 * width outside the box; the corner radius grows by the same amount
    // to keep the gap even round the corners.
    rounded_rect(cr, x - width * 0.3, y - width * 0.3, w + width * 0.6, h + width * 0.6, radius + width * 0.3);
    cairo_set_line_width(cr, std::max(2.0, width * 0.4));
    set_color(cr, darker(color, 0.08));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void pill_button(cairo_t* cr, double w, double h, Rgba base, const std::string& text, double text_size,
                 const std::function<void(cairo_t*, double, double, double)>& icon) {
    const double margin = h * 0.12;
    // The smaller top margin lifts the pill and leaves room for its shadow. At h = 100 the body
    // runs from 8.4 to 84.4, with 15.6 pixels below it.
    const double bx = margin, by = margin * 0.7, bw = w - 2 * margin, bh = h - 2 * margin;
    tile(cr, bx, by, bw, bh, bh / 2, base);
    const double cy = by + bh / 2;
    if (!icon) {
        label(cr, text, w / 2, cy, text_size);
        return;
    }
    const double icon_size = bh * 0.62;
    const double gap = bh * 0.14;
    // Icon, gap and text are centred as one group. With bh = 100 and text 124 wide, total is 62 +
    // 14 + 124 = 200, so the icon's centre lies 69 left of the middle and the label's centre 38
    // right of it.
    const double total = icon_size + gap + text_width(cr, text, text_size);
    const double left = w / 2 - total / 2;
    icon(cr, left + icon_size / 2, cy, icon_size);
    label(cr, text, left + icon_size + gap + (total - icon_size - gap) / 2, cy, text_size);
}

// ---------------------------------------------------------------- motifs

void check_badge(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    // A faint disc a little lower acts as the shadow; the badge then covers all but its lower rim.
    cairo_arc(cr, cx, cy + r * 0.08, r, 0, 2 * M_PI);
    set_color(cr, hex(palette::plum, 0.18));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fill_soft(cr, hex(0x3FCB8E), std::max(2.0, r * 0.12));
    // The tick is one open path of three points, so the round join and caps soften its corner and
    // both ends.
    cairo_move_to(cr, cx - r * 0.45, cy + r * 0.02);
    cairo_line_to(cr, cx - r * 0.12, cy + r * 0.36);
    cairo_line_to(cr, cx + r * 0.5, cy - r * 0.34);
    cairo_set_line_width(cr, r * 0.26);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Stacks edge, face, inner ring, star and highlight in that order. The line widths have lower
// limits so that small coins keep their detail: at r = 10 the ring would be 0.7 wide and is drawn
// at 1.
void coin(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    const Rgba gold = hex(palette::gold), deep = hex(0xE89B12);
    // The coin's edge, seen a little from below, gives it thickness.
    cairo_arc(cr, cx, cy + r * 0.09, r, 0, 2 * M_PI);
    set_color(cr, deep);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fill_soft(cr, gold, std::max(1.5, r * 0.08));
    cairo_arc(cr, cx, cy, r * 0.74, 0, 2 * M_PI);
    cairo_set_line_width(cr, std::max(1.0, r * 0.07));
    set_color(cr, with_alpha(deep, 0.8));
    cairo_stroke(cr);
    star(cr, cx, cy + r * 0.03, r * 0.5, r * 0.22);
    set_color(cr, lighter(gold, 0.45));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::max(1.0, r * 0.06));
    set_color(cr, deep);
    cairo_stroke(cr);
    highlight(cr, cx - r, cy - r, 2 * r, 2 * r, 0.75);
    cairo_restore(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, Rgba color) {
    cairo_save(cr);
    const double k = r * 0.18;
    cairo_move_to(cr, cx, cy - r);
    // Both control points are the same spot near the centre, which pinches the side inwards. At r
    // = 10 the curve's middle passes 2.6 pixels from the centre on each axis.
    cairo_curve_to(cr, cx + k, cy - k, cx + k, cy - k, cx + r, cy);
    cairo_curve_to(cr, cx + k, cy + k, cx + k, cy + k, cx, cy + r);
    cairo_curve_to(cr, cx - k, cy + k, cx - k, cy + k, cx - r, cy);
    cairo_curve_to(cr, cx - k, cy - k, cx - k, cy - k, cx, cy - r);
    cairo_close_path(cr);
    set_color(cr, color);
    cairo_fill(cr);
    cairo_restore(cr);
}

void play_triangle(cairo_t* cr, double cx, double cy, double r, Rgba color) {
    cairo_save(cr);
    // A triangle with rounded corners: stroke and fill the same shape with a round join.
    cairo_move_to(cr, cx - r * 0.42, cy - r * 0.62);
    cairo_line_to(cr, cx + r * 0.68, cy);
    cairo_line_to(cr, cx - r * 0.42, cy + r * 0.62);
    cairo_close_path(cr);
    set_color(cr, color);
    // The stroke adds 0.11 * r all round, so the right tip reaches about 0.79 * r. It also
    // overlaps the fill, so a translucent colour would show a denser band along the edge.
    cairo_set_line_width(cr, r * 0.22);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void confetti(cairo_t* cr, double x, double y, double w, double h, int count, std::uint32_t seed) {
    const std::uint32_t colours[] = {palette::pink, palette::lilac, palette::mint, palette::sky,
                                     palette::lemon, palette::coral, palette::teal, palette::peach};
    Rng rng(seed);
    cairo_save(cr);
    for (int i = 0; i < count; ++i) {
        // Separate declarations draw the numbers in a fixed order, which function arguments would
        // not guarantee. The box limits the centres only, so pieces may stick out past its edges.
        const double px = x + rng.range(0, w), py = y + rng.range(0, h), s = rng.range(5, 11);
        // The 8 must match the table's length. With three shapes in turn, the pairing of colour
        // and shape repeats after 24 pieces.
        const Rgba c = hex(colours[i % 8]);
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_rotate(cr, rng.range(0, M_PI));
        switch (i % 3) {
            case 0: rounded_rect(cr, -s, -s * 0.4, 2 * s, s * 0.8, s * 0.3); break;
            case 1: cairo_arc(cr, 0, 0, s * 0.6, 0, 2 * M_PI); break;
            default: star(cr, 0, 0, s, s * 0.45); break;
        }
        fill_soft(cr, c, 1.2);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

void cloud(cairo_t* cr, double cx, double cy, double w, Rgba color) {
    cairo_save(cr);
    // All parts are measured in quarters of w. At w = 200 the cloud reaches from 100 left of cx to
    // 95 right of it.
    const double u = w / 4;
    // Without a new sub-path Cairo would link each circle to the one before with a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - u * 1.2, cy + u * 0.2, u * 0.8, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - u * 0.2, cy - u * 0.35, u * 1.1, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + u * 1.0, cy - u * 0.05, u * 0.9, 0, 2 * M_PI);
    rounded_rect(cr, cx - u * 2, cy, u * 3.9, u * 1.0, u * 0.5);
    // Winding keeps the overlapping circles solid where the even-odd rule would cut holes. The
    // single fill also gives a translucent colour one even tone.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    set_color(cr, color);
    cairo_fill(cr);
    cairo_restore(cr);
}

namespace {
// One placed letter: cx is an absolute x, dy an offset from the line's own y, and angle is in
// radians.
struct Glyph {
    std::string ch;
    double cx, dy, angle;
    Rgba color;
};

// Measures the whole text to find the left end that centres it on cx, then walks a pen along it
// letter by letter. The font and size set here must match what text_path draws with, or the
// spacing goes wrong. colours needs at least one entry, since the index is taken modulo its size.
std::vector<Glyph> lay_out(cairo_t* cr, const std::string& text, double cx, double size,
                           const std::vector<Rgba>& colours, double wobble) {
    cairo_save(cr);
    cairo_select_font_face(cr, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t all;
    cairo_text_extents(cr, text.c_str(), &all);
    double pen = cx - all.x_advance / 2;
    std::vector<Glyph> glyphs;
    // The game's words are plain ASCII, so one byte is one letter.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string ch(1, text[i]);
        cairo_text_extents_t e;
        cairo_text_extents(cr, ch.c_str(), &e);
        // A space makes no glyph but still moves the pen.
        if (ch != " ") {
            // Even places rise and odd ones drop: at size 100 and wobble 1 that is 5 pixels each
            // way.
            const double bob = (i % 2 == 0 ? -1 : 1) * wobble * size * 0.05;
            // At wobble 1 the tilts cycle through -0.12, 0.12 and 0.048 radians, roughly -7, 7 and
            // 3 degrees.
            const double tilt = (i % 3 == 0 ? -1 : i % 3 == 1 ? 1 : 0.4) * wobble * 0.12;
            // Counting glyphs instead of characters means that spaces use up no colour: in "A B"
            // the B takes the second one. The x is the middle of the letter's ink, not of its
            // advance.
            glyphs.push_back({ch, pen + e.x_bearing + e.width / 2, bob, tilt, colours[glyphs.size() % colours.size()]});
        }
        pen += e.x_advance;
    }
    cairo_restore(cr);
    return glyphs;
}

// Only adds to the current path. Cairo's restore brings back the transform but keeps the path, so
// repeated calls gather a whole word for one stroke. dy is applied before the rotation, which
// moves tilted letters straight down too.
void glyph_path(cairo_t* cr, const Glyph& g, double cy, double size, double dy) {
    cairo_save(cr);
    cairo_translate(cr, g.cx, cy + g.dy + dy);
    cairo_rotate(cr, g.angle);
    text_path(cr, g.ch, 0, 0, size);
    cairo_restore(cr);
}
}  // namespace

void letters_art(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                 const std::vector<Rgba>& colours, double wobble) {
    const std::vector<Glyph> glyphs = lay_out(cr, text, cx, size, colours, wobble);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Each layer goes under all letters before the next one starts, so that neighbours never cut into each other.
    cairo_push_group(cr);
    // The shadow is drawn opaque into a group and then painted once at 0.25, so overlapping
    // letters do not darken each other.
    for (const Glyph& g : glyphs) glyph_path(cr, g, cy, size, size * 0.07);
    cairo_set_line_width(cr, size * 0.3);
    set_color(cr, ink());
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.25);
    for (const Glyph& g : glyphs) glyph_path(cr, g, cy, size, 0);
    // At size 100 this stroke reaches 14 pixels beyond the letters and the white one 7.5, which
    // leaves a plum edge of 6.5.
    cairo_set_line_width(cr, size * 0.28);
    set_color(cr, ink());
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, size * 0.15);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
    // The letters are filled singly because each has its own colour; the fill covers the inner
    // half of the strokes.
    for (const Glyph& g : glyphs) {
        glyph_path(cr, g, cy, size, 0);
        // glyph_path has already restored the transform, so the gradient stays upright on tilted
        // letters. At size 100 it runs from 45 above cy to 30 below, and the 0.6 stop puts the
        // pure colour at cy.
        cairo_pattern_t* grad = cairo_pattern_create_linear(0, cy - size * 0.45, 0, cy + size * 0.3);
        const Rgba top = lighter(g.color, 0.5), bottom = darker(g.color, 0.1);
        cairo_pattern_add_color_stop_rgba(grad, 0, top.r, top.g, top.b, 1);
        cairo_pattern_add_color_stop_rgba(grad, 0.6, g.color.r, g.color.g, g.color.b, 1);
        cairo_pattern_add_color_stop_rgba(grad, 1, bottom.r, bottom.g, bottom.b, 1);
        cairo_set_source(cr, grad);
        cairo_fill(cr);
        cairo_pattern_destroy(grad);
    }
    cairo_restore(cr);
}

// With a single colour every index comes out as 0, and wobble 0 removes both bob and tilt.
void word_art(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgba fill) {
    letters_art(cr, text, cx, cy, size, {fill}, 0);
}

void banner(cairo_t* cr, double cx, double cy, double w, double h, Rgba color, const std::string& text,
            double text_size) {
    const Rgba back = darker(color, 0.18);
    for (int side : {-1, 1}) {
        // side mirrors the tail. With w = 200 and h = 40 it runs from 80 to 122 pixels off centre
        // while the band ends at 100, so the band, drawn later, hides the inner part.
        const double inner = cx + side * (w / 2 - h * 0.5), outer = cx + side * (w / 2 + h * 0.55);
        const double top = cy - h * 0.2, bottom = cy + h * 0.75;
        cairo_move_to(cr, inner, top);
        cairo_line_to(cr, outer, top);
        // Pulls the middle of the outer edge inwards to cut the ribbon's notch.
        cairo_line_to(cr, outer - side * h * 0.3, (top + bottom) / 2);
        cairo_line_to(cr, outer, bottom);
        cairo_line_to(cr, inner, bottom);
        cairo_close_path(cr);
        fill_soft(cr, back, 3);
        // The fold where the tail tucks behind the band.
        const double edge = cx + side * w / 2;
        cairo_move_to(cr, edge, cy + h / 2);
        cairo_line_to(cr, edge - side * h * 0.5, cy + h / 2);
        cairo_line_to(cr, edge - side * h * 0.5, cy + h * 0.75);
        cairo_close_path(cr);
        set_color(cr, darker(color, 0.45));
        cairo_fill(cr);
    }
    drop_shadow(cr, cx - w / 2, cy - h / 2, w, h, h * 0.2, 5);
    rounded_rect(cr, cx - w / 2, cy - h / 2, w, h, h * 0.22);
    fill_soft(cr, color, 3);
    highlight(cr, cx - w / 2, cy - h / 2, w, h, 0.35);
    // An empty text gives a plain ribbon; returning before the save keeps save and restore paired.
    if (text.empty()) return;
    cairo_save(cr);
    text_path(cr, text, cx, cy + text_size * 0.04, text_size);
    cairo_set_line_width(cr, text_size * 0.16);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_color(cr, darker(color, 0.45));
    // Stroking first lets the white fill cover the inner half, so the letters keep their full
    // weight.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_restore(cr);
}

void popup_body(cairo_t* cr, double x, double y, double w, double h, Rgba trim) {
    drop_shadow(cr, x, y, w, h, 40, 12);
    rounded_rect(cr, x, y, w, h, 40);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.99, 0.97);
    cairo_pattern_add_color_stop_rgb(g, 1, 1, 0.94, 0.9);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 7);
    set_color(cr, trim);
    cairo_stroke(cr);
    // The stitched line sits a fixed 14 pixels inside the card, so w and h must be larger than 28.
    rounded_rect(cr, x + 14, y + 14, w - 28, h - 28, 28);
    const double dash[] = {12, 9};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 3);
    set_color(cr, with_alpha(lighter(trim, 0.25), 0.8));
    cairo_stroke(cr);
    // There is no save around this function, so the dash has to be cleared by hand or later
    // strokes would be dashed as well.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void label(cairo_t* cr, const std::string& text, double cx, double cy, double size) {
    draw_text(cr, text, cx, cy, size, ink(), true);
}

// ---------------------------------------------------------------- full-screen pieces

void vertical_gradient(cairo_t* cr, double w, double h, Rgba top, Rgba bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    // Both stops carry their alpha, so a translucent end lets the picture beneath show through.
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void bokeh(cairo_t* cr, double w, double h, int count, Rgba color, std::uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Only the centres stay within w x h; a disc can reach up to 0.09 * w beyond.
        const double x = rng.range(0, w), y = rng.range(0, h), r = rng.range(w * 0.02, w * 0.09);
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
        const double a = color.a * rng.range(0.4, 1.0);
        cairo_pattern_add_color_stop_rgba(g, 0, color.r, color.g, color.b, a);
        // The alpha falls slowly to 70% of the way out and then quickly to 0, which gives a disc
        // with a soft rim. With color.a = 0.35 the centre lies between 0.14 and 0.35.
        cairo_pattern_add_color_stop_rgba(g, 0.7, color.r, color.g, color.b, a * 0.7);
        cairo_pattern_add_color_stop_rgba(g, 1, color.r, color.g, color.b, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

void sparkles(cairo_t* cr, double w, double h, int count, Rgba color, std::uint32_t seed,
              const std::vector<KeepClear>& clear) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Every sparkle draws its numbers, so the others stay where they were.
        const double x = rng.range(0, w), y = rng.range(0, h), r = rng.range(w * 0.008, w * 0.022);
        const Rgba c = with_alpha(color, color.a * rng.range(0.5, 1.0));
        // An empty list lets every sparkle through. The test treats a sparkle as a square of half
        // side r, so one may be dropped when only that square's corner meets a box.
        if (std::none_of(clear.begin(), clear.end(), [&](const KeepClear& k) { return k.touches(x, y, r); }))
            sparkle(cr, x, y, r, c);
    }
}

void sunburst(cairo_t* cr, double cx, double cy, double length, int rays, Rgba color) {
    cairo_save(cr);
    for (int i = 0; i < rays; ++i) {
        // Each ray fills 0.55 of its share: 18 rays stand 20 degrees apart, each 11 wide with a
        // gap of 9.
        const double a = 2 * M_PI * i / rays, half = M_PI / rays * 0.55;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + length * std::cos(a - half), cy + length * std::sin(a - half));
        cairo_line_to(cr, cx + length * std::cos(a + half), cy + length * std::sin(a + half));
        cairo_close_path(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, length);
    cairo_pattern_add_color_stop_rgba(g, 0, color.r, color.g, color.b, color.a);
    // Fading to nothing at length hides the straight outer ends of the wedges.
    cairo_pattern_add_color_stop_rgba(g, 1, color.r, color.g, color.b, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void polka_dots(cairo_t* cr, double w, double h, double spacing, double r, Rgba color) {
    set_color(cr, color);
    int row = 0;
    // 0.866 is about half the root of 3; with odd rows shifted by half a spacing, neighbouring
    // dots are equally far apart. At spacing 40 the rows are 34.64 apart and the shift is 20,
    // again a distance of 40. spacing must be above 0 for the loops to end.
    for (double y = spacing / 2; y < h + spacing; y += spacing * 0.866, ++row)
        for (double x = (row % 2) * spacing / 2; x < w + spacing; x += spacing) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        }
    // One fill for all dots, so dots that overlap do not add up their alpha.
    cairo_fill(cr);
}

}  // namespace baker::ui
