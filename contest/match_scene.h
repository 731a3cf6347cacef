// The fashion contest: dresses the player's girl and a random opponent when the
// scene is created, then stages three judged rounds, the result and the reward.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "platform/api.h"

namespace contest {

struct OutfitStep;

class MatchScene_Script : public tw::Component {
public:
    MatchScene_Script();

    /// Where each score card shows its score: beside its girl, so that her outfit stays in view.
    tw::Vec2 card1_at{-1.191f, 0.275f}, card2_at{1.345f, 0.004f};
    /// Where the end buttons slide to (local to their parent); the scene keeps "More games" clear of the
    /// line under the grown-ups' check.
    tw::Vec2 next_at{1.65f, 2.19f}, home_at{1.65f, 1.21f}, more_at{1.65f, 0.19f}, photo_at{2.85f, 1.21f};

    void awake() override;  ///< the thirty dressing steps, before the scene starts
    void start() override;  ///< the reveal routine

    // Dressing steps, run in this order by awake().
    void dress_function();
    void glasses_function();
    void earings_function();
    void bikni_function();
    void eyeshade_function();
    void lens_function();
    void lips_function();
    void eyebrows_function();
    void braceletright_function();
    void braceletleft_function();
    void gloves_function();
    void handbagleft_function();
    void handbagright_function();
    void jacket_function();
    void necklace_function();
    void pants_function();
    void scarf_function();
    void shoes_function();
    void shoulderleftbag_function();
    void shoulderrightbag_function();
    void skirt_function();
    void socks_function();
    void tights_function();
    void top_function();
    void tunic_function();
    void blushon_function();
    void coat_function();
    void hair_function();
    void hat_function();
    void skin_function();

    /// One judged round; the last action of a round starts the next one.
    tw::Routine things();
    /// Completion of the coin bar's pulse: settles it at scale 1.5.
    void s_comp();

    void next_btn();  ///< level and win counters up, back to the studio through the loading screen
    void home_btn();  ///< an interstitial, then the selection screen
    void more_btn();  ///< the maker's page of apps

    /// The resource path the dressing gave a slot, or null when it left the slot alone.
    const std::string* dressed(std::string_view slot) const;
    /// The sound sources played so far, in order, separated by spaces.
    const std::string& played() const { return played_; }

    static void describe(tw::TypeBuilder<MatchScene_Script>& t);

private:
    tw::Routine reveal();
    void wear(std::string_view category);
    tw::GameObject* find_slot(const char* name, const OutfitStep& step);
    void put(tw::GameObject& slot, const std::string& path, bool show, bool base);
    void draw_scores();
    void show_result();
    void celebrate_win();
    void show_end_buttons();
    void play_sound(std::string_view name);

    std::array<tw::Vec3, 3> body1_particle_pos;  ///< where the player's spark flies for star 1, 2, 3
    std::array<tw::Vec3, 3> body2_particle_pos;  ///< the same for the opponent
    int body1_num = 0;    ///< the player's score this round
    int body2_num = 0;    ///< the opponent's score this round
    int store = 0;        ///< index of the star this round fills
    int count = 0;        ///< rounds completed
    int body1_count = 0;  ///< the player's filled stars after the third round
    int body2_count = 0;
    int coins = 0;        ///< the reward of a won contest

    bool dressing_stopped_ = false;  // a missing slot ends the dressing
    std::map<std::string, std::string, std::less<>> dressed_;
    std::string played_;
};

}  // namespace contest
