// Parts of a test that need a process of their own (a writer killed mid-write,
// copies of the game starting together, a player without root's rights) run
// in this test program started again, never in a fork: a forked child is not
// reliable under the 32-bit ARM emulator, a new program is.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace test {

/// What a child runs, given its arguments; its return value is the child's exit code.
using ChildBody = std::function<int(const std::vector<std::string>& args)>;

/// Names a child body; call at namespace scope: `const bool registered = test::child_role("name", body);`.
bool child_role(const std::string& name, ChildBody body);

/// Starts this program again running the named body (it inherits open descriptors). Its pid, or -1.
pid_t start_child(const std::string& name, const std::vector<std::string>& args = {});

/// Waits for a child: its exit code, or -1 when it did not exit by itself (a signal, a crash).
int wait_child(pid_t pid);

}  // namespace test
