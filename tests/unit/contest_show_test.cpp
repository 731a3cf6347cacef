// The contest scene run in-process: the scene file against the dressing table,
// a missing slot, and a coin label that holds no number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include <nlohmann/json.hpp>

#include "contest/match_scene.h"
#include "contest/outfit.h"
#include "platform/api.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/scenefile/loader.h"
#include "shell/game_manager.h"
#include "platform/ui/text.h"

namespace {

using contest::GameManager;

// Loads the contest scene in a running engine and checks what the dressing and the coin payout
// leave behind. The tests fill the shared GameManager with a player's outfit and the pools for the
// opponent, load the scene, sometimes from a changed copy of its JSON, and then ask the scene's
// controller what each slot was given. Because the GameManager outlives a scene, the outfit fields
// are emptied before each test. Fields must be set before the load, since the dressing reads them
// then.
class ContestShow : public ::testing::Test {
protected:
    void SetUp() override {
        tw::Log::set_echo(false);
        tw::Log::clear();
        tw::Engine::main().shutdown();
        tw::EngineOptions options;
        options.data_dir = TWIRL_GAME_DATA;
        options.resources_dir = "/nonexistent";  // no pictures needed: the dressing records what it asked for
        options.seed = 1;
        tw::Engine::main().start(options);
        forget_the_studio();
    }
    void TearDown() override { tw::Engine::main().shutdown(); }

