/*
 * Draws sprites with Cairo and saves them along with the data needed to place them. Drawing code
 * works on a Canvas's context with the colour, path and text helpers, then calls save, which crops
 * the picture, writes the PNG and records pivot, scale and slice in one registry shared by the
 * process. write_sprite_metadata turns that registry into a sprites.json per folder, so it has to
 * run after the saves it should list. The shape functions only add to the current path; fill_soft
 * paints that path and clears it.
 */
#include "canvas.h"
#include "png_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>

namespace baker {

// ---------------------------------------------------------------- colours

Rgba hex(std::uint32_t rgb, double a) {
    // Takes 0xRRGGBB: 0xFF8000 gives 1, 0.502 and 0. Bits above the lowest 24 are ignored.
    return Rgba{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, a};
}

namespace {
// All three run from 0 to 1; the hue is a fraction of a full turn, not degrees.
struct Hsl {
    double h, s, l;
};

Hsl to_hsl(Rgba c) {
    const double hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    const double l = (hi + lo) / 2, d = hi - lo;
    // A grey has no hue, and d is a divisor below, so near-equal channels return early with hue
    // and saturation 0.
    if (d < 1e-9) return {0, 0, l};
    const double s = l > 0.5 ? d / (2 - hi - lo) : d / (hi + lo);
    double h;
    // The hue is first measured in sixths of a turn from the strongest channel. Adding 6 before
    // fmod keeps it from going negative: (1, 0, 0.5) gives -0.5 + 6 = 5.5, stored as 5.5 / 6 =
    // 0.917.
    if (hi == c.r)
        h = std::fmod((c.g - c.b) / d + 6, 6);
    else if (hi == c.g)
        h = (c.b - c.r) / d + 2;
    else
        h = (c.r - c.g) / d + 4;
    return {h / 6, s, l};
}

// Gives one channel from its place on the hue circle: it climbs from p to q over the first sixth,
// holds q up to a half, falls back by two thirds and stays at p.
double hue_channel(double p, double q, double t) {
    // Callers pass the hue shifted by a third either way, so it can leave the 0 to 1 range; -0.1
    // wraps to 0.9.
    t = t - std::floor(t);
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

Rgba from_hsl(Hsl c, double a) {
    if (c.s < 1e-9) return {c.l, c.l, c.l, a};
    // q is the highest channel value and p the lowest, with the lightness midway between them.
    // Lightness 0.5 at full saturation gives q = 1 and p = 0.
    const double q = c.l < 0.5 ? c.l * (1 + c.s) : c.l + c.s - c.l * c.s, p = 2 * c.l - q;
    return {hue_channel(p, q, c.h + 1.0 / 3), hue_channel(p, q, c.h), hue_channel(p, q, c.h - 1.0 / 3), a};
}
}  // namespace

// Darkening in HSL keeps pastels from turning grey: the outline stays the fill's own hue.
Rgba darker(Rgba c, double amount) {
    Hsl h = to_hsl(c);
    // With amount 0.2, lightness 0.8 falls to 0.64 and saturation 0.5 rises to 0.5 + 0.5 * 0.2 *
    // 0.5 = 0.55. Saturation is capped at 0.9.
    h.l *= 1 - amount;
    h.s = std::min(0.9, h.s + (1 - h.s) * amount * 0.5);
    return from_hsl(h, c.a);
}

// Mixes towards white in plain RGB: a channel at 0.2 with amount 0.35 becomes 0.48. Alpha is kept.
Rgba lighter(Rgba c, double amount) {
    return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

void set_color(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// ---------------------------------------------------------------- sprite registry

namespace {
struct SpriteRecord {
    double ppu;
    // Fractions of the saved, possibly cropped picture, measured from its top left corner with y
    // downwards.
    double pivot_x, pivot_y;
    int slice;
    bool planes;  ///< the file holds planes (png_file.h), not RGBA
};

/// folder ("" for the top level) -> sprite name -> record; filled from every family's thread.
struct Registry {
    std::mutex mutex;
    std::map<std::string, std::map<std::string, SpriteRecord>> folders;
};

Registry& registry() {
    // A local static is built on first use, and the language makes that safe when several threads
    // arrive at once.
    static Registry r;
    return r;
}

void remember(const std::string& path, const SpriteRecord& record) {
    // Splits at the last slash, so "A/B/C" is sprite C in folder "A/B". Saving the same path again
    // replaces the earlier record.
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.folders[folder][name] = record;
}

struct Box {
    int x0, y0, x1, y1;  // inclusive
};

/// The pixels whose alpha is above a faint threshold, plus a margin; the whole canvas if nothing shows.
Box drawn_box(cairo_surface_t* s, int margin) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // Starts inside out, so the first drawn pixel sets every side, and x1 still at -1 afterwards
    // means that nothing was drawn.
    Box b{w, h, -1, -1};
    for (int y = 0; y < h; ++y) {
        // The stride counts bytes, so the row is found before the cast. Each ARGB32 pixel is one
        // native 32-bit value with alpha in its top byte, which is what the shift below reads.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        int first = -1, last = -1;
        for (int x = 0; x < w; ++x)
            if ((row[x] >> 24) > 2) {
                if (first < 0) first = x;
                last = x;
            }
        if (first < 0) continue;
        b.x0 = std::min(b.x0, first);
        b.x1 = std::max(b.x1, last);
        b.y0 = std::min(b.y0, y);
        // Rows are visited from top to bottom, so the latest drawn row is the lowest and needs no
        // max.
        b.y1 = y;
    }
    // With inclusive corners this is a single pixel, so save gets a width and height of 1 and can
    // divide by them.
    if (b.x1 < 0) return {0, 0, 0, 0};
    // The margin is clamped to the canvas, so a drawing that touches an edge gets less of it
    // there.
    return {std::max(0, b.x0 - margin), std::max(0, b.y0 - margin), std::min(w - 1, b.x1 + margin),
            std::min(h - 1, b.y1 + margin)};
}

bool write_png(cairo_surface_t* s, const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // An error is ignored if the folder exists after all, as may happen when another thread
    // creates the same one. Only a folder that is really absent stops the bake.
    if (ec && !std::filesystem::is_directory(file.parent_path()))
        throw std::runtime_error("baker: cannot create " + file.parent_path().string() + ": " + ec.message());
    return save_png(s, file);
}
}  // namespace

// ---------------------------------------------------------------- canvas

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    // Cairo reports failure through an error object instead of a null pointer, so the status has
    // to be asked for.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("baker: cannot make a " + std::to_string(width) + " x " + std::to_string(height) +
                                 " canvas");
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::save(const BakeContext& ctx, const std::string& path, const SpriteMeta& meta) const {
    // Finishes pending drawing before drawn_box reads the pixel memory directly.
    cairo_surface_flush(surface_);
    // NaN means that no origin was given, and the canvas centre is used. Origins are in pixels of
    // the uncropped canvas.
    const double ox = std::isnan(meta.origin_x) ? width_ / 2.0 : meta.origin_x;
    const double oy = std::isnan(meta.origin_y) ? height_ / 2.0 : meta.origin_y;
    const std::filesystem::path file = ctx.resources_dir / (path + ".png");
    Box box{0, 0, width_ - 1, height_ - 1};
    if (meta.trim) box = drawn_box(surface_, 2);
    const int w = box.x1 - box.x0 + 1, h = box.y1 - box.y0 + 1;
    bool planes = false;
    if (w == width_ && h == height_) {
        planes = write_png(surface_, file);
    } else {
        // The rectangle surface is only a view into the canvas and has no image data of its own to
        // hand out, so its pixels are painted into a real image surface before writing.
        cairo_surface_t* crop = cairo_surface_create_for_rectangle(surface_, box.x0, box.y0, w, h);
        cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(copy);
        cairo_set_source_surface(cr, crop, 0, 0);
        // SOURCE replaces the target pixels, alpha included, instead of blending over them.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(crop);
        try {
            planes = write_png(copy, file);
        } catch (...) {
            // Cairo surfaces are not freed by unwinding, so the copy is released here before the
            // error travels on.
            cairo_surface_destroy(copy);
            throw;
        }
        cairo_surface_destroy(copy);
    }
    // Moves the origin into the crop and scales it by the crop's size. On a canvas 200 wide with
    // origin 100, a crop from x = 40 that is 80 wide gives (100 - 40) / 80 = 0.75. An origin
    // outside the crop gives a pivot below 0 or above 1.
    remember(path, SpriteRecord{meta.ppu, (ox - box.x0) / w, (oy - box.y0) / h, meta.slice, planes});
}

void write_sprite_metadata(const BakeContext& ctx) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // Five decimals. Pivots are rounded before they are compared with 0.5, so a centre that is off
    // by a tiny rounding error still counts as the default and is left out.
    const auto rounded = [](double v) { return std::round(v * 1e5) / 1e5; };
    for (const auto& [folder, sprites] : r.folders) {
        // One line per sprite keeps the file small and easy to read in a diff; defaults are left out.
        std::string text = "{";
        bool first = true;
        for (const auto& [name, rec] : sprites) {
            nlohmann::json entry = nlohmann::json::object();
            if (rec.ppu != 100) entry["ppu"] = rounded(rec.ppu);
            const double px = rounded(rec.pivot_x), py = rounded(rec.pivot_y);
            if (px != 0.5 || py != 0.5) entry["pivot"] = {px, py};
            if (rec.slice != 0) entry["slice"] = rec.slice;
            if (rec.planes) entry["planes"] = true;
            // Names go through the JSON library for quoting and escaping, since the outer object
            // is put together by hand.
            text += (first ? "\n " : ",\n ") + nlohmann::json(name).dump() + ": " + entry.dump();
            first = false;
        }
        text += "\n}\n";
        // The folder already exists, because write_png made it before the sprite was recorded. The
        // empty folder name resolves to the resources root itself.
        const std::filesystem::path file = ctx.resources_dir / folder / "sprites.json";
        std::ofstream out(file);
        out << text;
        if (!out) throw std::runtime_error("baker: cannot write " + file.string());
    }
}

// ---------------------------------------------------------------- paths

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Limits the radius to half the shorter side, so the corners cannot overlap: radius 40 on a
    // 100 x 50 box becomes 25 and gives a pill.
    const double r = std::min({radius, w / 2, h / 2});
    // Without a new sub-path, Cairo would draw a line from the current point to the first arc.
    cairo_new_sub_path(cr);
    // The arcs go clockwise from the top right corner, as y points down. Cairo joins each arc to
    // the next with a line, which forms the straight sides.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_new_sub_path(cr);
    // Points are transformed as they are added, so the ellipse keeps its shape after the restore,
    // while a later stroke gets an even width. Neither radius may be 0, as Cairo rejects such a
    // scale and the context stays in an error state.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up and alternates outer and inner corners; 5 points make 10 corners 36
        // degrees apart.
        const double a = -M_PI / 2 + i * M_PI / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_new_sub_path(cr);
    // Runs from the bottom tip up the left side to the notch, then down the right. The right-hand
    // curves mirror the left, so a change to one side needs the same change on the other.
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 0.35, cy + s * 0.6, cx - s * 1.05, cy + s * 0.1, cx - s, cy - s * 0.35);
    cairo_curve_to(cr, cx - s * 0.95, cy - s * 0.95, cx - s * 0.2, cy - s * 1.05, cx, cy - s * 0.55);
    cairo_curve_to(cr, cx + s * 0.2, cy - s * 1.05, cx + s * 0.95, cy - s * 0.95, cx + s, cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 1.05, cy + s * 0.1, cx + s * 0.35, cy + s * 0.6, cx, cy + s * 0.95);
    cairo_close_path(cr);
}

