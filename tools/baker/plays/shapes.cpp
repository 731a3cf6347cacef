// The shapes play: stickers to place on a wide sliding landscape, a few toys
// that spring back, and Blinky, a cloud that blinks.
#include <cmath>
#include <functional>
#include <string>

#include "../interface/style.h"
#include "plays.h"

namespace baker::plays {

using namespace baker::ui;

namespace {

// Half of this is the centre the shapes are placed round, but their radii and offsets are plain
// pixels: a new value would move the stickers without scaling them.
constexpr int kSticker = 160;

// A sticker: the shape's path drawn thick in white first (the sticker's rim), then filled in the house look.
void sticker(cairo_t* cr, const std::function<void(cairo_t*)>& path, Rgba base) {
    // Stroking clears the path, so the shape is traced again for each pass, and path must start
    // from an empty path itself. The passes are stacked: the fill covers the inner half of the 14
    // pixel white line, which leaves a rim of about 7 pixels, and the faint 16 pixel line shows
    // about one more outside it.
    path(cr);
    // Round joins keep the thick lines from growing long spikes at sharp corners such as the
    // star's points; the setting holds for both strokes.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 16);
    cairo_set_source_rgba(cr, 0.29, 0.145, 0.27, 0.18);
    cairo_save(cr);
    cairo_translate(cr, 2, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
    path(cr);
    cairo_set_line_width(cr, 14);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
    path(cr);
    fill_soft(cr, base, 3);
}

// The gap is the distance from cx to each eye, so 0 puts both on one spot. Above 0.2, open
// flattens the eye, so 0.45 gives ovals of less than half height; at 0.2 or below a curved lid
// line replaces them.
void eyes(cairo_t* cr, double cx, double cy, double gap, double r, double open) {
    for (int side : {-1, 1}) {
        if (open > 0.2) {
            ellipse(cr, cx + side * gap, cy, r, r * open);
            set_color(cr, ink());
            cairo_fill(cr);
            cairo_arc(cr, cx + side * gap - r * 0.3, cy - r * 0.35 * open, r * 0.3, 0, 2 * M_PI);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_fill(cr);
        } else {
            cairo_new_path(cr);
            // Going in the negative direction from 0.9 pi to 0.1 pi passes straight down, so the
            // closed lid sags like a sleeping eye.
            cairo_arc_negative(cr, cx + side * gap, cy - r * 0.3, r, M_PI * 0.9, M_PI * 0.1);
            cairo_set_line_width(cr, r * 0.45);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            set_color(cr, ink());
            cairo_stroke(cr);
        }
    }
}

// (cx, cy) is the centre of the circle the mouth is cut from; the mouth itself hangs below it, by
// r at its lowest.
void smile(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, M_PI * 0.15, M_PI * 0.85);
    cairo_set_line_width(cr, r * 0.35);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_color(cr, ink());
    cairo_stroke(cr);
}

void cloud_path(cairo_t* cr, double cx, double cy, double w) {
    // Three bumps over a flat bottom, traced once round the outside.
    const double b = cy + w * 0.2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w * 0.3, b);
    // The first arc starts at its lowest point and the last one ends at its own, both on the line
    // b, so closing the path draws the flat bottom. Between the arcs cairo adds a short straight
    // line wherever their ends do not meet.
    cairo_arc(cr, cx - w * 0.3, b - w * 0.15, w * 0.15, M_PI * 0.5, M_PI * 1.45);
    cairo_arc(cr, cx - w * 0.04, b - w * 0.3, w * 0.22, M_PI * 1.05, M_PI * 1.85);
    cairo_arc(cr, cx + w * 0.26, b - w * 0.17, w * 0.17, M_PI * 1.4, M_PI * 2.5);
    cairo_close_path(cr);
}

// The name is used twice: it becomes part of the picture's name, and draw_sticker compares it to
// choose extra details, so renaming a shape can lose its decoration.
struct Shape {
    const char* name;
    std::uint32_t colour;
    std::function<void(cairo_t*)> path;
    // Entries in the list below that leave this out get no face.
    bool face = false;
};

// The painters capture c by copy because they are returned and outlive this function's locals; a
// reference would dangle.
std::vector<Shape> stickers() {
    const double c = kSticker / 2.0;
    return {
        {"Star", palette::lemon, [c](cairo_t* cr) { cairo_new_path(cr); star(cr, c, c + 4, 64, 30); }, true},
        {"Heart", palette::pink, [c](cairo_t* cr) { cairo_new_path(cr); heart(cr, c, c + 4, 118); }, true},
        {"Moon", palette::lilac, [c](cairo_t* cr) {
             cairo_new_path(cr);
             cairo_arc(cr, c, c, 60, M_PI * 0.35, M_PI * 1.65);
             // The inner arc runs back along the hollow side, so the crescent is a single loop. At
             // the top the two arcs meet within about a pixel; at the bottom closing the path adds
             // a short straight edge.
             cairo_arc_negative(cr, c + 26, c - 8, 46, M_PI * 1.5, M_PI * 0.55);
             cairo_close_path(cr);
         }},
        {"Flower", palette::coral, [c](cairo_t* cr) {
             // Six round petals as one smooth outline.
             cairo_new_path(cr);
             for (int i = 0; i <= 180; ++i) {
                 // The cosine's absolute value peaks six times a turn, so the radius swings
                 // between 62 at a petal's tip and 36 in a notch, for example at 0 and 30 degrees.
                 // The square root makes the petals broad and the notches narrow.
                 const double a = i * 2 * M_PI / 180, r = 36 + 26 * std::sqrt(std::abs(std::cos(3 * a)));
                 if (i == 0) cairo_move_to(cr, c + r * std::cos(a), c + r * std::sin(a));
                 else cairo_line_to(cr, c + r * std::cos(a), c + r * std::sin(a));
             }
             cairo_close_path(cr);
         }, true},
        {"Cloud", palette::sky, [c](cairo_t* cr) { cloud_path(cr, c, c + 10, 130); }, true},
        {"Fish", palette::teal, [c](cairo_t* cr) {
             cairo_new_path(cr);
             ellipse(cr, c - 8, c, 50, 34);
             cairo_new_sub_path(cr);
             // The tail starts at c + 30, inside the body that ends at c + 42, so the two overlap
             // without a gap.
             cairo_move_to(cr, c + 30, c);
             cairo_line_to(cr, c + 68, c - 32);
             cairo_line_to(cr, c + 68, c + 32);
             cairo_close_path(cr);
         }},
        {"Butterfly", palette::peach, [c](cairo_t* cr) {
             cairo_new_path(cr);
             for (int side : {-1, 1}) {
                 // A new sub-path before each oval keeps the wings and the body from being linked
                 // by straight lines.
                 cairo_new_sub_path(cr);
                 ellipse(cr, c + side * 34, c - 20, 32, 36);
                 cairo_new_sub_path(cr);
                 ellipse(cr, c + side * 28, c + 30, 24, 24);
             }
             cairo_new_sub_path(cr);
             ellipse(cr, c, c + 4, 10, 50);
         }},
        {"Gem", palette::sky, [c](cairo_t* cr) {
             cairo_new_path(cr);
             cairo_move_to(cr, c - 40, c - 34);
             cairo_line_to(cr, c + 40, c - 34);
             cairo_line_to(cr, c + 64, c - 8);
             cairo_line_to(cr, c, c + 62);
             cairo_line_to(cr, c - 64, c - 8);
             cairo_close_path(cr);
         }},
        {"Rainbow", palette::mint, [c](cairo_t* cr) {
             cairo_new_path(cr);
             cairo_arc(cr, c, c + 36, 66, M_PI, 2 * M_PI);
             // Coming back along the smaller radius makes a half ring from 30 to 66; rainbow_bands
             // paints over it and needs the same centre, c + 36.
             cairo_arc_negative(cr, c, c + 36, 30, 2 * M_PI, M_PI);
             cairo_close_path(cr);
         }},
        {"Mushroom", palette::coral, [c](cairo_t* cr) {
             cairo_new_path(cr);
             cairo_arc(cr, c, c + 6, 60, M_PI, 2 * M_PI);
             cairo_close_path(cr);
             cairo_new_sub_path(cr);
             // The stem starts 2 pixels above the cap's flat side, so no gap opens between them.
             rounded_rect(cr, c - 22, c + 4, 44, 54, 16);
         }},
    };
}

void rainbow_bands(cairo_t* cr, double c) {
    const std::uint32_t bands[] = {palette::coral, palette::peach, palette::lemon, palette::mint, palette::sky};
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        // The radii step by exactly the line width, so the bands touch without overlapping. They
        // cover 65.3 down to 32.3 and stay within the half ring of the sticker, which runs from 66
        // to 30.
        cairo_arc(cr, c, c + 36, 62 - i * 6.6, M_PI, 2 * M_PI);
        cairo_set_line_width(cr, 6.6);
        set_color(cr, hex(bands[i]));
        cairo_stroke(cr);
    }
}

