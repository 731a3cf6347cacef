/*
 * Plays a text script against the running game. load() stores the lines, and each call of
 * run_until_wait() executes them until a command needs frames to pass, then returns how many.
 * Input that must come later, such as the lift that ends a tap, waits in after_frame_ and is
 * played one action per call before the next script line. Expectations go through check() to
 * query(), which read() also offers to callers outside the script. A failed command is counted and
 * the script goes on, while a malformed line ends it.
 */
#include "driver.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "../app/ads.h"
#include "../app/app_services.h"
#include "../audio/audio_source.h"
#include "../core/log.h"
#include "../fx/particles.h"
#include "../input/input.h"
#include "../input/pointer_router.h"
#include "../render/draw_list.h"
#include "../render/camera.h"
#include "../render/sprite_renderer.h"
#include "../render/visibility.h"
#include "../scene/scene.h"
#include "../scenefile/loader.h"
#include "../scenefile/codecs.h"
#include "field_query.h"
#include "platform/app/photo.h"
#include "../store/settings_store.h"
#include "../ui/button.h"
#include "../ui/image.h"
#include "../ui/scroll_view.h"
#include "../input/collider.h"
#include "../ui/text.h"

namespace tw {

namespace {
// Built on first use, so add_state() works even when it is called from another file's static
// initialiser.
std::map<std::string, Driver::StateProvider>& providers() {
    static std::map<std::string, Driver::StateProvider> p;
    return p;
}
// Empty until set_screenshot() is called; the screenshot command tests it first, because calling
// an empty std::function throws.
std::function<bool(const std::filesystem::path&, std::string&)>& screenshot_hook() {
    static std::function<bool(const std::filesystem::path&, std::string&)> hook;
    return hook;
}

// Runs of blanks vanish here, so a value that join() puts together again has single spaces: "a
// b" comes back as "a b".
std::vector<std::string> split_words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Joins the half-open range [from, to). An end past the last word is cut short and a start past it
// gives "", which is how a command line without a value yields an empty one.
std::string join(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < to && i < words.size(); ++i) s += (s.empty() ? "" : " ") + words[i];
    return s;
}

// All or nothing: "1 2.5" gives two numbers, but "1 2x" and blank text give none, and check() then
// compares as text or refuses to order the values.
std::optional<std::vector<double>> numbers(const std::string& text) {
    std::istringstream in(text);
    std::vector<double> out;
    std::string w;
    while (in >> w) {
        char* end = nullptr;
        const double v = std::strtod(w.c_str(), &end);
        if (end == w.c_str() || *end) return std::nullopt;
        out.push_back(v);
    }
    if (out.empty()) return std::nullopt;
    return out;
}

bool parse_int(const std::string& s, int& out) {
    char* end = nullptr;
    // strtol sets errno on failure but does not clear it on success, so an ERANGE left from an
    // earlier call would reject a good number.
    errno = 0;
    const long v = std::strtol(s.c_str(), &end, 10);
    // Out of range is refused: a 64-bit long would wrap in the cast, a 32-bit one saturates.
    if (end == s.c_str() || *end || errno == ERANGE || v != static_cast<int>(v)) return false;
    out = static_cast<int>(v);
    return true;
}

// The whole word must be a number: "1.5s" is refused. `out` is written even then, so callers must
// look at the result first.
bool parse_double(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end != s.c_str() && !*end;
}

// check() looks for the first of these words to split a line into query and value, so a query
// cannot contain one as a word of its own.
const std::vector<std::string> kOps{"==", "!=", "<", "<=", ">", ">=", "~=", "!~", "contains"};

/// The rectangle a player would aim at: the image, the sprite, the collider or the layout rectangle.
std::optional<Rect> aim_rect(const GameObject& o) {
    // The order is the priority: a disabled image or sprite is passed over and the next kind is
    // tried.
    if (auto* i = o.get<Image>(); i && i->enabled) return i->world_rect();
    if (auto* s = o.get<SpriteRenderer>(); s && s->enabled && s->sprite) return s->world_bounds();
    if (auto* b = o.get<BoxCollider2D>()) {
        const Vec3 c = o.to_world({b->offset.x, b->offset.y, 0});
        const Vec3 s = o.world_scale();
        // abs keeps the half extents positive for a mirrored object: size 2 at scale -3 gives half
        // 3. A negative half would make contains() reject every point.
        return Rect{c.xy(), {b->size.x * std::abs(s.x) / 2, b->size.y * std::abs(s.y) / 2}};
    }
    // The last resort needs a real layout size; an object without one has no rectangle, and tap()
    // reports that there is nothing to tap.
    if (o.size.x > 0 && o.size.y > 0) return o.world_rect();
    return std::nullopt;
}

/// "visible PATH": the share 0-100 of the object's drawn pixels that a player sees.
std::string visible_reading(const std::string& path) {
    const GameObject* o = SceneManager::main().find_path(path, false);
    if (!o) return "missing";
    const auto share = visible_share(*o);
    return share ? show_float(static_cast<float>(*share)) : "missing";
}

// The nearest scroll view above the object. The walk starts at the parent, so a scroll view is not
// taken to clip itself, and views further out are not looked at.
const ScrollView* clipping_view(const GameObject& o) {
    for (const GameObject* p = o.parent(); p; p = p->parent())
        if (auto* sv = p->get<ScrollView>()) return sv;
    return nullptr;
}
}  // namespace

