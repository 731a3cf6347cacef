// Easing curves: t in 0..1 to eased progress (may overshoot for back and elastic).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tw {

enum class Ease : std::uint8_t {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

/// The easing used when none is named.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float ease(Ease kind, float t);
/// "linear", "outQuad", "outBack", "outBounce" … (scene files).
std::optional<Ease> ease_from_name(std::string_view name);

}  // namespace tw
