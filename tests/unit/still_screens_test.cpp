// The game's screens where nothing moves let the window sleep: once the
// menu, the dressed-up studio and the contest's result have settled, no
// frame is due. A component that acts in every frame without saying when it
// rests would keep a phone drawing 60 frames a second.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "bench/screens.h"
#include "platform/engine/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace {

class StillScreens : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { bench::close_screen(); }
};

TEST_P(StillScreens, once_settled_nothing_is_due) {
    if (!std::filesystem::exists(std::filesystem::path(TWIRL_RESOURCES) / "UI")) GTEST_SKIP() << "no baked art";
    std::string error;
    ASSERT_TRUE(bench::open_screen(GetParam(), error)) << error;
    for (int i = 0; i < 120; ++i) tw::Engine::main().frame();
    const double due = tw::Engine::main().seconds_until_due();
    // Something may come back later (a hint, a blink), but not in the next frames.
    EXPECT_GT(due, 0.5) << GetParam() << " keeps the frames coming";
}

INSTANTIATE_TEST_SUITE_P(Game, StillScreens, ::testing::Values("menu", "studio", "result"));

}  // namespace
