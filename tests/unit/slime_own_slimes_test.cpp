// The child's own slimes as the settings store keeps them: what is read back,
// what is dropped and why, the bounds, and the slime type each one makes.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/log.h"
#include "platform/store/settings_store.h"
#include "slime/maker/own_slime.h"

namespace {

namespace fs = std::filesystem;

// The limits handed to each read below: which bases count, which add-ins count, and a palette of
// 12 colours. Colours therefore run from 0 to 11; the tests keep an 11 and drop a 12.
const slime::MakerChoices kChoices{[](std::string_view b) { return b == "jelly" || b == "cloud"; },
                                   [](std::string_view a) { return a == "beads" || a == "foam" || a == "stars" || a == "glitter"; },
                                   12};

// Puts entries into the stored envelope. The caller supplies the commas between entries, and the
// result starts with its opening brace at index 0, which the padding test further down relies on.
std::string wrap(const std::string& entries) { return R"({"v":1,"slimes":[)" + entries + "]}"; }
// Searches every line logged since the last clear, so a loop has to clear the log before each case
// or an earlier case's line could satisfy a later one.
bool logged(const std::string& part) {
    for (const auto& l : tw::Log::lines())
        if (l.find(part) != std::string::npos) return true;
    return false;
}

class OwnSlimes : public ::testing::Test {
protected:
    // The log is shared by the whole process, so lines from an earlier test would otherwise break
    // the check that a good read logs nothing.
    void SetUp() override {
        tw::Log::set_echo(false);
        tw::Log::clear();
    }
};

TEST_F(OwnSlimes, what_is_written_reads_back_the_same_oldest_first) {
    // Both ends of what is allowed: three add-ins beside none, and colours 0 and 11, the first and
    // last of the palette.
    const std::vector<slime::OwnSlime> kept{{2, "jelly", 0, {"beads", "stars", "glitter"}}, {5, "cloud", 11, {}}};
    EXPECT_EQ(slime::read_own_slimes(slime::write_own_slimes(kept), kChoices), kept);
    // Stored as id 5 then id 2, and without any add-ins key: the result is ordered by id, and a
    // missing list is accepted without a log line.
    const auto shuffled = slime::read_own_slimes(wrap(R"({"id":5,"base":"cloud","colour":1},{"id":2,"base":"jelly","colour":0})"), kChoices);
    ASSERT_EQ(shuffled.size(), 2u);
    EXPECT_EQ(shuffled[0].id, 2);
    EXPECT_TRUE(tw::Log::lines().empty());
}

// Each bad entry goes with its reason; the good one beside it stays.
TEST_F(OwnSlimes, a_bad_entry_is_dropped_with_its_reason_and_the_rest_stay) {
    struct Case {
        const char* entry;
        const char* reason;
    };
    // Each entry breaks one rule, so its reason is unambiguous. The four add-ins are all known and
    // distinct, leaving only their number to reject them, and 99999999999 does not fit a 32-bit
    // integer. The last entry is sound by itself and clashes only with the id 9 that the loop
    // adds.
    const Case cases[] = {
        {R"({"id":1,"base":"lava","colour":0})", "unknown base 'lava'"},
        {R"({"id":1,"base":7,"colour":0})", "no base"},
        {R"({"id":1,"colour":0})", "no base"},
        {R"({"id":0,"base":"jelly","colour":0})", "no id of 1 or more"},
        {R"({"id":"1","base":"jelly","colour":0})", "no id of 1 or more"},
        {R"({"id":99999999999,"base":"jelly","colour":0})", "no id of 1 or more"},
        {R"({"id":1,"base":"jelly","colour":12})", "colour off the palette"},
        {R"({"id":1,"base":"jelly","colour":-1})", "colour off the palette"},
        {R"({"id":1,"base":"jelly","colour":1.5})", "colour off the palette"},
        {R"({"id":1,"base":"jelly","colour":0,"addins":["sand"]})", "unknown add-in"},
        {R"({"id":1,"base":"jelly","colour":0,"addins":[3]})", "unknown add-in"},
        {R"({"id":1,"base":"jelly","colour":0,"addins":["foam","foam"]})", "an add-in twice"},
        {R"({"id":1,"base":"jelly","colour":0,"addins":["foam","beads","stars","glitter"]})", "add-ins not a list of at most 3"},
        {R"({"id":1,"base":"jelly","colour":0,"addins":"beads"})", "add-ins not a list of at most 3"},
        {R"([1,2])", "not an object"},
        {R"({"id":9,"base":"cloud","colour":0})", "id 9 twice"},
    };
    for (const Case& c : cases) {
        tw::Log::clear();
        // The bad entry comes first, so the good one is kept only if reading goes on after a drop.
        const auto kept = slime::read_own_slimes(wrap(std::string(c.entry) + R"(,{"id":9,"base":"jelly","colour":3})"), kChoices);
        ASSERT_EQ(kept.size(), 1u) << c.entry;
        EXPECT_EQ(kept[0].id, 9) << c.entry;
        // The brackets are part of the match, so the whole reason is pinned and not just a piece
        // of it.
        EXPECT_TRUE(logged(std::string("myslimes: dropped a kept slime (") + c.reason + ")")) << c.entry;
    }
}

TEST_F(OwnSlimes, a_value_not_of_the_stored_form_or_too_long_drops_them_all) {
    // Only the first text is not JSON; the others parse but lack the object with a list of slimes.
    for (const std::string& text : {std::string("{not json"), std::string("[1]"), std::string(R"({"slimes":3})"),
                                   std::string(R"({"v":1})"), std::string("null")}) {
        tw::Log::clear();
        EXPECT_TRUE(slime::read_own_slimes(text, kChoices).empty()) << text;
        EXPECT_TRUE(logged("myslimes: the kept slimes were left out (not the stored form)")) << text;
    }
    std::string padded = wrap(R"({"id":1,"base":"jelly","colour":0})");
    // Spaces after the opening brace leave the JSON valid, so its length alone is what gets this
    // text refused.
    padded.insert(1, slime::kMaxStoredBytes, ' ');
    EXPECT_TRUE(slime::read_own_slimes(padded, kChoices).empty());
    EXPECT_TRUE(logged("more than 2048"));
    EXPECT_TRUE(slime::read_own_slimes("", kChoices).empty());
}

TEST_F(OwnSlimes, more_than_three_keep_the_newest_three) {
    std::string entries;
    // The ids are out of order to show that newest means the highest id, not the last place in the
    // list: 4, 1, 5, 2, 3 keeps 3, 4, 5 and drops 1 and 2.
    for (int id : {4, 1, 5, 2, 3}) entries += (entries.empty() ? "" : ",") + std::string(R"({"id":)") + std::to_string(id) + R"(,"base":"jelly","colour":0})";
    const auto kept = slime::read_own_slimes(wrap(entries), kChoices);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].id, 3);
    EXPECT_EQ(kept[2].id, 5);
    EXPECT_TRUE(logged("2 beyond the 3 kept"));
}

