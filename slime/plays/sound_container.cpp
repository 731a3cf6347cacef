#include "sound_container.h"

#include "placement.h"

namespace slime {

void SoundContainer::describe(tw::TypeBuilder<SoundContainer>& t) {
    t.field("soundImage", &SoundContainer::soundImage, "shows the sound's picture")
        .field("volumeSlider", &SoundContainer::volumeSlider, "the sound's volume, 0..1")
        .field("soundNameText", &SoundContainer::soundNameText, "shows the sound's name")
        .handler("OnSliderChanged", &SoundContainer::OnSliderChanged);
}

void SoundContainer::awake() {
    // The slot's own background image is on its object; the picture is the first image below it.
    tw::Image* picture = soundImage && soundImage->object().is_descendant_of(&object()) ? soundImage : nullptr;
    for (std::size_t i = 0; !picture && i < object().children().size(); ++i)
        picture = find_in_subtree<tw::Image>(*object().children()[i]);
    soundImage = picture;
    volumeSlider = own_part(object(), volumeSlider);
    soundNameText = own_part(object(), soundNameText);
    // A copied slider's knob still names the template's; it must move its own.
    if (volumeSlider && volumeSlider->handle && !volumeSlider->handle->is_descendant_of(&volumeSlider->object()))
        volumeSlider->handle = volumeSlider->object().child(volumeSlider->handle->name());
}

void SoundContainer::Configure(const tw::Sprite* soundSprite, const std::string& soundName) {
    if (soundSprite && soundImage) soundImage->sprite = soundSprite;
    if (soundNameText) soundNameText->text = soundName;
}

void SoundContainer::bind_listener(tw::Component& board, int index) {
    board_ = &board;
    index_ = index;
    if (volumeSlider) volumeSlider->on_value_changed.targets.push_back({this, "OnSliderChanged"});
}

void SoundContainer::OnSliderChanged() {
    // The notified value is not used: the board reads the slider again.
    if (auto* board = dynamic_cast<SlotListener*>(board_.get())) board->on_slot_volume(index_);
}

void SoundContainer::start() { start_routine(fitHeight()); }

tw::Routine SoundContainer::fitHeight() {
    // One frame first, so that the list's layout has placed the slot.
    co_await tw::next_frame();
    auto* background = object().get<tw::Image>();
    if (!background || !background->sprite) co_return;
    const tw::Sprite& picture = *background->sprite;
    if (picture.width <= 0 || picture.height <= 0) co_return;
    const float ratio = static_cast<float>(picture.width) / static_cast<float>(picture.height);
    const float width = object().size.x > 0 ? object().size.x : picture.world_size().x;
    object().size = {object().size.x, width / ratio};
}

}  // namespace slime
