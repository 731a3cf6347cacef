// Sound through SDL2_mixer: one mixer channel per playing voice; a long looping
// tune streams from its file instead (SDL_mixer's one music stream), so that
// it never sits decoded in memory.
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
    /// A looping clip at least this long (seconds) streams when the music stream is free.
    static constexpr double kStreamSeconds = 20;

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
    bool stream(const AudioClip& clip, int voice, float volume);
    void stop_stream();

    std::map<std::string, Mix_Chunk*> chunks_;  ///< by clip file
    std::vector<int> owner_;                    ///< the voice that last started on each channel
    Mix_Music* music_ = nullptr;                ///< the streaming tune, if any
    int music_voice_ = 0;
    int next_ = 1;
};

/// The window's sound: the mixer when a device opens, else silent playback
/// that keeps the same state (said once in the log).
std::unique_ptr<AudioBackend> open_audio();

}  // namespace tw::sdl
