// The ambient sound board: one looping source per clip, silent until its
// slider rises, and a clear control that fades every sound out.
#pragma once

#include <string>
#include <vector>

#include "platform/api.h"
#include "sound_container.h"

namespace slime {

class AmbientManager : public tw::Component, public SlotListener {
public:
    std::vector<const tw::AudioClip*> clips;      ///< the ambient loops; their count sets the slots
    std::vector<std::string> clipsNames;          ///< the name of each sound, same order
    std::vector<const tw::Sprite*> soundSprites;  ///< the picture of each sound; an entry may be empty
    std::vector<tw::AudioSource*> sources;        ///< made at start, one per clip ("Source_0" …)
    tw::GameObject* soundsParentContent = nullptr;       ///< the list content that holds the slots
    SoundContainer* soundContainerTemplate = nullptr;    ///< the slot copied once per sound
    std::vector<tw::Slider*> volumeSliders;       ///< each slot's slider, collected at start

    /// Applies slider `sliderIndex` to its source, starting the source when it is not playing.
    void ChangeVolume(int sliderIndex);
    /// A slot's slider moved: ChangeVolume(index).
    void on_slot_volume(int index) override { ChangeVolume(index); }
    /// Fades every sound out: 0.9 of its volume a frame, straight to 0 at or below 0.01.
    void ClearSounds();

    void start() override;
    static void describe(tw::TypeBuilder<AmbientManager>& t);

private:
    void InitSources();
    void InitSounds();
    tw::Routine ClearSoundsRoutine();
};

}  // namespace slime
