// A bare engine with one empty scene, for the engine's own tests.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/scenefile/registry.h"
#include "platform/time/clock.h"
#include "platform/time/invoke.h"
#include "platform/time/routine.h"
#include "platform/tween/tween.h"

namespace test {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        tw::Log::set_echo(false);
        tw::Log::clear();
        tw::Engine::main().shutdown();
        tw::Clock::main() = tw::Clock{};
        auto& scenes = tw::SceneManager::main();
        scenes.set_builder([](int index) { return std::make_unique<tw::Scene>(index, "test"); });
        scenes.load_now(0);
    }
    void TearDown() override {
        tw::Engine::main().shutdown();
    }
    tw::Scene& scene() { return *tw::SceneManager::main().current(); }
    tw::GameObject& make(const std::string& name) { return scene().add_root(name); }
    /// Wakes what was added to the scene by hand, as a scene load would.
    void wake() {
        for (auto& r : scene().roots()) tw::wake_tree(*r);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) tw::Engine::main().frame();
    }
    std::uint64_t frame() const { return tw::Clock::main().frame(); }
};

}  // namespace test
