// Shared pieces of the wardrobe family: the catalogue table, the character
// canvas and the saving of an item sprite together with its icon.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "../canvas.h"

namespace baker::wardrobe {

/// The character canvas: every body-slot sprite is drawn on it (or on a part
/// of it) so that all layers line up at the same position.
inline constexpr int kCanvasW = 1024, kCanvasH = 2048;
inline constexpr double kPpu = 100;

/// Pixel of a point given in world units from the character's centre (y up), at `scale` x the base ppu.
inline double px(double x, double scale = 1.0) { return (kCanvasW / 2.0 + kPpu * x) * scale; }
inline double py(double y, double scale = 1.0) { return (kCanvasH / 2.0 - kPpu * y) * scale; }

/// data/catalogue.json, read once.
const nlohmann::json& catalogue(const BakeContext& ctx);
/// The category row whose "key" is `key` ("dress", "hair" …).
const nlohmann::json& category(const BakeContext& ctx, const std::string& key);
/// The icon name of item n of a category row ("D_4_icon", "Top7-icon", "L2").
std::string icon_name(const nlohmann::json& category, int n);

/// A drawing on the character canvas, or on a window of it: `scale` 1 or 2
/// (2 = double resolution), `left`/`top` the canvas pixel (at that scale) of
/// the window's top-left corner. Draw with world-unit anchors through px()/py()
/// after translating by (-left, -top); `begin()` does that for you.
struct ItemCanvas {
    Canvas canvas;
    double scale, left, top;
    ItemCanvas(int width, int height, double scale = 1.0, double left = 0, double top = 0);
    /// Returns the context translated so that px(x, scale) / py(y, scale) land right.
    cairo_t* begin();
    SpriteMeta meta() const;  ///< trimmed, pivot at the character centre
};

/// Saves the slot sprite at `sprite_path` (trimmed, aligned to the character)
/// and the icon at `icon_path` (160 x 160, the drawing cropped to its bounds and centred).
void save_item(const BakeContext& ctx, const ItemCanvas& item, const std::string& sprite_path,
               const std::string& icon_path);
/// Saves only the icon of a drawing (used when a category's icon differs from its sprite).
void save_icon(const BakeContext& ctx, const Canvas& drawing, const std::string& icon_path);

void bake_character_and_head(const BakeContext& ctx);  ///< body, faces, skin tones, head items, backgrounds
void bake_clothes(const BakeContext& ctx);             ///< garments, shoes, bags, jewellery below the head, bikinis

}  // namespace baker::wardrobe
