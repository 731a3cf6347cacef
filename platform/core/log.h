// The diagnostic log: plain lines without levels, written to stderr and kept
// in a ring that the scripted driver reads.
#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace tw {

class Log {
public:
    /// Appends one line (stderr and the ring).
    static void line(std::string_view text);
    /// Lines kept so far (the last 4096).
    static const std::deque<std::string>& lines();
    /// True when some kept line contains `needle`.
    static bool contains(std::string_view needle);
    static void clear();
    /// Lines written since the program started (clearing does not reset it), so a reader can tell which lines are new.
    static unsigned long long written();
    /// Whether lines also go to stderr (tests turn it off to stay quiet).
    static void set_echo(bool echo);
};

}  // namespace tw
