// A slime's squelch material is scene data: a value out of its range is refused
// at load, naming the field, and a good one reaches the sound unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tests/support/squelch_materials.h"

namespace {

std::filesystem::path scene_with(const std::string& squelch) {
    const auto file = std::filesystem::temp_directory_path() / ("twirl-squelch-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << R"({"objects": [{"components": [{"type": "SlimeManager", "slimes": [{"name": "jelly", "squelch": )"
                        << squelch << "}]}]}]}";
    return file;
}

TEST(SquelchMaterial, aValueOutOfItsRangeIsRefusedNamingTheField) {
    struct Case {
        const char* squelch;
        const char* field;
    };
    for (const Case c : {Case{R"({"pops": 2})", "'pops'"}, {R"({"rate": -1})", "'rate'"}, {R"({"pitch": 5})", "'pitch'"},
                         {R"({"wet": "very"})", "'wet'"}, {R"({"sparkle": 1})", "'sparkle'"}}) {
        const auto file = scene_with(c.squelch);
        try {
            test_support::squelch_materials(file);
            ADD_FAILURE() << c.squelch << " was taken";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
        std::filesystem::remove(file);
    }
}

TEST(SquelchMaterial, theSlimeSceneGivesTheTenTypesTheirOwnMaterials) {
    const auto all = test_support::squelch_materials(TWIRL_GAME_DATA "/scenes/slime.json");
    ASSERT_EQ(all.size(), 10u);
    EXPECT_EQ(all[6].name, "crunchy");
    EXPECT_GT(all[6].material.crackles, all[0].material.crackles);  // crunchy crackles, jelly does not
    EXPECT_GT(all[8].material.rings, all[0].material.rings);        // metallic rings
}

}  // namespace
