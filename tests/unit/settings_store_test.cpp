/*
 * Checks what the settings store keeps, by writing through one store and, where the file matters,
 * reading back through a second one opened on the same path, so that the answer cannot come from
 * the first one's memory. The later tests hook a carry into the store and queue its answers, so
 * the test decides when a write is confirmed or refused. The hooks are set after the open and
 * before the first write. Both groups share one fixture, which supplies a fresh folder and an
 * empty log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "platform/core/log.h"
#include "platform/store/settings_store.h"

namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        tw::Log::set_echo(false);
        tw::Log::clear();
        dir = fs::temp_directory_path() / ("twirl-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left, since the same seed and test name give the
        // same folder again.
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "settings.db";
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir, file;
};

TEST_F(SettingsStoreTest, a_key_never_written_reads_zero) {
    tw::SettingsStore store;
    ASSERT_TRUE(store.open(file));
    EXPECT_EQ(store.get("Coins"), 0);
    // A stored 0 and a missing key read the same through get, so only has tells them apart.
    EXPECT_FALSE(store.has("Coins"));
}

TEST_F(SettingsStoreTest, writes_survive_closing_and_reopening) {
    {
        // The inner scope destroys this store before the second one opens the file.
        tw::SettingsStore store;
        ASSERT_TRUE(store.open(file));
        store.set("Coins", 170);
        store.set("Dress12", 1);
        store.set("Coins", 220);  // overwrite
    }
    tw::SettingsStore again;
    ASSERT_TRUE(again.open(file));
    EXPECT_EQ(again.get("Coins"), 220);
    EXPECT_EQ(again.get("Dress12"), 1);
}

TEST_F(SettingsStoreTest, a_write_is_on_disk_without_closing_the_store) {
    tw::SettingsStore writer;
    ASSERT_TRUE(writer.open(file));
    writer.set("level", 7);
    // A second connection sees it while the first is still open: nothing waits for a flush.
    tw::SettingsStore reader;
    ASSERT_TRUE(reader.open(file));
    EXPECT_EQ(reader.get("level"), 7);
}

TEST_F(SettingsStoreTest, odd_keys_are_kept_exactly_and_never_run_as_sql) {
    // A quote would end an SQL string early if the key were pasted into the statement, and % and _
    // are wildcards in a LIKE match. Each key gets its own number, so two keys that were mixed up
    // would show.
    const std::string keys[] = {"'; DROP TABLE prefs; --", "", "key with spaces", "Ünïcødé ☆", "a\"b", "x%_y"};
    {
        tw::SettingsStore store;
        ASSERT_TRUE(store.open(file));
        int v = 1;
        for (auto& k : keys) store.set(k, v++);
    }
    tw::SettingsStore again;
    ASSERT_TRUE(again.open(file));
    int v = 1;
    for (auto& k : keys) EXPECT_EQ(again.get(k), v++) << k;
    // x is the beginning of a stored key; reading 0 shows that keys are matched whole.
    EXPECT_EQ(again.get("x"), 0);
}

TEST_F(SettingsStoreTest, a_corrupt_file_is_set_aside_and_a_fresh_store_starts) {
    {
        std::ofstream junk(file, std::ios::binary);
        // This text lacks the header that SQLite expects at the start of a file, so it cannot be
        // read as a database.
        junk << "this is not a database, it is a drawing of a cat";
    }
    tw::SettingsStore store;
    // The open still succeeds, because a new database takes over the same path once the junk has
    // been renamed.
    EXPECT_TRUE(store.open(file));
    EXPECT_EQ(store.get("Coins"), 0);
    store.set("Coins", 5);
    EXPECT_TRUE(fs::exists(fs::path(file.string() + ".corrupt-1")));
    EXPECT_TRUE(tw::Log::contains("set it aside"));
    tw::SettingsStore again;
    ASSERT_TRUE(again.open(file));
    EXPECT_EQ(again.get("Coins"), 5);
}

TEST_F(SettingsStoreTest, a_folder_that_cannot_hold_the_file_falls_back_to_memory) {
    // A plain file stands where a folder is needed, so nothing can be created below it, even by
    // root, whose writes permission bits would not stop.
    const fs::path blocked = dir / "not-a-folder";
    std::ofstream(blocked) << "x";
    tw::SettingsStore store;
    // False means that nothing will be kept on disk, yet the store stays usable, as the set and
    // get below show.
    EXPECT_FALSE(store.open(blocked / "settings.db"));
    store.set("Coins", 3);
    EXPECT_EQ(store.get("Coins"), 3);
}

}  // namespace

// A page keeps the store's file in memory and carries it to IndexedDB after each write: a write is
// saved only once the carry says it got there, and a refused carry is said once and tried again.
class CarriedStore : public SettingsStoreTest {
protected:
    std::vector<std::function<void(bool)>> answers;  // carries not answered yet
    // Pairs in the order the store reported them as saved; repeated keys are kept.
    std::vector<std::pair<std::string, int>> saved;
    void open(tw::SettingsStore& store) {
        ASSERT_TRUE(store.open(file));
        // The carry only queues its callback and answers nothing by itself, so a write stays
        // pending until answer_all is called.
        store.set_carry([this](std::function<void(bool)> done) { answers.push_back(std::move(done)); });
        store.on_saved([this](const std::string& key, int value) { saved.emplace_back(key, value); });
    }
    void answer_all(bool reached) {
        // The queue is taken out before any callback runs, because a callback that asked for
        // another carry would append to the vector being walked. The clear is needed since a
        // moved-from vector has no guaranteed content.
        auto now = std::move(answers);
        answers.clear();
        for (auto& a : now) a(reached);
    }
    static int said(const std::string& needle) {
        int n = 0;
        for (auto& l : tw::Log::lines()) n += l.find(needle) != std::string::npos;
        return n;
    }
};

TEST_F(CarriedStore, a_write_counts_as_saved_only_once_the_carry_reached_its_home) {
    tw::SettingsStore store;
    open(store);
    store.set("Coins", 30);
    store.set("Coins", 45);
    // Two writes to the same key ask for two carries; they are not merged.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(saved.empty()) << "saved before the carry answered";
    // A carry still waiting for its answer does not count as a failure.
    EXPECT_FALSE(store.saving_fails());
    answer_all(true);
    // Both values are reported, even the 30 that 45 had already replaced when the answers came.
    EXPECT_EQ(saved, (std::vector<std::pair<std::string, int>>{{"Coins", 30}, {"Coins", 45}}));
    EXPECT_FALSE(store.saving_fails());
    EXPECT_EQ(said("cannot be saved"), 0);
}

TEST_F(CarriedStore, a_refused_carry_is_said_once_kept_in_memory_and_carried_again_with_the_next_change) {
    tw::SettingsStore store;
    open(store);
    store.set("Coins", 30);
    answer_all(false);
    store.set("level", 2);
    answer_all(false);
    EXPECT_TRUE(store.saving_fails());
    EXPECT_EQ(store.unsaved(), (std::set<std::string>{"Coins", "level"}));
    EXPECT_EQ(store.get("Coins"), 30);
    EXPECT_EQ(said("progress cannot be saved"), 1);
    EXPECT_TRUE(saved.empty());

    // Storage is back: the next change carries the earlier ones with it.
    store.set("accept", 1);
    // Each answer_all emptied the queue, so all three carries were asked for by this one change,
    // at a time when three keys were unsaved.
    EXPECT_EQ(answers.size(), 3u);
    answer_all(true);
    EXPECT_FALSE(store.saving_fails());
    EXPECT_EQ(saved.size(), 3u);
    EXPECT_EQ(said("saving works again"), 1);
}

TEST_F(CarriedStore, an_answer_arriving_after_the_store_is_gone_is_dropped) {
    // Held by pointer so that it can be destroyed in the middle of the test while its callback
    // still waits in answers.
    auto store = std::make_unique<tw::SettingsStore>();
    open(*store);
    store->set("Coins", 30);
    store.reset();
    // The callback now runs without its store and must not touch it; the list it could have
    // reported to belongs to the fixture and is still there to check.
    answer_all(true);
    EXPECT_TRUE(saved.empty());
}