// Registering a family again replaces its provider. The name is also the first word of a query,
// and "gm" is the family that the gm set command writes to.
void Driver::add_state(const std::string& family, StateProvider provider) { providers()[family] = std::move(provider); }

void Driver::set_screenshot(std::function<bool(const std::filesystem::path&, std::string&)> shot) {
    screenshot_hook() = std::move(shot);
}

// Each refusal returns before file_ and lines_ are touched, with the reason in `error`. The lines
// are appended to what lines_ already holds.
bool Driver::load(const std::filesystem::path& script, std::string& error) {
    // A folder reads as an empty script that passes, a device as an endless one: both are refused.
    std::error_code ec;
    const auto status = std::filesystem::status(script, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = script.string() + ": cannot read the script";
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = script.string() + ": the script is not a regular file";
        return false;
    }
    if (std::filesystem::file_size(script, ec) > kMaxScriptBytes || ec) {
        error = script.string() + ": the script is larger than " + std::to_string(kMaxScriptBytes >> 10) + " KiB";
        return false;
    }
    std::ifstream in(script);
    if (!in) {
        error = script.string() + ": cannot read the script";
        return false;
    }
    file_ = script;
    for (std::string line; std::getline(in, line);) lines_.push_back(line);
    return true;
}

// The prefix "file:line: ". Queued actions run without changing line_no_, so it still names the
// command that queued them.
std::string Driver::where() const { return file_.string() + ":" + std::to_string(line_no_) + ": "; }

// Counts the failure and lets the script continue. The flush gets the message out even if the
// program dies later in the run.
void Driver::fail(const std::string& message) {
    ++failed_;
    std::printf("%s%s\n", where().c_str(), message.c_str());
    std::fflush(stdout);
}

// Ends the script for good: finished_ stops the loop in run_until_wait() and broken_ decides the
// exit code. It does not add to the failed count.
void Driver::parse_error(const std::string& message) {
    std::printf("%s%s\n", where().c_str(), message.c_str());
    broken_ = true;
    finished_ = true;
}

// 0 when nothing failed, 1 when something did, 2 when the script itself is malformed; 2 wins even
// if failures were counted before.
int Driver::exit_code() const { return broken_ ? 2 : (failed_ ? 1 : 0); }

void Driver::print_summary() const {
    std::printf("%d passed, %d failed\n", passed_, failed_);
    std::fflush(stdout);
}

// Returns the number of frames to run before the next call; 0 means the script has ended or broken
// off.
int Driver::run_until_wait() {
    // Queued actions come before the finished_ test and the next line, so a tap on the last line
    // still gets its lift. One action per call gives each its own frame. It is taken out of the
    // queue before it runs, so it could queue others without disturbing the one being run.
    if (!after_frame_.empty()) {
        auto action = std::move(after_frame_.front());
        after_frame_.erase(after_frame_.begin());
        action();
        return 1;
    }
    while (!finished_ && next_ < lines_.size()) {
        line_no_ = static_cast<int>(++next_);
        std::string line = lines_[next_ - 1];
        // "#" starts a comment, except in a path part "#K" (right after a "/").
        for (auto hash = line.find('#'); hash != std::string::npos; hash = line.find('#', hash + 1)) {
            // In "tap Menu/#2 # open it" the first "#" follows a "/" and stays, the second cuts
            // the line. A "#" inside a value cuts it too: "a#b" leaves "a".
            if (hash > 0 && line[hash - 1] == '/') continue;
            line.resize(hash);
            break;
        }
        const auto words = split_words(line);
        if (words.empty()) continue;
        int frames = 0;
        if (!execute(words, line, frames)) return 0;
        // Commands that ask for no frames run on within the same call, so a pref set and the
        // expect after it see the same frame.
        if (frames > 0) return frames;
    }
    finished_ = true;
    return 0;
}