    // Walks the same outfit table as the dressing, so a category added there is cleared here too.
    // The table holds pointers to members, which is why each field is reached through `gm.*`.
    // Layers without a player name and steps without a pool have null pointers and are passed
    // over.
    static void forget_the_studio() {
        GameManager& gm = GameManager::Instance();
        for (const contest::OutfitStep& step : contest::outfit_steps()) {
            gm.*step.worn = std::nullopt;
            for (const contest::Layer& layer : step.layers)
                if (layer.player_name) gm.*layer.player_name = std::nullopt;
            if (step.pool)
                for (auto& entry : gm.*step.pool) entry = std::nullopt;
        }
    }
    static void load_contest() { tw::SceneManager::main().load_now(4); }
    /// The contest scene as its file gives it, to be changed by a test and then loaded.
    static void load_contest_from(const nlohmann::json& doc) {
        // The document is captured by value because the builder is kept and called later, when the
        // caller's copy may be gone. It ignores the index asked for, so any load would build this
        // contest until another builder is set.
        tw::SceneManager::main().set_builder(
            [doc](int) { return tw::SceneLoader::main().build_json(doc, "contest (changed)", 4); });
        load_contest();
    }
    // Parsed afresh on each call, so a test can cut objects out of its copy without touching the
    // next one.
    static nlohmann::json contest_file() {
        std::ifstream in(std::string(TWIRL_GAME_DATA) + "/scenes/contest.json");
        return nlohmann::json::parse(in);
    }
    static void seconds(double s) {
        // Counts 60 frames to a second and rounds to a whole number, so seconds(12) runs 720
        // frames.
        for (long i = std::lround(s * 60); i > 0; --i) tw::Engine::main().frame();
    }
    // Needs a loaded contest: the object is looked up and used without a check for null.
    static const contest::MatchScene_Script& controller() {
        return *tw::find("MatchScene")->get<contest::MatchScene_Script>();
    }
    static bool logged(const std::string& words) {
        for (const auto& line : tw::Log::lines())
            if (line.find(words) != std::string::npos) return true;
        return false;
    }
};

TEST_F(ContestShow, the_scene_gives_each_girl_every_slot_of_the_dressing_table_lined_up_on_her_body) {
    load_contest();
    for (const contest::OutfitStep& step : contest::outfit_steps()) {
        for (int i = 0; i < step.layer_count; ++i) {
            const contest::Layer& layer = step.layers[i];
            for (const char* name : {layer.player_slot, layer.opponent_slot}) {
                // A layer may lack a slot for one of the girls, and that is no error.
                if (!name) continue;
                tw::GameObject* slot = tw::SceneManager::main().find_any(name);
                ASSERT_NE(slot, nullptr) << name;
                EXPECT_NE(slot->get<tw::SpriteRenderer>(), nullptr) << name;
                // The last character of a slot's name tells whose it is: "Glasses1" belongs on
                // Body1 and "Glasses2" on Body2.
                const std::string body = name[std::strlen(name) - 1] == '1' ? "Body1" : "Body2";
                // The body is a slot of the table itself and cannot be its own parent, so the
                // checks below do not apply to it.
                if (slot->name() == body) continue;
                ASSERT_NE(slot->parent(), nullptr) << name;
                EXPECT_EQ(slot->parent()->name(), body) << name;
                // Only x and y must be zero for the pictures to line up; z is left free.
                EXPECT_EQ(slot->position().x, 0) << name;
                EXPECT_EQ(slot->position().y, 0) << name;
            }
        }
    }
}

TEST_F(ContestShow, each_girl_has_three_empty_stars_and_there_is_a_round_object_to_draw) {
    load_contest();
    for (const char* parent : {"Body1_Star", "Body2_Star"}) {
        tw::GameObject* stars = tw::find(parent);
        ASSERT_NE(stars, nullptr);
        ASSERT_EQ(stars->child_count(), 3) << parent;
        for (int i = 0; i < 3; ++i) {
            // The star's first child is the filling, and a scale of 0 is what makes the star empty
            // at the start.
            ASSERT_NE(stars->child(i)->child(0), nullptr);
            EXPECT_EQ(stars->child(i)->child(0)->scale().x, 0) << parent << " star " << i;
        }
    }
    ASSERT_NE(tw::find("Objects"), nullptr);
    EXPECT_GE(tw::find("Objects")->child_count(), 1);
}

TEST_F(ContestShow, a_missing_slot_ends_the_dressing_where_it_is_found_and_leaves_later_categories_as_they_were) {
    nlohmann::json doc = contest_file();
    for (auto& object : doc["objects"])
        if (object["name"] == "Body2") {
            // Only Body2 loses its slot; Body1 keeps "Glasses1", so the player's half of the
            // glasses step can still run.
            auto& slots = object["children"];
            slots.erase(std::remove_if(slots.begin(), slots.end(), [](auto& s) { return s["name"] == "Glasses2"; }),
                        slots.end());
        }
    GameManager& gm = GameManager::Instance();
    // Each category gets one worn item and one pool entry, the rest of the pools having been
    // emptied in SetUp, so what the opponent wears is known whatever the seed. Dress comes before
    // the missing glasses slot and shoes after it.
    gm.dress = "D_3";
    gm.gm_dress[0] = "D_1_icon";
    gm.glasses = "Glasses1";
    gm.gm_glasses[0] = "Glasses2-icon";
    gm.shoes = "Shoes1";
    gm.gm_shoes[0] = "Shoes1-icon";
    load_contest_from(doc);

    // The pool holds the name of an icon, and the dressing turns it into a picture's path:
    // "D_1_icon" gives "Dress/D_1". The player's own field is cleared once a category is finished,
    // as the next check shows for the dress.
    EXPECT_EQ(*controller().dressed("Dress2"), "Dress/D_1");
    EXPECT_FALSE(gm.dress.has_value());
    EXPECT_TRUE(logged("no slot for glasses"));
    // The player's glasses were put on before the opponent's slot was looked for; the field stays set.
    ASSERT_NE(controller().dressed("Glasses1"), nullptr);
    EXPECT_EQ(*controller().dressed("Glasses1"), "Glasses/Glasses1");
    EXPECT_EQ(gm.glasses, "Glasses1");
    // Nothing put on and the field still set: the shoes step was not reached at all.
    EXPECT_EQ(controller().dressed("Shoes1"), nullptr);
    EXPECT_EQ(gm.shoes, "Shoes1");
}

/// Removes the object of that name wherever it lies in the scene file.
void remove_object(nlohmann::json& objects, const std::string& name) {
    // Removing an object takes its children with it. The objects that stay are then searched in
    // turn, so the name is found at any depth.
    objects.erase(std::remove_if(objects.begin(), objects.end(), [&](auto& o) { return o["name"] == name; }),
                  objects.end());
    for (auto& o : objects)
        if (o.contains("children")) remove_object(o["children"], name);
}

TEST_F(ContestShow, the_dressing_runs_its_steps_in_the_contests_order) {
    // A slot missing in step k stops the dressing there: steps before k dress the player, steps after k do not.
    const auto steps = contest::outfit_steps();
    // Each round starts from a cleared GameManager, because the finished steps of the round before
    // have emptied their fields while the stopped ones have not.
    for (std::size_t k = 0; k < steps.size(); ++k) {
        forget_the_studio();
        GameManager& gm = GameManager::Instance();
        for (const contest::OutfitStep& step : steps) {
            // All steps get something to wear, so an undressed slot can only mean that its step
            // did not run.
            gm.*step.worn = "Worn";
            for (int i = 0; i < step.layer_count; ++i) gm.*step.layers[i].player_name = "Worn";
            if (step.pool) (gm.*step.pool)[0] = "Drawn-icon";
        }
        // The last slot a step looks for is removed: the opponent's when the last layer has one,
        // otherwise the player's.
        const contest::Layer& last = steps[k].layers[steps[k].layer_count - 1];
        const char* missing = last.opponent_slot ? last.opponent_slot : last.player_slot;
        nlohmann::json doc = contest_file();
        remove_object(doc["objects"], missing);
        load_contest_from(doc);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // Step k itself counts as run for the player when the missing slot is the opponent's,
            // since the player is dressed first. With k = 2 and an opponent's slot missing, steps
            // 0, 1 and 2 have dressed her and step 3 onwards have not. When the missing slot is
            // her own, step 2 has not either.
            const bool ran = i < k || (i == k && last.opponent_slot);
            EXPECT_EQ(controller().dressed(steps[i].layers[0].player_slot) != nullptr, ran)
                << steps[i].category << " with " << missing << " missing";
        }
    }
}

TEST_F(ContestShow, a_coin_label_that_holds_no_number_does_not_wipe_the_balance) {
    // Set before the load, so that the label starts from this balance; the assertion below
    // confirms that it did.
    tw::prefs().set("Coins", 300);
    load_contest();
    seconds(1);
    tw::Text* label = tw::find("MainCoinBar")->child(0)->get<tw::Text>();
    ASSERT_EQ(label->text, "300");
    // Text that cannot be read as a number, put in before the winnings are added. If the sum were
    // built from the label, the 300 coins would be lost.
    label->text = "lots!";
    // Long enough for the contest to finish and pay out.
    seconds(12);
    const int coins = tw::prefs().get("Coins");
    EXPECT_GE(coins, 310);  // a fresh install wins at level 0: 10 to 40 coins
    EXPECT_LE(coins, 340);
    // The label must also recover, showing the saved balance in place of the text put in above.
    EXPECT_EQ(label->text, std::to_string(coins));
}

}  // namespace
