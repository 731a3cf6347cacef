// Drawing helpers shared by every family of baked art: colours in the house
// palette, a Cairo canvas that saves itself as a trimmed sprite with its
// pivot, and the soft-gradient / outline / highlight / shadow look.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "bake.h"

namespace baker {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

/// 0xRRGGBB to a colour; alpha 1 unless given.
Rgba hex(std::uint32_t rgb, double a = 1.0);
/// The same hue, darker (amount 0..1); used for outlines.
Rgba darker(Rgba c, double amount = 0.35);
/// The same hue, lighter (amount 0..1); used for highlights and gradient tops.
Rgba lighter(Rgba c, double amount = 0.35);
void set_color(cairo_t* cr, Rgba c);

/// How a saved picture maps to the game's world units.
struct SpriteMeta {
    double ppu = 100;        ///< pixels per world unit
    /// Canvas pixel that becomes the sprite's pivot (it may lie outside the canvas,
    /// for a window of a larger drawing); NaN = the canvas centre.
    double origin_x = std::numeric_limits<double>::quiet_NaN();
    double origin_y = std::numeric_limits<double>::quiet_NaN();
    bool trim = false;       ///< crop to the drawn pixels (plus a 2 px margin); the pivot follows the crop
    int slice = 0;           ///< nine-slice border in pixels for stretched panels; 0 = none
};

/// An ARGB32 Cairo surface of a fixed size.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    /// Writes resources_dir/<path>.png ("Folder/Name" or "Name") and records its
    /// metadata for sprites.json of that folder.
    void save(const BakeContext& ctx, const std::string& path, const SpriteMeta& meta = {}) const;

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

/// Writes every folder's sprites.json ({"Name": {"ppu": …, "pivot": [x, y], "slice": n}},
/// pivot normalised with x from the left and y from the top). main.cpp calls it once at the end.
void write_sprite_metadata(const BakeContext& ctx);

// Path builders (they add to the current path; the caller fills or strokes).
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5);
void heart(cairo_t* cr, double cx, double cy, double size);

/// The house look for the current path: a vertical gradient from a lighter
/// top to the base colour, then a darker outline of the same hue. Clears the path.
void fill_soft(cairo_t* cr, Rgba base, double outline_width = 3.0);
/// A soft white highlight on the upper left of the box (x, y, w, h).
void highlight(cairo_t* cr, double x, double y, double w, double h, double strength = 0.45);
/// A light blurred shadow under a rounded box.
void drop_shadow(cairo_t* cr, double x, double y, double w, double h, double radius, double offset = 8.0);
/// Centred text in the house font (Quicksand, bold if asked), in the given colour.
void draw_text(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgba color, bool bold = true);
/// Adds the outlines of centred house-font text to the current path (for word art: fill, then stroke).
void text_path(cairo_t* cr, const std::string& text, double cx, double cy, double size, bool bold = true);
/// Width in pixels of the text at that size in the house font.
double text_width(cairo_t* cr, const std::string& text, double size, bool bold = true);

/// The house palette.
namespace palette {
inline constexpr std::uint32_t pink = 0xFF8FC8, lilac = 0xC9A7FF, mint = 0x8FE3C0, sky = 0x8CCBFF,
                               lemon = 0xFFE680, peach = 0xFFC49C, coral = 0xFF7F7F, teal = 0x4CC9C0,
                               plum = 0x4A2545, cream = 0xFFF6EC, gold = 0xFFC933;
}

}  // namespace baker
