/*
 * Drives the engine a frame at a time and checks what game components see of it: callback order,
 * activation, lookup, scene changes, copying and taps. Small test components count their callbacks
 * or write them to a shared log, and the tests compare those counts and logs with exact
 * expectations. The tests mostly build objects, call `wake()`, run `frames(n)` and then look,
 * because input, removals and scene loads take effect inside a frame and not at the call. The
 * scene manager, input, tweens and component registry are reached through process-wide accessors,
 * so registration is guarded against running twice and the logs are cleared before use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "platform/api.h"
#include "platform/input/input.h"
#include "platform/input/pointer_router.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace {

std::vector<std::string>& journal() {
    // The static outlives a single test, so `LifecycleTest::SetUp` empties it; otherwise entries
    // left by an earlier test would stand in front of the expected ones.
    static std::vector<std::string> j;
    return j;
}

// Records every callback with its owner's name, to prove the order of a frame.
struct Recorder : tw::Component {
    std::string tag;
    void awake() override { journal().push_back(tag + ".awake"); }
    // Queues work for two different frames. The call with delay 0 still runs in the frame of the
    // start, after the frame callbacks, while the routine first waits for the next frame, so its
    // entry appears one frame later.
    void start() override {
        journal().push_back(tag + ".start");
        start_routine(steps());
        invoke_after(0, [this] { journal().push_back(tag + ".invoke"); });
    }
    void update() override { journal().push_back(tag + ".update"); }
    // The tween lasts 0 seconds and begins in the routine step. Since tweens run after routines,
    // it completes in that same frame, which is how frame 2 shows both ".routine" and ".tween".
    tw::Routine steps() {
        co_await tw::next_frame();
        journal().push_back(tag + ".routine");
        tw::tweens().move_local_x(object(), 1, 0.0f).on_complete(*this, [this] { journal().push_back(tag + ".tween"); });
    }
    static void describe(tw::TypeBuilder<Recorder>&) {}
};

struct Clicker : tw::Component {
    int clicks = 0;
    void Click() { ++clicks; }
    // The handler is registered under a string because an event target names its method by text:
    // the button in `TapTest` holds `{&clicker, "Click"}` and reaches the method through this
    // entry.
    static void describe(tw::TypeBuilder<Clicker>& t) { t.handler("Click", &Clicker::Click); }
};

struct Pad : tw::Component {
    int downs = 0, ups = 0, helds = 0;
    void on_pointer_down() override { ++downs; }
    void on_pointer_up() override { ++ups; }
    void on_pointer_held() override { ++helds; }
    static void describe(tw::TypeBuilder<Pad>&) {}
};

class LifecycleTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The registry outlives the fixture object, which is made anew for each test, so a static
        // flag keeps the three types from being added again by the next test.
        static bool registered = false;
        if (!registered) {
            tw::ComponentRegistry::main().add<Recorder>("TestRecorder");
            tw::ComponentRegistry::main().add<Clicker>("TestClicker");
            tw::ComponentRegistry::main().add<Pad>("TestPad");
        }
        registered = true;
        journal().clear();
    }
};

TEST_F(LifecycleTest, a_frame_runs_its_steps_in_the_documented_order) {
    tw::add_component<Recorder>(make("A")).tag = "A";
    tw::add_component<Recorder>(make("B")).tag = "B";
    wake();
    frames(2);
    const std::vector<std::string> expected{
        "A.awake", "B.awake",                         // every object wakes before any start
        "A.start", "B.start",                         // frame 1: start, in scene order
        "A.update", "B.update", "A.invoke", "B.invoke",  // frame callbacks, then delayed calls
        "A.update", "B.update",                       // frame 2: callbacks …
        "A.routine", "B.routine",                     // … then routines …
        "A.tween", "B.tween",                         // … then tweens
    };
    // Comparing the whole list also catches extra entries: a second start, or a delayed call that
    // ran again in frame 2, would fail here just as a wrong order would.
    EXPECT_EQ(journal(), expected);
}

TEST_F(LifecycleTest, an_inactive_object_neither_wakes_nor_updates_until_activated) {
    auto& o = make("A");
    tw::add_component<Recorder>(o).tag = "A";
    o.set_active(false);
    wake();
    frames(2);
    EXPECT_TRUE(journal().empty());
    // The object was switched off before `wake()`, so this is its first activation. Awake has to
    // come before start even when both happen this late.
    o.set_active(true);
    frames(1);
    // At least three entries are asked for so that the indexing below stays in range; only the
    // first two are pinned down.
    ASSERT_GE(journal().size(), 3u);
    EXPECT_EQ(journal()[0], "A.awake");
    EXPECT_EQ(journal()[1], "A.start");
}

class FindTest : public test::EngineTest {};

TEST_F(FindTest, find_takes_the_first_active_object_in_scene_order_then_kept_alive_ones) {
    auto& first = make("Dot");
    auto& parent = make("Group");
    auto& second = parent.add_child("Dot");
    auto& kept = make("Music");
    tw::SceneManager::main().keep_alive(kept);
    auto& scenes = tw::SceneManager::main();
    EXPECT_EQ(scenes.find("Dot"), &first);
    first.set_active(false);
    EXPECT_EQ(scenes.find("Dot"), &second);
    // The second Dot's own flag is still on, but its parent is now off. `find` goes by activity in
    // the hierarchy and returns null, while `find_any` ignores activity and returns the first Dot
    // again.
    parent.set_active(false);
    EXPECT_EQ(scenes.find("Dot"), nullptr);
    EXPECT_EQ(scenes.find_any("Dot"), &first);
    EXPECT_EQ(scenes.find("Music"), &kept);
    // "#0" picks a child by its index instead of its name, and works although Group is inactive.
    // Group has one child, so index 5 is past the end and gives null.
    EXPECT_EQ(scenes.find_path("Group/#0"), &second);
    EXPECT_EQ(scenes.find_path("Group/#5"), nullptr);
    // The load happens within the next frame. After that only `kept` may be used, because the
    // other references belonged to the scene that was replaced.
    scenes.load(3);
    frames(1);
    EXPECT_EQ(scenes.find("Dot"), nullptr);
    EXPECT_EQ(scenes.find("Music"), &kept);  // survives the load
}

TEST_F(FindTest, an_object_kept_alive_by_a_scene_loaded_again_and_again_exists_once) {
    auto& scenes = tw::SceneManager::main();
    scenes.set_builder([](int index) {
        auto scene = std::make_unique<tw::Scene>(index, "splash");
        scene->add_root("Bg_Sound1");
        scene->add_root("Logo");
        return scene;
    });
    for (int visit = 0; visit < 50; ++visit) {
        scenes.load(0);
        // The frame lets the requested load happen first, so that `current()` below is the freshly
        // built scene and its front root is the new Bg_Sound1, the first one the builder adds.
        frames(1);
        scenes.keep_alive(*scenes.current()->roots().front());
        frames(1);
    }
    ASSERT_EQ(scenes.kept().roots().size(), 1u);
    EXPECT_EQ(scenes.find("Bg_Sound1"), scenes.kept().roots().front().get());
    int found = 0;
    // Looking only at the kept roots would miss a duplicate left in the current scene, so the name
    // is also counted over all objects `for_each` visits. Fifty visits must still give 1.
    scenes.for_each([&](tw::GameObject& o) { found += o.name() == "Bg_Sound1"; });
    EXPECT_EQ(found, 1);
}

TEST_F(FindTest, a_template_copy_becomes_the_last_child_and_removal_waits_for_the_frame_end) {
    auto& shelf = make("Shelf");
    shelf.add_child("Old");
    auto& tmpl = make("Bubble");
    tmpl.set_position({1, 2, 0});
    tmpl.add_child("Shine");
    auto& copy = tw::SceneManager::main().instantiate(tmpl, &shelf);
    // "Old" holds index 0, so a copy appended at the end has index 1.
    EXPECT_EQ(shelf.child(1), &copy);
    EXPECT_EQ(copy.position(), (tw::Vec3{1, 2, 0}));
    EXPECT_EQ(copy.child(0)->name(), "Shine");
    // The copy, what it holds and what is added to it later count as copies; the template and its parent do not.
    EXPECT_TRUE(copy.is_copy());
    EXPECT_TRUE(copy.child(0)->is_copy());
    EXPECT_TRUE(copy.child(0)->add_child("Sparkle").is_copy());
    EXPECT_FALSE(tmpl.is_copy() || tmpl.child(0)->is_copy() || shelf.is_copy() || shelf.child(0)->is_copy());
    tw::SceneManager::main().destroy(copy);
    EXPECT_EQ(shelf.child_count(), 2);  // still there until the frame ends
    frames(1);
    EXPECT_EQ(shelf.child_count(), 1);
}

class TapTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        static bool registered = false;
        if (!registered) {
            // These names differ from the ones `LifecycleTest` registers for the same types, so
            // both fixtures can run in one process in either order.
            tw::ComponentRegistry::main().add<Clicker>("TestClicker2");
            tw::ComponentRegistry::main().add<Pad>("TestPad2");
        }
        registered = true;
    }
    // Press and release each get a frame of their own, since pointer events are handled while a
    // frame runs. Pointer 0 is released again before returning, so taps can follow one another.
    void tap(tw::Vec2 screen) {
        tw::Input::main().pointer_down(0, screen);
        frames(1);
        tw::Input::main().pointer_up(0);
        frames(1);
    }
};

TEST_F(TapTest, the_ui_takes_a_tap_before_the_collider_behind_it) {
    auto& controller = make("Controller");
    auto& clicker = tw::add_component<Clicker>(controller);
    auto& pad_object = make("Pad");
    auto& pad = tw::add_component<Pad>(pad_object);
    tw::add_component<tw::BoxCollider2D>(pad_object).size = {4, 4};
    auto& button = make("Button");
    button.size = {1, 1};
    tw::add_component<tw::Image>(button);
    auto& b = tw::add_component<tw::Button>(button);
    b.on_click.targets.push_back({&clicker, "Click"});
    wake();
    frames(1);
    tap({540, 960});  // the centre: over the button, which covers the pad
    EXPECT_EQ(clicker.clicks, 1);
    EXPECT_EQ(tw::Input::main().selected(), &button);
    EXPECT_EQ(pad.downs, 0);
    // The offset is 192 * 1.5 = 288 pixels, so the tap is at x = 828: outside the button of width
    // 1, but still on the pad's collider of width 4.
    tap({540 + 192 * 1.5f, 960});  // beside the button: only the pad is there
    EXPECT_EQ(clicker.clicks, 1);
    EXPECT_EQ(pad.downs, 1);
    EXPECT_EQ(pad.ups, 1);
    b.interactable = false;
    tap({540, 960});
    EXPECT_EQ(clicker.clicks, 1);  // a disabled button still covers the pad
    EXPECT_EQ(pad.downs, 1);
}

}  // namespace

namespace {
TEST_F(FindTest, the_one_component_of_a_type_is_found_anywhere_in_the_scene) {
    EXPECT_EQ(tw::find_component<tw::ScrollView>(), nullptr);
    // The component sits on a child and not on a root, so the search has to go down the tree to
    // find it.
    auto& deep = make("Root").add_child("Deep");
    auto& sv = tw::add_component<tw::ScrollView>(deep);
    EXPECT_EQ(tw::find_component<tw::ScrollView>(), &sv);
}
}  // namespace

namespace {
TEST_F(FindTest, a_scene_that_cannot_be_built_leaves_the_current_one_in_place) {
    make("Still_Here");
    auto& scenes = tw::SceneManager::main();
    // A null scene is how a builder reports failure. Index 7 fails and other indices succeed, so
    // the index checked below stays 0 only if the failed load changed nothing.
    scenes.set_builder([](int index) -> std::unique_ptr<tw::Scene> {
        if (index == 7) return nullptr;  // a broken scene file
        return std::make_unique<tw::Scene>(index, "test");
    });
    scenes.load(7);
    frames(1);
    EXPECT_EQ(scenes.current_index(), 0);
    EXPECT_NE(scenes.find("Still_Here"), nullptr);
    EXPECT_TRUE(tw::Log::contains("could not be loaded"));
}
}  // namespace

namespace {
TEST_F(FindTest, a_copied_sound_source_plays_its_own_voice) {
    tw::AudioClip clip{"Pop", "Audio/Pop", {}, 5.0};
    auto& original = make("Pop_Sound");
    auto& source = tw::add_component<tw::AudioSource>(original);
    source.clip = &clip;
    source.play();
    // The copy is made while the original is sounding, to show that the settings are copied but
    // the playing state is not.
    auto& copy = tw::SceneManager::main().instantiate(original, nullptr);
    auto* copied = copy.get<tw::AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->is_playing());
    copied->stop();
    EXPECT_TRUE(source.is_playing());  // stopping the copy leaves the original's sound alone
    // At 60 frames a second 5 s is 300 frames; one more takes the clip past its end.
    frames(301);
    EXPECT_FALSE(source.is_playing());  // a 5 s clip has ended
}
}  // namespace

namespace {
// Counts its activity callbacks; can grow its own object from on_enable.
struct Switch : tw::Component {
    int awakes = 0, enables = 0, disables = 0, updates = 0;
    int grow_on_enable = 0;
    void awake() override { ++awakes; }
    void on_enable() override {
        ++enables;
        // The added components have `grow_on_enable` at 0, so they do not grow the object further.
        // Setting this one's count to 0 after the loop makes the growth happen once, even if the
        // object is enabled again later.
        for (int i = 0; i < grow_on_enable; ++i) tw::add_component<Switch>(object());
        grow_on_enable = 0;
    }
    void on_disable() override { ++disables; }
    void update() override { ++updates; }
    static void describe(tw::TypeBuilder<Switch>&) {}
};

class ActivityTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Asking the registry whether it knows the type works whichever test ran first, so the
        // types below that are registered inside a test use the same guard.
        if (!tw::ComponentRegistry::main().of<Switch>()) tw::ComponentRegistry::main().add<Switch>("TestSwitch");
    }
};

// Parent P with child C; each case sets the flags in turn and counts what C's component saw.
TEST_F(ActivityTest, enable_and_disable_run_once_per_real_change_of_active_in_hierarchy) {
    struct Step {
        char who;  // 'P' or 'C'
        bool active;
    };
    struct Case {
        const char* name;
        bool child_starts_active;
        std::vector<Step> steps;
        int awakes, enables, disables;
    };
    // The numbers are totals over the wake and all the steps. In the second case the child wakes
    // and is enabled by its own flag (1, 1), then disabled by it (1); the parent going off adds
    // nothing, as the child was already inactive. In the fifth the wake enables it, the parent
    // takes it away and brings it back: 2 enables, 1 disable, and still 1 awake.
    const std::vector<Case> cases{
        {"first activation wakes and enables once", false, {{'C', true}}, 1, 1, 0},
        {"parent off with the child already off", false, {{'C', true}, {'C', false}, {'P', false}}, 1, 1, 1},
        {"parent back on with the child still off", false, {{'C', true}, {'C', false}, {'P', false}, {'P', true}}, 1, 1, 1},
        {"child on below an inactive parent", true, {{'P', false}, {'C', false}, {'C', true}}, 1, 1, 1},
        {"parent on again brings the child back", true, {{'P', false}, {'P', true}}, 1, 2, 1},
        {"a flag set to what it is changes nothing", true, {{'C', true}, {'P', true}}, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh engine by calling the fixture's set-up and tear-down by hand. The
        // test framework calls both around the whole test as well, so they have to stand being run
        // repeatedly.
        SetUp();
        auto& parent = make("P");
        auto& child = parent.add_child("C");
        auto& sw = tw::add_component<Switch>(child);
        if (!c.child_starts_active) child.set_active(false);
        wake();
        for (const auto& s : c.steps) (s.who == 'P' ? parent : child).set_active(s.active);
        EXPECT_EQ(sw.awakes, c.awakes);
        EXPECT_EQ(sw.enables, c.enables);
        EXPECT_EQ(sw.disables, c.disables);
        EXPECT_EQ(child.active_in_hierarchy(), parent.active_self() && child.active_self());
        TearDown();
    }
}

TEST_F(ActivityTest, a_component_added_by_on_enable_does_not_disturb_the_walk) {
    auto& o = make("Grower");
    auto& first = tw::add_component<Switch>(o);
    o.set_active(false);
    wake();
    first.grow_on_enable = 64;  // enough to move the component list in memory
    o.set_active(true);
    EXPECT_EQ(first.awakes, 1);
    EXPECT_EQ(first.enables, 1);
    // The first component and the 64 it added while being enabled make 65.
    EXPECT_EQ(o.components().size(), 65u);
    o.set_active(false);
    // Only the first component expects a disable; those added during the activation expect none.
    // The cast holds because this object carries nothing but `Switch` components.
    for (auto& c : o.components()) EXPECT_EQ(static_cast<Switch&>(*c).disables, c.get() == &first ? 1 : 0);
}

// Hides an ancestor (`hides` levels up) from its on_enable, as a play that closes its own panel would.
struct Hider : tw::Component {
    int hides = 1;
    void on_enable() override {
        tw::GameObject* o = &object();
        // Stops at the root when there are fewer ancestors than `hides`. From First, 1 reaches
        // Panel and 2 reaches Holder. The object found is switched off while its own activation is
        // still under way, which is the situation under test.
        for (int i = 0; i < hides && o->parent(); ++i) o = o->parent();
        o->set_active(false);
    }
    static void describe(tw::TypeBuilder<Hider>&) {}
};

// Panel/{First/Hider + Second, Later/Deeper}: activating the panel (or its holder) wakes First, which hides
// an ancestor. Every object below is then inactive in the hierarchy and no one is left enabled.
TEST_F(ActivityTest, an_on_enable_that_hides_an_ancestor_leaves_nothing_below_it_active) {
    if (!tw::ComponentRegistry::main().of<Hider>()) tw::ComponentRegistry::main().add<Hider>("TestHider");
    struct Case {
        const char* name;
        int hides;
        bool second_component;  // a Switch after the Hider on First
    };
    const Case cases[] = {{"the parent", 1, false}, {"the grandparent", 2, false}, {"the parent, a component after it", 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        auto& holder = make("Holder");
        auto& panel = holder.add_child("Panel");
        auto& first = panel.add_child("First");
        tw::add_component<Hider>(first).hides = c.hides;
        Switch* after = c.second_component ? &tw::add_component<Switch>(first) : nullptr;
        auto& later = panel.add_child("Later");
        auto& seen_later = tw::add_component<Switch>(later);
        auto& deeper = later.add_child("Deeper");
        auto& seen_deeper = tw::add_component<Switch>(deeper);
        (c.hides == 1 ? panel : holder).set_active(false);
        // The tree is off during the wake, so the Hider's `on_enable` waits for the activation
        // that follows it. Waking an active tree would hide the ancestor before the step being
        // tested.
        wake();
        (c.hides == 1 ? panel : holder).set_active(true);
        // Checks each object below the holder against its parent: active in the hierarchy exactly
        // when the parent is and its own flag is on. An object the interrupted activation left
        // marked active under a hidden ancestor would fail here.
        tw::walk(holder, [](tw::GameObject& o) {
            if (!o.parent()) return;
            EXPECT_EQ(o.active_in_hierarchy(), o.parent()->active_in_hierarchy() && o.active_self()) << o.path();
        });
        EXPECT_FALSE(later.active_in_hierarchy());
        EXPECT_FALSE(deeper.active_in_hierarchy());
        // Equal counts allow both good outcomes, never enabled (0 and 0) or enabled and then
        // disabled again (1 and 1), and reject a component left enabled.
        EXPECT_EQ(seen_later.enables, seen_later.disables);
        EXPECT_EQ(seen_deeper.enables, seen_deeper.disables);
        if (after) {
            EXPECT_EQ(after->enables, after->disables);
        }
        TearDown();
    }
}

// Moves the first root under the last one from its frame callback, then asks for the component list
// as a draw-list build or a hit test would.
struct Mover : tw::Component {
    tw::GameObject* move = nullptr;
    tw::GameObject* under = nullptr;
    // Clearing `move` makes this a single change: later frames return at once, so the test can
    // compare the frame of the move with the one after it.
    void update() override {
        if (!move) return;
        move->set_parent(under);
        move = nullptr;
        (void)tw::SceneManager::main().components();
    }
    static void describe(tw::TypeBuilder<Mover>&) {}
};

TEST_F(ActivityTest, each_frame_callback_runs_once_a_frame_while_the_tree_changes_under_the_walk) {
    if (!tw::ComponentRegistry::main().of<Mover>()) tw::ComponentRegistry::main().add<Mover>("TestMover");
    auto& a = make("A");
    auto& sa = tw::add_component<Switch>(a);
    auto& mover = tw::add_component<Mover>(make("M"));
    auto& z = make("Z");
    auto& sz = tw::add_component<Switch>(z);
    wake();
    frames(1);
    // The roots run in the order A, M, Z. When M moves A under Z, A has already had its callback
    // this frame and Z has not. A walk that followed the changed tree could meet A again (3
    // updates) or pass over Z (1); both must stand at 2.
    mover.move = &a;
    mover.under = &z;
    frames(1);
    EXPECT_EQ(sa.updates, 2);
    EXPECT_EQ(sz.updates, 2);
    frames(1);  // the new order holds from the next frame
    EXPECT_EQ(sa.updates, 3);
    EXPECT_EQ(sz.updates, 3);
    EXPECT_EQ(a.parent(), &z);
}
}  // namespace

namespace {
// Every entry carries the frame it was written in, so that a step run before the clock moves shows.
std::vector<std::string>& order() {
    static std::vector<std::string> o;
    return o;
}
void note(const std::string& what) { order().push_back(what + "@" + std::to_string(tw::Clock::main().frame())); }

struct Witness : tw::Component {
    std::string tag;
    tw::GameObject* switch_off = nullptr;  // deactivated from the frame callback
    // Off by default because the scene switch also destroys the old scene's other witnesses. Only
    // the doomed one opts in, so just one removal shows in the log.
    bool record_removal = false;
    ~Witness() override {
        if (record_removal) note(tag + ".removed");
    }
    void awake() override { note(tag + ".awake"); }
    void on_enable() override { note(tag + ".enable"); }
    void on_disable() override { note(tag + ".disable"); }
    void start() override { note(tag + ".start"); }
    void update() override {
        note(tag + ".update");
        if (switch_off) switch_off->set_active(false);
        // Cleared after use, so the lamp is switched off once.
        switch_off = nullptr;
    }
    void on_pointer_down() override { note(tag + ".input"); }
    tw::Routine next_frame_then_note() {
        co_await tw::next_frame();
        note(tag + ".routine");
    }
    static void describe(tw::TypeBuilder<Witness>&) {}
};

TEST_F(LifecycleTest, one_frame_with_everything_due_runs_its_steps_in_order) {
    if (!tw::ComponentRegistry::main().of<Witness>()) tw::ComponentRegistry::main().add<Witness>("TestWitness");
    auto& scenes = tw::SceneManager::main();
    scenes.set_builder([](int index) {
        auto scene = std::make_unique<tw::Scene>(index, "next");
        // Written while the scene is being built, so the entry shows when the switch really
        // happens and not when `load` was called.
        note("switch");
        tw::add_component<Witness>(scene->add_root("Next")).tag = "next";
        return scene;
    });
    tw::ScriptedPresenter presenter;
    tw::HouseAds::main().set_presenter(&presenter);

    auto& pad = make("Pad");
    tw::add_component<tw::BoxCollider2D>(pad).size = {4, 4};
    auto& w = tw::add_component<Witness>(pad);
    w.tag = "w";
    auto& lamp = make("Lamp");
    tw::add_component<Witness>(lamp).tag = "lamp";
    auto& doomed = make("Doomed");
    auto& doomed_witness = tw::add_component<Witness>(doomed);
    doomed_witness.tag = "doomed";
    doomed_witness.record_removal = true;
    wake();
    frames(1);
    order().clear();

    // Everything below falls due in frame 2.
    tw::add_component<Witness>(pad).tag = "late";
    wake();
    order().clear();  // its wake is set-up, not part of the frame
    w.switch_off = &lamp;
    w.start_routine(w.next_frame_then_note());
    w.invoke_after(0, [] { note("invoke"); });
    tw::tweens().move_local_x(pad, 1, 0.0f).on_complete(w, [] { note("tween"); });
    tw::HouseAds::main().show_rewarded([](bool, const std::string&) { note("ads"); }, {});
    tw::Input::main().pointer_down(0, {540, 960});
    // Removal and load are asked for before the frame, yet both wait for its end: the doomed
    // object still gets its update, and the old scene runs the whole frame.
    scenes.destroy(doomed);
    scenes.load(1);
    frames(1);
    // The presenter is a local of this test, so the pointer to it is taken back before it goes out
    // of scope.
    tw::HouseAds::main().set_presenter(nullptr);

    const std::vector<std::string> expected{
        "late.start@2",                     // start, after the clock moved
        "w.input@2",    "late.input@2",     // input
        "w.update@2",   "lamp.disable@2",   // frame callbacks: one switches the lamp off, which then
        "late.update@2", "doomed.update@2", // misses its own; the one started this frame runs too
        "w.routine@2",                      // routines
        "invoke@2",                         // delayed calls
        "tween@2",                          // tween completions
        "ads@2",                            // ads answers
        "doomed.removed@2",                 // removals
        "switch@2",     "next.awake@2",  "next.enable@2",  // the scene switch
    };
    EXPECT_EQ(order(), expected);
}
}  // namespace

namespace {
// Holds every kind of reference a scene file can wire.
struct Linker : tw::Component {
    tw::GameObject* shine = nullptr;
    tw::GameObject* outside = nullptr;
    Linker* partner = nullptr;
    std::vector<tw::GameObject*> parts;
    tw::Handle<tw::GameObject> anchor;
    tw::Event on_pop;
    int pops = 0;
    void Pop() { ++pops; }
    // `pops` is a plain counter and is not described; the references are. A new kind of reference
    // added here needs a line in this list as well as a check in the test below.
    static void describe(tw::TypeBuilder<Linker>& t) {
        t.field("shine", &Linker::shine)
            .field("outside", &Linker::outside)
            .field("partner", &Linker::partner)
            .field("parts", &Linker::parts)
            .field("anchor", &Linker::anchor)
            .field("on_pop", &Linker::on_pop)
            .handler("Pop", &Linker::Pop);
    }
};

TEST_F(FindTest, a_copy_points_at_its_own_objects_inside_and_at_the_same_ones_outside) {
    if (!tw::ComponentRegistry::main().of<Linker>()) tw::ComponentRegistry::main().add<Linker>("TestLinker");
    auto& shelf = make("Shelf");
    auto& bubble = make("Bubble");
    auto& shine = bubble.add_child("Shine");
    auto& link = tw::add_component<Linker>(bubble);
    auto& inner = tw::add_component<Linker>(shine);
    // The wiring mixes targets inside the copied tree (bubble, shine) with one outside it (shelf),
    // for single pointers, a list, a handle and event targets. `inner` sits on the child, so
    // references held below the copied root are covered too.
    link.shine = &shine;
    link.outside = &shelf;
    link.partner = &inner;
    link.parts = {&shine, &shelf, &bubble};
    link.anchor = &bubble;
    link.on_pop.targets = {{&inner, "Pop"}, {&link, "Pop"}};
    inner.anchor = &shelf;

    auto& copy = tw::SceneManager::main().instantiate(bubble, nullptr);
    auto* copied = copy.get<Linker>();
    tw::GameObject* copied_shine = copy.child(0);
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied_shine, nullptr);
    EXPECT_EQ(copied->shine, copied_shine);
    EXPECT_EQ(copied->outside, &shelf);
    EXPECT_EQ(copied->partner, copied_shine->get<Linker>());
    // The list keeps its order and length, and each entry is judged on its own: shine and bubble
    // become their copies, while the shelf between them stays the same object.
    EXPECT_EQ(copied->parts, (std::vector<tw::GameObject*>{copied_shine, &shelf, &copy}));
    EXPECT_EQ(copied->anchor.get(), &copy);
    EXPECT_EQ(copied_shine->get<Linker>()->anchor.get(), &shelf);
    // One fire must reach both targets, the copy's root and its child, once each. A target still
    // pointing at the original would show up in the sum checked below.
    copied->on_pop.fire();
    EXPECT_EQ(copied->pops, 1);
    EXPECT_EQ(copied_shine->get<Linker>()->pops, 1);
    EXPECT_EQ(link.pops + inner.pops, 0);  // the original's handlers were not called
    EXPECT_EQ(link.shine, &shine);         // and the original still points at its own
}

TEST_F(FindTest, a_copied_emitter_starts_still_with_no_particles) {
    auto& sparkles = make("Sparkles");
    auto& emitter = tw::add_component<tw::ParticleEmitter>(sparkles);
    emitter.burst = 12;
    wake();
    emitter.play();
    frames(1);
    // The original must be playing with live particles at this point, or an empty, still copy
    // would prove nothing.
    ASSERT_TRUE(emitter.is_playing());
    ASSERT_FALSE(emitter.particles().empty());
    auto& copy = tw::SceneManager::main().instantiate(sparkles, nullptr);
    auto* copied = copy.get<tw::ParticleEmitter>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->is_playing());
    EXPECT_TRUE(copied->particles().empty());
    EXPECT_EQ(copied->burst, 12);  // its settings came along
    EXPECT_TRUE(emitter.is_playing());
}
}  // namespace
