// Vertices four at a time for the mesh's normals (mesh.cpp, mesh_lattice.cpp):
// three rows of x, y and z lanes, and the shuffles between those and the
// meshes' x y z x y z ... arrays.
#pragma once

#include "../core/float4.h"
#include "mesh.h"

namespace tw::lanes {

struct Float4x3 {
    Float4 x, y, z;
    friend Float4x3 operator-(const Float4x3& a, const Float4x3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Float4x3 operator+(const Float4x3& a, const Float4x3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
};
inline Float4x3 cross4(const Float4x3& a, const Float4x3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Four vertices, x0 y0 z0 x1 | y1 z1 x2 y2 | z2 x3 y3 z3, as rows of x, y and z.
inline Float4x3 load_xyz(const Vec3* v) {
    const float* f = &v->x;
    const Float4 a = load4(f), b = load4(f + 4), c = load4(f + 8);
    const Float4 x2x3 = __builtin_shufflevector(b, c, 2, 2, 5, 5);  // x2 x2 x3 x3
    const Float4 y2y3 = __builtin_shufflevector(b, c, 3, 3, 6, 6);  // y2 y2 y3 y3
    const Float4 y0z0y1z1 = __builtin_shufflevector(a, b, 1, 2, 4, 5);
    return {__builtin_shufflevector(a, x2x3, 0, 3, 4, 6), __builtin_shufflevector(y0z0y1z1, y2y3, 0, 2, 4, 6),
            __builtin_shufflevector(y0z0y1z1, c, 1, 3, 4, 7)};
}

// Writes four unit normals (x, y, z lanes) back as four Vec3s; a zero sum stays zero. Every
// shuffle takes two lanes of one row and two of another, which SSE does in one instruction.
inline void store_normalized(Vec3* out, const Float4x3& n) {
    const Float4 inv = inverse_length4(n.x * n.x + n.y * n.y + n.z * n.z);
    const Float4 x = n.x * inv, y = n.y * inv, z = n.z * inv;
    const Float4 xy_lo = __builtin_shufflevector(x, y, 0, 4, 1, 5);  // x0 y0 x1 y1
    const Float4 xy_hi = __builtin_shufflevector(x, y, 2, 6, 3, 7);  // x2 y2 x3 y3
    const Float4 z0x1 = __builtin_shufflevector(z, xy_lo, 0, 0, 6, 6);
    const Float4 y1z1 = __builtin_shufflevector(xy_lo, z, 3, 3, 5, 5);
    const Float4 z2x3 = __builtin_shufflevector(z, xy_hi, 2, 2, 6, 6);
    const Float4 y3z3 = __builtin_shufflevector(xy_hi, z, 3, 3, 7, 7);
    float* f = &out->x;
    store4(f, __builtin_shufflevector(xy_lo, z0x1, 0, 1, 4, 6));      // x0 y0 z0 x1
    store4(f + 4, __builtin_shufflevector(y1z1, xy_hi, 0, 2, 4, 5));  // y1 z1 x2 y2
    store4(f + 8, __builtin_shufflevector(z2x3, y3z3, 0, 2, 4, 6));   // z2 x3 y3 z3
}

}  // namespace tw::lanes
