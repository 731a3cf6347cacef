/*
 * Turns linear progress into eased progress with pure functions that keep no state. ease() picks a
 * curve by switch; many "out" and "in-out" curves are derived from an in_* function through out_of
 * and in_out_of, so changing one base curve also reshapes those built on it. ease_from_name() is a
 * separate step that turns a curve's name into the Ease value that ease() takes.
 */
#include "easing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace tw {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of equal curvature; t is a local copy, shifted before the comma so that each
// later arc is centred on its lowest point. As n = d * d, the first arc climbs to 1 at t = 1 / d.
// For t = 0.5 the second arc applies: t becomes about -0.045, giving 0.016 + 0.75 = 0.766.
float out_bounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

// "out" from "in" by symmetry, and "in-out" from "in" by halves.
template <class F> float out_of(F in, float t) { return 1 - in(1 - t); }
// The halves meet at 0.5 only if in(1) is 1. With in_quad, t = 0.75 gives 1 - in(0.5) / 2 = 0.875.
template <class F> float in_out_of(F in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float in_quad(float t) { return t * t; }
float in_cubic(float t) { return t * t * t; }
float in_quart(float t) { return t * t * t * t; }
float in_sine(float t) { return 1 - std::cos(t * kPi / 2); }
// Without the test, t = 0 would yield 2^-10, about 0.001, instead of 0.
float in_expo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float in_circ(float t) { return 1 - std::sqrt(1 - t * t); }
// c3 - c1 is 1, so the curve ends at 1; for smaller t the square term wins and pulls it below 0,
// as at t = 0.5, which gives about -0.088.
float in_back(float t) {
    constexpr float c1 = 1.70158f, c3 = c1 + 1;
    return c3 * t * t * t - c1 * t * t;
}
float in_elastic(float t) {
    // The formula only comes close to 0 at t = 0, so both ends are returned as they are.
    if (t <= 0 || t >= 1) return t;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
float in_bounce(float t) { return 1 - out_bounce(1 - t); }
}  // namespace

float ease(Ease kind, float t) {
    switch (kind) {
        case Ease::Linear: return t;
        case Ease::InQuad: return in_quad(t);
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return in_out_of(in_quad, t);
        case Ease::InCubic: return in_cubic(t);
        case Ease::OutCubic: return out_of(in_cubic, t);
        case Ease::InOutCubic: return in_out_of(in_cubic, t);
        case Ease::InQuart: return in_quart(t);
        case Ease::OutQuart: return out_of(in_quart, t);
        case Ease::InOutQuart: return in_out_of(in_quart, t);
        case Ease::InSine: return in_sine(t);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return in_out_of(in_sine, t);
        case Ease::InExpo: return in_expo(t);
        case Ease::OutExpo: return t >= 1 ? 1 : out_of(in_expo, t);
        case Ease::InOutExpo: return in_out_of(in_expo, t);
        case Ease::InCirc: return in_circ(t);
        case Ease::OutCirc: return out_of(in_circ, t);
        case Ease::InOutCirc: return in_out_of(in_circ, t);
        case Ease::InBack: return in_back(t);
        case Ease::OutBack: return out_of(in_back, t);
        case Ease::InOutBack: return in_out_of(in_back, t);
        case Ease::InElastic: return in_elastic(t);
        case Ease::OutElastic: return out_of(in_elastic, t);
        case Ease::InOutElastic: return in_out_of(in_elastic, t);
        case Ease::InBounce: return in_bounce(t);
        case Ease::OutBounce: return out_bounce(t);
        case Ease::InOutBounce: return in_out_of(in_bounce, t);
    }
    // Reached only when kind holds a number outside the enumerators; progress then stays linear.
    return t;
}

std::optional<Ease> ease_from_name(std::string_view name) {
    // A new curve needs a row here, a larger array count, an enumerator and a case in ease().
    // Matching is exact and case-sensitive.
    static constexpr std::array<std::pair<std::string_view, Ease>, 28> names{{
        {"linear", Ease::Linear},         {"inQuad", Ease::InQuad},         {"outQuad", Ease::OutQuad},
        {"inOutQuad", Ease::InOutQuad},   {"inCubic", Ease::InCubic},       {"outCubic", Ease::OutCubic},
        {"inOutCubic", Ease::InOutCubic}, {"inQuart", Ease::InQuart},       {"outQuart", Ease::OutQuart},
        {"inOutQuart", Ease::InOutQuart}, {"inSine", Ease::InSine},         {"outSine", Ease::OutSine},
        {"inOutSine", Ease::InOutSine},   {"inExpo", Ease::InExpo},         {"outExpo", Ease::OutExpo},
        {"inOutExpo", Ease::InOutExpo},   {"inCirc", Ease::InCirc},         {"outCirc", Ease::OutCirc},
        {"inOutCirc", Ease::InOutCirc},   {"inBack", Ease::InBack},         {"outBack", Ease::OutBack},
        {"inOutBack", Ease::InOutBack},   {"inElastic", Ease::InElastic},   {"outElastic", Ease::OutElastic},
        {"inOutElastic", Ease::InOutElastic}, {"inBounce", Ease::InBounce}, {"outBounce", Ease::OutBounce},
        {"inOutBounce", Ease::InOutBounce},
    }};
    for (auto& [n, e] : names)
        if (n == name) return e;
    return std::nullopt;
}

}  // namespace tw
