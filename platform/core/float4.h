// Four floats worked on at once (SSE on x86, NEON where the target has it,
// plain code elsewhere): the soft body's per-vertex passes walk their flat
// arrays four floats at a time.
#pragma once

#include <cmath>
#include <cstring>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace tw {

using Float4 = float __attribute__((vector_size(16)));

/// True where the target has vector registers: passes that shuffle lanes are worth it only there
/// (elsewhere, e.g. ARM without NEON, the lanes are emulated and the plain loops are cheaper).
#if defined(__SSE2__) || defined(__ARM_NEON)
inline constexpr bool kFloat4InRegisters = true;
#else
inline constexpr bool kFloat4InRegisters = false;
#endif

inline Float4 load4(const float* p) {
    Float4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void store4(float* p, Float4 v) { std::memcpy(p, &v, sizeof v); }
inline Float4 splat4(float k) { return Float4{k, k, k, k}; }
#if defined(__SSE__)
inline Float4 min4(Float4 a, Float4 b) { return _mm_min_ps(a, b); }
inline Float4 max4(Float4 a, Float4 b) { return _mm_max_ps(a, b); }
#else
inline Float4 min4(Float4 a, Float4 b) { return a < b ? a : b; }
inline Float4 max4(Float4 a, Float4 b) { return a > b ? a : b; }
#endif
/// 1 / sqrt(a) lane by lane, and 0 where a is 0 (a zero vector stays zero when scaled).
inline Float4 inverse_length4(Float4 a) {
#if defined(__SSE__)
    const Float4 positive = _mm_cmpgt_ps(a, splat4(0));
    return _mm_and_ps(positive, _mm_div_ps(splat4(1), _mm_sqrt_ps(_mm_max_ps(a, splat4(1e-30f)))));
#else
    return Float4{a[0] > 0 ? 1 / std::sqrt(a[0]) : 0, a[1] > 0 ? 1 / std::sqrt(a[1]) : 0,
                  a[2] > 0 ? 1 / std::sqrt(a[2]) : 0, a[3] > 0 ? 1 / std::sqrt(a[3]) : 0};
#endif
}
inline Float4 sqrt4(Float4 a) {
#if defined(__SSE__)
    return _mm_sqrt_ps(a);
#else
    return Float4{std::sqrt(a[0]), std::sqrt(a[1]), std::sqrt(a[2]), std::sqrt(a[3])};
#endif
}

}  // namespace tw
