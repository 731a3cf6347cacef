// A write that the store has acknowledged survives the process being killed
// at any moment: a writer process writes coin totals as fast as it can and
// reports each one; the test kills it mid-stream and reopens the file.
// The writer is this test program started again (not a fork), so that the
// test runs the same under an emulator, where a forked child is not reliable.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/store/settings_store.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kWriterFile = "TWIRL_KILL_TEST_FILE";
constexpr const char* kWriterReport = "TWIRL_KILL_TEST_REPORT_FD";

[[noreturn]] void write_until_killed(const fs::path& file, int report_fd) {
    tw::Log::set_echo(false);
    tw::SettingsStore store;
    store.open(file);
    for (int coins = 1;; ++coins) {
        store.set("Coins", coins);
        if (write(report_fd, &coins, sizeof coins) != sizeof coins) _exit(1);
    }
}

// Started as the writer, the program writes before any test is looked at.
[[maybe_unused]] const bool started_as_writer = [] {
    const char* file = std::getenv(kWriterFile);
    const char* fd = std::getenv(kWriterReport);
    if (file && fd) write_until_killed(file, std::atoi(fd));
    return false;
}();

// The command that starts this program again: the emulator it runs under first, if any.
std::vector<std::string> self_command() {
    std::vector<std::string> argv;
    std::istringstream emulator(TWIRL_TEST_EMULATOR);
    for (std::string part; std::getline(emulator, part, '|');)
        if (!part.empty()) argv.push_back(part);
    argv.push_back(fs::read_symlink("/proc/self/exe").string());
    return argv;
}

pid_t start_writer(const fs::path& file, int report_fd) {
    std::vector<std::string> args = self_command();
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_strings{std::string(kWriterFile) + "=" + file.string(),
                                         std::string(kWriterReport) + "=" + std::to_string(report_fd)};
    std::vector<char*> env;
    for (auto& e : env_strings) env.push_back(e.data());
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back(nullptr);
    pid_t pid = -1;
    return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), env.data()) == 0 ? pid : -1;
}

TEST(SettingsStoreKill, an_acknowledged_write_survives_a_kill_at_any_moment) {
    tw::Log::set_echo(false);
    const fs::path dir = fs::temp_directory_path() / ("twirl-kill-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "settings.db";
    for (int round = 0; round < 5; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = start_writer(file, fds[1]);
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
        waitpid(child, nullptr, 0);
        tw::SettingsStore reopened;
        ASSERT_TRUE(reopened.open(file)) << "round " << round;
        EXPECT_GE(reopened.get("Coins"), acknowledged) << "round " << round;
        EXPECT_FALSE(tw::Log::contains("set it aside")) << "a killed writer must not corrupt the file";
    }
    fs::remove_all(dir);
}

}  // namespace
