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

/// Writes an ARGB32 Cairo surface to `file`; throws when it cannot be written.
void save_png(cairo_surface_t* surface, const std::filesystem::path& file);

}  // namespace baker
