// The scripted driver against a small hand-made scene: how it reads lines
// and which object a tap aims at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fixture.h"
#include "platform/driver/driver.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace {

struct Taps : tw::Component {
    int taps = 0;
    void Tap() { ++taps; }
    static void describe(tw::TypeBuilder<Taps>& t) { t.handler("Tap", &Taps::Tap); }
};

class DriverTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        static bool registered = false;
        if (!registered) tw::ComponentRegistry::main().add<Taps>("DriverTaps");
        registered = true;
    }
    /// Runs `script` to its end; the driver's verdict.
    int run(const std::string& script) {
        // One file per test and process: the tests run side by side, and so do other builds.
        const auto file = std::filesystem::temp_directory_path() /
                          ("twirl-driver-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                           "-" + std::to_string(::getpid()) + ".play");
        std::ofstream(file) << script;
        std::string error;
        EXPECT_TRUE(driver.load(file, error)) << error;
        for (int n = driver.run_until_wait(); !driver.finished() || n > 0; n = driver.run_until_wait()) frames(n);
        std::filesystem::remove(file);
        return driver.exit_code();
    }
    /// A button in the middle of the screen that counts its taps on `taps`.
    tw::GameObject& button(const std::string& name, Taps& taps) {
        auto& o = make(name);
        o.size = {1, 1};
        tw::add_component<tw::Image>(o);
        tw::add_component<tw::Button>(o).on_click.targets.push_back({&taps, "Tap"});
        return o;
    }
    tw::Driver driver;
};

TEST_F(DriverTest, a_comment_after_a_child_index_is_not_part_of_the_line) {
    auto& shelf = make("Shelf");
    shelf.add_child("Row").add_child("Cup");
    wake();
    EXPECT_EQ(run("expect children Shelf/#0 == 1  # one cup\n"
                  "expect active Shelf/#0/#0 == true # the cup\n"),
              0);
    EXPECT_EQ(driver.passed(), 2);
}

TEST_F(DriverTest, a_tap_goes_to_the_active_object_of_that_name_not_an_inactive_namesake) {
    auto& taps = tw::add_component<Taps>(make("Controller"));
    button("Play", taps).set_active(false);  // an older copy, switched off, first in scene order
    button("Play", taps);
    wake();
    EXPECT_EQ(run("tap Play\n"), 0);
    EXPECT_EQ(taps.taps, 1);
}

}  // namespace
