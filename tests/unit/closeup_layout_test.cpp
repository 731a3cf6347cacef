// The close-up layout keeps the scene's placement of the tabs and items to come
// back to; an object removed in between must not be written to.
#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/api.h"
#include "studio/closeup_layout.h"

namespace {

class CloseUpLayout : public test::EngineTest {};

TEST_F(CloseUpLayout, a_removed_item_is_skipped_when_the_whole_figure_comes_back) {
    tw::GameObject& items = make("Panels");
    tw::GameObject& panel = items.add_child("Hat_Panel");
    tw::add_component<tw::ScrollView>(panel);
    tw::GameObject& content = panel.add_child("Content");
    tw::GameObject& kept = content.add_child("Hat1");
    tw::GameObject& removed = content.add_child("Hat2");
    kept.set_position({-1, -2, 0});
    removed.set_position({1, -2, 0});
    tw::GameObject& next = make("Next_Button");
    next.set_position({2, -4, 0});

    auto& layout = tw::add_component<studio::CloseUp_Layout>(make("Layout"));
    layout.items = &items;
    layout.away = {&next};
    wake();

    layout.close_up("Hat_Panel_Button");
    EXPECT_NE(next.position().y, -4);
    tw::destroy(removed);
    frames(1);
    ASSERT_EQ(content.child_count(), 1);

    layout.whole_figure();
    EXPECT_EQ(kept.position(), (tw::Vec3{-1, -2, 0}));
    EXPECT_EQ(next.position(), (tw::Vec3{2, -4, 0}));
    EXPECT_EQ(items.scale(), (tw::Vec3{1, 1, 1}));
}

}  // namespace
