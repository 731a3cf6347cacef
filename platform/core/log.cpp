/*
 * Keeps the newest lines in a function-local deque, next to a count that only grows, so a reader
 * can tell new lines apart even after old ones were dropped.
 */
#include "log.h"

#include <cstdio>

namespace tw {
namespace {
constexpr std::size_t kRingSize = 4096;
std::deque<std::string>& ring() {
    static std::deque<std::string> lines;
    return lines;
}
bool g_echo = true;
unsigned long long g_written = 0;
}  // namespace

void Log::line(std::string_view text) {
    if (g_echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    auto& r = ring();
    if (r.size() == kRingSize) r.pop_front();
    r.emplace_back(text);
    ++g_written;
}

unsigned long long Log::written() { return g_written; }

const std::deque<std::string>& Log::lines() { return ring(); }

bool Log::contains(std::string_view needle) {
    for (const auto& l : ring())
        if (l.find(needle) != std::string::npos) return true;
    return false;
}

void Log::clear() { ring().clear(); }
void Log::set_echo(bool echo) { g_echo = echo; }

}  // namespace tw
