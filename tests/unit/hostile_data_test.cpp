// Scene files and the catalogue written by someone hostile (or by a slip of
// the hand): each is refused at load with the file and field named, instead
// of dividing by zero, overflowing the stack, hanging or wrapping a count.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/child_index.h"
#include "platform/scene/scene.h"
#include "platform/scenefile/json_file.h"
#include "platform/scenefile/loader.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Gives each test its own copy of the game's data, damages a value in it and builds a scene from
// the copy. The loader reports a refusal by throwing; `refusal` turns that into its message, or an
// empty string on success, and the tests search it for the file, field or object at fault. Tests
// that try several values put the good text back between them, so one fault is present at a time.
// A few checks call the JSON reader, the depth counter or the child index parser directly.
class HostileData : public ::testing::Test {
protected:
    void SetUp() override {
        tw::Log::set_echo(false);
        dir = fs::temp_directory_path() /
              ("twirl-hostile-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short may have left this folder, and the copy below fails on files
        // that already exist.
        fs::remove_all(dir);
        fs::copy(TWIRL_GAME_DATA, dir, fs::copy_options::recursive);
    }
    void TearDown() override {
        // The loader is shared by the process, so it is pointed back to the real data before the
        // folder it was using disappears.
        tw::SceneLoader::main().set_data_dir(TWIRL_GAME_DATA);
        fs::remove_all(dir);
    }
    // A file that can't be opened yields an empty string here; `replace_in` then fails because its
    // search text is not found.
    std::string read(const fs::path& rel) const {
        std::ifstream in(dir / rel);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next load. Binary mode keeps the length exact, which the same-size test relies on.
    void write(const fs::path& rel, const std::string& text) const { std::ofstream(dir / rel, std::ios::binary) << text; }
    void replace_in(const fs::path& rel, const std::string& from, const std::string& to) const {
        std::string text = read(rel);
        const auto at = text.find(from);
        // A failed ASSERT returns from this helper alone and the calling test carries on, so the
        // message names the text that was not found.
        ASSERT_NE(at, std::string::npos) << from;
        // Replaces the first match and no other; the search text has to be long enough to single
        // out the intended place.
        write(rel, text.replace(at, from.size(), to));
    }
    /// The first category of the catalogue with one field set to a raw JSON text.
    void set_first_category(const std::string& field, const std::string& raw) const {
        // `raw` must itself be valid JSON, so a string value carries its own quotes. The file is
        // written back in compact form, so later text searches can't count on its former spacing.
        json doc = json::parse(read("catalogue.json"));
        doc["categories"][0][field] = json::parse(raw);
        write("catalogue.json", doc.dump());
    }
    /// What loading a scene says (empty when it loads).
    std::string refusal(int index) const {
        try {
            // Set on every call, inside the try, so that an exception from either step becomes the
            // returned message.
            tw::SceneLoader::main().set_data_dir(dir);
            tw::SceneLoader::main().build(index);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
    std::string studio_refusal() const { return refusal(3); }
    fs::path dir;
};

// The baseline for the other studio tests: if the untouched copy were refused, their refusals
// would say nothing about the damaged value.
TEST_F(HostileData, the_untouched_game_data_loads) { EXPECT_EQ(studio_refusal(), ""); }

TEST_F(HostileData, zero_or_absurd_columns_in_a_generators_arguments_are_refused_by_field) {
    for (const char* columns : {"0", "-3", "1e9", "\"two\"", "1000000000000"}) {
        // The tab's name is part of the search text because the file may hold other `columns`
        // fields.
        replace_in("scenes/studio.json", "\"name\": \"Dress_Tabs\",\n       \"columns\": 2",
                   std::string("\"name\": \"Dress_Tabs\",\n       \"columns\": ") + columns);
        const std::string why = studio_refusal();
        EXPECT_NE(why.find("studio.json"), std::string::npos) << columns << ": " << why;
        EXPECT_NE(why.find("'columns'"), std::string::npos) << columns << ": " << why;
        // Puts the 2 back, since the next round searches for the original text again.
        replace_in("scenes/studio.json", std::string("\"columns\": ") + columns, "\"columns\": 2");
    }
}

// One bad value as JSON text, which allows wrong types as well as wrong numbers. The field name
// serves twice: as the key to overwrite and as the name the refusal must quote.
struct BadCategory {
    const char* field;
    const char* raw;
};

TEST_F(HostileData, a_category_with_a_count_or_path_out_of_bounds_is_refused_by_field) {
    const BadCategory table[] = {
        {"count", "1000000000000"},  {"count", "200000"},          {"count", "-1"},
        {"count", "2.5"},            {"count", "\"22\""},          {"video", "[0]"},
        {"video", "[4294967301]"},   {"coin", "\"all\""},          {"folder", "\"../../etc\""},
        {"folder", "\"/etc\""},      {"folder", "\"Dress\\u0000x\""}, {"icon", "\"../../{n}\""},
        {"icon", "\"D_{n}\\u0000\""}, {"icon", "\"D_icon\""},      {"icon", "7"},
    };
    const std::string original = read("catalogue.json");
    for (const auto& bad : table) {
        // `set_first_category` edits whatever is on disk, so without this the faults would pile up
        // and an earlier one could be reported.
        write("catalogue.json", original);
        set_first_category(bad.field, bad.raw);
        const std::string why = studio_refusal();
        EXPECT_NE(why.find("catalogue.json"), std::string::npos) << bad.field << "=" << bad.raw << ": " << why;
        EXPECT_NE(why.find(std::string("'") + bad.field + "'"), std::string::npos) << bad.field << "=" << bad.raw << ": " << why;
    }
}

TEST_F(HostileData, a_catalogue_changed_after_a_load_is_read_again_even_at_the_same_size_and_moment) {
    ASSERT_EQ(studio_refusal(), "");
    const std::string original = read("catalogue.json");
    std::string broken = original;
    const auto at = broken.find("\"count\": ");
    ASSERT_NE(at, std::string::npos);
    // The search text is 9 characters long, so at + 9 is the first digit of the number.
    broken.replace(at + 9, 1, "-");  // a count of -2 instead of 22, the file as long as before
    ASSERT_EQ(broken.size(), original.size());
    const auto written = fs::last_write_time(dir / "catalogue.json");
    write("catalogue.json", broken);
    // With size and time both as before, a cache that compared just those two would go on serving
    // the old catalogue.
    fs::last_write_time(dir / "catalogue.json", written);
    EXPECT_NE(studio_refusal().find("'count'"), std::string::npos) << studio_refusal();
    // The way back counts as well: a refusal must not stick once the file is good again.
    write("catalogue.json", original);
    EXPECT_EQ(studio_refusal(), "");
}

TEST_F(HostileData, arrays_nested_100000_deep_are_refused_before_anything_walks_them) {
    // The brackets balance, so the text is well-formed JSON and its depth is the sole reason to
    // refuse it. A recursive walk this deep could exhaust the stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    replace_in("scenes/studio.json", "\"pos\": [-1.86, 3.85]", "\"pos\": " + deep);
    const std::string why = studio_refusal();
    EXPECT_NE(why.find("studio.json"), std::string::npos) << why;
    EXPECT_NE(why.find("nests deeper"), std::string::npos) << why;
    write("catalogue.json", "{\"categories\": " + deep + "}");
    EXPECT_NE(studio_refusal().find("nests deeper"), std::string::npos);
}

TEST_F(HostileData, a_number_too_large_for_any_float_is_refused_as_bad_json) {
    // The number follows JSON's grammar but exceeds what a double can hold, about 1.8e308, so the
    // parser itself rejects it.
    replace_in("scenes/studio.json", "\"pos\": [-1.86, 3.85]", "\"pos\": [1E6666, 3.85]");
    EXPECT_NE(studio_refusal().find("studio.json: not valid JSON"), std::string::npos) << studio_refusal();
}

TEST_F(HostileData, brackets_inside_strings_do_not_count_as_nesting) {
    // The outer object is 1, the array of `b` 2, the object in it 3 and the empty array of `c` 4.
    // The escaped quote in the first string does not end it, so the brackets after it stay text.
    EXPECT_EQ(tw::json_depth(R"({"a": "[[[[[[\"[[[", "b": [1, {"c": []}]})", 100), 4);
}

TEST_F(HostileData, a_scene_file_that_is_a_folder_a_device_or_huge_is_refused_without_reading_it_all) {
    const fs::path splash = dir / "scenes" / "splash.json";
    fs::remove(splash);
    fs::create_directory(splash);
    EXPECT_NE(refusal(0).find("not a regular file"), std::string::npos);
    EXPECT_THROW(tw::read_json_file(splash), tw::JsonFileError);
    // The device has no end, so a reader that went on until end of file would not return.
    EXPECT_THROW(tw::read_json_file("/dev/zero"), tw::JsonFileError);
    // The folder has to go before a file can take its name.
    fs::remove(splash);
    // One byte over the limit, the smallest size that has to be refused.
    std::ofstream(splash) << std::string(tw::kMaxJsonBytes + 1, ' ');
    EXPECT_THROW(tw::read_json_file(splash), tw::JsonFileError);
}

TEST_F(HostileData, a_sprite_path_that_leaves_the_resources_folder_is_refused_with_the_field_named) {
    // "Loading/../../x" starts inside the folder and climbs out later, so looking at the start of
    // a path is not enough. The last entry reaches the file as two backslashes, which JSON reads
    // as one.
    for (const char* path : {"../../etc/passwd", "/etc/passwd", "Loading/../../x", "Loading/Dot\\u0000.png", "C:/x",
                             "Loading\\\\Dot"}) {
        replace_in("scenes/splash.json", "\"sprite\": \"Loading/Dot\"", std::string("\"sprite\": \"") + path + "\"");
        const std::string why = refusal(0);
        EXPECT_NE(why.find("splash.json"), std::string::npos) << path << ": " << why;
        EXPECT_NE(why.find("field 'sprite'"), std::string::npos) << path << ": " << why;
        replace_in("scenes/splash.json", std::string("\"sprite\": \"") + path + "\"", "\"sprite\": \"Loading/Dot\"");
    }
}

// Values that drove the slime's mesh to inf/NaN for good, or its mesh filter into bad_alloc.
TEST_F(HostileData, soft_body_values_that_would_run_away_are_refused_with_object_and_field_named) {
    // `from` and `to` are pieces of the scene file, `object` and `field` what the refusal has to
    // mention.
    struct Case {
        std::string from, to, object, field;
    };
    // Each pair changes one number; the neighbouring fields are there to find the right object in
    // the file.
    const std::vector<Case> cases{
        {"\"bounceSpeed\": 150, \"stiffness\": 3.5, \"controllable\"", "\"bounceSpeed\": 150, \"stiffness\": 121, \"controllable\"",
         "Slime", "stiffness"},
        {"\"bounceSpeed\": 150, \"stiffness\": 3.5, \"controllable\"", "\"bounceSpeed\": 1e6, \"stiffness\": 3.5, \"controllable\"",
         "Slime", "bounceSpeed"},
        {"\"pressure\": 6, \"targetElevation\": -0.0675", "\"pressure\": 1e30, \"targetElevation\": -0.0675", "SlimeManager",
         "pressure"},
        {"\"rings\": 16, \"segments\": 32", "\"rings\": 100000, \"segments\": 32", "Slime_Play/Squishy_Heart", "rings"},
        {"\"rings\": 16, \"segments\": 32", "\"rings\": 16, \"segments\": 2000000000", "Slime_Play/Squishy_Heart", "segments"},
        {"\"geodesic\": true, \"detail\": 4", "\"geodesic\": true, \"detail\": 12", "Slime", "detail"},
    };
    // The scene must load untouched first, or the refusals below could have another cause.
    EXPECT_EQ(refusal(6), "");
    for (const Case& c : cases) {
        replace_in("scenes/slime.json", c.from, c.to);
        const std::string why = refusal(6);
        EXPECT_NE(why.find("slime.json"), std::string::npos) << c.to << ": " << why;
        // Just the opening quote is matched, so the message may continue after the name given
        // here.
        EXPECT_NE(why.find("'" + c.object), std::string::npos) << c.to << ": " << why;
        EXPECT_NE(why.find(c.field), std::string::npos) << c.to << ": " << why;
        EXPECT_NE(why.find("outside"), std::string::npos) << c.to << ": " << why;
        // The same replacement with its arguments swapped undoes the damage before the next case.
        replace_in("scenes/slime.json", c.to, c.from);
    }
}

TEST(ChildIndex, only_a_hash_and_plain_digits_name_a_child) {
    // "#99999999999" consists of plain digits but does not fit a 32-bit int, so it must give no
    // index instead of a wrapped one.
    const std::pair<const char*, std::optional<int>> table[] = {
        {"#0", 0}, {"#12", 12}, {"#0x10", std::nullopt}, {"#-1", std::nullopt}, {"#3a", std::nullopt},
        {"#", std::nullopt}, {"# 1", std::nullopt}, {"#99999999999", std::nullopt}, {"7", std::nullopt}};
    for (auto [part, index] : table) EXPECT_EQ(tw::child_index(part), index) << part;
}

}  // namespace
