/*
 * Looks up item categories in a JSON table that is loaded once and shared, and turns finished
 * drawings into sprites and icons. A drawing is made on a window of the character canvas; the
 * window's offset goes into the context's translation before drawing and into the sprite's origin
 * on saving, which keeps separate layers aligned. Icons drop that alignment: they are cropped to
 * the visible pixels, scaled and centred.
 */
#include "wardrobe.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <stdexcept>

namespace baker::wardrobe {

const nlohmann::json& catalogue(const BakeContext& ctx) {
    static std::once_flag once;
    static nlohmann::json table;
    // The first caller's data_dir decides which file is read. If reading or parsing throws, the
    // flag stays unset and the next call tries again.
    std::call_once(once, [&] {
        std::ifstream in(ctx.data_dir / "catalogue.json");
        if (!in) throw std::runtime_error("baker: cannot read " + (ctx.data_dir / "catalogue.json").string());
        table = nlohmann::json::parse(in);
    });
    return table;
}

const nlohmann::json& category(const BakeContext& ctx, const std::string& key) {
    for (const auto& row : catalogue(ctx)["categories"])
        if (row["key"] == key) return row;
    throw std::runtime_error("baker: no category " + key + " in catalogue.json");
}

// Replaces the first {n} only: "D_{n}_icon" with 4 gives "D_4_icon". The pattern must contain the
// token, since replace throws std::out_of_range without it.
std::string icon_name(const nlohmann::json& category, int n) {
    std::string pattern = category["icon"];
    const std::string token = "{n}";
    auto at = pattern.find(token);
    return pattern.replace(at, token.size(), std::to_string(n));
}

ItemCanvas::ItemCanvas(int width, int height, double scale_, double left_, double top_)
    : canvas(width, height), scale(scale_), left(left_), top(top_) {}

cairo_t* ItemCanvas::begin() {
    cairo_t* cr = canvas.cr();
    // Resetting the matrix first keeps repeated calls from adding up their translations.
    cairo_identity_matrix(cr);
    cairo_translate(cr, -left, -top);
    return cr;
}

// The origin is the character's centre in window pixels and may lie outside the window. At scale 2
// the centre is at x = 1024, so a window with left = 900 gets origin_x = 124.
SpriteMeta ItemCanvas::meta() const {
    return SpriteMeta{.ppu = kPpu * scale,
                      .origin_x = kCanvasW / 2.0 * scale - left,
                      .origin_y = kCanvasH / 2.0 * scale - top,
                      .trim = true};
}

namespace {
struct Bounds {
    int x0, y0, x1, y1;
    bool empty() const { return x1 < x0; }
};

Bounds drawn_bounds(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // Starts inverted, so a drawing with no visible pixel keeps x1 < x0 and counts as empty.
    Bounds b{w, h, -1, -1};
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            // The top byte is alpha; pixels at 8 of 255 or below are ignored, so faint fringes do
            // not widen the crop.
            if ((row[x] >> 24) > 8) {
                b.x0 = std::min(b.x0, x);
                b.x1 = std::max(b.x1, x);
                b.y0 = std::min(b.y0, y);
                b.y1 = std::max(b.y1, y);
            }
        }
    }
    return b;
}
}  // namespace

void save_icon(const BakeContext& ctx, const Canvas& drawing, const std::string& icon_path) {
    constexpr int kIcon = 160;
    constexpr double kFill = 140;
    Canvas icon(kIcon, kIcon);
    Bounds b = drawn_bounds(drawing.surface());
    if (!b.empty()) {
        const double bw = b.x1 - b.x0 + 1, bh = b.y1 - b.y0 + 1;
        // The longer side becomes 140 of the 160 pixels: a 280 x 70 drawing gets k = 0.5 and ends
        // up 140 x 35. Small drawings are enlarged.
        const double k = kFill / std::max(bw, bh);
        cairo_t* cr = icon.cr();
        cairo_save(cr);
        cairo_translate(cr, kIcon / 2.0, kIcon / 2.0);
        cairo_scale(cr, k, k);
        cairo_translate(cr, -(b.x0 + bw / 2.0), -(b.y0 + bh / 2.0));
        cairo_set_source_surface(cr, drawing.surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    icon.save(ctx, icon_path);
}

void save_item(const BakeContext& ctx, const ItemCanvas& item, const std::string& sprite_path,
               const std::string& icon_path) {
    item.canvas.save(ctx, sprite_path, item.meta());
    save_icon(ctx, item.canvas, icon_path);
}

}  // namespace baker::wardrobe

namespace baker {
void bake_wardrobe(const BakeContext& ctx) {
    wardrobe::bake_character_and_head(ctx);
    wardrobe::bake_clothes(ctx);
}
}  // namespace baker
