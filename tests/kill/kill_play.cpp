// kill -9 at random moments of real play: the random player plays on one data
// folder and reports every committed write ("saved KEY VALUE"); this program
// kills it right after a chosen kind of write (coins paid, an item opened or a
// contest won, any other change) or after a random time, then reopens the
// store. Every acknowledged write must be there (one write may have been
// committed but not yet reported), the store must open, nothing is set aside.
//
//   kill_play GAME ROUNDS WORK [FIRST_SEED]
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "platform/core/log.h"
#include "platform/store/settings_store.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

enum class Moment { coins_paid, other_change, any_time };
const char* name_of(Moment m) {
    return m == Moment::coins_paid ? "coins paid" : m == Moment::other_change ? "an item opened or a level won" : "any time";
}

struct Child {
    pid_t pid = -1;
    int out = -1;
};

Child start_game(const std::string& game, unsigned long long seed, const fs::path& data) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        const std::string s = std::to_string(seed), d = data.string();
        execl(game.c_str(), game.c_str(), "--headless", "--monkey", s.c_str(), "--events", "1000000000", "--data-dir",
              d.c_str(), "--report-saves", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    return {pid, fds[0]};
}

// Reads whole "saved KEY VALUE" lines (each came in one write, so none is torn).
class SaveReader {
public:
    explicit SaveReader(int fd) : fd_(fd) {}
    /// Reads what is there within `ms`; false at end of stream.
    bool read_some(int ms, std::map<std::string, int>& acked, std::map<std::string, int>& counts) {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0) return true;
        char buf[4096];
        const ssize_t n = read(fd_, buf, sizeof buf);
        if (n <= 0) return false;
        pending_.append(buf, static_cast<std::size_t>(n));
        for (std::size_t nl; (nl = pending_.find('\n')) != std::string::npos; pending_.erase(0, nl + 1)) {
            std::istringstream line(pending_.substr(0, nl));
            std::string word, key;
            int value = 0;
            if (line >> word >> key >> value && word == "saved") {
                acked[key] = value;
                ++counts[key];
            }
        }
        return true;
    }

private:
    int fd_;
    std::string pending_;
};

bool is_coins(const std::string& key) { return key == "Coins"; }

int count_of(const std::map<std::string, int>& counts, Moment m) {
    int n = 0;
    for (const auto& [key, c] : counts)
        if (m == Moment::coins_paid ? is_coins(key) : !is_coins(key)) n += c;
    return n;
}

// Plays until the moment comes (or a few seconds pass), then kills. Returns false when the game ended by itself.
bool play_and_kill(Child child, Moment moment, int wanted, int random_ms, std::map<std::string, int>& acked,
                   std::string& ended) {
    SaveReader reader(child.out);
    std::map<std::string, int> counts;
    const auto start = Clock::now();
    auto elapsed_ms = [&] { return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count(); };
    bool open = true;
    while (open) {
        if (moment == Moment::any_time ? elapsed_ms() >= random_ms : count_of(counts, moment) >= wanted) break;
        if (elapsed_ms() > 5000) break;  // the moment did not come; kill anyway
        open = reader.read_some(5, acked, counts);
    }
    kill(child.pid, SIGKILL);
    while (reader.read_some(1000, acked, counts)) {
    }
    close(child.out);
    int status = 0;
    waitpid(child.pid, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
    ended = WIFEXITED(status) ? "exit " + std::to_string(WEXITSTATUS(status)) : "signal " + std::to_string(WTERMSIG(status));
    return false;
}

bool anything_set_aside(const fs::path& dir) {
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: kill_play GAME ROUNDS WORK [FIRST_SEED]\n");
        return 2;
    }
    const std::string game = argv[1];
    const int rounds = std::atoi(argv[2]);
    const fs::path work = argv[3];
    const unsigned long long first_seed = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1;
    fs::remove_all(work);
    fs::create_directories(work);
    tw::Log::set_echo(false);

    std::mt19937 rng(static_cast<unsigned>(first_seed));
    std::map<std::string, int> acked;  // the latest acknowledged value of every key, over all rounds
    int failures = 0;
    for (int round = 0; round < rounds && failures == 0; ++round) {
        const auto moment = static_cast<Moment>(std::uniform_int_distribution<int>(0, 2)(rng));
        const int wanted = std::uniform_int_distribution<int>(1, 4)(rng);
        const int random_ms = std::uniform_int_distribution<int>(0, 1500)(rng);
        const unsigned long long seed = first_seed + static_cast<unsigned long long>(round);
        auto fail = [&](const std::string& what) {
            std::printf("round %d (seed %llu, killed at %s): %s\n", round, seed, name_of(moment), what.c_str());
            ++failures;
        };
        const Child child = start_game(game, seed, work);
        if (child.pid < 0) return 2;
        std::string ended;
        if (!play_and_kill(child, moment, wanted, random_ms, acked, ended)) {
            fail("the game ended by itself (" + ended + ") before the kill");
            break;
        }
        tw::SettingsStore store;
        if (!store.open(work / "settings.db")) fail("the store did not open after the kill");
        if (store.saving_fails()) fail("the store cannot be written after the kill");
        if (anything_set_aside(work) || tw::Log::contains("set it aside") || tw::Log::contains("damaged"))
            fail("the store was set aside as damaged");
        // Committed but killed before reporting: at most one value may be newer than its report.
        int newer = 0;
        for (auto& [key, value] : acked) {
            if (store.get(key) == value) continue;
            if (++newer > 1)
                fail("acknowledged " + key + " = " + std::to_string(value) + " reads back as " + std::to_string(store.get(key)));
            value = store.get(key);
        }
    }
    std::printf("kill_play: %d rounds, %zu keys acknowledged, %s\n", rounds, acked.size(),
                failures ? "FAILED" : "every acknowledged write survived");
    return failures ? 1 : 0;
}