// Returns false only when the script is broken. A command that merely fails returns true, and
// `frames` stays 0 unless the command wants time to pass.
bool Driver::execute(const std::vector<std::string>& w, const std::string&, int& frames) {
    const std::string& cmd = w[0];
    auto need = [&](std::size_t n, const char* usage) {
        if (w.size() < n) parse_error(std::string("usage: ") + usage);
        return w.size() >= n;
    };
    if (cmd == "wait") {
        double s = 0;
        if (!need(2, "wait SECONDS")) return false;
        // A day of game time is far more than any script needs, and keeps the frame count in range.
        if (!parse_double(w[1], s) || s < 0 || s > 86400) return parse_error("wait needs a number of seconds (0 to 86400)"), false;
        // Time is counted at 60 frames a second: 0.5 gives 30 frames, while 0.005 rounds to 0 and
        // the script goes straight on.
        frames = static_cast<int>(std::lround(s * 60));
    } else if (cmd == "frames") {
        if (!need(2, "frames N") || !parse_int(w[1], frames) || frames < 0) return parse_error("frames needs a count"), false;
    } else if (cmd == "tap") {
        if (!need(2, "tap NAME")) return false;
        tap(w[1], frames);
    } else if (cmd == "hold") {
        // A long press: the tap's finger stays down for the given time before it lifts.
        double seconds = 0;
        if (!need(3, "hold NAME SECONDS") || !parse_double(w[2], seconds) || seconds < 0 || seconds > 60)
            return parse_error("hold needs a name and 0 to 60 seconds"), false;
        // tap() leaves its lift at the back of the queue; it is taken off, idle frames are put in
        // and it goes back last. For 0.5 seconds that is 29 idle actions, which with the tap's own
        // frame keep the finger down for 30. Up to one frame's worth of seconds adds none and
        // equals a plain tap. When tap() fails nothing is queued.
        if (tap(w[1], frames) && !after_frame_.empty()) {
            auto release = std::move(after_frame_.back());
            after_frame_.pop_back();
            for (long i = 1; i < std::lround(seconds * 60); ++i) after_frame_.push_back([] {});
            after_frame_.push_back(std::move(release));
        }
    } else if (cmd == "reveal") {
        if (!need(2, "reveal NAME")) return false;
        reveal(w[1], frames);
    } else if (cmd == "tap_at" || cmd == "down" || cmd == "move") {
        double x = 0, y = 0;
        if (!need(3, "tap_at|down|move X Y [FINGER]") || !parse_double(w[1], x) || !parse_double(w[2], y))
            return parse_error(cmd + " needs X and Y"), false;
        int finger = 0;
        if (w.size() > 3 && !parse_int(w[3], finger)) return parse_error("finger must be a number"), false;
        const Vec2 p{static_cast<float>(x), static_cast<float>(y)};
        if (cmd == "tap_at") {
            // The coordinates go to Input as given, without the checks tap() makes for covered,
            // clipped or off-screen targets.
            Input::main().pointer_down(0, p);
            after_frame_.push_back([] { Input::main().pointer_up(0); });
        } else if (cmd == "down") {
            Input::main().pointer_down(finger, p);
        } else {
            Input::main().pointer_move(finger, p);
        }
        // One frame passes before the next script line, so a down and a move on successive lines
        // do not fall into the same frame.
        frames = 1;
    } else if (cmd == "drag") {
        // The last entry is the default duration. With only four coordinates given, the loop below
        // stops at the end of the words and 0.5 seconds stands.
        double v[5] = {0, 0, 0, 0, 0.5};
        if (!need(5, "drag X1 Y1 X2 Y2 [SECONDS]")) return false;
        for (std::size_t i = 0; i < 5 && i + 1 < w.size(); ++i)
            if (!parse_double(w[i + 1], v[i])) return parse_error("drag needs X1 Y1 X2 Y2 and seconds"), false;
        if (v[4] < 0 || v[4] > 60) return parse_error("drag takes 0 to 60 seconds"), false;
        drag({static_cast<float>(v[0]), static_cast<float>(v[1])}, {static_cast<float>(v[2]), static_cast<float>(v[3])},
             v[4]);
        frames = 1;
    } else if (cmd == "up") {
        int finger = 0;
        if (w.size() > 1 && !parse_int(w[1], finger)) return parse_error("finger must be a number"), false;
        Input::main().pointer_up(finger);
        frames = 1;
    } else if (cmd == "pref" && w.size() > 1 && w[1] == "text") {
        // The rest of the line is the text, as it stands (JSON, say); nothing after the key removes it.
        if (!need(3, "pref text KEY [TEXT]")) return false;
        SettingsStore::main().set_text(w[2], join(w, 3, w.size()));
    } else if (cmd == "pref") {
        int v = 0;
        if (!need(4, "pref set KEY VALUE") || w[1] != "set" || !parse_int(w[3], v))
            return parse_error("usage: pref set KEY INTEGER | pref text KEY TEXT"), false;
        SettingsStore::main().set(w[2], v);
    } else if (cmd == "gm") {
        if (!need(4, "gm set FIELD VALUE") || w[1] != "set") return parse_error("usage: gm set FIELD VALUE"), false;
        auto it = providers().find("gm");
        // A missing "gm" provider and a field it refuses are reported alike, as a failure rather
        // than a broken script.
        if (it == providers().end() || !it->second.set(w[2], join(w, 3, w.size())))
            fail("gm has no field '" + w[2] + "'");
    } else if (cmd == "field") {
        if (!need(5, "field set NAME Type.field VALUE") || w[1] != "set")
            return parse_error("usage: field set NAME Type.field VALUE"), false;
        GameObject* o = SceneManager::main().find_path(w[2], false);
        // The value after the comma is what execute() returns: true after fail(), so the script
        // goes on, and false after parse_error().
        if (!o) return fail("field set " + w[2] + ": no such object"), true;
        // write_field() hands back a message only when the write did not work.
        if (auto error = write_field(*o, w[3], join(w, 4, w.size()))) fail("field set " + w[2] + " " + w[3] + ": " + *error);
    } else if (cmd == "load") {
        int index = 0;
        if (!need(2, "load INDEX") || !parse_int(w[1], index)) return parse_error("load needs a build index"), false;
        if (!SceneLoader::main().has_index(index)) return fail("load " + w[1] + ": no scene with that build index"), true;
        SceneManager::main().load(index);
        frames = 1;
    } else if (cmd == "ads") {
        if (!need(3, "ads rewarded complete|abort|nofill") || w[1] != "rewarded")
            return parse_error("usage: ads rewarded complete|abort|nofill"), false;
        // With any other presenter the cast gives null: the outcome word is still checked, but the
        // command changes nothing.
        auto* scripted = dynamic_cast<ScriptedPresenter*>(HouseAds::main().presenter());
        if (w[2] != "complete" && w[2] != "abort" && w[2] != "nofill")
            return parse_error("ads rewarded takes complete, abort or nofill"), false;
        if (scripted)
            scripted->next = w[2] == "complete" ? AdPresenter::Rewarded::Complete
                             : w[2] == "abort"  ? AdPresenter::Rewarded::Abort
                                                : AdPresenter::Rewarded::NoFill;
    } else if (cmd == "expect") {
        check(w);
        return !broken_;
    } else if (cmd == "screenshot") {
        if (!need(2, "screenshot FILE")) return false;
        std::string error;
        // A missing hook counts as a failed command, so the script continues and the exit code
        // becomes 1, not 2.
        if (!screenshot_hook())
            fail("screenshot is not available in this build (it needs the SDL back end)");
        else if (!screenshot_hook()(w[1], error))
            fail("screenshot failed: " + error);
    } else {
        parse_error("unknown command '" + cmd + "'");
        return false;
    }
    return !broken_;
}

