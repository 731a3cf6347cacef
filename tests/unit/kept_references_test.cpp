// What a component keeps beyond one call reads null once its object is gone,
// or is its own: the object last pressed, the flip-book playing while its
// states are replaced, a copied soap bar's grooves.
#include <gtest/gtest.h>

#include "platform/driver/field_query.h"
#include "platform/fx/animator.h"
#include "platform/fx/particles.h"
#include "platform/physics/collider3d.h"
#include "slime/body/raycaster.h"
#include "slime/plays/soap_bar.h"
#include "slime/plays/soap_raycast.h"
#include "slime_plays_fixture.h"

namespace {

class KeptReferences : public test::PlaysTest {};

TEST_F(KeptReferences, the_object_under_the_last_press_reads_null_once_it_is_removed) {
    auto& prop = make("Prop");
    tw::add_component<tw::SphereCollider>(prop).radius = 0.5f;
    auto& touch = make("Raycaster");
    tw::add_component<slime::Raycaster>(touch);
    wake();
    frames(1);
    finger_at({0.1f, 0});
    frames(1);
    EXPECT_EQ(tw::read_field(touch, "Raycaster.target"), "@Prop");
    tw::destroy(prop);
    frames(2);
    // Something new in the freed place is not the object pressed either.
    make("Newcomer");
    EXPECT_EQ(tw::read_field(touch, "Raycaster.target"), "null");
}

// The driver's `field set … Animator.states` assigns the list as this test does.
TEST_F(KeptReferences, a_flip_book_whose_states_are_replaced_while_one_plays_goes_on_with_the_new_ones) {
    auto& flipper = make("Flipper");
    tw::add_component<tw::SpriteRenderer>(flipper);
    auto& animator = tw::add_component<tw::Animator>(flipper);
    auto flip_book = [&](const std::string& name, const std::string& stem, int n) {
        tw::Animator::State s;
        s.name = name;
        s.fps = 6;
        for (int i = 0; i < n; ++i) s.frames.push_back(&sprite(stem + std::to_string(i)));
        return s;
    };
    animator.states = {flip_book("Blink", "A", 3)};
    animator.default_state = "Blink";
    wake();
    frames(12);
    auto shown = [&] { return flipper.get<tw::SpriteRenderer>()->sprite->name; };
    EXPECT_EQ(shown().substr(0, 1), "A");
    // A longer list, so that it cannot take the old one's place in memory.
    animator.states = {flip_book("Wave", "W", 1), flip_book("Blink", "B", 2), flip_book("Hop", "H", 2)};
    for (int i = 0; i < 6; ++i) {
        frames(10);
        EXPECT_EQ(shown().substr(0, 1), "B") << i;
    }
    EXPECT_EQ(animator.current_state(), "Blink");
    // A list without the playing state: nothing plays on, the last picture stays.
    animator.states = {flip_book("Wave", "W", 2)};
    const std::string last = shown();
    frames(30);
    EXPECT_EQ(shown(), last);
    EXPECT_TRUE(animator.idle());
}

class SoapCopy : public test::PlaysTest {
protected:
    slime::SoapBar& bar(const std::string& name) {
        auto& o = make(name);
        o.set_position({0, 0, 0.3f});
        auto& box = tw::add_component<tw::BoxCollider>(o);
        box.size = {3, 2, 1};
        box.tag = "Soap";
        tw::add_component<tw::SpriteRenderer>(o).sprite = &sprite("Soap_0");
        auto& b = tw::add_component<slime::SoapBar>(o);
        for (int i = 0; i < 4; ++i) b.states.push_back(&sprite("Soap_" + std::to_string(i)));
        b.maxMarks = 5;
        b.markSpacing = 0.2f;
        return b;
    }
    void stroke(float from, float to) {
        for (float x = from; x <= to; x += 0.25f) {
            finger_at({x, 0});
            frames(1);
        }
        finger_up();
        frames(1);
    }
    static int grooves(const tw::GameObject& o, bool shown_only) {
        int n = 0;
        for (auto& c : o.children())
            if (c->name() == "Carve_Mark" && (!shown_only || c->active_self())) ++n;
        return n;
    }
};

TEST_F(SoapCopy, a_copy_of_a_cut_bar_carves_grooves_of_its_own_once_the_original_is_gone) {
    auto& original = bar("Soap_Pink");
    auto& cutter = tw::add_component<slime::SoapRaycast>(make("Soap_Raycast"));
    cutter.soapParticles = &tw::add_component<tw::ParticleEmitter>(make("Shavings"));
    cutter.emissionThreshold = 0;
    wake();
    frames(1);
    stroke(-1, 1);
    ASSERT_GT(grooves(original.object(), true), 0);
    tw::GameObject& copy = tw::SceneManager::main().instantiate(original.object(), nullptr);
    copy.set_name("Soap_Copy");
    tw::destroy(original.object());
    frames(2);
    ASSERT_EQ(tw::find("Soap_Pink"), nullptr);
    EXPECT_EQ(grooves(copy, false), 5);  // the copied grooves are its own: none made twice
    stroke(-1, 1);
    EXPECT_GT(copy.get<slime::SoapBar>()->carved, 0);
    EXPECT_GT(grooves(copy, true), 0);
    EXPECT_EQ(grooves(copy, false), 5);
}

}  // namespace