void draw_sticker(cairo_t* cr, const Shape& s) {
    sticker(cr, s.path, hex(s.colour));
    const double c = kSticker / 2.0;
    // Names are compared as std::string, since == on two char pointers would compare addresses.
    // Details go on after the sticker, whose fill would cover them.
    if (std::string(s.name) == "Rainbow") rainbow_bands(cr, c);
    if (std::string(s.name) == "Mushroom")
        for (auto [dx, dy] : {std::pair{-28.0, -20.0}, {8.0, -34.0}, {32.0, -14.0}}) {
            cairo_arc(cr, c + dx, c + dy, 9, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
            cairo_fill(cr);
        }
    // Eyes are drawn in pairs, but here they land at x = -10 and x = 50. With a radius of 6 the
    // first lies outside the picture, so the fish shows one eye, as in a side view.
    if (std::string(s.name) == "Fish") eyes(cr, c - 60, c - 6, 30, 6, 1.0);
    if (s.face) {
        eyes(cr, c, c - 2, 16, 6, 1.0);
        smile(cr, c, c + 8, 10);
    }
}

// The toys that spring back: a duck, a beach ball, a rocket.
void duck(cairo_t* cr, double s) {
    const Rgba y = hex(palette::lemon);
    ellipse(cr, s * 0.5, s * 0.66, s * 0.36, s * 0.22);
    fill_soft(cr, y, 3);
    cairo_arc(cr, s * 0.36, s * 0.38, s * 0.18, 0, 2 * M_PI);
    fill_soft(cr, y, 3);
    ellipse(cr, s * 0.16, s * 0.42, s * 0.1, s * 0.05);
    fill_soft(cr, hex(palette::coral), 2);
    // A gap of 0 puts both eyes on the same spot, which gives the duck a single eye in profile.
    eyes(cr, s * 0.36, s * 0.34, s * 0.0, s * 0.035, 1.0);
    highlight(cr, s * 0.2, s * 0.25, s * 0.3, s * 0.2, 0.5);
}

void ball(cairo_t* cr, double s) {
    const double c = s / 2, r = s * 0.42;
    const std::uint32_t cols[] = {palette::coral, 0xFFFFFF, palette::sky, 0xFFFFFF, palette::lemon, 0xFFFFFF};
    for (int i = 0; i < 6; ++i) {
        // Each wedge goes from the centre along a sixth of the circle and back. The wedges meet
        // edge to edge, and the rim and highlight are laid over them afterwards.
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, r, i * M_PI / 3, (i + 1) * M_PI / 3);
        cairo_close_path(cr);
        set_color(cr, hex(cols[i]));
        cairo_fill(cr);
    }
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    cairo_set_line_width(cr, 3);
    set_color(cr, hex(palette::plum, 0.5));
    cairo_stroke(cr);
    highlight(cr, c - r, c - r, 2 * r, 2 * r, 0.55);
}

