// One slot of the ambient sound board: picture, name and volume slider.
#pragma once

#include <string>
#include <type_traits>

#include "platform/api.h"

namespace slime {

/// What a slot tells the board it is bound to: the slot's slider moved.
class SlotListener {
public:
    virtual void on_slot_volume(int index) = 0;

protected:
    ~SlotListener() = default;
};

class SoundContainer : public tw::Component {
public:
    /// The slot's parts; left empty (or pointing into the template), the slot's own parts are used.
    tw::Image* soundImage = nullptr;
    tw::Slider* volumeSlider = nullptr;
    tw::Text* soundNameText = nullptr;

    /// Fills the slot: the picture (an empty one keeps the template's) and the name.
    void Configure(const tw::Sprite* soundSprite, const std::string& soundName);
    /// Ties the slot to its sound: the slider's changes go to the board's `on_slot_volume(index)`.
    template <class Board> void bind(Board& board, int index) {
        static_assert(std::is_base_of_v<tw::Component, Board> && std::is_base_of_v<SlotListener, Board>);
        bind_listener(board, index);
    }
    /// The slider's change notification.
    void OnSliderChanged();

    void awake() override;
    void start() override;
    static void describe(tw::TypeBuilder<SoundContainer>& t);

private:
    tw::Routine fitHeight();
    void bind_listener(tw::Component& board, int index);
    tw::Handle<tw::Component> board_;  // a SlotListener
    int index_ = -1;
};

}  // namespace slime
