// One slot of the ambient sound board: picture, name and volume slider.
#pragma once

#include <string>

#include "platform/api.h"

namespace slime {

class AmbientManager;

class SoundContainer : public tw::Component {
public:
    /// The slot's parts; left empty (or pointing into the template), the slot's own parts are used.
    tw::Image* soundImage = nullptr;
    tw::Slider* volumeSlider = nullptr;
    tw::Text* soundNameText = nullptr;

    /// Fills the slot: the picture (an empty one keeps the template's) and the name.
    void Configure(const tw::Sprite* soundSprite, const std::string& soundName);
    /// Ties the slot to its sound: the slider's changes go to the board's `ChangeVolume(index)`.
    void bind(AmbientManager& board, int index);
    /// The slider's change notification.
    void OnSliderChanged();

    void awake() override;
    void start() override;
    static void describe(tw::TypeBuilder<SoundContainer>& t);

private:
    tw::Routine fitHeight();
    tw::Handle<AmbientManager> board_;
    int index_ = -1;
};

}  // namespace slime
