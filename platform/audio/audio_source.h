// Audio sources and the back-end interface that plays them.
#pragma once

#include <memory>

#include "../resources/resources.h"
#include "../scene/component.h"
#include "../scenefile/registry.h"
#include "live_sound.h"

namespace tw {

/// Plays clips and live sounds. Voices are ids handed out by the back end.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// `pitch` is a playback rate: 2 an octave up and twice as fast.
    virtual int play(const AudioClip& clip, bool loop, float volume, float pitch = 1.0f) = 0;
    /// Plays `sound` until stopped; it must outlive the voice (stop it first).
    virtual int play_live(LiveSound& sound, float volume) = 0;
    virtual void stop(int voice) = 0;
    virtual bool playing(int voice) const = 0;
    virtual void set_volume(int voice, float volume) = 0;
    /// Pauses or resumes every voice (the window lost focus).
    virtual void pause_all(bool paused) = 0;

    static AudioBackend& main();
    static void set_main(AudioBackend* backend);
};

/// Keeps the state truthfully without a sound device: a clip that does not
/// loop stops "playing" once its length of game time has passed.
class SilentAudio : public AudioBackend {
public:
    int play(const AudioClip& clip, bool loop, float volume, float pitch = 1.0f) override;
    int play_live(LiveSound& sound, float volume) override;
    void stop(int voice) override;
    bool playing(int voice) const override;
    void set_volume(int, float) override {}
    void pause_all(bool paused) override;

private:
    struct Voice {
        int id;
        double ends_at;  ///< game time; infinity when looping
        bool loop;
    };
    std::vector<Voice> voices_;
    int next_ = 1;
    double paused_at_ = -1;
};

class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    bool loop = false;
    bool play_on_awake = false;  ///< plays whenever its object becomes active
    float volume = 1;            ///< 0..1

    /// Plays the clip from the beginning (stopping what this source played before); a source
    /// with a live sound plays that instead, until stopped.
    void play();
    /// Plays the clip once more loudly or softly (`gain` times the volume) and higher or lower
    /// (`pitch`, a playback rate), so that a sound heard often is never twice the same.
    void play_varied(float gain, float pitch);
    void stop();
    bool is_playing() const;
    void set_volume(float v);
    /// Gives the source a sound made as it plays (owned here, so that it outlives its voice).
    void set_live(std::unique_ptr<LiveSound> sound);
    LiveSound* live() const { return live_.get(); }

    AudioSource() = default;
    /// A copy (from a template) plays its own voice, never the original's.
    AudioSource(const AudioSource& o)
        : Component(o), clip(o.clip), loop(o.loop), play_on_awake(o.play_on_awake), volume(o.volume) {}
    void on_enable() override;
    void on_disable() override;
    ~AudioSource() override;
    static void describe(TypeBuilder<AudioSource>& t);

private:
    int voice_ = 0;
    std::unique_ptr<LiveSound> live_;  // declared last: the destructor stops its voice before it goes
};

}  // namespace tw
