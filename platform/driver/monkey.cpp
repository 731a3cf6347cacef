/*
 * Plays random input against the running engine and checks the game's rules after each event. One
 * loop picks an event by weighted roll, lets it push pointer input and advance frames, then runs
 * the checks, which compare the scene, store, log and ad counts with what earlier checks
 * remembered. The first failure is kept as text and ends the loop. Random choices draw from one
 * generator, so adding, removing or reordering a draw changes what a seed plays.
 */
#include "monkey.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <unordered_map>

#include "../core/log.h"
#include "../engine/engine.h"
#include "../input/input.h"
#include "../render/camera.h"
#include "../render/sprite_renderer.h"
#include "../scene/scene.h"
#include "../scenefile/json_file.h"
#include "../scenefile/loader.h"
#include "../store/settings_store.h"
#include "../time/clock.h"
#include "../ui/button.h"
#include "../ui/image.h"
#include "../ui/text.h"

namespace tw {

// The two text lists must be present, while a missing "shown_counters" counts as an empty list.
// The defaults passed to value() turn an absent key into null, which fails the is_string() test
// and so gives the same error as a key of the wrong type.
MonkeyRules MonkeyRules::load(const std::filesystem::path& file) {
    const auto doc = read_json_file(file);
    auto texts = [&](const char* field) {
        std::vector<std::string> out;
        if (!doc.contains(field) || !doc[field].is_array())
            throw std::runtime_error(file.string() + ": field '" + field + "': expected a list of texts");
        for (const auto& v : doc[field]) {
            if (!v.is_string()) throw std::runtime_error(file.string() + ": field '" + field + "': expected texts");
            out.push_back(v.get<std::string>());
        }
        return out;
    };
    MonkeyRules r;
    r.never_lower = texts("never_lower");
    r.error_lines = texts("error_lines");
    for (const auto& s : doc.value("shown_counters", nlohmann::json::array())) {
        if (!s.is_object() || !s.value("label_under", nlohmann::json()).is_string() || !s.value("key", nlohmann::json()).is_string())
            throw std::runtime_error(file.string() + ": field 'shown_counters': expected {\"label_under\", \"key\"}");
        r.shown_counters.push_back({s["label_under"].get<std::string>(), s["key"].get<std::string>()});
    }
    return r;
}

// The presenter is a member handed over by address, so this object must neither move nor be
// destroyed while HouseAds may still call it.
Monkey::Monkey(std::uint64_t seed, long long events, MonkeyRules rules)
    : rng_(seed), events_(events), rules_(std::move(rules)) {
    HouseAds::main().set_presenter(&presenter_);
}

// Both ends are included. The standard fixes what mt19937_64 produces but not how the distribution
// maps it, so a seed repeats a run only with the same standard library.
int Monkey::pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
bool Monkey::chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

Vec2 Monkey::anywhere() {
    // Braced initialisers are evaluated left to right, so x is drawn before y.
    return {static_cast<float>(pick(0, static_cast<int>(kScreenWidth))), static_cast<float>(pick(0, static_cast<int>(kScreenHeight)))};
}

void Monkey::frames(int n) {
    for (int i = 0; i < n; ++i) Engine::main().frame();
}

void Monkey::tap_anywhere() {
    Input::main().pointer_down(0, anywhere());
    frames(pick(1, 8));
    Input::main().pointer_up(0);
    frames(1);
}

// The buttons that lead on, read from the scene as it is now, so new screens need no code here.
void Monkey::tap_a_button() {
    std::vector<Vec2> targets;
    const Rect screen = View::visible_world();
    if (Scene* s = SceneManager::main().current())
        for (auto& root : s->roots())
            walk(*root, [&](GameObject& o) {
                auto* b = o.get<Button>();
                auto* img = o.get<Image>();
                // The image is needed for its rectangle, whose centre is the aim point. The centre
                // is tested in world space and stored in screen space, which is what pointer_down
                // takes here.
                if (!b || !img || !b->interactable || !b->enabled || !o.active_in_hierarchy()) return;
                const Vec2 c = img->world_rect().center;
                if (screen.contains(c)) targets.push_back(View::world_to_screen({c.x, c.y, 0}));
            });
    // A scene that offers no button still gets an event, a tap at a random point.
    if (targets.empty()) return tap_anywhere();
    Input::main().pointer_down(0, targets[static_cast<std::size_t>(pick(0, static_cast<int>(targets.size()) - 1))]);
    frames(1);
    Input::main().pointer_up(0);
    frames(1);
}

// Each step moves up to 80 units on each axis from the last point, with a frame between steps so
// the game sees each position. Nothing clamps the point, so a drag can wander off the screen.
void Monkey::drag() {
    Vec2 at = anywhere();
    Input::main().pointer_down(0, at);
    for (int steps = pick(3, 30); steps > 0; --steps) {
        at = {at.x + static_cast<float>(pick(-80, 80)), at.y + static_cast<float>(pick(-80, 80))};
        Input::main().pointer_move(0, at);
        frames(1);
    }
    Input::main().pointer_up(0);
    frames(1);
}

void Monkey::many_fingers() {
    const int fingers = pick(2, 5);
    for (int f = 0; f < fingers; ++f) Input::main().pointer_down(f, anywhere());
    frames(pick(1, 4));
    for (int steps = pick(0, 10); steps > 0; --steps) {
        Input::main().pointer_move(pick(0, fingers - 1), anywhere());
        frames(1);
    }
    // Fingers leave in any order, a frame or two apart.
    std::vector<int> order(static_cast<std::size_t>(fingers));
    // Fingers carry the ids 0 to fingers - 1; shuffling these ids lifts each finger exactly once.
    for (int f = 0; f < fingers; ++f) order[static_cast<std::size_t>(f)] = f;
    std::shuffle(order.begin(), order.end(), rng_);
    for (int f : order) {
        Input::main().pointer_up(f);
        // A draw of 0 lets the next finger leave within the same frame.
        frames(pick(0, 2));
    }
    frames(1);
}

void Monkey::wait_a_while(double seconds) { frames(static_cast<int>(seconds * 60)); }

// Videos are answered in any order with other input: watched, closed early,
// unfilled, twice, or left for later (perhaps after the screen was left).
void Monkey::answer_ads() {
    auto& pending = presenter_.pending;
    if (pending.empty()) return;
    const std::size_t i = static_cast<std::size_t>(pick(0, static_cast<int>(pending.size()) - 1));
    // The callback is copied out and its entry erased before the call, so a callback that asks for
    // another video can append to the list without disturbing this entry.
    auto done = pending[i];
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
    // Of ten equal draws, five answer true, two answer false, two answer true twice and one drops
    // the request for good.
    const int how = pick(0, 9);
    if (how < 5) done(true);
    else if (how < 7) done(false);  // closed early or no fill: the game hears "not watched" either way
    else if (how < 9) { done(true); done(true); }  // a faulty network answers twice
    // else: never answered
    frames(1);
}

void Monkey::play_one() {
    // The bounds are cumulative: 38% taps, 22% buttons, 10% drags, 7% several fingers, 13% waits
    // of up to 2 s, 3% waits of 2 to 30 s, and the last 7% answer a video. A new kind of event
    // must take its share from these.
    const int roll = pick(0, 99);
    if (roll < 38) tap_anywhere();
    else if (roll < 60) tap_a_button();
    else if (roll < 70) drag();
    else if (roll < 77) many_fingers();
    else if (roll < 90) wait_a_while(pick(1, 120) / 60.0);
    else if (roll < 93) wait_a_while(pick(2, 30));
    else answer_ads();
}

// Keeps only the first failure; later ones in the same event are counted but do not replace its
// message.
bool Monkey::check(bool ok, const std::string& what) {
    ++checks_;
    if (!ok && broken_.empty()) broken_ = what;
    return ok;
}

// Does its work only when the current scene changes. It has to run before the other checks,
// because it resets the start time and the unique names they compare against.
void Monkey::note_scene() {
    const Scene* now = SceneManager::main().current();
    if (now == scene_seen_) return;
    scene_seen_ = now;
    scene_since_ = Clock::main().now();
    if (!now) return;
    ++visits_[now->build_index()];
    // The names a freshly loaded screen holds once must stay unique while it shows. Copies made
    // while it plays (bubbles, list entries) carry their template's names by design.
    std::unordered_map<std::string, int> count;
    SceneManager::main().for_each([&](GameObject& o) {
        if (!o.is_copy()) ++count[o.name()];
    });
    unique_names_.clear();
    for (auto& [name, n] : count)
        if (n == 1) unique_names_.insert(name);
}

// A name whose object has gone gets no entry in the count, so removing an object is allowed and
// only a duplicate fails.
void Monkey::check_unique_names() {
    std::unordered_map<std::string, int> count;
    SceneManager::main().for_each([&](GameObject& o) {
        if (!o.is_copy() && unique_names_.count(o.name())) ++count[o.name()];
    });
    for (auto& [name, n] : count)
        if (!check(n == 1, "'" + name + "' exists " + std::to_string(n) + " times; it is unique on this screen")) return;
}

void Monkey::check_counters() {
    auto& store = SettingsStore::main();
    for (const auto& key : rules_.never_lower) {
        const int value = store.get(key);
        check(value >= 0, key + " is negative (" + std::to_string(value) + ")");
        // The first sight of a key stores its value, so the comparison below passes. After that
        // the peak is kept: 12 followed by 9 fails, and the peak stays 12.
        auto [it, fresh] = highest_.emplace(key, value);
        check(value >= it->second, key + " went down from " + std::to_string(it->second) + " to " + std::to_string(value));
        it->second = std::max(it->second, value);
    }
    // What the player was shown as earned is what the store holds, or less while a count-up runs.
    for (const auto& shown : rules_.shown_counters) {
        GameObject* under = SceneManager::main().find(shown.label_under);
        GameObject* label = under ? under->child(0) : nullptr;
        auto* text = label ? label->get<Text>() : nullptr;
        if (!text || text->text.empty()) continue;
        char* end = nullptr;
        const long long value = std::strtoll(text->text.c_str(), &end, 10);
        // Text with anything after the number, such as "12/30", is not compared.
        if (*end) continue;
        check(value <= store.get(shown.key), shown.label_under + " shows " + text->text + " but the store holds " +
                                                 std::to_string(store.get(shown.key)) + " " + shown.key);
    }
    // Failed saving counts only when the store has a file.
    check(!store.saving_fails() || store.file().empty(), "saving fails: " + std::to_string(store.unsaved().size()) + " changes only in memory");
}

void Monkey::check_log() {
    const auto& lines = Log::lines();
    // Capped by the lines still held, so the start index cannot fall below zero. With 1000
    // written, 990 seen and 256 held, 10 are fresh and the scan starts at index 246.
    const unsigned long long fresh = std::min<unsigned long long>(Log::written() - log_seen_, lines.size());
    log_seen_ = Log::written();
    for (std::size_t i = lines.size() - fresh; i < lines.size(); ++i)
        for (const auto& bad : rules_.error_lines)
            if (!check(lines[i].find(bad) == std::string::npos, "the log reports an internal error: " + lines[i])) return;
}

void Monkey::check_ads_pacing() {
    const int shown = HouseAds::main().interstitials_shown();
    if (shown == shown_interstitials_) return;
    // When it showed, not when this check saw it: one event may wait many seconds after it.
    const double now = HouseAds::main().last_shown_at();
    check(now >= HouseAds::kQuietStart, "an interstitial showed " + std::to_string(now) + " s after launch");
    // A negative time means no interstitial has been seen in this run, so there is no gap to
    // measure yet.
    check(last_interstitial_ < 0 || now - last_interstitial_ >= HouseAds::kMinGap,
          "interstitials " + std::to_string(now - last_interstitial_) + " s apart");
    // Only the latest showing has a time, so a count that jumps from 3 to 5 is caught here and not
    // by the gap.
    check(shown == shown_interstitials_ + 1, "two interstitials in one event");
    shown_interstitials_ = shown;
    last_interstitial_ = now;
}

// A screen with nothing to tap must move on by itself (the loading screen does within 6 s).
void Monkey::check_not_stuck() {
    Scene* s = SceneManager::main().current();
    if (!check(s != nullptr, "no scene is showing")) return;
    // Measured in game time since note_scene first saw the scene.
    if (Clock::main().now() - scene_since_ < 120) return;
    bool tappable = false;
    for (auto& root : s->roots())
        walk(*root, [&](GameObject& o) {
            if (auto* b = o.get<Button>(); b && b->interactable && o.active_in_hierarchy()) tappable = true;
        });
    check(tappable, "scene " + std::to_string(s->build_index()) + " has shown for 2 minutes with nothing to tap");
}

// Calls the loader directly, because the builder installed by Engine::start catches the exception
// that this check needs to see. The built scenes are dropped at once.
void Monkey::check_every_scene_builds() {
    for (const auto& entry : SceneLoader::main().build_table()) {
        try {
            SceneLoader::main().build(entry.index);
            check(true, "");
        } catch (const std::exception& e) {
            check(false, "scene " + std::to_string(entry.index) + " can no longer be built: " + e.what());
        }
    }
}

void Monkey::check_all() {
    note_scene();
    check_not_stuck();
    check_counters();
    check_unique_names();
    check_log();
    check_ads_pacing();
}

void Monkey::summary() const {
    std::printf("monkey: %lld events, %lld checks, screens visited:", played_, checks_);
    for (auto& [index, n] : visits_) std::printf(" %d:%lld", index, n);
    std::printf("\n");
    std::fflush(stdout);
}

int Monkey::run() {
    // Sets the mark back by the lines still held, so the first check also scans what was logged
    // during start. With 500 written and 200 held the mark is 300.
    log_seen_ = Log::written() - std::min<unsigned long long>(Log::written(), Log::lines().size());
    shown_interstitials_ = HouseAds::main().interstitials_shown();
    check_all();
    for (played_ = 0; played_ < events_ && broken_.empty(); ++played_) {
        play_one();
        check_all();
        if ((played_ + 1) % 20000 == 0) check_every_scene_builds();
    }
    if (broken_.empty()) check_every_scene_builds();
    summary();
    if (broken_.empty()) return 0;
    // The loop has already stepped the count, so events are numbered from 1; 0 means the check
    // before the first event failed.
    std::printf("monkey: broken at event %lld: %s\n", played_, broken_.c_str());
    std::fflush(stdout);
    return 1;
}

}  // namespace tw
