// Sound through SDL2_mixer: one mixer channel per playing voice.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"

namespace tw::sdl {

class MixerAudio : public AudioBackend {
public:
    static constexpr int kChannels = 48;

    /// Opens the sound device (44.1 kHz stereo); null when there is none.
    static std::unique_ptr<MixerAudio> open();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    int play(const AudioClip& clip, bool loop, float volume) override;
    void stop(int voice) override;
    bool playing(int voice) const override;
    void set_volume(int voice, float volume) override;
    void pause_all(bool paused) override;

private:
    MixerAudio() = default;
    Mix_Chunk* chunk(const AudioClip& clip);
    int channel_of(int voice) const;

    std::map<std::string, Mix_Chunk*> chunks_;  ///< by clip file
    std::vector<int> owner_;                    ///< the voice that last started on each channel
    int next_ = 1;
};

/// The window's sound: the mixer when a device opens, else silent playback
/// that keeps the same state (said once in the log).
std::unique_ptr<AudioBackend> open_audio();

}  // namespace tw::sdl