void rocket(cairo_t* cr, double s) {
    cairo_move_to(cr, s * 0.5, s * 0.06);
    cairo_curve_to(cr, s * 0.72, s * 0.25, s * 0.7, s * 0.6, s * 0.64, s * 0.78);
    cairo_line_to(cr, s * 0.36, s * 0.78);
    cairo_curve_to(cr, s * 0.3, s * 0.6, s * 0.28, s * 0.25, s * 0.5, s * 0.06);
    fill_soft(cr, hex(palette::lilac), 3);
    // The sign mirrors one fin to both sides of the middle line at 0.5 s.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, s * 0.5 + side * s * 0.16, s * 0.56);
        cairo_line_to(cr, s * 0.5 + side * s * 0.3, s * 0.84);
        cairo_line_to(cr, s * 0.5 + side * s * 0.13, s * 0.78);
        cairo_close_path(cr);
        fill_soft(cr, hex(palette::coral), 2.5);
    }
    cairo_arc(cr, s * 0.5, s * 0.38, s * 0.09, 0, 2 * M_PI);
    fill_soft(cr, hex(palette::sky), 3);
    ellipse(cr, s * 0.5, s * 0.88, s * 0.08, s * 0.07);
    fill_soft(cr, hex(palette::lemon), 2);
}

