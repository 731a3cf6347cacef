/*
 * Routes each source's sound through one current back end and supplies a silent one that keeps
 * time without a device. A source holds at most one voice id, with 0 meaning none, and stops the
 * old voice before starting another. The silent back end stores an end time per voice and compares
 * it with the game clock when asked.
 */
#include "audio_source.h"

#include <algorithm>
#include <limits>

#include "../time/clock.h"

namespace tw {

namespace {
AudioBackend* g_backend = nullptr;
}

AudioBackend& AudioBackend::main() {
    static SilentAudio silent;
    return g_backend ? *g_backend : silent;
}
// Passing null brings the silent back end into use again, so callers of main() need no null check.
void AudioBackend::set_main(AudioBackend* backend) { g_backend = backend; }

int SilentAudio::play(const AudioClip& clip, bool loop, float, float pitch) {
    const double now = Clock::main().now();
    // Finished voices are forgotten here, so a long run does not pile them up.
    if (paused_at_ < 0) std::erase_if(voices_, [&](const Voice& v) { return now >= v.ends_at; });
    // A 3 s clip at pitch 2 ends after 1.5 s; the clamp also keeps a pitch of 0 from dividing by
    // zero.
    const double seconds = clip.seconds / std::clamp(static_cast<double>(pitch), 0.25, 4.0);
    voices_.push_back({next_, loop ? std::numeric_limits<double>::infinity() : now + seconds, loop});
    return next_++;
}

int SilentAudio::play_live(LiveSound&, float) {
    voices_.push_back({next_, std::numeric_limits<double>::infinity(), true});
    return next_++;
}

void SilentAudio::stop(int voice) {
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

bool SilentAudio::playing(int voice) const {
    // While paused, time stands still at the moment of the pause, so no voice runs out.
    const double now = paused_at_ >= 0 ? paused_at_ : Clock::main().now();
    for (auto& v : voices_)
        if (v.id == voice) return now < v.ends_at;
    return false;
}

void SilentAudio::pause_all(bool paused) {
    const double now = Clock::main().now();
    if (paused && paused_at_ < 0) {
        paused_at_ = now;
    } else if (!paused && paused_at_ >= 0) {
        // A voice due to end at 10, paused at 4 and resumed at 9, now ends at 15: its 6 s are
        // kept.
        for (auto& v : voices_) v.ends_at += now - paused_at_;
        paused_at_ = -1;
    }
}

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip, "resource path of the sound (Audio/Name)")
        .field("loop", &AudioSource::loop, "repeat until stopped")
        .field("play_on_awake", &AudioSource::play_on_awake, "plays when its object becomes active")
        .field("volume", &AudioSource::volume, "0..1; 1 by default");
}

void AudioSource::play() {
    if (voice_) AudioBackend::main().stop(voice_);
    if (live_) {
        voice_ = AudioBackend::main().play_live(*live_, volume);
        return;
    }
    voice_ = clip ? AudioBackend::main().play(*clip, loop, volume) : 0;
}

void AudioSource::play_varied(float gain, float pitch) {
    if (voice_) AudioBackend::main().stop(voice_);
    voice_ = clip ? AudioBackend::main().play(*clip, loop, std::clamp(volume * gain, 0.0f, 1.0f), pitch) : 0;
}

void AudioSource::set_live(std::unique_ptr<LiveSound> sound) {
    // The voice refers to the old sound, so it must stop before the assignment destroys that
    // sound.
    stop();
    live_ = std::move(sound);
}

void AudioSource::stop() {
    if (voice_) AudioBackend::main().stop(voice_);
    voice_ = 0;
}

bool AudioSource::is_playing() const { return voice_ && AudioBackend::main().playing(voice_); }

void AudioSource::set_volume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    if (voice_) AudioBackend::main().set_volume(voice_, volume);
}

void AudioSource::on_enable() {
    if (play_on_awake) play();
}

void AudioSource::on_disable() { stop(); }

AudioSource::~AudioSource() { stop(); }

}  // namespace tw
