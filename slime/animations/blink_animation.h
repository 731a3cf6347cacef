// A flip-book on the object's own sprite: the frames one after another, a
// fixed time apart, once or in an endless cycle; on request backwards once
// on another named sprite.
#pragma once

#include <string>
#include <vector>

#include "platform/api.h"

namespace slime {

class BlinkAnimation : public tw::Component {
public:
    std::vector<const tw::Sprite*> animArray;  ///< the frames, in playing order
    float time = 0.5f;                         ///< seconds before each frame is shown; 0.5 by default
    bool loop = false;                         ///< start again after the last frame

    /// Plays the frames backwards once on the sprite of the scene object called `name`.
    void repeatAnimation(const std::string& name);

    void start() override;
    static void describe(tw::TypeBuilder<BlinkAnimation>& t);

private:
    tw::Routine waitforAnim();
    tw::Routine repeatAnimation2(std::string name);
};

}  // namespace slime
