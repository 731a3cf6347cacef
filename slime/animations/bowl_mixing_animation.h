// A mixing bowl: while running, the picture of a named sprite advances one
// frame per interval with a short left-right shake at each step.
#pragma once

#include <string>
#include <vector>

#include "platform/api.h"

namespace slime {

class BowlMixingAnimation : public tw::Component {
public:
    std::vector<const tw::Sprite*> animArray;  ///< frames of the bowl's content
    float waitInSeconds = 1;                   ///< seconds between two frames (above 0)
    std::string NameOfSprite;                  ///< the scene object whose sprite is animated
    int limit = 0;                             ///< number of frames, taken at start
    int counterOfLimit = 0;                    ///< frames shown so far
    bool Flag = true;                          ///< stopped and ready to start

    /// Starts the frame timer unless it runs already.
    void StartAnimation();
    /// Stops the frame timer; the next start continues with the next frame.
    void StopAnimation();
    /// Starts when stopped, stops when running (one control for both).
    void ToggleAnimation();
    /// One frame step (called by the timer).
    void Animate();
    /// One shake.
    void ShakeLayer();

    void start() override;
    static void describe(tw::TypeBuilder<BowlMixingAnimation>& t);

private:
    tw::Routine layerFlip();
};

}  // namespace slime
