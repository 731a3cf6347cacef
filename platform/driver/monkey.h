// The random player: `twirl --headless --monkey SEED --events N` plays the
// game as a small child does (taps anywhere, drags, several fingers at once,
// long pauses, videos watched, closed early, unfilled or answered late) and
// now and then taps a button that leads on, so that every screen is reached
// often. After every event it checks what must always hold; the first broken
// rule ends the run with the seed and event number, which replay it exactly.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "../app/ads.h"
#include "../core/math.h"

namespace tw {

class GameObject;
class Scene;

/// The game's own rules for the random player (data/monkey.json).
struct MonkeyRules {
    std::vector<std::string> never_lower;  ///< settings keys that no rule of the game lowers
    struct Shown {
        std::string label_under;  ///< object whose first child's text shows the counter
        std::string key;          ///< the settings key it shows
    };
    std::vector<Shown> shown_counters;
    std::vector<std::string> error_lines;  ///< log text that reports an internal error

    /// Reads the rules; throws std::runtime_error naming the file and field.
    static MonkeyRules load(const std::filesystem::path& file);
};

/// Answers rewarded videos as the monkey decides: at once, late (perhaps after
/// the screen was left), twice, or never.
class MonkeyPresenter : public AdPresenter {
public:
    void interstitial() override { ++interstitials; }
    void rewarded(std::function<void(bool)> done, const Reward&) override { pending.push_back(std::move(done)); }
    std::vector<std::function<void(bool)>> pending;
    int interstitials = 0;
};

class Monkey {
public:
    Monkey(std::uint64_t seed, long long events, MonkeyRules rules);
    /// Plays every event (the engine has started); 0 when every check held, 1 on the first broken one.
    int run();

    long long events_played() const { return played_; }
    long long checks() const { return checks_; }
    const std::map<int, long long>& visits() const { return visits_; }

private:
    void play_one();
    void tap_anywhere();
    void tap_a_button();
    void drag();
    void many_fingers();
    void wait_a_while(double seconds);
    void answer_ads();
    void frames(int n);
    Vec2 anywhere();
    int pick(int low, int high);  ///< uniform in [low, high]
    bool chance(double p);

    void check_all();
    bool check(bool ok, const std::string& what);
    void note_scene();
    void check_counters();
    void check_unique_names();
    void check_log();
    void check_ads_pacing();
    void check_not_stuck();
    void check_every_scene_builds();
    void summary() const;

    std::mt19937_64 rng_;
    long long events_;
    MonkeyRules rules_;
    MonkeyPresenter presenter_;
    long long played_ = 0, checks_ = 0;
    std::string broken_;
    std::map<int, long long> visits_;
    std::map<std::string, int> highest_;   ///< never_lower keys: highest value seen
    const Scene* scene_seen_ = nullptr;
    std::set<std::string> unique_names_;   ///< names that occur once when the scene has just loaded
    unsigned long long log_seen_ = 0;
    int shown_interstitials_ = 0;
    double last_interstitial_ = -1;
    double scene_since_ = 0;  ///< game time the current scene has been showing
};

}  // namespace tw
