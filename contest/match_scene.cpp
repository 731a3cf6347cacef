/*
 * Plays the contest scene: it dresses both girls, runs three scored rounds and shows who won.
 * awake goes through the outfit steps, where wear reads the player's choices from GameManager and
 * picks the opponent's from a pool. start then runs reveal, which brings the girls in and starts
 * things; that routine plays one round and starts a new one until count reaches 3. The rounds
 * share body1_num, body2_num, store and count, and the final tally is read back from the scales of
 * the star fills. Both routines stop quietly when an object they require is missing.
 */
#include "match_scene.h"

#include "outfit.h"
#include "reward_table.h"
#include "platform/ui/text.h"
#include "shell/coin_label.h"
#include "shell/counters.h"

namespace contest {

namespace {

using tw::GameObject;
using tw::Vec3;

/// The names and places that differ between the two girls in a round.
struct Side {
    const char* stars;  ///< parent of her three stars
    const char* spark;  ///< her coin spark emitter
    Vec3 spark_home;    ///< where the spark waits between rounds
};
constexpr Side kPlayer{"Body1_Star", "Body1_Coin_Particle", {-1.129f, 0.747f, 0}};
constexpr Side kOpponent{"Body2_Star", "Body2_Coin_Particle", {1.38f, 0.49f, 0}};

constexpr const char* kStars[] = {"Body1_Star1", "Body1_Star2", "Body1_Star3",
                                  "Body2_Star1", "Body2_Star2", "Body2_Star3"};

// Switches only this object's own sprite and text and leaves its children alone, which lets
// turn_card hide a card's back while its child shows.
void set_shown(GameObject& o, bool shown) {
    if (auto* r = o.get<tw::SpriteRenderer>()) r->enabled = shown;
    if (auto* t = o.get<tw::Text>()) t->enabled = shown;
}

/// Moves an object found by name; false when it is missing.
bool move(std::string_view name, Vec3 to, float seconds, tw::Ease ease = tw::kDefaultEase) {
    // The tween is only started here; a routine that needs the object to have arrived must wait
    // for the duration itself.
    GameObject* o = tw::find(name);
    if (o) tw::tweens().move_local(*o, to, seconds).ease(ease);
    return o;
}

tw::ParticleEmitter* emitter(std::string_view name) {
    GameObject* o = tw::find(name);
    return o ? o->get<tw::ParticleEmitter>() : nullptr;
}

// With show false the text changes but its visibility stays as it was; this never hides a label.
bool set_label(GameObject* o, const std::string& text, bool show) {
    tw::Text* t = o ? o->get<tw::Text>() : nullptr;
    if (!t) return false;
    t->text = text;
    if (show) t->enabled = true;
    return true;
}

/// Face up shows the card's face (child 0) and hides its back (the card's own sprite).
bool turn_card(std::string_view name, bool face_up) {
    // Both sides are switched in one call, so a card without a child is refused before either side
    // changes.
    GameObject* card = tw::find(name);
    if (!card || !card->child(0)) return false;
    set_shown(*card->child(0), face_up);
    set_shown(*card, !face_up);
    return true;
}

// A star is an outline whose child 0 is the fill; the fill's scale is the only record of whether
// the star has been won.
GameObject* fill_of(const GameObject& stars, int index) {
    GameObject* star = stars.child(index);
    return star ? star->child(0) : nullptr;
}

/// Index of the first star whose fill is still empty (scale x exactly 0), or -1.
int first_empty_star(const GameObject& stars) {
    // Stars fill from index 0 upwards, and one whose fill has begun to grow no longer counts as
    // empty.
    for (int i = 0; i < stars.child_count(); ++i)
        if (GameObject* fill = fill_of(stars, i); fill && fill->scale().x == 0) return i;
    return -1;
}

// The exact comparison with 1 counts only fills whose tween has ended, so the caller must wait out
// the growth in things before counting.
int filled_stars(const GameObject& stars) {
    int filled = 0;
    for (int i = 0; i < stars.child_count(); ++i)
        if (GameObject* fill = fill_of(stars, i); fill && fill->scale().x == 1) ++filled;
    return filled;
}

/// The result's words pop up; a scene without them simply has none.
void pop_banner(std::string_view name) {
    if (GameObject* o = tw::find(name)) {
        set_shown(*o, true);
        tw::tweens().scale(*o, {1, 1, 1}, 0.4f).ease(tw::Ease::OutBack);
    }
}

/// Puts an object in place at once; a tween still running on it must not drag it away again.
void place(GameObject& o, Vec3 at) {
    tw::tweens().drop_target(&o);
    o.set_position(at);
}

}  // namespace

// Each array holds one flight target per star, by the star's child index: the player's second
// star, index 1, sends the spark to (-1.21, 2.971).
MatchScene_Script::MatchScene_Script()
    : body1_particle_pos{{{-1.5f, 2.85f, 0}, {-1.21f, 2.971f, 0}, {-0.905f, 2.877f, 0}}},
      body2_particle_pos{{{1.016f, 2.436f, 0}, {1.316f, 2.571f, 0}, {1.601f, 2.472f, 0}}} {}

void MatchScene_Script::describe(tw::TypeBuilder<MatchScene_Script>& t) {
    t.field("card1_at", &MatchScene_Script::card1_at, "where the player's score card shows; (-1.191, 0.275) by default")
        .field("card2_at", &MatchScene_Script::card2_at, "where the opponent's score card shows; (1.345, 0.004) by default")
        .field("next_at", &MatchScene_Script::next_at, "where next slides to; (1.65, 2.19) by default")
        .field("home_at", &MatchScene_Script::home_at, "where home slides to; (1.65, 1.21) by default")
        .field("more_at", &MatchScene_Script::more_at, "where more games slides to; (1.65, 0.19) by default")
        .field("photo_at", &MatchScene_Script::photo_at, "where the camera slides to; (2.85, 1.21) by default")
        .handler("next_btn", &MatchScene_Script::next_btn)
        .handler("home_btn", &MatchScene_Script::home_btn)
        .handler("more_btn", &MatchScene_Script::more_btn)
        .handler("s_comp", &MatchScene_Script::s_comp);
}

// --- dressing ---

void MatchScene_Script::awake() {
    using Step = void (MatchScene_Script::*)();
    // The order matters when a slot is missing: the steps before it have taken effect, and those
    // after it are not run.
    static constexpr Step kOrder[] = {
        &MatchScene_Script::dress_function,        &MatchScene_Script::glasses_function,
        &MatchScene_Script::earings_function,      &MatchScene_Script::bikni_function,
        &MatchScene_Script::eyeshade_function,     &MatchScene_Script::lens_function,
        &MatchScene_Script::lips_function,         &MatchScene_Script::eyebrows_function,
        &MatchScene_Script::braceletright_function, &MatchScene_Script::braceletleft_function,
        &MatchScene_Script::gloves_function,       &MatchScene_Script::handbagleft_function,
        &MatchScene_Script::handbagright_function, &MatchScene_Script::jacket_function,
        &MatchScene_Script::necklace_function,     &MatchScene_Script::pants_function,
        &MatchScene_Script::scarf_function,        &MatchScene_Script::shoes_function,
        &MatchScene_Script::shoulderleftbag_function, &MatchScene_Script::shoulderrightbag_function,
        &MatchScene_Script::skirt_function,        &MatchScene_Script::socks_function,
        &MatchScene_Script::tights_function,       &MatchScene_Script::top_function,
        &MatchScene_Script::tunic_function,        &MatchScene_Script::blushon_function,
        &MatchScene_Script::coat_function,         &MatchScene_Script::hair_function,
        &MatchScene_Script::hat_function,          &MatchScene_Script::skin_function,
    };
    // The flag is set by find_slot and tested before each step, so one missing slot ends the whole
    // dressing, not just its own category.
    for (Step step : kOrder) {
        if (dressing_stopped_) return;
        (this->*step)();
    }
}

// These steps differ only in the category they name; the slots, folders and pools come from the
// matching outfit_step row. They are separate members so that kOrder can list them as pointers.
void MatchScene_Script::dress_function() { wear("dress"); }
void MatchScene_Script::glasses_function() { wear("glasses"); }
void MatchScene_Script::earings_function() { wear("earings"); }
void MatchScene_Script::bikni_function() { wear("bikni"); }
void MatchScene_Script::eyeshade_function() { wear("eyeshade"); }
void MatchScene_Script::lens_function() { wear("lens"); }
void MatchScene_Script::lips_function() { wear("lips"); }
void MatchScene_Script::eyebrows_function() { wear("eyebrows"); }
void MatchScene_Script::braceletright_function() { wear("braceletright"); }
void MatchScene_Script::braceletleft_function() { wear("braceletleft"); }
void MatchScene_Script::gloves_function() { wear("gloves"); }
void MatchScene_Script::handbagleft_function() { wear("handbagleft"); }
void MatchScene_Script::handbagright_function() { wear("handbagright"); }
void MatchScene_Script::jacket_function() { wear("jacket"); }
void MatchScene_Script::necklace_function() { wear("necklace"); }
void MatchScene_Script::pants_function() { wear("pants"); }
void MatchScene_Script::scarf_function() { wear("scarf"); }
void MatchScene_Script::shoes_function() { wear("shoes"); }
void MatchScene_Script::shoulderleftbag_function() { wear("shoulderleftbag"); }
void MatchScene_Script::shoulderrightbag_function() { wear("shoulderrightbag"); }
void MatchScene_Script::skirt_function() { wear("skirt"); }
void MatchScene_Script::socks_function() { wear("socks"); }
void MatchScene_Script::tights_function() { wear("tights"); }
void MatchScene_Script::top_function() { wear("top"); }
void MatchScene_Script::tunic_function() { wear("tunic"); }
void MatchScene_Script::blushon_function() { wear("blushon"); }
void MatchScene_Script::coat_function() { wear("coat"); }
void MatchScene_Script::hair_function() { wear("hair"); }
void MatchScene_Script::hat_function() { wear("hat"); }
void MatchScene_Script::skin_function() { wear("skin"); }

// Dresses both girls in one category, driven by its table row: the player from the names in
// GameManager, the opponent from one entry of the row's pool.
void MatchScene_Script::wear(std::string_view category) {
    const OutfitStep& step = outfit_step(category);
    GameManager& gm = GameManager::Instance();
    // This comes before the opponent's part too, so a category the player has not chosen leaves
    // both girls without it.
    if (!(gm.*step.worn)) return;

    // The player is dressed first, then the opponent; a missing slot stops the dressing where it is found.
    for (int i = 0; i < step.layer_count; ++i) {
        const Layer& layer = step.layers[i];
        GameObject* slot = find_slot(layer.player_slot, step);
        // Returning here also skips the clearing at the end, so GameManager keeps the choice for
        // this category.
        if (!slot) return;
        // The slot has to exist even when this layer has no name; without a name it is left as the
        // scene has it.
        if (const MaybeName& name = gm.*(layer.player_name)) put(*slot, layer.folder + *name, step.show_player, step.base);
    }

    if (step.pool) {
        // The pool is drawn from once per category, so that the layers of the opponent's item
        // belong together; each layer adds only its own folder and suffix.
        if (auto pick = pick_filled(gm.*step.pool)) {
            const std::string name = cut_entry(*pick, step.cut);
            for (int i = 0; i < step.layer_count; ++i) {
                const Layer& layer = step.layers[i];
                GameObject* slot = find_slot(layer.opponent_slot, step);
                if (!slot) return;
                put(*slot, layer.folder + name + layer.opponent_suffix, step.show_opponent, step.base);
            }
        } else {
            tw::log(std::string("contest: ") + step.pool_name + " has no open item; the opponent wears no " +
                    step.category);
        }
    }

    if (!step.clear) return;
    // Clearing comes last because the player's loop above still reads these names.
    gm.*step.worn = std::nullopt;
    for (int i = 0; i < step.layer_count; ++i) gm.*(step.layers[i].player_name) = std::nullopt;
}

// On null the caller must return at once; the flag set here then keeps awake from running the next
// step.
GameObject* MatchScene_Script::find_slot(const char* name, const OutfitStep& step) {
    GameObject* slot = tw::find(name);
    if (!slot) {
        tw::log(std::string("contest: no slot for ") + step.category + "; the dressing stops here");
        dressing_stopped_ = true;
    }
    return slot;
}

void MatchScene_Script::put(GameObject& slot, const std::string& path, bool show, bool base) {
    if (auto* r = slot.get<tw::SpriteRenderer>()) {
        const tw::Sprite* sprite = tw::load_sprite(path);
        // A missing picture leaves the slot empty and the dressing goes on; a base layer keeps the one it has.
        if (sprite || !base) r->sprite = sprite;
        // A false show does not hide the slot; it keeps whatever visibility the scene gave it.
        if (show) r->enabled = true;
    }
    // The path is recorded even when no picture was found, so dressed tells what was asked for,
    // not what is drawn.
    dressed_[slot.name()] = path;
}

// Null means that put was never called for this slot.
const std::string* MatchScene_Script::dressed(std::string_view slot) const {
    auto it = dressed_.find(slot);
    return it == dressed_.end() ? nullptr : &it->second;
}

// --- the show ---

void MatchScene_Script::start() { start_routine(reveal()); }

// Each wait matches the tween started just before it, so the parts come in one after another. The
// waits add up to 0.5 + 0.3 + 0.3 + 0.2 + 0.3 = 1.6 seconds before the first round starts.
tw::Routine MatchScene_Script::reveal() {
    GameObject* bar = tw::find("MainCoinBar");
    // The bar's child 0 is its label, here filled with the stored balance before anything moves.
    if (!bar || !set_label(bar->child(0), shell::coin_label(shell::stored_count("Coins")), false)) co_return;
    co_await tw::wait(0.5);
    if (!move("Body1", {-1.18f, -0.03f, 0}, 0.3f, tw::Ease::Linear)) co_return;
    co_await tw::wait(0.3);
    if (!move("Body2", {1.33f, -0.43f, 0}, 0.3f, tw::Ease::Linear)) co_return;
    co_await tw::wait(0.3);
    GameObject* bg = tw::find("bg");
    if (!bg) co_return;
    tw::tweens().scale(*bg, {0.02f, 0.8f, 0}, 0.2f);
    co_await tw::wait(0.2);
    GameObject* vs = tw::find("vs");
    if (!vs) co_return;
    set_shown(*vs, true);
    tw::tweens().scale(*vs, {0.3f, 0.3f, 0}, 0.3f).ease(tw::Ease::OutBack);
    co_await tw::wait(0.3);
    for (const char* name : kStars) {
        GameObject* star = tw::find(name);
        if (!star) co_return;
        set_shown(*star, true);
    }
    // The first round starts only here, so an early return above means that no round is played.
    start_routine(things());
}

// Plays one round in about 3.5 seconds of waits: object, cards, scores, spark, star, then
// everything back in place. The third round goes on to the result instead of starting another.
tw::Routine MatchScene_Script::things() {
    GameObject* objects = tw::find("Objects");
    if (!objects || objects->child_count() == 0) co_return;
    // The index is kept for the whole round, so that the same child is sent back at the end; each
    // round draws afresh and may repeat an object.
    const int a = tw::Random::range(0, objects->child_count());
    tw::tweens().move_local(*objects->child(a), {0.04f, 1.34f, 0}, 0.3f).ease(tw::Ease::Linear);
    co_await tw::wait(0.3);

    if (!move("Body1_Card", {card1_at.x, card1_at.y, 0}, 0.3f) || !move("Body2_Card", {card2_at.x, card2_at.y, 0}, 0.3f))
        co_return;
    co_await tw::wait(0.5);

    if (!turn_card("Body1_Card", true) || !turn_card("Body2_Card", true)) co_return;
    co_await tw::wait(0.2);

    // The scores must be drawn before the labels are filled, since both labels and the winner
    // below read body1_num and body2_num.
    draw_scores();
    if (!set_label(tw::find("Body1_Number"), std::to_string(body1_num), true) ||
        !set_label(tw::find("Body2_Number"), std::to_string(body2_num), true))
        co_return;
    co_await tw::wait(0.5);

    // A tie goes to the opponent.
    const bool player_round = body1_num > body2_num;
    const Side& side = player_round ? kPlayer : kOpponent;
    const auto& flight = player_round ? body1_particle_pos : body2_particle_pos;
    GameObject* stars = tw::find(side.stars);
    tw::ParticleEmitter* spark = emitter(side.spark);
    if (!stars || !spark) co_return;
    // The spark flies to the star about to be filled: on the player's first win i is 0 and the
    // target is (-1.5, 2.85).
    if (const int i = first_empty_star(*stars); i >= 0 && i < static_cast<int>(flight.size())) {
        spark->play();
        play_sound("Star_Sound");
        tw::tweens().move_local(spark->object(), flight[static_cast<std::size_t>(i)], 0.5f);
        // The index is kept in a member because the fill grows only after the wait, when the spark
        // has arrived.
        store = i;
    }
    co_await tw::wait(0.5);

    // Objects are looked up again after a wait instead of keeping the old pointers, because other
    // code runs while the routine is suspended.
    stars = tw::find(side.stars);
    spark = emitter(side.spark);
    if (!stars || !spark) co_return;
    spark->stop();
    // The target x of 1 is what filled_stars tests for, and the 0.5 second growth ends within the
    // 1 second wait below, before the next round or the final count looks at it.
    if (GameObject* fill = fill_of(*stars, store)) tw::tweens().scale(*fill, {1, 1, 0}, 0.5f);
    place(spark->object(), side.spark_home);
    ++count;
    co_await tw::wait(1);

    GameObject* card1 = tw::find("Body1_Card");
    GameObject* card2 = tw::find("Body2_Card");
    GameObject* label1 = tw::find("Body1_Number");
    GameObject* label2 = tw::find("Body2_Number");
    objects = tw::find("Objects");
    if (!card1 || !card2 || !label1 || !label2 || !objects || !objects->child(a)) co_return;
    // From here to the turning of the cards there is no wait, so the whole reset happens in one go
    // and the next round starts from hidden labels and cards face down.
    set_shown(*label1, false);
    set_shown(*label2, false);
    place(*card1, {-3.59f, 0.275f, 0});
    place(*card2, {3.48f, 0.004f, 0});
    place(*objects->child(a), {0.04f, 3.94f, 0});
    if (!turn_card("Body1_Card", false) || !turn_card("Body2_Card", false)) co_return;
    // With one star filled per round the two tallies add up to 3, so they cannot be equal: 2 to 1
    // is a win, 1 to 2 a loss.
    if (count == 3) {
        GameObject* stars1 = tw::find(kPlayer.stars);
        GameObject* stars2 = tw::find(kOpponent.stars);
        if (!stars1 || !stars2) co_return;
        body1_count += filled_stars(*stars1);
        body2_count += filled_stars(*stars2);
        co_await tw::wait(0.3);
        show_result();
        co_await tw::wait(0.5);
        show_end_buttons();
        co_return;
    }
    co_await tw::wait(0.5);
    // The next round is a new routine and this one ends, so only the members carry over.
    start_routine(things());
}

// Favours the player in each round while userwin is 3 or less, and after that lets userwin2 decide
// round by round.
void MatchScene_Script::draw_scores() {
    auto& prefs = tw::prefs();
    bool favour_player = true;
    if (prefs.get("userwin") > 3) {
        // From the fifth contest on, the rounds take turns: each round flips the key.
        favour_player = prefs.get("userwin2") != 0;
        // The key is stored, so the turns run on across contests. Starting from 1, the three
        // rounds favour player, opponent, player and leave 0, so the next contest goes opponent,
        // player, opponent.
        prefs.set("userwin2", favour_player ? 0 : 1);
    }
    // The favoured girl scores 8 to 10, the other 6 to 8; the player's score is drawn first.
    body1_num = favour_player ? tw::Random::range(8, 11) : tw::Random::range(6, 9);
    // The upper bound of range is exclusive, so 8 is the one score both can draw; at 8 to 8 even a
    // favoured player loses the round.
    body2_num = favour_player ? tw::Random::range(6, 9) : tw::Random::range(8, 11);
}

void MatchScene_Script::show_result() {
    // Anything but a clear lead counts as a loss.
    const bool player_won = body1_count > body2_count;
    pop_banner(player_won ? "Win_Banner" : "Lose_Banner");
    if (player_won)
        celebrate_win();
    else
        play_sound("Lose_Sound");
}

void MatchScene_Script::celebrate_win() {
    // The reward is drawn for the stored level, which next_btn raises by 1.
    coins = draw_reward(shell::stored_count("level"));
    tw::ParticleEmitter* shower = emitter("Coin_Particle");
    if (!shower) return;
    shower->play();
    tw::tweens().move_local(shower->object(), {1.3f, 3.04f, 0}, 0.5f);
    // The reward goes onto the stored balance; the label only shows it and may hold anything.
    const int before = shell::stored_count("Coins");
    // The balance may rise by less than coins, which is why it was read before adding: the
    // difference is what the Won_Coins label shows.
    const int balance = shell::add_to_stored_count("Coins", coins);
    play_sound("Coin_Sound");
    GameObject* bar = tw::find("MainCoinBar");
    if (!bar || !set_label(bar->child(0), shell::coin_label(balance), false)) return;
    // What the purse actually took stands beside the new total (a full purse takes nothing).
    if (balance > before) set_label(tw::find("Won_Coins"), "+" + std::to_string(balance - before), true);
    // The pulse runs on while the end buttons slide in; s_comp sets the final size when it
    // completes.
    tw::tweens()
        .scale(*bar, {1.55f, 1.55f, 0}, 0.3f)
        .loops(10, tw::LoopKind::Yoyo)
        .on_complete(*this, [this] { s_comp(); });
    play_sound("Win_Sound");
}

// Runs after a loss as well, when the shower was never started; stopping it and putting it back
// then does no more than reset it.
void MatchScene_Script::show_end_buttons() {
    tw::ParticleEmitter* shower = emitter("Coin_Particle");
    if (!shower) return;
    shower->stop();
    place(shower->object(), {0.08f, -0.04f, 0});
    // The results of move are ignored here, so a missing button does not keep the others from
    // sliding in.
    move("Next_Button", {next_at.x, next_at.y, 0}, 0.3f);
    move("Home_Button", {home_at.x, home_at.y, 0}, 0.3f);
    move("More_Button", {more_at.x, more_at.y, 0}, 0.3f);
    // A photo of her in the look that just competed.
    move("Photo_Button", {photo_at.x, photo_at.y, 0}, 0.3f);
}

// Sounds that were started are also noted in played_, in order and separated by spaces; a missing
// source adds nothing. A contest lost after three stars reads "Star_Sound Star_Sound Star_Sound
// Lose_Sound".
void MatchScene_Script::play_sound(std::string_view name) {
    GameObject* o = tw::find(name);
    auto* source = o ? o->get<tw::AudioSource>() : nullptr;
    if (!source) return;
    source->play();
    played_ += played_.empty() ? std::string(name) : " " + std::string(name);
}

// Sets a fixed scale, so the bar ends at 1.5 whichever end of the pulse the last loop stopped at.
void MatchScene_Script::s_comp() {
    if (GameObject* bar = tw::find("MainCoinBar")) bar->set_scale({1.5f, 1.5f, 0});
}

// --- buttons ---

void MatchScene_Script::next_btn() {
    // Both counts go up whether the contest was won or lost. level feeds the next reward and
    // userwin the favouring in draw_scores; home_btn changes neither.
    shell::add_to_stored_count("level", 1);
    shell::add_to_stored_count("userwin", 1);
    GameManager::Instance().scene_name = "mainscene";
    tw::load_scene(2);
}

void MatchScene_Script::home_btn() {
    tw::ads().show_interstitial();  // nothing waits for the advert
    tw::load_scene(5);
}

void MatchScene_Script::more_btn() { tw::app().open_url(tw::app().config().maker_page); }

}  // namespace contest