// Finds the object's centre, makes sure that a press there would reach it, and only then puts the
// finger down. Each obstacle has its own message, and after a failure `frames` is untouched and
// nothing is queued.
bool Driver::tap(const std::string& name, int& frames) {
    auto& scenes = SceneManager::main();
    // The active object of that name; an inactive namesake only explains the failure.
    GameObject* o = scenes.find_path(name, true);
    if (!o && !scenes.find_path(name, false)) return fail("tap " + name + ": no such object"), false;
    if (!o || !o->active_in_hierarchy()) return fail("tap " + name + ": the object is not active"), false;
    DrawList::main().build();
    auto rect = aim_rect(*o);
    if (!rect) return fail("tap " + name + ": the object has nothing to tap (no image, sprite or collider)"), false;
    const Vec2 center = rect->center;
    // Only the centre has to be in view, here and in the scroll view test below; an object partly
    // cut off can still be tapped.
    if (!View::visible_world().contains(center)) return fail("tap " + name + ": the object is off screen"), false;
    if (const ScrollView* sv = clipping_view(*o); sv && !sv->viewport().contains(center))
        return fail("tap " + name + ": clipped by its scroll view '" + sv->object().name() + "' (reveal it first)"), false;
    const Vec2 screen = View::world_to_screen({center.x, center.y, 0});
    GameObject* top = PointerRouter::main().hit(screen);
    if (!top) return fail("tap " + name + ": nothing there takes taps"), false;
    // The hit may be a child of the named object, or an ancestor when a label inside a button was
    // named. Anything unrelated lies on top and would take the tap.
    if (!top->is_descendant_of(o) && !o->is_descendant_of(top))
        return fail("tap " + name + ": covered by '" + top->path() + "'"), false;
    Input::main().pointer_down(0, screen);
    // Queued rather than called, so that one frame passes with the finger down.
    after_frame_.push_back([] { Input::main().pointer_up(0); });
    frames = 1;
    return true;
}

