// A small picture of a mesh drawn with its material, on the CPU: the same
// lit-sphere lookup, tint and beads the window shows, so that a list icon made
// at run time looks like the body it stands for. No window is needed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The material's field table reaches the scene's types, which must be whole first.
#include "../scene/component.h"
#include "material.h"
#include "mesh.h"

namespace tw {

/// Pixels row by row from the top, four bytes each (red, green, blue, alpha).
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Draws `mesh` seen along -z after turning it `tilt_degrees` about x, filling `size` x `size`
/// pixels with a clear margin. The material's matcap is read from its picture file; without
/// one (or when it cannot be read) the body is shaded with its colour alone.
Picture draw_mesh_icon(const Mesh& mesh, const Material& material, float tilt_degrees, int size);

/// Writes the picture as a PNG; false with a reason when it cannot.
bool write_png(const Picture& picture, const std::filesystem::path& file, std::string& error);

}  // namespace tw
