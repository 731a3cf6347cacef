// The scripted driver: runs a play script line by line against the running
// game, tapping objects by name, advancing time and checking state.
//
//   wait SECONDS | frames N              advance the game (round(SECONDS x 60) frames)
//   tap NAME | reveal NAME | tap_at X Y  tap through the normal input path
//   down X Y [F] | move X Y [F] | up [F] touches (finger 0 is the primary pointer)
//   drag X1 Y1 X2 Y2 [SECONDS]           a swipe: down, even moves every frame (0.5 s), up
//   pref set KEY VALUE | gm set FIELD VALUE | load INDEX | ads rewarded complete|abort|nofill
//   field set NAME Type.field VALUE      writes a described field (VALUE as a scene file writes it)
//   expect QUERY OP VALUE                OP: == != < <= > >= ~= !~ contains
//                                        QUERY: field NAME Type.field reads any described field
//                                        QUERY: visible NAME is the share 0-100 of its drawn pixels on
//                                        screen and not under an interface picture drawn above it
//   screenshot FILE
// photo: where the last photo of the look went this run (a file path), or none.
// Object queries: active shown sprite text pos scale color interactable children playing volume,
//   particles (live particles of the object's emitter) and emitting (the emitter is playing).
// NAME is an object name or a path A/B/C, where #K is the child at index K.
#pragma once

#include <filesystem>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../core/math.h"

namespace tw {

class GameObject;

class Driver {
public:
    /// A named family of queryable state ("gm"): read a field, write a field. `get` receives every word
    /// after the family's name, joined by single spaces ("Slime_Play/Slime vertex 3").
    struct StateProvider {
        std::function<std::optional<std::string>(const std::string& field)> get;
        std::function<bool(const std::string& field, const std::string& value)> set;
    };
    static void add_state(const std::string& family, StateProvider provider);
    /// Writes a PNG of the current frame; installed by the drawing back end.
    static void set_screenshot(std::function<bool(const std::filesystem::path&, std::string& error)> shot);

    /// Bytes a play script may hold (the longest is a few kilobytes).
    static constexpr std::uintmax_t kMaxScriptBytes = 1u << 20;
    /// Reads the script; false (with a message) when it cannot be read, is no regular file or is too large.
    bool load(const std::filesystem::path& script, std::string& error);

    /// Executes lines until the script needs frames to pass; returns how many
    /// frames to advance before calling again (0 when the script has ended).
    int run_until_wait();
    bool finished() const { return finished_; }
    /// 0 all checks passed, 1 some failed, 2 the script could not be parsed.
    int exit_code() const;
    int passed() const { return passed_; }
    int failed() const { return failed_; }
    /// Prints "N passed, N failed".
    void print_summary() const;

private:
    bool execute(const std::vector<std::string>& words, const std::string& line, int& frames);
    void check(const std::vector<std::string>& words);
    std::optional<std::string> query(const std::vector<std::string>& q, bool& known);
    void fail(const std::string& message);
    void parse_error(const std::string& message);
    bool tap(const std::string& name, int& frames);
    bool reveal(const std::string& name, int& frames);
    void drag(Vec2 from, Vec2 to, double seconds);
    std::string where() const;

    std::filesystem::path file_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    int line_no_ = 0;
    int passed_ = 0, failed_ = 0;
    bool finished_ = false, broken_ = false;
    std::vector<std::function<void()>> after_frame_;  // the release half of a tap
};

}  // namespace tw
