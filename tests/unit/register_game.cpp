#include "shell/game.h"
#include <gtest/gtest.h>
// The game's components are registered once for every test program.
namespace {
struct RegisterGame : ::testing::Environment {
    void SetUp() override { game::register_all(); }
};
const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new RegisterGame);
}  // namespace
