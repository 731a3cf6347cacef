#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
    EXPECT_FALSE(store.has("Coins"));
}

TEST_F(SettingsStoreTest, writes_survive_closing_and_reopening) {
    {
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
    EXPECT_EQ(again.get("x"), 0);
}

TEST_F(SettingsStoreTest, a_corrupt_file_is_set_aside_and_a_fresh_store_starts) {
    {
        std::ofstream junk(file, std::ios::binary);
        junk << "this is not a database, it is a drawing of a cat";
    }
    tw::SettingsStore store;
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
    const fs::path blocked = dir / "not-a-folder";
    std::ofstream(blocked) << "x";
    tw::SettingsStore store;
    EXPECT_FALSE(store.open(blocked / "settings.db"));
    store.set("Coins", 3);
    EXPECT_EQ(store.get("Coins"), 3);
}

}  // namespace