// ---------------------------------------------------------------- the house look

void fill_soft(cairo_t* cr, Rgba base, double outline_width) {
    double x0, y0, x1, y1;
    // The gradient spans the path's own height, so the extents must be read while the path is
    // still there.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    const Rgba top = lighter(base, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, base.r, base.g, base.b, base.a);
    cairo_set_source(cr, g);
    // Keeps the path for the outline. The stroke is centred on the edge, so half its width lies
    // outside the shape.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    if (outline_width > 0) {
        set_color(cr, darker(base));
        cairo_set_line_width(cr, outline_width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    // Both painting calls preserve the path, so without this the next shape would be painted
    // together with this one.
    cairo_new_path(cr);
}

void highlight(cairo_t* cr, double x, double y, double w, double h, double strength) {
    // An elliptical glow whose fade-out edge stays inside a round shape drawn in the same box.
    cairo_save(cr);
    // The glow's centre sits at 36% of the width and 30% of the height. With radii of 26% and 18%
    // it reaches from 10% to 62% across and from 12% to 48% down.
    cairo_translate(cr, x + w * 0.36, y + h * 0.3);
    cairo_scale(cr, w * 0.26, h * 0.18);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, strength);
    cairo_pattern_add_color_stop_rgba(g, 0.55, 1, 1, 1, strength * 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void drop_shadow(cairo_t* cr, double x, double y, double w, double h, double radius, double offset) {
    // Stacked, shrinking translucent boxes read as a blur at a fraction of a real blur's cost.
    constexpr int kLayers = 7;
    const double spread = std::max(2.0, offset * 0.75);
    // Seven layers at 5% add up to 1 - 0.95^7, about 30% opacity where all of them overlap.
    const Rgba shade = hex(palette::plum, 0.05);
    cairo_save(cr);
    for (int i = 0; i < kLayers; ++i) {
        const double grow = spread * (1.0 - double(i) / kLayers);
        // Each layer grows by 0.6 on the left, right and bottom but only 0.3 on top, which pulls
        // the shadow downwards. Start with an empty path, since anything left on it would be
        // filled with the first layer.
        rounded_rect(cr, x - grow * 0.6, y + offset - grow * 0.3, w + grow * 1.2, h + grow * 0.9, radius + grow);
        set_color(cr, shade);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// ---------------------------------------------------------------- text

namespace {
// Drawing, outlining and measuring all choose the font here, so text_width matches what draw_text
// paints.
void select_font(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, "Quicksand", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

/// Moves to the baseline start that centres the text: horizontally by its ink, vertically by the capital height.
void move_to_centred(cairo_t* cr, const std::string& text, double cx, double cy) {
    cairo_text_extents_t ink, caps;
    cairo_text_extents(cr, text.c_str(), &ink);
    // Using "H" for every string keeps labels on the same baseline whether or not they have
    // descenders. For an H 14 high, the baseline lands 7 below cy.
    cairo_text_extents(cr, "H", &caps);
    cairo_move_to(cr, cx - (ink.x_bearing + ink.width / 2), cy - (caps.y_bearing + caps.height / 2));
}
}  // namespace

void draw_text(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgba color, bool bold) {
    cairo_save(cr);
    select_font(cr, size, bold);
    move_to_centred(cr, text, cx, cy);
    set_color(cr, color);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

void text_path(cairo_t* cr, const std::string& text, double cx, double cy, double size, bool bold) {
    // The path is not part of the saved state, so the font change can be undone without losing it.
    cairo_save(cr);
    select_font(cr, size, bold);
    move_to_centred(cr, text, cx, cy);
    cairo_text_path(cr, text.c_str());
    cairo_restore(cr);
}

double text_width(cairo_t* cr, const std::string& text, double size, bool bold) {
    cairo_save(cr);
    select_font(cr, size, bold);
    cairo_text_extents_t ink;
    cairo_text_extents(cr, text.c_str(), &ink);
    cairo_restore(cr);
    // This is the width of the visible ink, not the advance, so leading and trailing spaces do not
    // count.
    return ink.width;
}

}  // namespace baker
