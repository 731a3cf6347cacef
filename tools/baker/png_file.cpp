/*
 * Packs a Cairo surface's pixels into one Encoded, which every step shares. The pixels are first
 * unpremultiplied, then swapped for palette indices if the quantiser meets the quality floor, then
 * handed to libpng. A failed quantisation is no error: the RGBA rows stay in place, and the later
 * steps branch on `indexed`.
 */
#include "png_file.h"

#include <libimagequant.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace baker {

namespace {

/// Straight (not premultiplied) RGBA bytes of a Cairo ARGB32 surface.
std::vector<unsigned char> straight_rgba(cairo_surface_t* s, int w, int h) {
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(s);
    // Cairo may pad its rows, so the source steps by stride while the output is tightly packed.
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    std::vector<unsigned char> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            // Undoes the premultiplying, rounded to nearest: c = 64 at a = 128 gives (16320 + 64)
            // / 128 = 128. Zero alpha yields 0 instead of a division by zero.
            auto un = [a](unsigned c) { return static_cast<unsigned char>(a ? (c * 255 + a / 2) / a : 0); };
            unsigned char* o = &out[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
            o[0] = un((p >> 16) & 0xff);
            o[1] = un((p >> 8) & 0xff);
            o[2] = un(p & 0xff);
            o[3] = static_cast<unsigned char>(a);
        }
    }
    return out;
}

/// A picture ready to write: either palette indices or RGBA rows.
struct Encoded {
    int width = 0, height = 0;
    bool indexed = false;
    std::vector<unsigned char> pixels;  ///< one byte per pixel (indexed) or four
    std::vector<png_color> palette;
    // Runs parallel to `palette`: the same index names a colour and its alpha.
    std::vector<png_byte> alpha;        ///< per palette entry
};

/// The palette form, or nothing when it would fall below kPaletteMinQuality.
bool quantise(Encoded& e) {
    liq_attr* attr = liq_attr_create();
    // The lower bound makes liq_image_quantize fail when 256 colours cannot reach it, which is
    // what selects full colour.
    liq_set_quality(attr, kPaletteMinQuality, kPaletteEnoughQuality);
    liq_set_speed(attr, 3);
    liq_image* image = liq_image_create_rgba(attr, e.pixels.data(), e.width, e.height, 0);
    liq_result* result = nullptr;
    bool ok = image && liq_image_quantize(image, attr, &result) == LIQ_OK;
    // Remapping still reads e.pixels through `image`, so the indices need a buffer of their own.
    std::vector<unsigned char> indices;
    if (ok) {
        liq_set_dithering_level(result, kPaletteDithering);
        indices.resize(static_cast<std::size_t>(e.width) * static_cast<std::size_t>(e.height));
        ok = liq_write_remapped_image(result, image, indices.data(), indices.size()) == LIQ_OK;
    }
    if (ok) {
        // Read after remapping, which can still adjust the palette, and copied because `result`
        // owns it.
        const liq_palette* pal = liq_get_palette(result);
        for (unsigned i = 0; i < pal->count; ++i) {
            e.palette.push_back({pal->entries[i].r, pal->entries[i].g, pal->entries[i].b});
            e.alpha.push_back(pal->entries[i].a);
        }
        // `e` changes only once every step has succeeded, so a false return leaves the RGBA
        // picture intact.
        e.pixels = std::move(indices);
        e.indexed = true;
    }
    if (result) liq_result_destroy(result);
    if (image) liq_image_destroy(image);
    liq_attr_destroy(attr);
    return ok;
}

/// Opaque as written: every palette entry, or every pixel, fully opaque.
bool opaque(const Encoded& e) {
    const auto full = [](png_byte a) { return a == 255; };
    if (e.indexed) return std::all_of(e.alpha.begin(), e.alpha.end(), full);
    // Starts at the first pixel's alpha byte and steps by whole pixels.
    for (std::size_t i = 3; i < e.pixels.size(); i += 4)
        if (e.pixels[i] != 255) return false;
    return true;
}

void write(const Encoded& e, const std::filesystem::path& file) {
    // The unique_ptr closes the file on the throwing paths too.
    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
    if (!out) throw std::runtime_error("baker: cannot write " + file.string());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back here, so any failing call below ends in this cleanup
    // and throw. `!info` comes first so that a null `png` never reaches png_jmpbuf.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("baker: cannot encode " + file.string());
    }
    png_init_io(png, out.get());
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, static_cast<png_uint_32>(e.width), static_cast<png_uint_32>(e.height), 8,
                 e.indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (e.indexed) {
        png_set_PLTE(png, info, e.palette.data(), static_cast<int>(e.palette.size()));
        // An opaque picture has no alpha to keep (and reads as opaque without looking at its pixels).
        if (!opaque(e)) png_set_tRNS(png, info, e.alpha.data(), static_cast<int>(e.alpha.size()), nullptr);
    }
    // Palette and transparency must be set by now, as this writes the chunks that precede the
    // pixels.
    png_write_info(png, info);
    const std::size_t row_bytes = static_cast<std::size_t>(e.width) * (e.indexed ? 1 : 4);
    for (int y = 0; y < e.height; ++y)
        png_write_row(png, e.pixels.data() + static_cast<std::size_t>(y) * row_bytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

}  // namespace

bool save_png(cairo_surface_t* surface, const std::filesystem::path& file) {
    Encoded e;
    e.width = cairo_image_surface_get_width(surface);
    e.height = cairo_image_surface_get_height(surface);
    e.pixels = straight_rgba(surface, e.width, e.height);
    quantise(e);  // stays full colour when the palette would show
    write(e, file);
    // Judges the picture as encoded, after quantising. An opaque 1000 x 1000 picture just
    // qualifies; 1000 x 999 does not.
    return opaque(e) && static_cast<long>(e.width) * e.height >= kPlanesMinPixels;
}

}  // namespace baker
