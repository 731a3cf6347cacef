// Sound through SDL2_mixer: one mixer channel per playing voice; a long looping
// tune streams from its file instead (SDL_mixer's one music stream), so that
// it never sits decoded in memory. A live sound plays on a channel of silence
// whose effect callback renders it on the audio thread; a clip played higher or
// lower is resampled once per pitch step and kept.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>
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

    int play(const AudioClip& clip, bool loop, float volume, float pitch = 1.0f) override;
    int play_live(LiveSound& sound, float volume) override;
    void stop(int voice) override;
    bool playing(int voice) const override;
    void set_volume(int voice, float volume) override;
    void pause_all(bool paused) override;

    /// Pitches are rounded to steps of this many per octave (each step a resampled copy).
    static constexpr int kPitchSteps = 24;
    /// Decoded sound kept for clips that are not playing; beyond it the longest unused go, when
    /// a voice stops or a new clip is read. The sound board's ten-second loops are 1.7 MB each
    /// decoded and would otherwise stay for good once played.
    static constexpr std::size_t kIdleBytes = 4u << 20;
    /// Bytes of decoded sound held now (clips and their pitched copies).
    std::size_t decoded_bytes() const;

private:
    /// What the effect callback of a channel renders; fixed at open, so the callback allocates nothing.
    struct LiveSlot {
        LiveSound* sound = nullptr;
        const MixerAudio* mixer = nullptr;
    };
    struct Kept {
        Mix_Chunk* chunk = nullptr;
        std::uint64_t used = 0;  ///< the play that used it last
    };
    struct Pitched {
        std::vector<Uint8> pcm;
        Mix_Chunk* chunk = nullptr;
        std::uint64_t used = 0;
    };

    MixerAudio() = default;
    static void render_live(int channel, void* stream, int bytes, void* slot);
    Mix_Chunk* chunk(const AudioClip& clip);
    Mix_Chunk* pitched(const AudioClip& clip, int step);
    int start(Mix_Chunk* c, bool loop, float volume, int voice);
    int channel_of(int voice) const;
    bool stream(const AudioClip& clip, int voice, float volume);
    void stop_stream();
    void let_go_of_idle();

    std::map<std::string, Kept> chunks_;        ///< by clip file
    std::map<std::pair<std::string, int>, Pitched> pitched_;  ///< by clip file and pitch step
    std::vector<LiveSlot> live_;                ///< per channel
    std::vector<Uint8> silence_;                ///< what a live voice's channel plays under its effect
    Mix_Chunk* silent_ = nullptr;
    SDL_AudioFormat format_ = AUDIO_S16SYS;     ///< the device's, as opened
    int device_channels_ = 2;
    std::vector<int> owner_;                    ///< the voice that last started on each channel
    Mix_Music* music_ = nullptr;                ///< the streaming tune, if any
    int music_voice_ = 0;
    int next_ = 1;
    std::uint64_t plays_ = 0;
};

/// The window's sound: the mixer when a device opens, else silent playback
/// that keeps the same state (said once in the log).
std::unique_ptr<AudioBackend> open_audio();

}  // namespace tw::sdl
