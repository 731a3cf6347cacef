/*
 * Turns play requests into SDL_mixer work and hands back a voice number for each, whether or not
 * it can be heard. A request goes to the music stream, to a cached chunk on a free channel, or to
 * a looped silent chunk whose effect writes the live sound. owner_ ties voices to channels, so
 * stop(), playing() and set_volume() try the music voice first and then look the channel up.
 * Decoded clips and pitched copies sit in two caches trimmed together by let_go_of_idle(), so a
 * chunk pointer must be started before the next trim.
 */
#include "mixer_audio.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace tw::sdl {

namespace {
// Clamped, then scaled to the mixer's 0 to 128: 0.5 gives 64, and 1.7 gives 128.
int mixer_volume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Frames of a live sound rendered at a time inside the effect callback (on its stack).
constexpr int kLiveFrames = 256;

template <class Sample> Sample to_sample(float x);
// Clamped before scaling, because a value past full scale would not fit in 16 bits. -1 gives
// -32767.
template <> Sint16 to_sample<Sint16>(float x) { return static_cast<Sint16>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f)); }
template <> float to_sample<float>(float x) { return std::clamp(x, -1.0f, 1.0f); }

// Renders `sound` over the whole stream, in the device's sample type and channel count.
template <class Sample> void render_into(LiveSound& sound, Sample* out, int frames, int channels) {
    // A request for 600 frames is rendered as 256, 256 and 88, so the buffer's size does not
    // depend on the device's.
    float stereo[2 * kLiveFrames];
    for (int done = 0; done < frames; done += kLiveFrames) {
        const int n = std::min(kLiveFrames, frames - done);
        sound.render(stereo, n);
        for (int i = 0; i < n; ++i) {
            Sample* frame = out + static_cast<std::ptrdiff_t>(done + i) * channels;
            const float l = stereo[2 * i], r = stereo[2 * i + 1];
            if (channels == 1) {
                // Half the sum, so that two full-scale sides still fit when folded to mono.
                frame[0] = to_sample<Sample>(0.5f * (l + r));
                continue;
            }
            frame[0] = to_sample<Sample>(l);
            frame[1] = to_sample<Sample>(r);
            for (int c = 2; c < channels; ++c) frame[c] = to_sample<Sample>(0);
        }
    }
}

// `from` read at `rate` times its speed, by linear interpolation between frames.
template <class Sample> std::vector<Uint8> resampled(const Uint8* bytes, std::size_t length, int channels, double rate) {
    const auto* in = reinterpret_cast<const Sample*>(bytes);
    const std::size_t frames_in = length / (sizeof(Sample) * static_cast<std::size_t>(channels));
    // A rate of 2 halves the frame count, 0.5 doubles it. Rounding down keeps the last position
    // read inside the input.
    const auto frames_out = static_cast<std::size_t>(static_cast<double>(frames_in) / rate);
    std::vector<Uint8> out(frames_out * sizeof(Sample) * static_cast<std::size_t>(channels));
    auto* o = reinterpret_cast<Sample*>(out.data());
    for (std::size_t f = 0; f < frames_out; ++f) {
        // At rate 1.5, output frame 3 reads position 4.5, halfway between input frames 4 and 5.
        const double at = static_cast<double>(f) * rate;
        const auto i = static_cast<std::size_t>(at);
        const auto frac = static_cast<float>(at - static_cast<double>(i));
        for (int c = 0; c < channels; ++c) {
            const float a = in[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
            // The last frame has no neighbour, so it blends towards zero instead of reading beyond
            // the buffer.
            const float b = i + 1 < frames_in ? static_cast<float>(in[(i + 1) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)]) : 0.0f;
            o[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = static_cast<Sample>(a + (b - a) * frac);
        }
    }
    return out;
}
}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Undoes the init above, as no object exists yet whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudio> audio(new MixerAudio());
    const auto channels = static_cast<std::size_t>(Mix_AllocateChannels(kChannels));
    audio->owner_.assign(channels, 0);
    // The audio thread is later given the address of a slot, so live_ must not be resized after
    // this.
    audio->live_.assign(channels, LiveSlot{nullptr, audio.get()});
    int rate = 0;
    Uint16 format = 0;
    // The device may settle on other settings than those asked for, and the live renderer and the
    // resampler must both follow its real sample layout.
    Mix_QuerySpec(&rate, &format, &audio->device_channels_);
    audio->format_ = format;
    // A tenth of a second of silence, looped under a live voice's effect.
    audio->silence_.assign(static_cast<std::size_t>(rate / 10) * SDL_AUDIO_BITSIZE(format) / 8 *
                               static_cast<std::size_t>(std::max(audio->device_channels_, 1)),
                           format == AUDIO_U8 ? 0x80 : 0);
    // The chunk borrows silence_ without copying, so that vector must stay as it is while silent_
    // exists. At 44100 Hz in 16-bit stereo it holds 4410 * 2 * 2 = 17640 bytes.
    audio->silent_ = Mix_QuickLoad_RAW(audio->silence_.data(), static_cast<Uint32>(audio->silence_.size()));
    return audio;
}

