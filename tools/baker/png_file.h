// Saves a baked picture as the smallest PNG that looks the same: a palette of
// at most 256 colours (with alpha) when that loses nothing visible, full
// colour otherwise, deflated as hard as zlib goes.
#pragma once

#include <cairo.h>

#include <filesystem>

namespace baker {

/// Lowest quality (0..100, libimagequant's scale) a palette picture may have; below it the
/// picture keeps full colour. 90 and up cannot be told from the original at the size shown.
inline constexpr int kPaletteMinQuality = 90;
/// The palette stops growing once this quality is reached (fewer colours, smaller files).
inline constexpr int kPaletteEnoughQuality = 92;
/// Error diffusion (0..1): half strength keeps gradients free of bands without the noise
/// that full dithering adds to flat fills.
inline constexpr float kPaletteDithering = 0.5f;

/// Opaque pictures from this many pixels on (the full-screen rooms and backdrops, not an icon)
/// are marked for the game to keep as planes: brightness at full resolution, colour at half,
/// 1.5 bytes a pixel on the GPU instead of 4. The file stays the palette PNG: the planes of
/// flat art compress to half again as much, and the game makes them from the palette cheaply.
inline constexpr long kPlanesMinPixels = 1000L * 1000L;

/// Writes an ARGB32 Cairo surface to `file`; throws when it cannot be written. True when the
/// picture is opaque and large enough to be kept as planes, which its sprite record then says.
bool save_png(cairo_surface_t* surface, const std::filesystem::path& file);

}  // namespace baker