// The finger goes down, moves the same distance every frame and lifts at the end, as a swipe does.
void Driver::drag(Vec2 from, Vec2 to, double seconds) {
    Input::main().pointer_down(0, from);
    // At least one step, so a drag of 0 seconds still moves to its end. From x = 0 to 90 in 0.05
    // seconds takes 3 steps, at 30, 60 and 90.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds * 60)));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // The points are captured by value because the action runs after drag() has returned.
        after_frame_.push_back([from, to, t] { Input::main().pointer_move(0, from + (to - from) * t); });
    }
    after_frame_.push_back([] { Input::main().pointer_up(0); });
}

bool Driver::reveal(const std::string& name, int& frames) {
    GameObject* o = SceneManager::main().find_path(name, true);
    if (!o || !o->active_in_hierarchy()) return fail("reveal " + name + ": no such active object"), false;
    const ScrollView* sv = clipping_view(*o);
    auto rect = aim_rect(*o);
    if (!sv || !rect) return fail("reveal " + name + ": it is not in a scroll view"), false;
    // clipping_view() returns a const pointer; this is the one place here that changes the view.
    const_cast<ScrollView*>(sv)->reveal(*rect);
    // The rectangle is read again because scrolling moves the object. One larger than the viewport
    // ends up here as a failure, though the scroll has been made and still gets its frame.
    if (auto after = aim_rect(*o); !after || !sv->viewport().encloses(*after))
        fail("reveal " + name + ": the scroll view cannot show it whole");
    frames = 1;
    return true;
}

// Answers one query for a caller outside the script. "aim" is handled here and not in query(), so
// expect does not offer it. An unknown query and a null answer both come back as nullopt.
std::optional<std::string> Driver::read(const std::string& line) {
    const auto words = split_words(line);
    if (words.empty()) return std::nullopt;
    if (words[0] == "aim" && words.size() == 2) {
        GameObject* o = SceneManager::main().find_path(words[1], true);
        if (!o || !o->active_in_hierarchy()) return std::string("missing");
        DrawList::main().build();
        const auto rect = aim_rect(*o);
        if (!rect) return std::string("missing");
        const Vec2 screen = View::world_to_screen({rect->center.x, rect->center.y, 0});
        return show_float(screen.x) + " " + show_float(screen.y);
    }
    bool known = false;
    auto answer = query(words, known);
    return known ? answer : std::nullopt;
}

