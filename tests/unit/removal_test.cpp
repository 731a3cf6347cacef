// Objects removed while other parts of the engine still point at them:
// handlers wired to them, a press in progress, the last selection, a delayed removal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "platform/input/input.h"
#include "platform/input/pointer_router.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"

namespace {

struct Tally : tw::Component {
    int calls = 0;
    void Count() { ++calls; }
    static void describe(tw::TypeBuilder<Tally>& t) { t.handler("Count", &Tally::Count); }
};

class RemovalTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        static bool registered = false;
        if (!registered) tw::ComponentRegistry::main().add<Tally>("RemovalTally");
        registered = true;
    }
    // A button in the middle of the screen whose click calls Count on `target`.
    tw::GameObject& button_for(Tally& target) {
        auto& o = make("Button");
        o.size = {1, 1};
        tw::add_component<tw::Image>(o);
        tw::add_component<tw::Button>(o).on_click.targets.push_back({&target, "Count"});
        return o;
    }
    void press(tw::Vec2 at) {
        tw::Input::main().pointer_down(0, at);
        frames(1);
    }
    void release() {
        tw::Input::main().pointer_up(0);
        frames(1);
    }
    static constexpr tw::Vec2 kCentre{540, 960};
};

TEST_F(RemovalTest, a_tap_on_a_button_whose_handler_object_was_removed_does_nothing) {
    auto& controller = make("Controller");
    auto& tally = tw::add_component<Tally>(controller);
    button_for(tally);
    wake();
    press(kCentre);
    release();
    EXPECT_EQ(tally.calls, 1);
    tw::SceneManager::main().destroy(controller);
    frames(1);
    // Components made now may take the removed one's address; none of them is the handler.
    auto& others = make("Others");
    std::vector<Tally*> fresh;
    for (int i = 0; i < 8; ++i) fresh.push_back(&tw::add_component<Tally>(others));
    press(kCentre);
    release();
    for (Tally* t : fresh) EXPECT_EQ(t->calls, 0);
}

TEST_F(RemovalTest, a_slider_removed_in_the_middle_of_a_press_is_forgotten) {
    auto& track = make("Volume");
    track.size = {4, 0.5f};
    tw::add_component<tw::Image>(track);
    tw::add_component<tw::Slider>(track);
    wake();
    press(kCentre);
    tw::SceneManager::main().destroy(track);
    frames(1);
    // A new slider in the same place, perhaps at the old one's address, is not the one being dragged.
    auto& other = make("Other");
    other.size = {4, 0.5f};
    tw::add_component<tw::Image>(other);
    auto& slider = tw::add_component<tw::Slider>(other);
    wake();
    tw::Input::main().pointer_move(0, {kCentre.x + 100, kCentre.y});  // the finger keeps dragging
    frames(1);
    release();
    EXPECT_EQ(slider.value(), 0);
}

TEST_F(RemovalTest, the_last_selection_forgets_a_removed_button) {
    auto& tally = tw::add_component<Tally>(make("Controller"));
    auto& button = button_for(tally);
    wake();
    press(kCentre);
    release();
    ASSERT_EQ(tw::Input::main().selected(), &button);
    tw::SceneManager::main().destroy(button);
    frames(1);
    EXPECT_EQ(tw::Input::main().selected(), nullptr);
}

TEST_F(RemovalTest, an_object_without_components_is_removed_after_its_delay_not_at_once) {
    auto& shelf = make("Shelf");
    auto& plain = shelf.add_child("Plain");
    tw::SceneManager::main().destroy(plain, 0.5);
    frames(29);
    EXPECT_EQ(shelf.child_count(), 1);
    frames(1);
    EXPECT_EQ(shelf.child_count(), 0);
}

TEST_F(RemovalTest, a_delayed_removal_of_an_object_gone_with_its_scene_does_nothing) {
    auto& plain = make("Plain");
    tw::SceneManager::main().destroy(plain, 0.5);
    tw::SceneManager::main().load(1);
    frames(1);
    ASSERT_EQ(tw::SceneManager::main().current_index(), 1);
    // Objects of the new scene may take the removed one's address; the delayed removal spares them all.
    for (int i = 0; i < 8; ++i) make("Fresh" + std::to_string(i));
    frames(60);  // the delay passes in the new scene
    EXPECT_EQ(scene().roots().size(), 8u);
    for (auto& r : scene().roots()) EXPECT_FALSE(r->pending_destroy()) << r->name();
}

}  // namespace
