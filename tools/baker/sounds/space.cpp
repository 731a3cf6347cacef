/*
 * Voices are summed here into dry channels and two mono sends, and rendering lays echo and room
 * sound over the dry signal. Mix::place fills the buffers, so it has to run before Mix::render.
 * Rendering does the echo first because its output also feeds the room, then runs a separate
 * Reverb for each channel. Delay lines and filters are local to a render, so the same mix can be
 * rendered again with another Space.
 */
#include "space.h"

#include <array>
#include <cmath>
#include <numbers>

#include "dsp.h"

namespace baker::sounds {

namespace {

// Delay lengths in frames at 44.1 kHz, mutually prime-ish so the echoes never line up.
constexpr std::array<int, 8> kCombFrames{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllpassFrames{556, 441, 341, 225};
constexpr float kRoomInput = 0.015f;

// Runs `step(i, store)` over every frame; a looping signal gets a warm-up pass first.
template <class Step>
void over_frames(std::size_t frames, bool loop, Step&& step) {
    // Pass 0 only fills the state held by `step`, so pass 1 of a loop starts with the tail from
    // its end. Without a loop, counting starts at pass 1.
    for (int pass = loop ? 0 : 1; pass < 2; ++pass)
        for (std::size_t i = 0; i < frames; ++i) step(i, pass == 1);
}

}  // namespace

// Size 0.5 gives a feedback of 0.84 and size 1 gives 0.98; it has to stay below 1 for the tail to
// die away.
Reverb::Reverb(const Room& room, int spread)
    : feedback_(static_cast<float>(0.7 + 0.28 * room.size)), damp_(static_cast<float>(0.4 * room.damping)) {
    for (int frames : kCombFrames) combs_.push_back({std::vector<float>(frames + spread, 0.0f)});
    for (int frames : kAllpassFrames) allpasses_.push_back({std::vector<float>(frames + spread, 0.0f)});
}

float Reverb::step(float in) {
    float out = 0.0f;
    const float x = in * kRoomInput;
    for (Comb& c : combs_) {
        const float y = c.line[c.pos];
        c.store = y * (1.0f - damp_) + c.store * damp_;
        // The low-passed store goes back in, not `y`, so highs fade faster than lows on each trip
        // round the line.
        c.line[c.pos] = x + c.store * feedback_;
        if (++c.pos == c.line.size()) c.pos = 0;
        out += y;
    }
    for (Allpass& a : allpasses_) {
        const float delayed = a.line[a.pos];
        a.line[a.pos] = out + delayed * 0.5f;
        // This has to follow the write above, which needs the incoming `out`.
        out = delayed - out;
        if (++a.pos == a.line.size()) a.pos = 0;
    }
    return out;
}

Mix::Mix(std::size_t frames, int channels, bool loop)
    : loop_(loop),
      dry_(static_cast<std::size_t>(channels), Signal(frames, 0.0f)),
      reverb_send_(frames, 0.0f),
      echo_send_(frames, 0.0f) {}

void Mix::place(const Signal& voice, std::ptrdiff_t at, float gain, float pan, float reverb, float echo) {
    if (dry_.size() == 1) {
        add(dry_[0], voice, at, gain, loop_);
    } else {
        // Constant power: pan 0 gives both sides about 0.707, pan -1 gives 1 and 0.
        const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
        add(dry_[0], voice, at, gain * static_cast<float>(std::cos(angle)), loop_);
        add(dry_[1], voice, at, gain * static_cast<float>(std::sin(angle)), loop_);
    }
    if (reverb > 0.0f) add(reverb_send_, voice, at, gain * reverb, loop_);
    if (echo > 0.0f) add(echo_send_, voice, at, gain * echo, loop_);
}

Sound Mix::render(const Space& space) const {
    Sound out{dry_};
    const std::size_t n = frames();
    const bool stereo = out.channels.size() == 2;
    Signal reverb_in = reverb_send_;

    if (space.echo > 0.0) {
        // Ping-pong echo: each repeat crosses to the other side, a little darker.
        const std::size_t delay = std::max<std::size_t>(1, frames_in(space.echo_seconds));
        Signal left(delay, 0.0f), right(delay, 0.0f);
        OnePole tone(3500.0);
        const auto fb = static_cast<float>(space.echo_feedback);
        const auto level = static_cast<float>(space.echo);
        std::size_t k = 0;
        over_frames(n, loop_, [&](std::size_t i, bool keep) {
            if (++k == delay) k = 0;
            const float l = left[k], r = right[k];
            // Only the left line takes input: with feedback 0.3 a voice returns left at 1, right
            // at 0.3, then left at 0.09 before filtering.
            left[k] = echo_send_[i] + fb * tone.lowpass(stereo ? r : l);
            right[k] = fb * l;
            if (!keep) return;
            out.channels[0][i] += level * l;
            if (stereo) out.channels[1][i] += level * r;
            reverb_in[i] += level * (stereo ? 0.5f * (l + r) : l);
        });
    }

    if (space.reverb > 0.0) {
        const auto level = static_cast<float>(space.reverb);
        for (std::size_t c = 0; c < out.channels.size(); ++c) {
            // The second channel's lines are 23 frames longer, for example 1139 instead of 1116.
            Reverb room(space.room, static_cast<int>(c) * 23);
            Signal& channel = out.channels[c];
            over_frames(n, loop_, [&](std::size_t i, bool keep) {
                const float wet = room.step(reverb_in[i]);
                if (keep) channel[i] += level * wet;
            });
        }
    }
    return out;
}

}  // namespace baker::sounds
