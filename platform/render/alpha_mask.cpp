/*
 * Reads the alpha channel of a sprite's PNG through libpng's simplified API and keeps one mask per
 * file for the rest of the run. Sprites with planes get an opaque mask without any file access.
 */
#include "alpha_mask.h"

#include <png.h>

#include <map>
#include <memory>
#include <string>

#include "../core/log.h"
#include "../resources/resources.h"

namespace tw {

namespace {
std::unique_ptr<AlphaMask> read_alpha(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return nullptr;
    image.format = PNG_FORMAT_GA;  // grey and alpha: the smallest layout that keeps the alpha
    // The size macro depends on image.format, so the format has to be set first.
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return nullptr;
    }
    auto mask = std::make_unique<AlphaMask>();
    mask->width = static_cast<int>(image.width);
    mask->height = static_cast<int>(image.height);
    mask->alpha.resize(pixels.size() / 2);
    // Pixels are grey and alpha byte pairs, so a two-pixel picture takes its alpha from bytes 1
    // and 3.
    for (std::size_t i = 0; i < mask->alpha.size(); ++i) mask->alpha[i] = pixels[2 * i + 1];
    return mask;
}
}  // namespace

const AlphaMask* alpha_mask(const Sprite& sprite) {
    static std::map<std::string, std::unique_ptr<AlphaMask>> masks;
    const std::string file = sprite.file.string();
    if (auto it = masks.find(file); it != masks.end()) return it->second.get();
    // A picture kept as planes is opaque by the baker's word: nothing to read.
    auto mask = sprite.planes ? std::make_unique<AlphaMask>(AlphaMask{sprite.width, sprite.height, {}, true})
                              : read_alpha(file);
    if (!mask) Log::line("sprite picture unreadable: " + sprite.path);
    // A null result is stored too, so an unreadable picture is logged once and not tried again.
    return masks.emplace(file, std::move(mask)).first->second.get();
}

}  // namespace tw
