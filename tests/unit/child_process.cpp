/*
 * Runs named functions in a new process of this same test program. The parent passes the role and
 * its arguments through two environment variables; in the child, a global test environment finds
 * the role, runs the function and exits with its result before any test starts. Roles must
 * therefore be registered during static initialization, in parent and child alike.
 */
#include "child_process.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

extern char** environ;

namespace test {

namespace {

constexpr const char* kRoleVariable = "TWIRL_TEST_CHILD";
constexpr const char* kArgsVariable = "TWIRL_TEST_CHILD_ARGS";
constexpr char kSeparator = '\x1f';

// A local static is built on first use, so registrations from other source files work whatever
// order their globals are initialized in.
std::map<std::string, ChildBody>& roles() {
    static std::map<std::string, ChildBody> r;
    return r;
}

// Runs before any test and after every role is registered: a child does its part and leaves.
class ChildDispatch : public ::testing::Environment {
public:
    void SetUp() override {
        const char* role = std::getenv(kRoleVariable);
        // No role means an ordinary test run, which goes on to the tests.
        if (!role) return;
        std::vector<std::string> args;
        std::istringstream packed(std::getenv(kArgsVariable) ? std::getenv(kArgsVariable) : "");
        for (std::string a; std::getline(packed, a, kSeparator);) args.push_back(a);
        auto it = roles().find(role);
        // Leaves at once, without running tests, exit handlers or destructors of globals. An
        // unknown role gives 125, so a misspelt name shows up as an exit code.
        std::_Exit(it == roles().end() ? 125 : it->second(args));
    }
};
// GoogleTest takes ownership of the environment and deletes it.
[[maybe_unused]] ::testing::Environment* const dispatch = ::testing::AddGlobalTestEnvironment(new ChildDispatch);

// The command that starts this program again: the emulator it runs under first, if any.
std::vector<std::string> self_command() {
    std::vector<std::string> argv;
    std::istringstream emulator(TWIRL_TEST_EMULATOR);
    for (std::string part; std::getline(emulator, part, '|');)
        if (!part.empty()) argv.push_back(part);
    // The link is resolved here, in the parent, because in another process /proc/self/exe would
    // name that process's own program.
    argv.push_back(std::filesystem::read_symlink("/proc/self/exe").string());
    return argv;
}

}  // namespace

bool child_role(const std::string& name, ChildBody body) {
    roles()[name] = std::move(body);
    return true;
}

pid_t start_child(const std::string& name, const std::vector<std::string>& args) {
    std::vector<std::string> command = self_command();
    std::vector<char*> argv;
    for (auto& a : command) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::string packed;
    for (const auto& a : args) packed += (packed.empty() ? "" : std::string(1, kSeparator)) + a;
    std::vector<std::string> own{std::string(kRoleVariable) + "=" + name, std::string(kArgsVariable) + "=" + packed};
    // The pointers lead into `own` and `command`, so neither may change before the spawn. The new
    // variables stand before the inherited ones so that a lookup from the front finds them first,
    // even when a child starts a child.
    std::vector<char*> env;
    for (auto& e : own) env.push_back(e.data());
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back(nullptr);
    pid_t pid = -1;
    return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), env.data()) == 0 ? pid : -1;
}

int wait_child(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // Tells a normal exit from death by a signal, whose status holds no exit code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace test
