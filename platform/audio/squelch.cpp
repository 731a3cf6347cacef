#include "squelch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/component.h"  // the field codecs need it whole
#include "platform/scenefile/record.h"

namespace tw {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRateF = static_cast<float>(Squelch::kRate);

std::uint32_t xorshift(std::uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

float white(std::uint32_t& s) { return static_cast<float>(static_cast<std::int32_t>(xorshift(s))) * (1.0f / 2147483648.0f); }

// sin(2 pi p) for p in [0, 1) to about 0.1 %: a parabola with one correction, far cheaper than sin().
float sine_cycle(float p) {
    const float t = p - 0.5f;
    const float y = 8.0f * t - 16.0f * t * std::abs(t);
    return -(0.225f * (y * std::abs(y) - y) + y);
}

// Per-frame factor of an exponential decay with time constant `seconds`.
float decay_per_frame(float seconds) { return std::exp(-1.0f / (std::max(seconds, 1e-4f) * kRateF)); }

// Above the knee the output bends smoothly towards, and never reaches, full scale.
float soft_limit(float x) {
    constexpr float knee = 0.7f, room = 0.29f;
    const float a = std::abs(x);
    if (a <= knee) return x;
    return std::copysign(knee + room * std::tanh((a - knee) / room), x);
}

}  // namespace

void GrainMaterial::describe(RecordBuilder<GrainMaterial>& r) {
    r.field("pops", &GrainMaterial::pops, Range{0.0, 1.0})
        .field("smacks", &GrainMaterial::smacks, Range{0.0, 1.0})
        .field("crackles", &GrainMaterial::crackles, Range{0.0, 1.0})
        .field("thuds", &GrainMaterial::thuds, Range{0.0, 1.0})
        .field("rings", &GrainMaterial::rings, Range{0.0, 1.0})
        .field("pitch", &GrainMaterial::pitch, Range{40.0, 4000.0})
        .field("band", &GrainMaterial::band, Range{100.0, 8000.0})
        .field("rate", &GrainMaterial::rate, Range{0.0, 200.0})
        .field("length", &GrainMaterial::length, Range{0.005, 0.5})
        .field("wet", &GrainMaterial::wet, Range{0.5, 20.0})
        .field("bed", &GrainMaterial::bed, Range{0.0, 1.0});
}

void Squelch::Resonator::tune(float hz, float q) {
    const float g = std::tan(kPi * std::min(hz, 0.45f * kRateF) / kRateF);
    k = 1.0f / q;
    a1 = 1.0f / (1.0f + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

Squelch::Resonator::Out Squelch::Resonator::step(float x) {
    // Trapezoidal state-variable filter: stable however it is tuned.
    const float v3 = x - ic2;
    const float v1 = a1 * ic1 + a2 * v3;
    const float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    return {v2, v1, x - k * v1 - v2};
}

Squelch::Squelch(std::uint32_t seed) : rng_(seed ? seed : 1) { bed_filter_.tune(400, 1); }

void Squelch::set(const GrainMaterial& material, const TouchFeel& feel) noexcept { control_.publish({material, feel}); }

float Squelch::uniform() { return static_cast<float>(xorshift(rng_) >> 8) * (1.0f / 16777216.0f); }

float Squelch::activity() const { return std::clamp(speed_, 0.0f, 1.5f); }

void Squelch::update_control() {
    control_.take(now_);
    const TouchFeel& f = now_.feel;
    // About 30 ms to follow the fingers: quick enough to feel direct, slow enough not to crackle.
    const float follow = 1.0f - std::exp(-static_cast<float>(kBlock) / (0.03f * kRateF));
    speed_ += follow * (std::max(f.speed, 0.0f) - speed_);
    depth_ += follow * (std::clamp(f.depth, 0.0f, 1.0f) - depth_);
    fingers_ += follow * (static_cast<float>(std::clamp(f.fingers, 0, 4)) - fingers_);
    const float act = activity();
    const float hands = std::min(fingers_, 1.0f) + 0.9f * std::max(fingers_ - 1.0f, 0.0f);
    density_ = now_.material.rate * (0.02f + 0.98f * std::pow(act, 1.3f)) * hands * (0.7f + 0.5f * depth_);
    bed_level_ = now_.material.bed * std::pow(act, 1.5f) * (0.6f + 0.4f * depth_) * (fingers_ > 1.2f ? 1.3f : 1.0f) *
                 std::min(fingers_, 1.0f);
    bed_filter_.tune(now_.material.band * 0.35f * (0.7f + 0.6f * std::min(act, 1.0f)), std::max(0.7f, now_.material.wet * 0.5f));
}

void Squelch::start_tone(Grain& g, float hz, float seconds, float chirp_ratio) {
    g.step = hz / kRateF;
    g.chirp = std::pow(chirp_ratio, 1.0f / (seconds * kRateF));
    g.left = static_cast<int>(seconds * kRateF);
    g.decay = decay_per_frame(seconds * 0.3f);
    g.rise_rate = 1.0f - decay_per_frame(0.0012f);
    g.noise = xorshift(rng_) | 1u;
}

void Squelch::start_noise(Grain& g, float hz, float q, float seconds, float attack) {
    g.filter = {};
    g.filter.tune(hz, q);
    g.noise = xorshift(rng_) | 1u;
    g.left = static_cast<int>(seconds * kRateF);
    g.decay = decay_per_frame(seconds * 0.25f);
    g.rise_rate = 1.0f - decay_per_frame(attack);
}

void Squelch::start_ring(Grain& g, float hz) {
    // A struck bar's first three modes, each fading at its own speed.
    constexpr float ratios[3] = {1.0f, 2.756f, 5.404f}, gains[3] = {1.0f, 0.5f, 0.25f}, taus[3] = {0.12f, 0.06f, 0.03f};
    for (int m = 0; m < 3; ++m) {
        const float turn = 2 * kPi * std::min(hz * ratios[m], 0.4f * kRateF) / kRateF;
        const float start = 2 * kPi * uniform();
        const float fade = decay_per_frame(taus[m] * (0.7f + 0.6f * uniform()));
        g.re[m] = gains[m] * std::cos(start);
        g.im[m] = gains[m] * std::sin(start);
        g.c[m] = fade * std::cos(turn);
        g.s[m] = fade * std::sin(turn);
    }
    // The whole ring fades as well, so that a third of a second in it is 60 dB down and can stop
    // without a click: rings are the costliest grain, and a long tail only blurs the next ones.
    g.left = static_cast<int>(0.35f * kRateF);
    g.decay = decay_per_frame(0.1f);
    g.rise_rate = 1.0f - decay_per_frame(0.0004f);
}

void Squelch::spawn(int offset) {
    Grain* g = std::find_if(std::begin(grains_), std::end(grains_), [](const Grain& x) { return x.left == 0; });
    // A full pool drops the grain: at that density one more is not heard.
    if (g == std::end(grains_)) return;
    const GrainMaterial& m = now_.material;
    const float weights[5] = {m.pops, m.smacks, m.crackles, m.thuds, m.rings};
    float total = 0;
    for (float w : weights) total += w;
    if (total <= 0) return;
    float pick = uniform() * total;
    int kind = 0;
    while (kind < 4 && pick >= weights[kind]) pick -= weights[kind++];

    const float act = activity();
    // Faster fingers lift the pitch, a deeper press lowers it; each grain wanders up to half an octave.
    const float pitch = (0.85f + 0.35f * std::min(act, 1.2f)) * (1.1f - 0.25f * depth_) * std::exp2(0.5f * (uniform() - 0.5f) * 2.0f);
    // A quick knead squelches snappier: shorter grains, so that a busy stream stays a row of clicks.
    const float length = m.length * (0.6f + 0.8f * uniform()) * (1.2f - 0.5f * std::min(act, 1.0f));
    *g = Grain{};
    g->kind = static_cast<Kind>(kind);
    g->offset = offset;
    // More fingers bring more grains rather than louder ones, so the hardest knead stays in range.
    float loud = (0.15f + 0.85f * std::pow(std::min(act, 1.0f), 0.6f)) * (0.8f + 0.4f * depth_) * (0.55f + 0.45f * uniform()) /
                 std::sqrt(std::max(fingers_ - 1.0f, 1.0f)) * 0.6f;
    switch (g->kind) {
    case Kind::Pop:
        start_tone(*g, m.pitch * pitch, length, 1.8f + 0.8f * uniform());
        loud *= 0.55f;
        break;
    case Kind::Smack:
        start_noise(*g, m.band * pitch * (0.8f + 0.4f * uniform()), m.wet, length * 0.6f, 0.0005f);
        loud *= 0.45f * std::pow(m.wet, 0.35f);
        break;
    case Kind::Crackle:
        start_noise(*g, std::min(m.band * pitch * (1.5f + 1.5f * uniform()), 9000.0f), 1.4f, 0.002f + 0.004f * uniform(),
                    0.0001f);
        loud *= 0.9f;
        break;
    case Kind::Thud:
        start_noise(*g, m.band * 0.3f * pitch, 0.7f, length * 1.5f, 0.003f);
        loud *= 0.9f;
        break;
    case Kind::Ring:
        start_ring(*g, m.pitch * pitch * 2.0f);
        loud *= 0.1f;
        break;
    }
    g->level = loud;
    const float spread = fingers_ > 1.2f ? 0.9f : 0.5f;
    const float pan = 0.5f + spread * (uniform() - 0.5f);
    g->left_gain = std::sqrt(1.0f - pan);
    g->right_gain = std::sqrt(pan);
}

namespace {
// One grain's frames from `start` to `end`: `tone(rise)` gives each raw sample; the attack,
// decay and pan are the same for every kind. The kind is chosen once per block, not per sample.
template <class Grain, class Tone> void envelope(Grain& g, float* left, float* right, int start, int end, Tone&& tone) {
    float rise = g.rise, level = g.level;
    for (int i = start; i < end; ++i) {
        const float x = tone(rise);
        rise += g.rise_rate * (1.0f - rise);
        level *= g.decay;
        const float y = x * rise * level;
        left[i] += y * g.left_gain;
        right[i] += y * g.right_gain;
    }
    g.rise = rise;
    g.level = level;
}
}  // namespace

void Squelch::render_grain(Grain& g, float* left, float* right, int frames) {
    const int start = g.offset;
    const int end = std::min(frames, start + g.left);
    g.offset = 0;
    switch (g.kind) {
    case Kind::Pop:
        envelope(g, left, right, start, end, [&g](float rise) {
            // The bubble's skin breaking: a spit of noise while it rises, then the bubble's tone.
            const float x = sine_cycle(g.phase) + 0.6f * (1.0f - rise) * white(g.noise);
            // A step stays below half a cycle, so one subtraction keeps the phase in 0 .. 1.
            g.phase += g.step;
            if (g.phase >= 1.0f) g.phase -= 1.0f;
            g.step *= g.chirp;
            return x;
        });
        break;
    case Kind::Smack:
    case Kind::Crackle:
        envelope(g, left, right, start, end, [&g](float) { return g.filter.step(white(g.noise)).band; });
        break;
    case Kind::Thud:
        envelope(g, left, right, start, end, [&g](float) { return g.filter.step(white(g.noise)).low; });
        break;
    case Kind::Ring:
        envelope(g, left, right, start, end, [&g](float) {
            float x = 0;
            for (int m = 0; m < 3; ++m) {
                const float re = g.re[m] * g.c[m] - g.im[m] * g.s[m];
                g.im[m] = g.re[m] * g.s[m] + g.im[m] * g.c[m];
                g.re[m] = re;
                x += g.im[m];
            }
            return x;
        });
        break;
    }
    g.left -= end - start;
    // A ring's tail below -74 dB of full scale is lost under the stream: stop it early, it is the costliest grain.
    if (g.kind == Kind::Ring && (std::abs(g.re[0]) + std::abs(g.im[0])) * g.level < 2e-4f) g.left = 0;
}

void Squelch::render_bed(float* left, float* right, int frames) {
    if (bed_level_ < 1e-5f) return;
    for (int i = 0; i < frames; ++i) {
        const float y = bed_filter_.step(white(bed_noise_)).band * bed_level_ * 0.4f;
        left[i] += y;
        right[i] += y;
    }
}

void Squelch::render(float* stereo, int frames) noexcept {
    float left[kBlock], right[kBlock];
    for (int done = 0; done < frames; done += kBlock) {
        const int n = std::min(kBlock, frames - done);
        update_control();
        std::fill_n(left, n, 0.0f);
        std::fill_n(right, n, 0.0f);
        // The grains arrive as a Poisson stream whose rate may change every block: unit-rate
        // time runs at the density, so a change takes effect at once.
        const float per_frame = density_ / kRateF;
        for (int i = 0; i < n && per_frame > 0; ++i) {
            until_next_ -= per_frame;
            if (until_next_ <= 0) {
                spawn(i);
                until_next_ = -std::log(1.0f - uniform() * 0.999999f);
            }
        }
        render_bed(left, right, n);
        for (Grain& g : grains_)
            if (g.left > 0) render_grain(g, left, right, n);
        for (int i = 0; i < n; ++i) {
            raw_peak_ = std::max({raw_peak_, std::abs(left[i]), std::abs(right[i])});
            stereo[2 * (done + i)] = soft_limit(left[i]);
            stereo[2 * (done + i) + 1] = soft_limit(right[i]);
        }
    }
}

}  // namespace tw
