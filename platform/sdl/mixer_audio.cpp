#include "mixer_audio.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace tw::sdl {

namespace {
int mixer_volume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudio> audio(new MixerAudio());
    audio->owner_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 0);
    return audio;
}

MixerAudio::~MixerAudio() {
    stop_stream();
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(const AudioClip& clip) {
    const std::string file = clip.file.string();
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c) Log::line("sound unreadable: " + clip.path + " (" + Mix_GetError() + ")");
    chunks_.emplace(file, c);
    return c;
}

bool MixerAudio::stream(const AudioClip& clip, int voice, float volume) {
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

int MixerAudio::play(const AudioClip& clip, bool loop, float volume) {
    const int voice = next_++;
    if (loop && clip.seconds >= kStreamSeconds && stream(clip, voice, volume)) return voice;
    Mix_Chunk* c = chunk(clip);
    if (!c) return voice;
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    // Every channel busy: the voice exists but is not heard (and says so).
    if (channel < 0 || channel >= static_cast<int>(owner_.size())) return voice;
    Mix_Volume(channel, mixer_volume(volume));
    owner_[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

int MixerAudio::channel_of(int voice) const {
    if (voice <= 0) return -1;
    auto it = std::find(owner_.begin(), owner_.end(), voice);
    return it == owner_.end() ? -1 : static_cast<int>(it - owner_.begin());
}

void MixerAudio::stop(int voice) {
    if (voice > 0 && voice == music_voice_) return stop_stream();
    const int channel = channel_of(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    owner_[static_cast<std::size_t>(channel)] = 0;
}

bool MixerAudio::playing(int voice) const {
    if (voice > 0 && voice == music_voice_) return Mix_PlayingMusic() != 0;
    const int channel = channel_of(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudio::set_volume(int voice, float volume) {
    if (voice > 0 && voice == music_voice_) return static_cast<void>(Mix_VolumeMusic(mixer_volume(volume)));
    if (const int channel = channel_of(voice); channel >= 0) Mix_Volume(channel, mixer_volume(volume));
}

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
