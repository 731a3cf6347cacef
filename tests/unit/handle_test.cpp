// Generation-checked handles: a reference kept beyond one call reads null
// once its object is gone, even when a new object takes the old one's place.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fixture.h"
#include "platform/scene/handle.h"
#include "platform/scenefile/codecs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace {

// Tests handles first on a bare table, then through live objects, a button's click event and a
// delayed removal. The scene tests share one pattern: remove an object, run a frame so that the
// removal takes effect, then create new objects that may land at the same address and check that
// the old reference does not reach them. Counter supplies a handler whose calls can be counted.
struct Counter : tw::Component {
    int calls = 0;
    void Count() { ++calls; }
    static void describe(tw::TypeBuilder<Counter>& t) { t.handler("Count", &Counter::Count); }
};

class HandleTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        static bool registered = false;
        // The registry is shared by the whole process while SetUp runs per test, hence the static
        // guard around this.
        if (!registered) tw::ComponentRegistry::main().add<Counter>("HandleCounter");
        registered = true;
    }
};

TEST(HandleTable, a_freed_slot_taken_again_does_not_answer_for_the_old_object) {
    tw::HandleTable table;
    int first = 1, second = 2;
    const tw::HandleId old_id = table.add(&first);
    table.remove(old_id);
    const tw::HandleId new_id = table.add(&second);
    // The same index with a different generation is the case under test; without reuse the next
    // check would prove little.
    EXPECT_EQ(new_id.index, old_id.index);  // the slot is reused …
    EXPECT_EQ(table.get(old_id), nullptr);  // … but not by the old generation
    EXPECT_EQ(table.get(new_id), &second);
    table.remove(old_id);                   // a stale removal leaves the new object alone
    EXPECT_EQ(table.get(new_id), &second);
}

TEST_F(HandleTest, a_handle_reads_null_once_its_object_or_component_is_removed) {
    auto& o = make("Thing");
    auto& counter = tw::add_component<Counter>(o);
    tw::Handle<tw::GameObject> object_handle(&o);
    tw::Handle<Counter> component_handle(&counter);
    EXPECT_EQ(object_handle.get(), &o);
    EXPECT_EQ(component_handle.get(), &counter);
    tw::SceneManager::main().destroy(o);
    // The handles are read after a frame, once the removal has been carried out.
    frames(1);
    EXPECT_EQ(object_handle.get(), nullptr);
    EXPECT_EQ(component_handle.get(), nullptr);
    EXPECT_FALSE(component_handle);
}

TEST_F(HandleTest, a_button_whose_handler_was_removed_calls_no_new_component_in_its_place) {
    auto& controller = make("Controller");
    tw::add_component<Counter>(controller);
    auto& button = make("Button");
    button.size = {1, 1};
    tw::add_component<tw::Image>(button);
    auto& on_click = tw::add_component<tw::Button>(button).on_click;
    // The event is given a plain pointer here, yet must notice later that its component is gone.
    on_click.targets.push_back({controller.get<Counter>(), "Count"});
    wake();
    tw::SceneManager::main().destroy(controller);
    frames(1);
    // New counters, likely at the freed address (the allocator hands it straight back).
    auto& fresh = make("Fresh");
    std::vector<Counter*> counters;
    // Eight allocations instead of one make it likelier that a counter takes the freed address,
    // where a raw pointer would call it.
    for (int i = 0; i < 8; ++i) counters.push_back(&tw::add_component<Counter>(fresh));
    // The handler name survives the removal, so the event can still be shown without reading the
    // dead component.
    EXPECT_EQ(tw::Codec<tw::Event>::show(on_click), "Count @(removed)");
    on_click.fire();
    for (Counter* c : counters) EXPECT_EQ(c->calls, 0);
}

TEST_F(HandleTest, a_delayed_removal_of_an_object_already_gone_spares_the_object_made_in_its_place) {
    auto& doomed = make("Doomed");
    // Order matters: the delayed removal is queued first and is still pending when the immediate
    // one takes the object away.
    tw::SceneManager::main().destroy(doomed, 0.5);
    tw::SceneManager::main().destroy(doomed);
    frames(1);
    for (int i = 0; i < 8; ++i) make("Newcomer" + std::to_string(i));
    // Forty frames of 1/60 s are about 0.67 s, past the 0.5 s at which the delayed removal falls
    // due.
    frames(40);
    for (int i = 0; i < 8; ++i) EXPECT_NE(tw::SceneManager::main().find("Newcomer" + std::to_string(i)), nullptr) << i;
}

}  // namespace
