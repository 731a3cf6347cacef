// The random player's checks catch what they are for: each broken rule ends
// the run at the event where it broke.
#include <gtest/gtest.h>

#include "platform/api.h"
#include "platform/core/log.h"
#include "platform/driver/monkey.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene.h"

namespace {

class MonkeyChecks : public ::testing::Test {
protected:
    void SetUp() override {
        tw::Log::set_echo(false);
        tw::EngineOptions options;
        options.data_dir = TWIRL_GAME_DATA;
        options.seed = 7;
        tw::Engine::main().start(options);
    }
    void TearDown() override {
        tw::Engine::main().shutdown();
        tw::HouseAds::main().set_presenter(nullptr);
    }
    static tw::MonkeyRules rules() { return tw::MonkeyRules::load(std::string(TWIRL_GAME_DATA) + "/monkey.json"); }
};

TEST_F(MonkeyChecks, a_healthy_game_keeps_every_rule_and_visits_screens) {
    tw::Monkey monkey(7, 400, rules());
    EXPECT_EQ(monkey.run(), 0);
    EXPECT_EQ(monkey.events_played(), 400);
    EXPECT_GE(monkey.visits().size(), 2u);
}

TEST_F(MonkeyChecks, a_negative_coin_balance_breaks_the_run_at_once) {
    tw::prefs().set("Coins", -5);
    tw::Monkey monkey(7, 400, rules());
    testing::internal::CaptureStdout();
    EXPECT_EQ(monkey.run(), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("broken at event 0: Coins is negative"), std::string::npos) << out;
}

TEST_F(MonkeyChecks, a_log_line_that_reports_an_internal_error_breaks_the_run) {
    auto r = rules();
    r.error_lines.push_back("ads initialised");  // logged at every launch: stands in for an internal error
    tw::Monkey monkey(7, 400, r);
    testing::internal::CaptureStdout();
    EXPECT_EQ(monkey.run(), 1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("internal error: ads initialised"), std::string::npos);
}

TEST_F(MonkeyChecks, a_second_object_with_a_unique_name_breaks_the_run) {
    struct Cloner : tw::Component {
        void update() override {
            if (tw::GameObject* logo = tw::find("Logo"); logo && tw::clock().now() > 0.5 && !done) {
                // Built again under the same name, as a kept-alive object loaded twice was;
                // copies made by instantiate carry their template's names by design.
                tw::SceneManager::main().current()->add_root("Logo");
                done = true;
            }
        }
        bool done = false;
    };
    tw::SceneManager::main().current()->add_root("Cloner").attach(std::make_unique<Cloner>());
    tw::wake_tree(*tw::SceneManager::main().current()->roots().back());
    tw::Monkey monkey(7, 400, rules());
    testing::internal::CaptureStdout();
    EXPECT_EQ(monkey.run(), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("'Logo' exists 2 times"), std::string::npos) << out;
}

}  // namespace
