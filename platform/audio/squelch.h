// The slime's live squelch: a stream of short grains (wet pops and smacks,
// crackles, soft thuds, metallic rings) over a quiet bed of squish, made as it
// plays. How many grains, how loud and how high follow the fingers: a resting
// finger is almost silent, a fast knead busy, two fingers fuller. The game
// thread hands over a few numbers a frame through a lock-free value; the audio
// thread renders with a fixed pool of grains and allocates nothing. Plain C++,
// so that the game, the offline measurements and the benchmark share it.
#pragma once

#include <cstdint>

#include "latest_value.h"
#include "live_sound.h"

namespace tw {

template <class R> class RecordBuilder;

/// How one slime's material sounds under the fingers (scene data, one per slime type).
struct GrainMaterial {
    float pops = 0;       ///< weight of wet micro-pops (a bubble rising in pitch), 0..1
    float smacks = 0;     ///< weight of wet smacks (a short resonant burst of noise), 0..1
    float crackles = 0;   ///< weight of dry crackles (bright clicks of a few ms), 0..1
    float thuds = 0;      ///< weight of soft dull puffs (low, slow-starting noise), 0..1
    float rings = 0;      ///< weight of metallic rings (inharmonic partials that linger), 0..1
    float pitch = 300;    ///< Hz, centre pitch of the pops and rings
    float band = 1200;    ///< Hz, centre of the noise grains' band
    float rate = 40;      ///< grains a second under one finger kneading fast
    float length = 0.04f; ///< seconds, how long a grain lasts (the rings last longer)
    float wet = 3;        ///< resonance (Q) of the noise grains: higher is wetter
    float bed = 0.3f;     ///< level of the continuous squish under the grains, 0..1

    static void describe(RecordBuilder<GrainMaterial>& r);
};

/// What the fingers on the slime do this frame.
struct TouchFeel {
    float speed = 0;  ///< 0 at rest, 1 for a fast knead (about 2,500 canvas px a second); may go beyond
    float depth = 0;  ///< how far the slime is pressed in, 0 .. 1
    int fingers = 0;  ///< fingers on the slime
};

class Squelch final : public LiveSound {
public:
    static constexpr int kRate = 44100;
    static constexpr int kMaxGrains = 32;
    static constexpr int kBlock = 64;  ///< frames between control updates

    explicit Squelch(std::uint32_t seed = 0x5eed);

    /// Game thread: the chosen material and the fingers; the audio thread takes the newest.
    void set(const GrainMaterial& material, const TouchFeel& feel) noexcept;
    /// Audio thread.
    void render(float* stereo, int frames) noexcept override;

    /// Largest magnitude before the output's soft limit, since construction (for measuring).
    float raw_peak() const { return raw_peak_; }

private:
    enum class Kind : std::uint8_t { Pop, Smack, Crackle, Thud, Ring };
    struct Resonator {
        float a1 = 0, a2 = 0, a3 = 0, k = 1, ic1 = 0, ic2 = 0;
        void tune(float hz, float q);
        struct Out {
            float low, band, high;
        };
        Out step(float x);
    };
    struct Grain {
        Kind kind = Kind::Pop;
        int left = 0;        ///< frames still to play; 0 = free
        int offset = 0;      ///< first frame within the current block
        float level = 0, decay = 1, rise = 0, rise_rate = 0;
        float phase = 0, step = 0, chirp = 1;  ///< a pop's tone, in cycles
        /// A ring's partials as turning phasors: each frame rotates (re, im) by (c, s), which also
        /// carry the partial's decay, so a partial costs four multiplications and no sine.
        float re[3] = {}, im[3] = {}, c[3] = {}, s[3] = {};
        float left_gain = 0, right_gain = 0;
        Resonator filter;
        std::uint32_t noise = 1;
    };
    struct Control {
        GrainMaterial material;
        TouchFeel feel;
    };

    void update_control();
    void spawn(int offset);
    void start_tone(Grain& g, float hz, float seconds, float chirp_ratio);
    void start_noise(Grain& g, float hz, float q, float seconds, float attack);
    void start_ring(Grain& g, float hz);
    void render_grain(Grain& g, float* left, float* right, int frames);
    void render_bed(float* left, float* right, int frames);
    float uniform();  ///< 0 .. 1
    float activity() const;

    LatestValue<Control> control_;
    // Audio thread only from here on.
    Control now_;
    float speed_ = 0, depth_ = 0, fingers_ = 0;  ///< smoothed
    float density_ = 0;                          ///< grains a second now
    float until_next_ = 1;                       ///< unit-rate time to the next grain
    std::uint32_t rng_;
    std::uint32_t bed_noise_ = 0x9e3779b9u;
    Resonator bed_filter_;
    float bed_level_ = 0;
    float raw_peak_ = 0;
    Grain grains_[kMaxGrains];
};

}  // namespace tw
