// A write that the store has acknowledged survives the process being killed
// at any moment: a writer process writes coin totals as fast as it can and
// reports each one; the test kills it mid-stream and reopens the file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "platform/core/log.h"
#include "platform/store/settings_store.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void write_until_killed(const fs::path& file, int report_fd) {
    tw::Log::set_echo(false);
    tw::SettingsStore store;
    store.open(file);
    for (int coins = 1;; ++coins) {
        store.set("Coins", coins);
        if (write(report_fd, &coins, sizeof coins) != sizeof coins) _exit(1);
    }
}

// Arguments: the store file, the descriptor each acknowledged total is reported on.
[[maybe_unused]] const bool writer_registered = test::child_role("store writer", [](const std::vector<std::string>& args) -> int {
    write_until_killed(args.at(0), std::stoi(args.at(1)));
});

TEST(SettingsStoreKill, an_acknowledged_write_survives_a_kill_at_any_moment) {
    tw::Log::set_echo(false);
    const fs::path dir = fs::temp_directory_path() / ("twirl-kill-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "settings.db";
    for (int round = 0; round < 5; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = test::start_child("store writer", {file.string(), std::to_string(fds[1])});
        ASSERT_GT(child, 0) << "the writer could not be started";
        close(fds[1]);
        // The kill lands at a different moment each round, counted from the writer's first write.
        int acknowledged = 0, value = 0;
        ASSERT_EQ(read(fds[0], &acknowledged, sizeof acknowledged), static_cast<ssize_t>(sizeof acknowledged))
            << "the writer never wrote";
        const auto stop_at = std::chrono::steady_clock::now() + std::chrono::milliseconds(20 + 15 * round);
        while (std::chrono::steady_clock::now() < stop_at && read(fds[0], &value, sizeof value) == sizeof value)
            acknowledged = value;
        kill(child, SIGKILL);
        // Whatever was reported before the kill landed is on disk too.
        while (read(fds[0], &value, sizeof value) == sizeof value) acknowledged = value;
        close(fds[0]);
        test::wait_child(child);
        tw::SettingsStore reopened;
        ASSERT_TRUE(reopened.open(file)) << "round " << round;
        EXPECT_GE(reopened.get("Coins"), acknowledged) << "round " << round;
        EXPECT_FALSE(tw::Log::contains("set it aside")) << "a killed writer must not corrupt the file";
    }
    fs::remove_all(dir);
}

}  // namespace
