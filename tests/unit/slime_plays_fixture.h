// A bare scene for the slime toy's smaller plays: pictures, sounds and a
// finger that goes down, slides and lifts through the engine's input path.
#pragma once

#include <deque>
#include <string>

#include "fixture.h"
#include "platform/api.h"

namespace test {

class PlaysTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        tw::prefs().open_in_memory();
        tw::Random::seed(7);
        tw::input().set_multi_touch(true);
    }
    void TearDown() override {
        finger_up();
        frames(1);
        EngineTest::TearDown();
    }
    const tw::Sprite& sprite(const std::string& name, int w = 100, int h = 100) {
        sprites_.push_back(tw::Sprite{name, "Test/" + name, {}, w, h});
        return sprites_.back();
    }
    tw::AudioSource& sound(const std::string& name) {
        clips_.push_back(tw::AudioClip{name, "Audio/" + name, {}, 0.3});
        auto& s = tw::add_component<tw::AudioSource>(make(name));
        s.clip = &clips_.back();
        return s;
    }
    const tw::AudioClip& clip(const std::string& name) {
        clips_.push_back(tw::AudioClip{name, "Audio/" + name, {}, 10});
        return clips_.back();
    }
    static tw::Vec2 screen_of(tw::Vec2 world) {
        const tw::Vec2 s = tw::View::world_to_screen({world.x, world.y, 0});
        return s;
    }
    /// The primary finger at a world point: down, or a slide when it is already down.
    void finger_at(tw::Vec2 world) {
        if (down_)
            tw::input().pointer_move(0, screen_of(world));
        else
            tw::input().pointer_down(0, screen_of(world));
        down_ = true;
    }
    void finger_up() {
        if (down_) tw::input().pointer_up(0);
        down_ = false;
    }
    /// Taps at a world point: down in one frame, up in the next.
    void tap(tw::Vec2 world) {
        finger_at(world);
        frames(1);
        finger_up();
        frames(1);
    }

private:
    std::deque<tw::Sprite> sprites_;
    std::deque<tw::AudioClip> clips_;
    bool down_ = false;
};

}  // namespace test
