/*
 * Builds a looping source for each clip and, as far as names and pictures reach, a slot with a
 * slider, tied together by index: slider i drives source i. The sources are made first and start
 * at volume 0, so a sound is heard only once its slider sets a volume. A moved slot ends in
 * ChangeVolume, and the clearing routine lowers the sliders and goes through the same method.
 */
#include "ambient_manager.h"

#include "sound_container.h"

namespace slime {

void AmbientManager::describe(tw::TypeBuilder<AmbientManager>& t) {
    t.field("clips", &AmbientManager::clips, "the ambient loops")
        .field("clipsNames", &AmbientManager::clipsNames, "the name of each sound")
        .field("soundSprites", &AmbientManager::soundSprites, "the picture of each sound")
        .field("sources", &AmbientManager::sources, "made at start, one per clip")
        .field("soundsParentContent", &AmbientManager::soundsParentContent, "the list content of the slots")
        .field("soundContainerTemplate", &AmbientManager::soundContainerTemplate, "the slot copied per sound")
        .field("volumeSliders", &AmbientManager::volumeSliders, "each slot's slider")
        .handler("ClearSounds", &AmbientManager::ClearSounds);
}

void AmbientManager::start() {
    InitSources();
    InitSounds();
}

void AmbientManager::InitSources() {
    sources.clear();
    for (std::size_t i = 0; i < clips.size(); ++i) {
        tw::GameObject& holder = object().add_child("Source_" + std::to_string(i));
        auto& source = tw::add_component<tw::AudioSource>(holder);
        source.play_on_awake = true;
        source.loop = true;
        source.clip = clips[i];
        // Set before the holder wakes, so a loop that starts on waking is already silent.
        source.volume = 0;
        tw::wake_tree(holder);
        if (!source.is_playing()) source.play();
        sources.push_back(&source);
    }
    tw::SceneManager::main().mark_dirty();
}

void AmbientManager::InitSounds() {
    volumeSliders.clear();
    if (!soundsParentContent || !soundContainerTemplate) return;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        // A missing name or picture entry ends the board's start at that slot.
        if (i >= clipsNames.size() || i >= soundSprites.size()) return;
        tw::GameObject& copy =
            tw::SceneManager::main().instantiate(soundContainerTemplate->object(), soundsParentContent);
        copy.set_active(true);
        auto* slot = copy.get<SoundContainer>();
        // Stopping rather than skipping keeps volumeSliders aligned with sources; the clips after
        // this one keep their silent source but get no slider.
        if (!slot) return;
        if (!slot->awoken()) slot->awake();
        volumeSliders.push_back(slot->volumeSlider);
        slot->bind(*this, static_cast<int>(i));
        slot->Configure(soundSprites[i], clipsNames[i]);
    }
}

void AmbientManager::ChangeVolume(int sliderIndex) {
    const auto i = static_cast<std::size_t>(sliderIndex);
    // After an early stop in InitSounds there are fewer sliders than sources, so both lengths are
    // checked.
    if (sliderIndex < 0 || i >= sources.size() || i >= volumeSliders.size() || !volumeSliders[i]) return;
    tw::AudioSource& source = *sources[i];
    if (!source.is_playing()) source.play();
    source.set_volume(volumeSliders[i]->value());
}

void AmbientManager::ClearSounds() { start_routine(ClearSoundsRoutine()); }

tw::Routine AmbientManager::ClearSoundsRoutine() {
    bool stillSounds = true;
    while (stillSounds) {
        stillSounds = false;
        for (std::size_t i = 0; i < volumeSliders.size(); ++i) {
            tw::Slider* slider = volumeSliders[i];
            if (!slider) continue;
            // Read afresh on each pass, so a slider raised during the fade is drawn down again and
            // keeps the routine running.
            const float v = slider->value();
            if (v <= 0.01f) {
                slider->set_value(0);
            } else {
                // Takes a tenth off: 0.5 becomes 0.45, then 0.405. A step that lands at or below
                // 0.01 still asks for another pass, which sets the slider to exactly 0.
                slider->set_value(v + (0 - v) * 0.1f);
                stillSounds = true;
            }
            ChangeVolume(static_cast<int>(i));
        }
        co_await tw::next_frame();
    }
}

}  // namespace slime
