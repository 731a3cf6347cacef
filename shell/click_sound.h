// A click for buttons whose screens name no sound of their own: wired in a
// button's handler list beside its real handler ("play @Button_Sound3").
#pragma once

#include "platform/api.h"

namespace shell {

class ClickSound : public tw::Component {
public:
    /// Plays the audio source on this object.
    void play();
    static void describe(tw::TypeBuilder<ClickSound>& t) { t.handler("play", &ClickSound::play); }
};

}  // namespace shell
