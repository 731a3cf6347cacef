/*
 * Builds scenes from JSON text and checks both what comes out and how bad input is refused. The
 * test component Panel has a field for each kind of value a scene can wire: text, object,
 * component, and lists of objects and points. Good scenes are checked by following the built
 * objects, bad ones by the message of the SceneError. The last two tests go beyond the fixture, to
 * the game's own scene files and to the rule for resource paths.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/scenefile/loader.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/grid_layout.h"

namespace {

using nlohmann::json;

// The object and component pointers are filled in by the loader and lead into the scene that holds
// the panel, so they are good only while that scene is kept.
struct Panel : tw::Component {
    tw::GameObject* target = nullptr;
    std::string url;
    std::vector<tw::GameObject*> items;
    std::vector<tw::Vec2> spots;
    tw::ScrollView* scroll = nullptr;
    int taps = 0;
    void Tap() { ++taps; }
    static void describe(tw::TypeBuilder<Panel>& t) {
        // These names are the keys used in the scene texts below, and Tap is the word the onClick
        // entries call; a rename here has to be made there as well.
        t.field("target", &Panel::target)
            .field("url", &Panel::url)
            .field("items", &Panel::items)
            .field("spots", &Panel::spots)
            .field("scroll", &Panel::scroll)
            .handler("Tap", &Panel::Tap);
    }
};

class SceneFileTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SetUp runs before each test, but the registry lasts for the whole program, so the type
        // is added only the first time.
        static bool registered = false;
        if (!registered) tw::ComponentRegistry::main().add<Panel>("TestPanel");
        registered = true;
    }
    std::unique_ptr<tw::Scene> build(const std::string& text) {
        // The text is already parsed, so no file is opened here; the path is the name that error
        // messages carry.
        return tw::SceneLoader::main().build_json(json::parse(text), "scenes/test.json", 9);
    }
    // Only a SceneError is caught. Any other exception, such as one for text that is not valid
    // JSON, escapes and fails the test. A scene that loads gives a text that matches none of the
    // expected messages.
    std::string error_of(const std::string& text) {
        try {
            build(text);
        } catch (const tw::SceneError& e) {
            return e.what();
        }
        return "(loaded)";
    }
};

TEST_F(SceneFileTest, fields_references_lists_and_handlers_are_wired) {
    // Controller comes first yet refers to Box, List and Go's neighbours by name, so references
    // must be resolved after the objects exist. Roots keep the file's order, which the indices
    // below depend on.
    auto scene = build(R"({"objects": [
        {"name": "Controller", "components": [{"type": "TestPanel", "target": "@Box/Lid", "url": "https://x",
            "items": {"children": "@Box"}, "spots": [[1, 2], [3, 4]], "scroll": "@List"}]},
        {"name": "Box", "children": [{"name": "Lid"}, {"name": "Side"}]},
        {"name": "List", "size": [2, 3], "components": [{"type": "ScrollView"}], "children": [{"name": "Content"}]},
        {"name": "Go", "components": [{"type": "Button", "onClick": ["Tap @Controller", "Tap @Controller"]}]}]})");
    auto* panel = scene->roots()[0]->get<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->target->name(), "Lid");
    EXPECT_EQ(panel->url, "https://x");
    ASSERT_EQ(panel->items.size(), 2u);
    EXPECT_EQ(panel->items[1]->name(), "Side");
    EXPECT_EQ(panel->spots[1], (tw::Vec2{3, 4}));
    // The text names the object List, but the field is typed as a ScrollView, so it receives that
    // component of the object.
    EXPECT_EQ(panel->scroll, scene->roots()[2]->get<tw::ScrollView>());
    scene->roots()[3]->get<tw::Button>()->on_click.fire();
    // The same handler is listed twice and must be called twice; repeated entries are not merged.
    EXPECT_EQ(panel->taps, 2);
}

TEST_F(SceneFileTest, templates_fill_their_variables_and_let_the_object_override) {
    // A string that is only a variable takes the variable's own type, so y becomes the number 2.5.
    // The name variable is not in vars: it comes from the object itself, giving Top7_icon. The
    // object's Image entry is merged into the template's by type, so its sorting order 9 replaces
    // 3.
    auto scene = build(R"({
        "templates": {"Item": {"pos": [0, "${y}"], "components": [{"type": "Image", "sprite": null, "sorting_order": 3}],
                               "children": [{"name": "${name}_icon"}]}},
        "objects": [{"name": "Top7", "template": "Item", "vars": {"y": 2.5},
                     "components": [{"type": "Image", "sorting_order": 9}]}]})");
    const auto& item = *scene->roots()[0];
    EXPECT_FLOAT_EQ(item.position().y, 2.5f);
    EXPECT_EQ(item.get<tw::Image>()->sorting_order, 9);
    EXPECT_EQ(item.child(0)->name(), "Top7_icon");
}

TEST_F(SceneFileTest, a_generator_makes_objects_from_a_table) {
    // The generator receives the entry that named it, which is where count is read from, and the
    // array it returns takes that entry's place among the children.
    tw::SceneLoader::main().add_generator("rows", [](const json& args, const std::filesystem::path&) {
        json out = json::array();
        for (int i = 1; i <= args["count"].get<int>(); ++i) out.push_back({{"name", "Row" + std::to_string(i)}});
        return out;
    });
    auto scene = build(R"({"objects": [{"name": "List", "children": [{"generate": "rows", "count": 3}]}]})");
    ASSERT_EQ(scene->roots()[0]->child_count(), 3);
    EXPECT_EQ(scene->roots()[0]->child(2)->name(), "Row3");
}

TEST_F(SceneFileTest, a_broken_file_is_refused_naming_the_file_the_object_and_the_field) {
    struct Case {
        const char* scene;
        // A part of the message, not the whole; each message must also contain the file name.
        const char* must_say;
    };
    // Each scene has one mistake, so the message can be pinned to it. A nested object is named by
    // its path, as in A/B. The 5000000000 columns are more than a 32-bit int holds and must be
    // refused, not wrapped round. In the last case a component entry is a bare number, and the
    // failure must still arrive as a SceneError.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Sparkler"}]}]})", "object 'A': field 'type': unknown component type 'Sparkler'"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "TestPanel", "colour": 1}]}]}]})",
         "object 'A/B': field 'colour': no field 'colour' on TestPanel"},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestPanel", "url": 5}]}]})", "object 'A': field 'url': expected a string"},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestPanel", "target": "@Nobody"}]}]})",
         "object 'A': field 'target': no object 'Nobody'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestPanel", "scroll": "@A"}]}]})",
         "object 'A': field 'scroll': object 'A' has no component of the expected type"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": "Jump @A"}]}]})",
         "object 'A': field 'onClick': object 'A' has no handler 'Jump'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestPanel", "spots": [[1]]}]}]})", "field 'spots': entry 0"},
        {R"({"objects": [{"name": "A", "wobble": true}]})", "object 'A': field 'wobble': unknown object key"},
        {R"({"objects": [{"name": "A", "template": "Nope"}]})", "object 'A': field 'template': unknown template"},
        {R"({"objects": [{"pos": [0, 0]}]})", "every object needs a name"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Image", "sprite": "../../etc/passwd"}]}]})",
         "leaves the resources folder"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Image", "color": "#12zz56"}]}]})",
         "object 'A': field 'color': expected a colour"},
        {R"({"objects": [{"name": "A", "components": [{"type": "GridLayout", "columns": 5000000000}]}]})",
         "object 'A': field 'columns': the number is out of range"},
        {R"({"templates": {"T": {"components": [5]}}, "objects": [{"name": "A", "template": "T", "components": [{"type": "Image"}]}]})",
         "malformed scene description"},
    };
    for (const auto& c : cases) {
        const std::string message = error_of(c.scene);
        EXPECT_NE(message.find("scenes/test.json"), std::string::npos) << message;
        EXPECT_NE(message.find(c.must_say), std::string::npos) << "got: " << message;
    }
}

TEST(SceneFiles, every_scene_of_the_game_loads) {
    tw::Log::set_echo(false);
    auto& loader = tw::SceneLoader::main();
    loader.set_data_dir(TWIRL_GAME_DATA);
    // Guards the loop below, which would pass without checking anything if the table came back
    // empty.
    ASSERT_GE(loader.build_table().size(), 7u);
    EXPECT_EQ(loader.index_of("Loading"), 2);
    for (const auto& entry : loader.build_table()) {
        EXPECT_NO_THROW(loader.build(entry.index)) << entry.file;
    }
    // This test does not use the engine fixture, so it shuts the engine down itself.
    tw::Engine::main().shutdown();
}

TEST(ResourcePaths, paths_that_would_leave_the_resources_folder_are_refused) {
    // Some of these would stay inside the folder, such as a//b and ./a, but are refused all the
    // same: a path must be plain names joined by single forward slashes. In a/../../b the first
    // step up only undoes a, and the second leaves the folder.
    for (const char* bad : {"../x", "/etc/passwd", "a/../../b", "a\\b", "", "C:/x", "a//b", "./a"})
        EXPECT_FALSE(tw::Resources::safe_path(bad)) << bad;
    for (const char* good : {"Blue_Button", "Dress/D_4", "SkinToneFace/face_Skin1", "Hair_icon/Hair5-icon"})
        EXPECT_TRUE(tw::Resources::safe_path(good)) << good;
}

}  // namespace