// The landscape the stickers go on: twice as wide as the screen, so it slides on its rail.
void landscape(cairo_t* cr, double w, double h) {
    rounded_rect(cr, 4, 4, w - 8, h - 8, 36);
    cairo_save(cr);
    // The rounded outline becomes the clip, so hills and flowers that run past the edge stop at
    // the corners.
    cairo_clip_preserve(cr);
    vertical_gradient(cr, w, h * 0.7, hex(0xBFE6FF), hex(0xFDEBFF));
    cairo_arc(cr, w * 0.82, h * 0.2, h * 0.1, 0, 2 * M_PI);
    fill_soft(cr, hex(palette::lemon), 3);
    for (double x : {0.12, 0.4, 0.62}) cloud(cr, w * x, h * 0.18, w * 0.12, hex(0xFFFFFF, 0.9));
    const std::uint32_t hills[] = {0xA8E6C8, palette::mint, 0x7ED6AE};
    // Far hills come first and nearer ones cover their lower part: the base lines are at 0.5, 0.58
    // and 0.66 h, and i * 1.7 shifts each wave so that the crests do not line up.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 0, h);
        for (int k = 0; k <= 40; ++k) {
            const double x = w * k / 40.0;
            cairo_line_to(cr, x, h * (0.5 + 0.08 * i) + std::sin(k * 0.45 + i * 1.7) * h * 0.05);
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        set_color(cr, hex(hills[i]));
        cairo_fill(cr);
    }
    ellipse(cr, w * 0.3, h * 0.85, w * 0.12, h * 0.07);
    fill_soft(cr, hex(palette::sky), 3);
    // The fixed seed keeps the flowers in place between runs; each takes two draws, x and then y.
    Rng rng(5);
    for (int i = 0; i < 30; ++i) {
        // The furthest hill never dips below 0.55 h, so flowers from 0.62 h down always stand on
        // ground, not sky.
        const double x = rng.range(0, w), y = rng.range(h * 0.62, h * 0.97);
        const std::uint32_t petals[] = {palette::pink, palette::lemon, 0xFFFFFF, palette::lilac};
        for (int p = 0; p < 5; ++p) {
            // 1.256 is close to a fifth of a full turn, so the five petals are evenly spaced round
            // the gold centre.
            cairo_arc(cr, x + std::cos(p * 1.256) * 6, y + std::sin(p * 1.256) * 6, 5, 0, 2 * M_PI);
            set_color(cr, hex(petals[i % 4]));
            cairo_fill(cr);
        }
        cairo_arc(cr, x, y, 3.5, 0, 2 * M_PI);
        set_color(cr, hex(palette::gold));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The border waits until the clip is lifted, since inside it the outer half of the 6 pixel
    // line would be cut away. The inset of 4 leaves room for that half.
    rounded_rect(cr, 4, 4, w - 8, h - 8, 36);
    cairo_set_line_width(cr, 6);
    set_color(cr, hex(palette::lilac));
    cairo_stroke(cr);
}

// Blinky, the cloud that blinks: eyes open, half shut and shut.
void blinky(cairo_t* cr, double w, double h, double open) {
    // Only the eyes depend on open; the outline, smile and cheeks are identical in each look, so
    // swapping the pictures moves nothing but the lids.
    cloud_path(cr, w / 2, h * 0.56, w * 0.86);
    fill_soft(cr, hex(0xFFFFFF), 3);
    highlight(cr, w * 0.2, h * 0.2, w * 0.5, h * 0.4, 0.4);
    eyes(cr, w / 2, h * 0.5, w * 0.12, w * 0.045, open);
    smile(cr, w / 2, h * 0.58, w * 0.06);
    for (int side : {-1, 1}) {
        ellipse(cr, w / 2 + side * w * 0.22, h * 0.62, w * 0.05, w * 0.03);
        set_color(cr, hex(palette::pink, 0.6));
        cairo_fill(cr);
    }
}

}  // namespace

void bake_shapes(const BakeContext& ctx) {
    // The painter holds s by reference. The vector is a temporary that lives as long as the loop,
    // so the painter must not be kept and run later.
    for (const Shape& s : stickers())
        bake(ctx, std::string("Plays/Shape_") + s.name, kSticker, kSticker, [&](cairo_t* cr) { draw_sticker(cr, s); },
             {.ppu = 130});
    bake(ctx, "Plays/Toy_Duck", 180, 180, [](cairo_t* cr) { duck(cr, 180); }, {.ppu = 130});
    bake(ctx, "Plays/Toy_Ball", 180, 180, [](cairo_t* cr) { ball(cr, 180); }, {.ppu = 130});
    bake(ctx, "Plays/Toy_Rocket", 180, 180, [](cairo_t* cr) { rocket(cr, 180); }, {.ppu = 130});
    bake(ctx, "Plays/Shapes_Bg", 1060, 620, [](cairo_t* cr) { landscape(cr, 1060, 620); });
    // Half is above the 0.2 threshold in eyes and gives flattened ovals; Shut is below it and
    // gives the lid lines.
    const std::pair<const char*, double> looks[] = {{"Open", 1.0}, {"Half", 0.45}, {"Shut", 0.0}};
    for (const auto& look : looks) {
        const double open = look.second;  // a plain copy: clang 14 cannot capture a structured binding
        bake(ctx, std::string("Plays/Blinky_") + look.first, 220, 160, [open](cairo_t* cr) { blinky(cr, 220, 160, open); },
             {.ppu = 130});
    }
}

}  // namespace baker::plays