// `known` separates two cases: false means there is no such query, which check() treats as a
// broken script, while an absent object is a normal answer, "missing", that a script can expect.
std::optional<std::string> Driver::query(const std::vector<std::string>& q, bool& known) {
    known = true;
    const std::string& kind = q[0];
    auto& scenes = SceneManager::main();
    if (kind == "scene") return std::to_string(scenes.current_index());
    if (kind == "opened") return AppServices::main().last_opened();
    if (kind == "photo") return Photos::main().last().empty() ? std::string("none") : Photos::main().last();
    if (kind == "log") {
        std::string all;
        // The line break keeps neighbours apart: "ab" and "cd" do not match "bc". An expected text
        // cannot hold a line break, so it matches within one line only.
        for (auto& l : Log::lines()) all += l + "\n";
        return all;
    }
    if (q.size() < 2) {
        known = false;
        return std::nullopt;
    }
    const std::string& arg = q[1];
    if (kind == "pref") return std::to_string(SettingsStore::main().get(arg));
    if (kind == "pref_text") return SettingsStore::main().get_text(arg);
    if (kind == "ads") {
        if (arg == "interstitials") return std::to_string(HouseAds::main().interstitial_requests());
        if (arg == "shown") return std::to_string(HouseAds::main().interstitials_shown());
        if (arg == "rewarded") return std::to_string(HouseAds::main().rewarded_requests());
        if (arg == "reward") return HouseAds::main().last_reward().words;
        if (arg == "reward_picture") return HouseAds::main().last_reward().picture;
        known = false;
        return std::nullopt;
    }
    // Families are looked up after the queries above and before those below: one named "pos" would
    // hide the built-in query, one named "pref" would not be reached. The remaining words are
    // passed on as one field name.
    if (auto it = providers().find(kind); it != providers().end()) {
        // A field the family does not have reads like an object that does not exist.
        return it->second.get(join(q, 1, q.size())).value_or("missing");
    }
    if (kind == "visible") return visible_reading(arg);
    if (kind == "screen") {
        const GameObject* o = scenes.find_path(arg, false);
        if (!o) return std::string("missing");
        const Vec2 at = screen_centre(*o);
        return show_float(at.x) + " " + show_float(at.y);
    }
    if (kind == "field") {
        if (q.size() < 3) {
            known = false;
            return std::nullopt;
        }
        GameObject* o = scenes.find_path(arg, false);
        return o ? read_field(*o, q[2]) : std::string("missing");
    }
    // Checked before the object is looked up, so a misspelt query breaks the script instead of
    // reading "missing". A new query needs a name here and a branch below; with the name alone it
    // would fall through to the audio source at the end.
    static const std::vector<std::string> object_queries{"active", "shown", "sprite", "text", "pos", "scale",
                                                          "color", "interactable", "children", "playing", "volume",
                                                          "particles", "emitting", "pressed", "scroll"};
    if (std::find(object_queries.begin(), object_queries.end(), kind) == object_queries.end()) {
        known = false;
        return std::nullopt;
    }
    GameObject* o = scenes.find_path(arg, false);
    if (!o) return std::string("missing");
    auto* sr = o->get<SpriteRenderer>();
    auto* img = o->get<Image>();
    if (kind == "active") return o->active_in_hierarchy() ? "true" : "false";
    if (kind == "shown") {
        auto* label = o->get<Text>();
        // Looks at the components' own switches only; whether the object is active or its pixels
        // can be seen is for "active" and "visible" to tell.
        return (sr && sr->enabled) || (img && img->enabled) || (label && label->enabled) ? "true" : "false";
    }
    if (kind == "sprite") {
        // A sprite renderer takes precedence over an image, even if its own sprite is null, which
        // reads as "".
        const Sprite* s = sr ? sr->sprite : (img ? img->sprite : nullptr);
        return s ? s->name : "";
    }
    if (kind == "text") {
        auto* t = o->get<Text>();
        return t ? t->text : "";
    }
    if (kind == "pos") return Codec<Vec3>::show(o->position());
    if (kind == "scale") return Codec<Vec3>::show(o->scale());
    if (kind == "color") {
        if (sr) return Codec<Color>::show(sr->color);
        if (img) return Codec<Color>::show(img->color);
        return std::string("missing");
    }
    if (kind == "interactable") {
        auto* b = o->get<Button>();
        return b ? (b->interactable ? "true" : "false") : "missing";
    }
    if (kind == "children") return std::to_string(o->child_count());
    if (kind == "particles" || kind == "emitting") {
        auto* e = o->get<ParticleEmitter>();
        if (!e) return std::string("missing");
        if (kind == "emitting") return e->is_playing() ? "true" : "false";
        return std::to_string(e->particles().size());
    }
    if (kind == "pressed") {
        auto* b = o->get<Button>();
        return b ? show_float(b->press_look()) : "missing";
    }
    if (kind == "scroll") {
        auto* sv = o->get<ScrollView>();
        return sv ? show_float(sv->vertical_position()) : "missing";
    }
    // Only "playing" and "volume" are left at this point, so the last return needs no test.
    auto* a = o->get<AudioSource>();
    if (!a) return std::string("missing");
    if (kind == "playing") return a->is_playing() ? "true" : "false";
    return show_float(a->volume);
}

