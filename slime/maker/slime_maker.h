// The slime maker, a panel over the toy opened from the menu's mixing bowl:
// the child picks a base (a built-in type's feel), a colour and up to three
// add-ins, stirs the bowl (the whisk, or a finger circling in it), and "ready"
// puts the new slime at the top of the slime list, chosen. It also keeps the
// child's own slimes in the settings store and lets a long press on one's
// tile throw it away.
#pragma once

#include <string>
#include <vector>

#include "own_slime.h"
#include "platform/scene/component.h"
#include "platform/scenefile/registry.h"

namespace tw {
class AudioSource;
class Button;
class Image;
}  // namespace tw

namespace slime {

class BowlMixingAnimation;
class GameController;
class SlimeManager;

class SlimeMaker : public tw::Component {
public:
    SlimeManager* slimeManager = nullptr;
    GameController* gameController = nullptr;
    tw::GameObject* makerPanel = nullptr;        ///< the panel, hidden until the bowl is tapped
    BowlMixingAnimation* menuBowl = nullptr;     ///< the menu's bowl, stirred by the tap that opens the maker
    BowlMixingAnimation* bowl = nullptr;         ///< the maker's bowl: its flip-book shows the mixing
    tw::GameObject* bowlContent = nullptr;       ///< the maker bowl's content, tinted with the chosen colour
    tw::AudioSource* stirSound = nullptr;        ///< plays while the bowl is stirred
    tw::Button* readyButton = nullptr;           ///< answers once the bowl is mixed
    tw::GameObject* baseMark = nullptr;          ///< ring behind the chosen base
    tw::GameObject* colourMark = nullptr;        ///< ring behind the chosen colour
    tw::GameObject* replacePanel = nullptr;      ///< asks before a fourth slime replaces the oldest
    tw::GameObject* throwPanel = nullptr;        ///< asks before an own slime is thrown away
    tw::Image* replacePicture = nullptr;         ///< shows the oldest slime while the replace question is asked
    std::vector<std::string> baseNames;          ///< built-in types offered as bases, in button order
    std::vector<tw::Color> colours;              ///< the soft colours, in button order (stored by number)
    std::vector<AddinLook> addins;               ///< the add-ins, in button order (stored by name)
    float openDelay = 1.0f;                      ///< seconds the menu's bowl stirs before the maker opens
    float holdToThrow = 0.8f;                    ///< seconds a finger holds an own slime's tile to offer throwing it away

    // What is being made.
    int chosenBase = 0;
    int chosenColour = 0;
    std::vector<int> chosenAddins;  ///< add-in numbers in the order picked, at most three
    bool mixed = false;             ///< the bowl has been stirred through its flip-book
    int throwIndex = -1;            ///< the own slime (newest first) offered to be thrown away

    /// The kept slimes, oldest first (as stored).
    const std::vector<OwnSlime>& kept() const { return kept_; }

    /// The tap on the menu's bowl: it stirs, and the maker opens.
    void OpenMaker();
    void CloseMaker();
    /// The tapped Maker_Base_N, Maker_Colour_N or Maker_Addin_N button chooses.
    void ChooseBase();
    void ChooseColour();
    void ToggleAddin();
    /// The whisk: stirs the bowl through its flip-book.
    void Stir();
    /// One step of stirring (a quarter turn of a finger in the bowl).
    void StirStep();
    void Ready();
    void ReplaceOldest();
    void KeepAll();
    /// The long press on own slime `ownIndex` (newest first).
    void OfferThrowAway(int ownIndex);
    void ThrowAway();
    void KeepIt();

    void start() override;
    void update() override;
    bool idle() const override;
    static void describe(tw::TypeBuilder<SlimeMaker>& t);
    SlimeMaker() = default;
    SlimeMaker(const SlimeMaker&) = default;
    /// A run without a store file (tests, benchmarks) takes its pictures away with it.
    ~SlimeMaker() override;

private:
    tw::Routine open_after_stir();
    void reset_making();
    void show_choices();
    void keep(OwnSlime s);
    void save() const;
    void list_kept();
    const tw::Sprite* icon_of(const Slime& s, int id);
    static int number_of_tapped(std::string_view prefix);
    MakerChoices choices() const;
    const AddinLook* addin(std::string_view name) const;

    std::vector<OwnSlime> kept_;
    const tw::Sprite* unmixed_ = nullptr;  ///< the bowl's content before any stirring
    bool drew_icons_ = false;
};

/// Added to each own slime's tile: holding it offers to throw that slime away.
class ThrowAwayPress : public tw::Component {
public:
    tw::Handle<SlimeMaker> maker;
    int ownIndex = 0;

    void update() override;
    bool idle() const override;
    static void describe(tw::TypeBuilder<ThrowAwayPress>& t);

private:
    double held_since_ = -1;
    bool offered_ = false;
};

/// On the maker's bowl: a finger circling in it stirs, a step per quarter turn.
class StirCircle : public tw::Component {
public:
    SlimeMaker* maker = nullptr;
    float radius = 1.2f;  ///< world units around the bowl's centre that count as in the bowl

    void update() override;
    bool idle() const override;
    static void describe(tw::TypeBuilder<StirCircle>& t);

private:
    bool circling_ = false;
    float last_angle_ = 0, swept_ = 0;
};

}  // namespace slime
