// The settings store under storage faults: a lock held by another program,
// several copies of the game starting together, a folder or file that cannot
// be written, a full disk, values beyond 32 bits. None of them may lose the
// player's progress or claim that a file was set aside when it was not.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "child_process.h"
#include "failing_disk.h"
#include "platform/core/log.h"
#include "platform/store/settings_store.h"

namespace {

namespace fs = std::filesystem;

// Counts log lines, not occurrences: a line that holds the needle twice still adds one. Tests use
// it to demand that a message was logged exactly once.
int count_lines(std::string_view needle) {
    int n = 0;
    for (auto& l : tw::Log::lines()) n += l.find(needle) != std::string::npos;
    return n;
}

// Gives each test a folder of its own and an emptied log, so a check on files or log lines sees
// only what that test caused. The process id in the folder name keeps test processes that run at
// the same time apart.
class StoreFaults : public ::testing::Test {
protected:
    void SetUp() override {
        tw::Log::set_echo(false);
        tw::Log::clear();
        dir = fs::temp_directory_path() /
              ("twirl-faults-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        // A parameterised test has a slash in its name, as in test/read_only_file, so its folder
        // lies one level deeper and both levels have to be created.
        fs::create_directories(dir);
        file = dir / "settings.db";
    }
    void TearDown() override {
        // Deleting entries needs write and search rights on the folder, so the owner gets them
        // back whatever mode the test left behind.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    // Seeds the file through a store that is destroyed on return, so the test starts with no other
    // connection open. A failed ASSERT leaves only this helper: the test is marked as failed but
    // runs on.
    void save(std::initializer_list<std::pair<const char*, int>> values) {
        tw::SettingsStore store;
        ASSERT_TRUE(store.open(file));
        for (auto& [k, v] : values) store.set(k, v);
    }
    // A file set aside keeps its name and gains this marker, as in settings.db.corrupt-1, so one
    // matching entry in the folder is enough.
    bool anything_set_aside() const {
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().string().find(".corrupt-") != std::string::npos) return true;
        return false;
    }
    fs::path dir, file;
};

// A part of a test run by a player who cannot write what root owns (as the game runs on a phone: never
// as root), in a process of its own; it returns what went wrong, empty when all held.
// Arguments: the store file, the descriptor its text goes to.
bool unprivileged_role(const std::string& name, std::function<std::string(const fs::path&)> body) {
    // The body is captured by value because the role can run after this function has returned and
    // its parameter is gone.
    return test::child_role(name, [body](const std::vector<std::string>& args) {
        // Root ignores permission bits, so the checks would mean nothing under it. The group is
        // dropped first, because after setuid the process no longer has the right to change it. A
        // process that is not root skips both calls, and a failed drop ends with 3 rather than
        // running the body as root.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
        tw::Log::set_echo(false);
        const std::string problems = body(args.at(0));
        // Empty problems write zero bytes, which the parent reads as an empty text; only a failed
        // write gives exit code 4.
        return write(std::stoi(args.at(1)), problems.data(), problems.size()) < 0 ? 4 : 0;
    });
}

// Runs a role and returns its findings. Each way of failing to run it also returns a text, so a
// comparison with an empty string cannot pass just because the child never did its checks.
std::string as_unprivileged(const std::string& role, const fs::path& file) {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    const pid_t child = test::start_child(role, {file.string(), std::to_string(fds[1])});
    // While the parent keeps its own copy of the write end, the read loop below would never see
    // the end of the stream and would hang.
    close(fds[1]);
    if (child < 0) {
        close(fds[0]);
        return "the child could not be started";
    }
    std::string text;
    char buf[512];
    // The pipe is drained before the child is waited for: a child with more text than the pipe
    // holds blocks in write until somebody reads, and waiting first would leave both stuck.
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    const int code = test::wait_child(child);
    // A bad exit code outweighs the text, which may be incomplete.
    if (code != 0) return "child failed, exit " + std::to_string(code);
    return text;
}

// A child cannot use the test macros to fail the parent's test, so a failed check becomes text.
// The separator lets several be joined: two failures a and b read "a; b; ".
std::string check(bool ok, const std::string& what) { return ok ? "" : what + "; "; }

// Arguments: the store file, the descriptor on which it says that it holds the lock.
[[maybe_unused]] const bool lock_holder = test::child_role("lock holder", [](const std::vector<std::string>& args) {
    sqlite3* other = nullptr;
    if (sqlite3_open(args.at(0).c_str(), &other) != SQLITE_OK) return 1;
    // Coins is committed before the transaction begins, while level stays inside it until the
    // COMMIT below. A reader that gets level 3 must therefore have waited for the lock to end.
    if (sqlite3_exec(other, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                            "INSERT INTO prefs VALUES ('Coins', 480);"
                            "BEGIN EXCLUSIVE; INSERT INTO prefs VALUES ('level', 3);",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        return 2;
    const char held = 1;
    // The byte goes out only once the exclusive lock is held, so the parent cannot open its store
    // too early and miss the lock.
    if (write(std::stoi(args.at(1)), &held, 1) != 1) return 3;
    // The store's patience has to be longer than this for its open to succeed.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    return 0;
});

TEST_F(StoreFaults, a_lock_held_for_a_while_by_another_program_is_waited_for_not_taken_for_damage) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t other = test::start_child("lock holder", {file.string(), std::to_string(fds[1])});
    // With the parent's write end closed, a child that dies before taking the lock makes the read
    // below return 0 instead of blocking for good.
    close(fds[1]);
    ASSERT_GT(other, 0);
    char held = 0;
    ASSERT_EQ(read(fds[0], &held, 1), 1) << "the other program never took the lock";
    close(fds[0]);
    tw::SettingsStore store;
    const bool opened = store.open(file);
    EXPECT_EQ(test::wait_child(other), 0);
    EXPECT_TRUE(opened);
    EXPECT_EQ(store.get("Coins"), 480);
    EXPECT_EQ(store.get("level"), 3);
    EXPECT_FALSE(store.saving_fails());
    EXPECT_FALSE(anything_set_aside());
}

TEST_F(StoreFaults, a_write_refused_by_a_lock_is_retried_at_the_next_change) {
    save({{"Coins", 10}});
    tw::SettingsStore store;
    ASSERT_TRUE(store.open(file));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // An immediate transaction takes the write lock but still lets others read, so it is the
    // store's write that gets refused.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.set("Coins", 60);  // waits its patience, then keeps the change for later
    EXPECT_TRUE(store.saving_fails());
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The change is to another key on purpose: Coins must reach the file along with it, though
    // nobody sets Coins again.
    store.set("level", 2);
    EXPECT_FALSE(store.saving_fails());
    tw::SettingsStore again;
    ASSERT_TRUE(again.open(file));
    EXPECT_EQ(again.get("Coins"), 60);
    EXPECT_EQ(again.get("level"), 2);
}

// Arguments: the store file, which copy it is.
[[maybe_unused]] const bool game_copy = test::child_role("game copy", [](const std::vector<std::string>& args) {
    tw::Log::set_echo(false);
    tw::SettingsStore store;
    const bool opened = store.open(args.at(0));
    // Each copy writes a key of its own, so a lost write shows up as a missing key and cannot be
    // hidden by another copy's value.
    store.set("copy" + args.at(1), 1);
    return opened && !store.saving_fails() && !tw::Log::contains("damaged") ? 0 : 1;
});

TEST_F(StoreFaults, copies_of_the_game_starting_together_on_a_fresh_folder_all_keep_their_writes) {
    // The copies compete over creating the file, which happens once per folder, so each round
    // starts from an empty one.
    for (int round = 0; round < 8; ++round) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::vector<pid_t> copies;
        // All four are started before the first is waited for, so that their opens can overlap.
        for (int copy = 0; copy < 4; ++copy) copies.push_back(test::start_child("game copy", {file.string(), std::to_string(copy)}));
        for (pid_t c : copies) EXPECT_EQ(test::wait_child(c), 0) << "round " << round;
        EXPECT_FALSE(anything_set_aside()) << "round " << round;
        tw::SettingsStore store;
        ASSERT_TRUE(store.open(file));
        for (int copy = 0; copy < 4; ++copy) EXPECT_EQ(store.get("copy" + std::to_string(copy)), 1) << round;
    }
}

TEST_F(StoreFaults, a_stored_value_beyond_32_bits_reads_as_the_nearest_int_never_cut) {
    save({{"Coins", 1}});
    // 4294967301 is 2^32 + 5, so cutting it to 32 bits would give a believable 5, and its negative
    // -5. 2147483648 is one past INT_MAX and would turn into INT_MIN. 2147483647 and -7 fit and
    // must come back unchanged.
    const std::pair<long long, int> table[] = {
        {4294967301LL, INT_MAX}, {-4294967301LL, INT_MIN}, {2147483648LL, INT_MAX}, {2147483647LL, INT_MAX}, {-7, -7}};
    for (auto [stored, reads] : table) {
        // The wide values go in through a plain SQLite connection, because save() carries only
        // int.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
        const std::string sql = "UPDATE prefs SET value = " + std::to_string(stored) + " WHERE key = 'Coins'";
        ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
        tw::SettingsStore store;
        ASSERT_TRUE(store.open(file));
        EXPECT_EQ(store.get("Coins"), reads) << stored;
    }
    // The log is not cleared between rows, so the line from the first row is still there.
    EXPECT_TRUE(tw::Log::contains("'Coins' holds 4294967301"));
}

// The two folds a grown-up meets: a data folder, or only the file, that the game may not write.
struct Unwritable {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores
    // and must be unique among the values.
    const char* name;
    // When false, the folder gets mode 0755, which leaves writing to its owner alone; when true,
    // only the file is read-only.
    bool folder_writable;
};

class UnwritableStore : public StoreFaults, public ::testing::WithParamInterface<Unwritable> {};

[[maybe_unused]] const bool unwritable_store = unprivileged_role("unwritable store", [](const fs::path& file) {
    tw::Log::clear();
    tw::SettingsStore store;
    std::string p = check(store.open(file), "the saved progress was not opened");
    p += check(store.get("Coins") == 340 && store.get("Dress4") == 1, "the saved progress was not read");
    // Two changes are made so that a store that complained at each refused write would log two
    // lines and fail the count below.
    store.set("Coins", 390);
    store.set("Coins", 440);
    p += check(store.get("Coins") == 440, "play did not go on with the new coins");
    p += check(store.saving_fails(), "saving does not say it fails");
    p += check(count_lines("progress cannot be saved") == 1, "saving failure not said exactly once");
    p += check(!tw::Log::contains("set it aside") && !tw::Log::contains("damaged"), "claims damage");
    return p;
});

TEST_P(UnwritableStore, progress_is_read_play_goes_on_and_saving_fails_is_said_once_without_setting_anything_aside) {
    save({{"Coins", 340}, {"Dress4", 1}});
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir, GetParam().folder_writable ? fs::perms::all : fs::perms(0755));
    const std::string problems = as_unprivileged("unwritable store", file);
    EXPECT_EQ(problems, "");
    EXPECT_FALSE(anything_set_aside());
    EXPECT_TRUE(fs::exists(file));
    fs::permissions(dir, fs::perms::all);
    tw::SettingsStore store;
    ASSERT_TRUE(store.open(file));
    // The child's 390 and 440 lived only in its own memory, so the file still holds the seeded
    // 340.
    EXPECT_EQ(store.get("Coins"), 340);
}

INSTANTIATE_TEST_SUITE_P(Folds, UnwritableStore,
                         ::testing::Values(Unwritable{"read_only_folder", false}, Unwritable{"read_only_file", true}),
                         [](const auto& info) { return std::string(info.param.name); });

[[maybe_unused]] const bool fresh_read_only = unprivileged_role("fresh store in a read-only folder", [](const fs::path& file) {
    tw::SettingsStore store;
    // The result of the open is not checked; what counts is that set and get go on working and
    // that the failure is reported.
    store.open(file);
    store.set("Coins", 20);
    std::string p = check(store.get("Coins") == 20, "play did not go on");
    p += check(store.saving_fails() && tw::Log::contains("progress cannot be saved"), "saving failure not said");
    p += check(!tw::Log::contains("set it aside"), "claims a file was set aside");
    return p;
});

TEST_F(StoreFaults, a_fresh_store_in_a_read_only_folder_plays_in_memory_and_says_so) {
    fs::permissions(dir, fs::perms(0755));
    const std::string problems = as_unprivileged("fresh store in a read-only folder", file);
    EXPECT_EQ(problems, "");
    EXPECT_FALSE(fs::exists(file));
}

[[maybe_unused]] const bool damaged_read_only = unprivileged_role("damaged file in a read-only folder", [](const fs::path& file) {
    tw::SettingsStore store;
    store.open(file);
    return check(!tw::Log::contains("set it aside"), "claims a file was set aside") +
           check(store.saving_fails(), "saving does not say it fails");
});

// Moving a file needs write permission on its folder, so the damaged file has to stay where it is,
// and the log may not say otherwise.
TEST_F(StoreFaults, a_damaged_file_in_a_read_only_folder_is_not_claimed_to_be_set_aside) {
    { std::ofstream(file) << "a drawing of a cat, not a database"; }
    fs::permissions(dir, fs::perms(0755));
    const std::string problems = as_unprivileged("damaged file in a read-only folder", file);
    EXPECT_EQ(problems, "");
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(anything_set_aside());
}

TEST_F(StoreFaults, writes_refused_by_a_full_disk_are_said_once_and_kept_when_space_returns) {
    save({{"Coins", 100}});
    test::FailingDisk disk;
    tw::SettingsStore store;
    ASSERT_TRUE(store.open(file));
    test::FailingDisk::full = true;
    store.set("Coins", 150);
    store.set("Dress7", 1);
    // Coins changes twice while the disk is full, so the 200 read at the end shows that the newest
    // value is kept, not the first one refused.
    store.set("Coins", 200);
    EXPECT_TRUE(store.saving_fails());
    EXPECT_EQ(count_lines("progress cannot be saved"), 1);
    {
        // A second store reads the file itself; the first would answer 200 from memory.
        tw::SettingsStore reader;
        ASSERT_TRUE(reader.open(file));
        EXPECT_EQ(reader.get("Coins"), 100) << "nothing reached the disk while it was full";
    }
    test::FailingDisk::full = false;
    // This one change has to bring Coins and Dress7 to the disk as well, since neither is set
    // again.
    store.set("level", 4);
    EXPECT_FALSE(store.saving_fails());
    EXPECT_TRUE(tw::Log::contains("saving works again"));
    tw::SettingsStore again;
    ASSERT_TRUE(again.open(file));
    EXPECT_EQ(again.get("Coins"), 200);
    EXPECT_EQ(again.get("Dress7"), 1);
    EXPECT_EQ(again.get("level"), 4);
    EXPECT_FALSE(anything_set_aside());
}

}  // namespace