void Driver::check(const std::vector<std::string>& w) {
    std::size_t op_at = 0;
    // Starts at 2 to leave at least one query word, which lets 0 stand for "not found". The first
    // operator wins: in "expect text Title == a < b" it is word 3, and "a < b" is the value.
    for (std::size_t i = 2; i < w.size() && !op_at; ++i)
        if (std::find(kOps.begin(), kOps.end(), w[i]) != kOps.end()) op_at = i;
    if (!op_at) return parse_error("usage: expect QUERY OP VALUE (OP: == != < <= > >= ~= !~ contains)");
    const std::vector<std::string> q(w.begin() + 1, w.begin() + static_cast<long>(op_at));
    const std::string op = w[op_at];
    const std::string expected = join(w, op_at + 1, w.size());
    bool known = true;
    auto got = query(q, known);
    if (!known) return parse_error("unknown query '" + join(q, 0, q.size()) + "'");
    const std::string actual = got.value_or("null");
    bool ok = false;
    const auto a = numbers(actual), e = numbers(expected);
    if (op == "contains") {
        ok = actual.find(expected) != std::string::npos;
    } else if (op == "==" || op == "!=") {
        // Numbers are tried first, so "1.0" equals "1" and "1 2" equals "1.0 2.0"; anything else
        // has to match as text. The comparison is exact, so rounded fractions call for ~= instead.
        const bool same = (a && e && *a == *e) || actual == expected;
        ok = op == "==" ? same : !same;
    } else if (op == "~=" || op == "!~") {
        // Lists of different length, and text that is not a number, are never close. So !~ holds
        // for them, also when the object is "missing".
        bool close = a && e && a->size() == e->size();
        for (std::size_t i = 0; close && i < a->size(); ++i) close = std::abs((*a)[i] - (*e)[i]) <= 0.001;
        ok = op == "~=" ? close : !close;
    } else {
        // Ordering takes one number on each side; a position such as "1 2" or the answer "missing"
        // fails here, whatever the operator.
        if (!a || !e || a->size() != 1 || e->size() != 1) {
            fail("expected " + join(q, 0, q.size()) + " " + op + " " + expected + ", got " + actual + " (not a number)");
            return;
        }
        const double x = (*a)[0], y = (*e)[0];
        ok = op == "<" ? x < y : op == "<=" ? x <= y : op == ">" ? x > y : x >= y;
    }
    if (ok) {
        ++passed_;
        return;
    }
    std::string shown = actual;
    if (q[0] == "log") {
        // The whole log is too long to print; its last lines usually tell why.
        const auto& lines = Log::lines();
        shown = "(" + std::to_string(lines.size()) + " log lines";
        // The sizes are unsigned, so 2 - 3 would wrap to a huge index; short logs start at 0. With
        // 5 lines it starts at 2 and shows three.
        const std::size_t from = lines.size() > 3 ? lines.size() - 3 : 0;
        for (std::size_t i = from; i < lines.size(); ++i) shown += (i == from ? "; last: " : " | ") + lines[i];
        shown += ")";
    }
    fail("expected " + join(q, 0, q.size()) + " " + op + " " + expected + ", got " + (shown.empty() ? "\"\"" : shown));
}

}  // namespace tw
