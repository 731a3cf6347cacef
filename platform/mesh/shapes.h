// Rounded bodies made from parameters: an outline (circle, star or heart) puffed
// between a top and a flatter underside, laid out either as a latitude-longitude
// grid or as a geodesic sphere (no poles, evenly spread vertices).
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
    bool geodesic = false;           ///< a subdivided icosahedron instead of the grid (rings and segments unused)
    int detail = 4;                  ///< geodesic: times each triangle is split in four, 1..6 (10 x 4^detail + 2 vertices)
};

/// A closed mesh: the grid has a single vertex at each pole and a welded seam (2 + rings x segments
/// vertices); the geodesic body has no poles, and a face, not a vertex, sits at the top.
Mesh make_blob(const BlobShape& shape);

}  // namespace tw
