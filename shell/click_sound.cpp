/*
 * Plays the audio source on its own object; without one, nothing happens.
 */
#include "click_sound.h"

namespace shell {

void ClickSound::play() {
    if (auto* source = object().get<tw::AudioSource>()) source->play();
}

}  // namespace shell