TEST_F(OwnSlimes, a_made_slime_has_its_bases_feel_and_its_own_colour_and_add_ins) {
    slime::Slime base;
    base.name = "clear";
    base.bounceSpeed = 220;
    base.pressure = 7;
    base.sum = 0.25f;
    base.material.color = {1, 1, 1, 0.72f};
    base.material.glitter = 0.05f;
    // One bead layer already on the base: with the add-in's own layer the result must have two, so
    // layers are added and not replaced.
    base.material.beads.push_back({});
    slime::AddinLook beads{"beads", 0, {}, 0.05f, {{0.02f, 0.08f, {1, 1, 1, 1}, true, 0.9f, 1}}, {}};
    slime::AddinLook glitter{"glitter", 0.1f, {1, 0.9f, 0.5f, 1}, 0.04f, {}, {}};
    // Comes after glitter in the list with a glitter of 0 and a size of 0.05, yet the made slime
    // must still show 0.1 and 0.04: an add-in without glitter leaves those values alone.
    slime::AddinLook stars{"stars", 0, {}, 0.05f, {}, {{0.01f, 0.2f, {1, 1, 0, 1}, "star", 3}}};
    // The made slime holds this sprite's address, so the sprite has to outlive it.
    const tw::Sprite grey{};
    const slime::Slime made = slime::make_slime(base, {0.5f, 0.6f, 0.7f, 1}, &grey, {&beads, &glitter, &stars});
    EXPECT_EQ(made.bounceSpeed, 220);
    EXPECT_EQ(made.pressure, 7);
    EXPECT_EQ(made.sum, 0.25f);
    EXPECT_EQ(made.material.matcap, &grey);
    // The colour is the child's; how see-through it is stays the base's.
    EXPECT_EQ(made.material.color, (tw::Color{0.5f, 0.6f, 0.7f, 0.72f}));
    EXPECT_EQ(made.material.glitter, 0.1f);
    EXPECT_EQ(made.material.glitter_size, 0.04f);
    EXPECT_EQ(made.material.beads.size(), 2u);
    ASSERT_EQ(made.material.charms.size(), 1u);
    EXPECT_EQ(made.material.charms[0].shape, "star");
    EXPECT_EQ(made.icon, nullptr);
}

class StoreTexts : public ::testing::Test {
protected:
    void SetUp() override {
        tw::Log::set_echo(false);
        // The process id keeps test runs going on at the same time out of each other's directory.
        // Tests within one process share the path, hence the removal before it is created.
        dir = fs::temp_directory_path() / ("twirl-texts-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "settings.db";
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir, file;
};

TEST_F(StoreTexts, a_text_survives_reopening_beside_the_integers_and_an_empty_one_removes_it) {
    {
        // The inner scope destroys this store before the second one opens the file, so the values
        // checked below have to come from disk.
        tw::SettingsStore store;
        ASSERT_TRUE(store.open(file));
        store.set("Coins", 40);
        store.set_text("myslimes", R"({"v":1,"slimes":[]})");
        store.set_text("other", "x");
        store.set_text("other", "");
        EXPECT_FALSE(store.saving_fails());
    }
    tw::SettingsStore store;
    ASSERT_TRUE(store.open(file));
    EXPECT_EQ(store.get_text("myslimes"), R"({"v":1,"slimes":[]})");
    EXPECT_EQ(store.get_text("other"), "");
    EXPECT_EQ(store.get_text("never"), "");
    EXPECT_EQ(store.get("Coins"), 40);
}

// A store written before texts existed has only its integer table: it opens and gains texts.
TEST_F(StoreTexts, a_store_from_before_texts_opens_with_its_values_and_takes_a_text) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                               "INSERT INTO prefs VALUES ('level', 3);", nullptr, nullptr, nullptr), SQLITE_OK);
    // Released before the store opens the same file, so that no second connection is left on it.
    sqlite3_close(db);
    tw::SettingsStore store;
    ASSERT_TRUE(store.open(file));
    EXPECT_EQ(store.get("level"), 3);
    EXPECT_EQ(store.get_text("myslimes"), "");
    store.set_text("myslimes", "{}");
    // Closing and opening the same object again makes the last check read what was saved in the
    // file.
    store.close();
    ASSERT_TRUE(store.open(file));
    EXPECT_EQ(store.get_text("myslimes"), "{}");
}

}  // namespace
