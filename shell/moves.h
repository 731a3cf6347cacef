// Small moves of named scene objects shared by the shell's screens. Objects
// are looked up by name at every use; a missing one makes the move report false
// so that the routine or handler that asked can end there.
#pragma once

#include <string_view>

#include "platform/api.h"

namespace shell {

/// Seconds every slide of the shell's screens takes.
inline constexpr float kSlideSeconds = 0.3f;

/// Tweens the named object's local x to `x` in 0.3 s, linear. False when there is no such object.
bool slide_x(std::string_view name, float x);
/// Tweens the named object's local position to (x, y, 0) in 0.3 s with `ease`. False when there is no such object.
bool slide_to(std::string_view name, float x, float y, tw::Ease ease);
/// Plays the named audio source. False when there is no such object or it has no audio source.
bool play_sound(std::string_view name);

}  // namespace shell