// Playback stops before its chunks are freed, and they are freed before the mixer closes. The
// buffers that quick-loaded chunks borrow are members, so they outlive this body.
MixerAudio::~MixerAudio() {
    stop_stream();
    Mix_HaltChannel(-1);
    for (auto& [file, kept] : chunks_)
        if (kept.chunk) Mix_FreeChunk(kept.chunk);
    for (auto& [key, p] : pitched_)
        if (p.chunk) Mix_FreeChunk(p.chunk);
    if (silent_) Mix_FreeChunk(silent_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A file that fails to load is kept as a null entry, so it is logged once and not read again. Room
// is made before loading, so the trim cannot drop the new clip.
Mix_Chunk* MixerAudio::chunk(const AudioClip& clip) {
    const std::string file = clip.file.string();
    if (auto it = chunks_.find(file); it != chunks_.end()) {
        it->second.used = plays_;
        return it->second.chunk;
    }
    let_go_of_idle();
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c) Log::line("sound unreadable: " + clip.path + " (" + Mix_GetError() + ")");
    chunks_.emplace(file, Kept{c, plays_});
    return c;
}

void MixerAudio::let_go_of_idle() {
    std::vector<const Mix_Chunk*> sounding;
    // Mix_Playing comes first because Mix_GetChunk also returns the last chunk of a finished
    // channel, which may already be freed.
    for (int c = 0; c < static_cast<int>(owner_.size()); ++c)
        if (Mix_Playing(c)) sounding.push_back(Mix_GetChunk(c));
    auto idle = [&](const Mix_Chunk* c) { return c && std::find(sounding.begin(), sounding.end(), c) == sounding.end(); };
    // Clips and pitched copies alike, oldest use first.
    std::vector<std::pair<std::uint64_t, Mix_Chunk*>> unused;
    std::size_t bytes = 0;
    for (const auto& [file, kept] : chunks_)
        if (idle(kept.chunk)) unused.emplace_back(kept.used, kept.chunk), bytes += kept.chunk->alen;
    for (const auto& [key, p] : pitched_)
        if (idle(p.chunk)) unused.emplace_back(p.used, p.chunk), bytes += p.chunk->alen;
    if (bytes <= kIdleBytes) return;
    std::sort(unused.begin(), unused.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // With three idle loops of 1.76 MB each, about 5.3 MB is over the limit: the oldest goes and
    // the other two stay.
    for (auto [used, c] : unused) {
        if (bytes <= kIdleBytes) break;
        bytes -= c->alen;
        std::erase_if(chunks_, [c](const auto& entry) { return entry.second.chunk == c; });
        std::erase_if(pitched_, [c](const auto& entry) { return entry.second.chunk == c; });
        // For a pitched copy the erase above has already released the samples, and this frees just
        // the chunk that borrowed them. For a loaded clip it frees both.
        Mix_FreeChunk(c);
    }
}

std::size_t MixerAudio::decoded_bytes() const {
    std::size_t bytes = 0;
    for (const auto& [file, kept] : chunks_) bytes += kept.chunk ? kept.chunk->alen : 0;
    for (const auto& [key, p] : pitched_) bytes += p.chunk ? p.chunk->alen : 0;
    return bytes;
}

bool MixerAudio::stream(const AudioClip& clip, int voice, float volume) {
    // A tune that is still playing keeps the stream; the false result sends play() on to an
    // ordinary channel, as does a failed load.
    if (music_voice_ != 0 && Mix_PlayingMusic()) return false;
    stop_stream();
    music_ = Mix_LoadMUS(clip.file.string().c_str());
    if (!music_ || Mix_PlayMusic(music_, -1) != 0) {
        stop_stream();
        return false;
    }
    Mix_VolumeMusic(mixer_volume(volume));
    music_voice_ = voice;
    return true;
}

void MixerAudio::stop_stream() {
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
    }
    music_ = nullptr;
    music_voice_ = 0;
}

Mix_Chunk* MixerAudio::pitched(const AudioClip& clip, int step) {
    if (step == 0) return chunk(clip);
    const auto key = std::make_pair(clip.file.string(), step);
    if (auto it = pitched_.find(key); it != pitched_.end()) {
        it->second.used = plays_;
        return it->second.chunk;
    }
    // Room made before the clip is fetched, so that the copy's own clip stays.
    let_go_of_idle();
    Mix_Chunk* base = chunk(clip);
    if (!base) return base;
    Pitched& p = pitched_[key];
    p.used = plays_;
    // Step 24 gives rate 2, an octave up in half the length; step -24 gives 0.5.
    const double rate = std::exp2(static_cast<double>(step) / kPitchSteps);
    if (format_ == AUDIO_S16SYS) p.pcm = resampled<Sint16>(base->abuf, base->alen, device_channels_, rate);
    else if (format_ == AUDIO_F32SYS) p.pcm = resampled<float>(base->abuf, base->alen, device_channels_, rate);
    // Another sample type plays at its own pitch.
    else return base;
    // The chunk borrows p.pcm, so the two share one map entry and are dropped together.
    p.chunk = Mix_QuickLoad_RAW(p.pcm.data(), static_cast<Uint32>(p.pcm.size()));
    return p.chunk ? p.chunk : base;
}

int MixerAudio::start(Mix_Chunk* c, bool loop, float volume, int voice) {
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    // Every channel busy: the voice exists but is not heard (and says so).
    if (channel < 0 || channel >= static_cast<int>(owner_.size())) return -1;
    Mix_Volume(channel, mixer_volume(volume));
    // This takes the channel over from a voice that has finished. The older voice then finds no
    // channel, so stopping it cannot cut off the new sound.
    owner_[static_cast<std::size_t>(channel)] = voice;
    return channel;
}

int MixerAudio::play(const AudioClip& clip, bool loop, float volume, float pitch) {
    const int voice = next_++;
    ++plays_;
    if (loop && clip.seconds >= kStreamSeconds && stream(clip, voice, volume)) return voice;
    // Pitch 1.5 gives 24 * 0.585 = 14.04, so step 14, played at rate 1.498. The clamp keeps steps
    // within -48 to 48 and log2 away from zero and negative input.
    const double steps = std::round(kPitchSteps * std::log2(std::clamp(static_cast<double>(pitch), 0.25, 4.0)));
    if (Mix_Chunk* c = pitched(clip, static_cast<int>(steps))) start(c, loop, volume, voice);
    return voice;
}

// Called by the mixer on the audio thread. In 16-bit stereo, 4096 bytes make 1024 frames. With any
// other sample type the silence passes through unchanged.
void MixerAudio::render_live(int, void* stream, int bytes, void* data) {
    const auto& slot = *static_cast<const LiveSlot*>(data);
    const int channels = std::max(slot.mixer->device_channels_, 1);
    if (slot.mixer->format_ == AUDIO_S16SYS)
        return render_into(*slot.sound, static_cast<Sint16*>(stream), bytes / (2 * channels), channels);
    if (slot.mixer->format_ == AUDIO_F32SYS)
        return render_into(*slot.sound, static_cast<float*>(stream), bytes / (4 * channels), channels);
}

// Only the address of `sound` is kept, so the caller must keep it alive until stop() has returned
// for this voice.
int MixerAudio::play_live(LiveSound& sound, float volume) {
    const int voice = next_++;
    if (!silent_) return voice;
    const int channel = start(silent_, true, volume, voice);
    if (channel < 0) return voice;
    // The slot is written while its channel is silent; the mixer takes it under its own lock.
    live_[static_cast<std::size_t>(channel)].sound = &sound;
    Mix_RegisterEffect(channel, render_live, nullptr, &live_[static_cast<std::size_t>(channel)]);
    return voice;
}

int MixerAudio::channel_of(int voice) const {
    // 0 marks a channel without a voice in owner_, so it must not be searched for.
    if (voice <= 0) return -1;
    auto it = std::find(owner_.begin(), owner_.end(), voice);
    return it == owner_.end() ? -1 : static_cast<int>(it - owner_.begin());
}

void MixerAudio::stop(int voice) {
    if (voice > 0 && voice == music_voice_) return stop_stream();
    const int channel = channel_of(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    // Halting drops the channel's effects too; said here, since a live sound may go right after.
    Mix_UnregisterAllEffects(channel);
    live_[static_cast<std::size_t>(channel)].sound = nullptr;
    owner_[static_cast<std::size_t>(channel)] = 0;
    // Comes after the halt, so that the chunk just stopped already counts as idle.
    let_go_of_idle();
}

bool MixerAudio::playing(int voice) const {
    if (voice > 0 && voice == music_voice_) return Mix_PlayingMusic() != 0;
    const int channel = channel_of(voice);
    // owner_ still names a voice after its clip has run out, so the mixer has the last word.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudio::set_volume(int voice, float volume) {
    if (voice > 0 && voice == music_voice_) return static_cast<void>(Mix_VolumeMusic(mixer_volume(volume)));
    if (const int channel = channel_of(voice); channel >= 0) Mix_Volume(channel, mixer_volume(volume));
}

// The mixer still counts a paused channel as playing, so playing() stays true and its chunk is not
// trimmed.
void MixerAudio::pause_all(bool paused) {
    if (!paused) {
        Mix_ResumeMusic();
        return Mix_Resume(-1);
    }
    // SDL_mixer marks a paused channel with the tick count, and a mark of 0 means
    // "not paused": in SDL's first millisecond a pause would not hold.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    Mix_Pause(-1);
    Mix_PauseMusic();
}

std::unique_ptr<AudioBackend> open_audio() {
    if (auto mixer = MixerAudio::open()) return mixer;
    Log::line(std::string("no sound device (") + SDL_GetError() + "): playing silently");
    return std::make_unique<SilentAudio>();
}

}  // namespace tw::sdl
