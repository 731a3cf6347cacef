// Rounded bodies made from parameters: a latitude-longitude grid around an
// outline (circle, star or heart), puffed between a top and a flatter underside.
#pragma once

#include <string>

#include "mesh.h"

namespace tw {

struct BlobShape {
    std::string outline = "circle";  ///< "circle", "star" or "heart"
    int rings = 39;                  ///< rings of vertices between the poles
    int segments = 64;               ///< vertices per ring
    Vec3 size{1, 1, 1};              ///< half widths in x and y; z is the height of the top
    float underside = 0.3f;          ///< depth of the underside as a part of the top's height
    float puff = 0.6f;               ///< below 1 flattens the sides towards a cushion; 1 is an ellipsoid
    int points = 5;                  ///< star points
    float dent = 0.35f;              ///< how deep the star's notches cut in, 0..1
};

/// A closed mesh with a single vertex at each pole and a welded seam: 2 + rings x segments vertices.
Mesh make_blob(const BlobShape& shape);

}  // namespace tw
