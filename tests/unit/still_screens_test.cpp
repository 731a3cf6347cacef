// The game's screens where nothing moves let the window sleep: once the
// menu, the dressed-up studio, the contest's result and the toy's slime,
// bubble wrap, soap, shapes and sound board have been played with and have
// settled, no frame is due (the soap bubbles move by design). A component that acts in every frame without saying when it
// rests would keep a phone drawing 60 frames a second.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>

#include "bench/screens.h"
#include "platform/engine/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/scene/object.h"
#include "platform/scenefile/registry.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"

namespace {

// What keeps the frames coming, for the failure message.
std::string busy_components() {
    std::string names;
    for (const tw::Component* c : tw::SceneManager::main().components())
        if (c->enabled && c->object().active_in_hierarchy() && c->type() && c->type()->has_update && !c->idle())
            names += " " + c->object().name() + ":" + (c->type() ? c->type()->name : std::string("?"));
    if (tw::Tweens::main().size() > 0) names += " (" + std::to_string(tw::Tweens::main().size()) + " tweens)";
    if (!tw::Input::main().quiet()) names += " (input)";
    return names;
}

struct Still {
    const char* screen;
    double sleeps_at_least;  ///< seconds until the next frame is due
};
std::ostream& operator<<(std::ostream& o, const Still& s) { return o << s.screen; }

class StillScreens : public ::testing::TestWithParam<Still> {
protected:
    void TearDown() override { bench::close_screen(); }
};

TEST_P(StillScreens, once_settled_nothing_is_due) {
    if (!std::filesystem::exists(std::filesystem::path(TWIRL_RESOURCES) / "UI")) GTEST_SKIP() << "no baked art";
    std::string error;
    const Still still = GetParam();
    ASSERT_TRUE(bench::open_screen(still.screen, error)) << error;
    for (int i = 0; i < 120; ++i) tw::Engine::main().frame();
    const double due = tw::Engine::main().seconds_until_due();
    // Something may come back later (a hint, a blink), but not in the next frames.
    EXPECT_GT(due, still.sleeps_at_least) << still.screen << " keeps the frames coming (due in " << due
                                          << " s):" << busy_components();
}

// The shapes and the sound board have a face that blinks (its picture changes 0.2 and 0.25 s apart
// while it blinks, and holds still between blinks): the window sleeps between its changes.
INSTANTIATE_TEST_SUITE_P(Game, StillScreens,
                         ::testing::Values(Still{"menu", 0.5}, Still{"studio", 0.5}, Still{"result", 0.5},
                                           Still{"slime_rest", 0.5}, Still{"wrap", 0.5}, Still{"soap", 0.5},
                                           Still{"shapes", 0.15}, Still{"board", 0.15}),
                         [](const auto& info) { return std::string(info.param.screen); });

}  // namespace
