// The SDL2_mixer back end tells the truth about its voices, with SDL's dummy
// sound driver (no sound card needed).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/sdl/mixer_audio.h"
#include "tests/support/squelch_materials.h"

namespace {

namespace fs = std::filesystem;

// A mono 16-bit 44.1 kHz WAV of a soft tone.
void write_wav(const fs::path& file, double seconds) {
    std::vector<float> tone(static_cast<std::size_t>(seconds * 44100));
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<float>((i % 100) * 40) / 32767.0f;
    test_support::write_wav(file, tone, 1);
}

class SdlSoundTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("twirl-sdl-sound-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        short_clip_ = clip("Short", 0.05);
        long_clip_ = clip("Long", 0.4);
        audio_ = tw::sdl::MixerAudio::open();
        ASSERT_NE(audio_, nullptr) << "the dummy sound driver should always open";
    }
    void TearDown() override {
        audio_.reset();
        fs::remove_all(folder_);
    }
    tw::AudioClip clip(const std::string& name, double seconds) {
        tw::AudioClip c;
        c.name = name;
        c.path = "Audio/" + name;
        c.file = folder_ / (name + ".wav");
        c.seconds = seconds;
        write_wav(c.file, seconds);
        return c;
    }
    // Waits (up to 3 s of real time) until the voice has stopped by itself.
    bool ends_by_itself(int voice) {
        for (int i = 0; i < 300 && audio_->playing(voice); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return !audio_->playing(voice);
    }
    fs::path folder_;
    tw::AudioClip short_clip_, long_clip_;
    std::unique_ptr<tw::sdl::MixerAudio> audio_;
};

TEST_F(SdlSoundTest, a_clip_plays_until_its_end_and_a_looping_one_until_stopped) {
    const int once = audio_->play(long_clip_, false, 1);
    const int looping = audio_->play(short_clip_, true, 0.5f);
    EXPECT_TRUE(audio_->playing(once));
    EXPECT_TRUE(audio_->playing(looping));
    EXPECT_TRUE(ends_by_itself(once));
    EXPECT_TRUE(audio_->playing(looping)) << "a loop goes on past the clip's length";
    audio_->stop(looping);
    EXPECT_FALSE(audio_->playing(looping));
}

TEST_F(SdlSoundTest, a_voice_whose_channel_went_to_another_is_not_playing_and_cannot_stop_it) {
    const int first = audio_->play(short_clip_, false, 1);
    ASSERT_TRUE(ends_by_itself(first));
    const int second = audio_->play(long_clip_, true, 1);  // takes the free channel again
    EXPECT_FALSE(audio_->playing(first));
    audio_->stop(first);
    EXPECT_TRUE(audio_->playing(second));
}

TEST_F(SdlSoundTest, many_voices_play_at_once_and_one_too_many_says_it_is_silent) {
    std::vector<int> voices;
    for (int i = 0; i < tw::sdl::MixerAudio::kChannels; ++i) voices.push_back(audio_->play(long_clip_, true, 0.2f));
    for (int v : voices) EXPECT_TRUE(audio_->playing(v));
    const int extra = audio_->play(long_clip_, true, 0.2f);
    EXPECT_FALSE(audio_->playing(extra));
    audio_->stop(voices[3]);
    EXPECT_FALSE(audio_->playing(voices[3]));
    EXPECT_TRUE(audio_->playing(voices[4]));
}

TEST_F(SdlSoundTest, a_paused_voice_still_counts_as_playing_and_finishes_after_resuming) {
    const int voice = audio_->play(long_clip_, false, 1);
    audio_->pause_all(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));  // twice the clip's length
    EXPECT_TRUE(audio_->playing(voice));
    audio_->pause_all(false);
    EXPECT_TRUE(ends_by_itself(voice));
}

TEST_F(SdlSoundTest, an_unreadable_clip_gives_a_voice_that_is_not_playing) {
    tw::AudioClip broken = short_clip_;
    broken.file = folder_ / "none.wav";
    const int voice = audio_->play(broken, false, 1);
    EXPECT_GT(voice, 0);
    EXPECT_FALSE(audio_->playing(voice));
}

// Counts what the audio thread asked of it; a constant tone, so the mixer has something to pass on.
class CountingSound : public tw::LiveSound {
public:
    void render(float* stereo, int frames) noexcept override {
        for (int i = 0; i < 2 * frames; ++i) stereo[i] = 0.25f;
        rendered.fetch_add(frames);
    }
    std::atomic<long> rendered{0};
};

TEST_F(SdlSoundTest, aLiveSoundIsRenderedOnTheAudioThreadUntilItsVoiceStops) {
    CountingSound sound;
    const int voice = audio_->play_live(sound, 0.8f);
    for (int i = 0; i < 200 && sound.rendered.load() < 4096; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(sound.rendered.load(), 4096);
    EXPECT_TRUE(audio_->playing(voice));
    audio_->stop(voice);
    EXPECT_FALSE(audio_->playing(voice));
    // Once stop returns the mixer holds no reference to the sound: it may go at once.
    const long after_stop = sound.rendered.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    EXPECT_EQ(sound.rendered.load(), after_stop);
}

// Ten loops of three seconds, 0.5 MB each decoded: more than the idle budget once stopped.
TEST_F(SdlSoundTest, stopped_clips_beyond_the_idle_budget_are_let_go_oldest_first_and_a_playing_one_never) {
    using tw::sdl::MixerAudio;
    std::vector<tw::AudioClip> loops;
    for (int i = 0; i < 10; ++i) loops.push_back(clip("Loop" + std::to_string(i), 3));
    const int kept_on = audio_->play(loops[0], true, 0);
    const std::size_t one = audio_->decoded_bytes();
    ASSERT_GT(one, 400'000u);
    for (int i = 1; i < 10; ++i) audio_->stop(audio_->play(loops[static_cast<std::size_t>(i)], true, 0));
    EXPECT_TRUE(audio_->playing(kept_on)) << "a clip that sounds is never let go";
    EXPECT_LE(audio_->decoded_bytes(), one + MixerAudio::kIdleBytes);
    EXPECT_GT(audio_->decoded_bytes(), MixerAudio::kIdleBytes - one) << "the budget is kept, not emptied";
    // The newest stopped clip is still decoded; the oldest one is read again.
    const std::size_t before = audio_->decoded_bytes();
    audio_->stop(audio_->play(loops[9], true, 0));
    EXPECT_EQ(audio_->decoded_bytes(), before);
    const int again = audio_->play(loops[1], true, 0);
    EXPECT_TRUE(audio_->playing(again));
    EXPECT_LE(audio_->decoded_bytes(), 2 * one + MixerAudio::kIdleBytes);
}

}  // namespace
