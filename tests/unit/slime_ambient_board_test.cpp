// The ambient sound board: looping sources made at start, slots that fill
// from the scene's lists, sliders that set the loudness, and the fade-out.
#include <gtest/gtest.h>

#include "slime/plays/ambient_manager.h"
#include "slime/plays/sound_container.h"
#include "slime_plays_fixture.h"

namespace {

// Builds a small sound board in a test scene and checks what the ambient manager makes of it:
// sources, slots, slider volumes and the fade. Each test calls board() first, which lays out a
// hidden slot template, fills the manager's lists, then wakes the scene and runs one frame. After
// that slot() and source() find the results by scene name and child order, so neither can be used
// earlier. Tests move sliders by value or by finger and read the effect on the matching source.
class AmbientBoard : public test::PlaysTest {
protected:
    /// A board of `n` clips; the slot template's background is `bg_w` x `bg_h` px and 3 units wide.
    slime::AmbientManager& board(int n, int bg_w = 400, int bg_h = 100) {
        auto& tmpl = make("Slot_Template");
        tmpl.size = {3, 1};
        tw::add_component<tw::Image>(tmpl).sprite = &sprite("Slot", bg_w, bg_h);
        tw::add_component<tw::Image>(tmpl.add_child("Picture")).sprite = &sprite("Blank");
        tw::add_component<tw::Text>(tmpl.add_child("Name"));
        auto& track = tmpl.add_child("Slider");
        // The 2-unit track is what the knob and finger numbers below rest on.
        track.size = {2, 0.3f};
        tw::add_component<tw::Image>(track);
        auto& slider = tw::add_component<tw::Slider>(track);
        slider.handle = &track.add_child("Handle");
        auto& slot = tw::add_component<slime::SoundContainer>(tmpl);
        slot.volumeSlider = &slider;
        tmpl.set_active(false);

        auto& content = make("Sounds_Content");
        auto& manager = make("Ambient_Manager");
        auto& m = tw::add_component<slime::AmbientManager>(manager);
        for (int i = 0; i < n; ++i) {
            m.clips.push_back(&clip("Loop" + std::to_string(i)));
            m.clipsNames.push_back("Sound " + std::to_string(i));
            // Clip 1 gets no picture on purpose, so that its slot has to fall back on the
            // template's "Blank".
            m.soundSprites.push_back(i == 1 ? nullptr : &sprite("Picture" + std::to_string(i)));
        }
        m.soundsParentContent = &content;
        m.soundContainerTemplate = &slot;
        // The lists, content parent and template must be in place before this, because the manager
        // builds its sources and slots from them when it starts.
        wake();
        frames(1);
        return m;
    }
    tw::GameObject& slot(int i) { return *tw::find("Sounds_Content")->child(i); }
    tw::AudioSource& source(int i) { return *tw::find("Source_" + std::to_string(i))->get<tw::AudioSource>(); }
};

TEST_F(AmbientBoard, three_clips_make_three_silent_looping_sources_named_in_clip_order) {
    auto& m = board(3);
    ASSERT_EQ(tw::find("Ambient_Manager")->child_count(), 3);
    for (int i = 0; i < 3; ++i) {
        tw::GameObject& holder = *tw::find("Ambient_Manager")->child(i);
        EXPECT_EQ(holder.name(), "Source_" + std::to_string(i));
        auto& s = *holder.get<tw::AudioSource>();
        EXPECT_EQ(s.clip, m.clips[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(s.loop);
        EXPECT_TRUE(s.play_on_awake);
        EXPECT_TRUE(s.is_playing());
        EXPECT_EQ(s.volume, 0);
    }
}

TEST_F(AmbientBoard, each_slot_shows_its_name_and_picture_and_an_empty_picture_keeps_the_templates) {
    board(3);
    ASSERT_EQ(tw::find("Sounds_Content")->child_count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(slot(i).child("Name")->get<tw::Text>()->text, "Sound " + std::to_string(i));
        EXPECT_EQ(slot(i).child("Picture")->get<tw::Image>()->sprite->name, i == 1 ? "Blank" : "Picture" + std::to_string(i));
    }
}

TEST_F(AmbientBoard, raising_a_slider_makes_its_own_sound_audible_and_moves_its_own_knob) {
    board(3);
    auto& slider = *slot(2).child("Slider")->get<tw::Slider>();
    slider.set_value(0.6f);
    EXPECT_FLOAT_EQ(source(2).volume, 0.6f);
    EXPECT_EQ(source(0).volume, 0);
    EXPECT_EQ(source(1).volume, 0);
    // On a 2-unit track centred on zero, 0.6 puts the knob at (0.6 - 0.5) * 2 = 0.2.
    EXPECT_NEAR(slot(2).child("Slider")->child("Handle")->position().x, 0.2f, 1e-5);
}

TEST_F(AmbientBoard, a_slider_dragged_by_the_finger_sets_the_volume) {
    board(1);
    // Layout changes the slot's height from 1 to 3 * 100 / 400 = 0.75, so the track's position is
    // read after it has run.
    frames(2);
    const tw::Vec3 track = slot(0).child("Slider")->world_position();
    tap({track.x + 0.5f, track.y});  // three quarters along a 2-unit track
    EXPECT_NEAR(source(0).volume, 0.75f, 1e-4);
}

TEST_F(AmbientBoard, a_stopped_source_starts_again_when_its_slider_moves) {
    board(1);
    // Moving the slider has to restart the source as well as set its volume, or the sound would
    // stay silent.
    source(0).stop();
    slot(0).child("Slider")->get<tw::Slider>()->set_value(0.3f);
    EXPECT_TRUE(source(0).is_playing());
    EXPECT_FLOAT_EQ(source(0).volume, 0.3f);
}

TEST_F(AmbientBoard, a_slot_takes_the_aspect_ratio_of_its_background_after_its_first_frame) {
    board(1, 200, 100);
    EXPECT_FLOAT_EQ(slot(0).size.y, 1);  // the template's height until the layout has run
    frames(2);
    EXPECT_FLOAT_EQ(slot(0).size.x, 3);
    // The width of 3 is kept and the height follows the 200 x 100 background: 3 * 100 / 200 = 1.5.
    EXPECT_FLOAT_EQ(slot(0).size.y, 1.5f);
}

struct FadeCase {
    float start;
    int pass_reaching_zero;
};

TEST_F(AmbientBoard, the_fade_brings_each_slider_to_zero_on_its_own_pass_and_ends_one_frame_after_the_last) {
    // The expected passes fit a factor of 0.9 per pass until a value is at 0.01 or below, which
    // the next pass turns into exactly 0. From 1, 44 passes leave about 0.0097 and the 45th gives
    // 0.
    const FadeCase cases[] = {{1.0f, 45}, {0.5f, 39}, {0.1f, 23}, {0.01f, 1}};
    auto& m = board(4);
    for (int i = 0; i < 4; ++i) m.volumeSliders[static_cast<std::size_t>(i)]->set_value(cases[i].start);
    m.ClearSounds();  // the first pass runs at the call
    int zero_at[4] = {0, 0, 0, 0};
    for (int pass = 1; pass <= 60; ++pass) {
        // Values are read before the frame runs, so pass 1 sees the work done by the ClearSounds()
        // call itself.
        for (int i = 0; i < 4; ++i)
            if (!zero_at[i] && m.volumeSliders[static_cast<std::size_t>(i)]->value() == 0) zero_at[i] = pass;
        frames(1);
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(zero_at[i], cases[i].pass_reaching_zero) << "from " << cases[i].start;
        EXPECT_EQ(source(i).volume, 0);
    }
}

TEST_F(AmbientBoard, a_slider_raised_during_the_fade_is_pulled_down_again) {
    auto& m = board(2);
    m.volumeSliders[0]->set_value(1);
    m.ClearSounds();
    frames(10);
    // Slider 0 is still at about 0.31 here, so the fade is running and also takes in a slider that
    // stood at zero: 0.8 * 0.9 = 0.72.
    m.volumeSliders[1]->set_value(0.8f);
    frames(1);
    EXPECT_NEAR(m.volumeSliders[1]->value(), 0.72f, 1e-5);
    frames(120);
    EXPECT_EQ(m.volumeSliders[0]->value(), 0);
    EXPECT_EQ(m.volumeSliders[1]->value(), 0);
}

TEST_F(AmbientBoard, two_fades_side_by_side_pull_the_sliders_down_faster) {
    auto& m = board(1);
    m.volumeSliders[0]->set_value(1);
    m.ClearSounds();
    m.ClearSounds();
    // Each call does its first pass at once, giving 1 * 0.9 * 0.9; from then on every frame
    // applies both fades.
    EXPECT_NEAR(m.volumeSliders[0]->value(), 0.81f, 1e-5);
    frames(1);
    EXPECT_NEAR(m.volumeSliders[0]->value(), 0.81f * 0.81f, 1e-5);
}

}  // namespace
