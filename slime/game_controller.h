// The slime scene's switcher between its plays (slime, soap bubbles, bubble
// wrap, shapes, soap cutting), its mode (GAME or MENU), the menu panel's and
// the play area's animations, and its interstitial requests.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scenefile/registry.h"

namespace tw {
class Animator;
class ScrollView;
}

namespace slime {

/// The slime scene's mode: the slime takes touches, or the menu is open.
enum class GameState { GAME = 0, MENU = 1 };

class GameController : public tw::Component {
public:
    /// One value for the whole running app (not reset by a scene load); read here through the field.
    GameState gameState = GameState::GAME;
    tw::Animator* GAME = nullptr;  ///< the play area: states "Fullscreen" and "Windowed"
    tw::Animator* MENU = nullptr;  ///< the menu panel: states "Open" and "Close"
    bool windowed = false;         ///< the play area is in its windowed layout
    tw::GameObject* slimeObject = nullptr;
    tw::GameObject* slimeScrollView = nullptr;
    tw::GameObject* soapBubblesParent = nullptr;
    tw::GameObject* wrapBubblesParent = nullptr;
    tw::GameObject* resetWrapButton = nullptr;
    /// The marks of the strip's buttons, in strip order: each shows while its play (the slime, the
    /// soap bubbles, the bubble wrap) is the one on screen.
    std::vector<tw::GameObject*> playMarks;
    /// Lists behind the menu panel: while the menu is open the wheel does not scroll them.
    std::vector<tw::ScrollView*> listsBehindMenu;
    int state = 0;             ///< step of the NextGame cycle: 0, 1, 2
    bool slime_helper = false;  ///< set while the slime play is shown

    /// The app-wide mode, as the touch input reads it.
    static GameState mode();

    void BackToSlime();
    void SetShapesGame();
    void SetSoapCutting();
    void SetSoapBubbles();
    void SetBubblePop();
    void NextGame();
    void FullscreenButton();
    void Fullscreen();
    void Windowed();
    void ShowMenu();
    void ShowGameFromMenu();
    void ShowInterstitial();

    void awake() override;
    void start() override;
    static void describe(tw::TypeBuilder<GameController>& t);

private:
    struct Shown {
        bool slime, list, bubbles, wrap, reset;
    };
    void show(Shown s);
    void mark_current_play();
    void hold_lists(bool held);
    void set_mode(GameState s);
};

/// The strip of play buttons at the bottom: in order, the slime, the soap bubbles and the bubble wrap.
class BottomScroll : public tw::Component {
public:
    GameController* gameController = nullptr;
    tw::Animator* bottomScrollPanelAnimator = nullptr;  ///< states "Open" and "Close"
    tw::GameObject* buttonsParent = nullptr;

    void OpenBottomScroll();
    void CloseBottomScroll();
    void SetGame(int gameIndex);

    void start() override;
    static void describe(tw::TypeBuilder<BottomScroll>& t);
};

}  // namespace slime

namespace tw {
template <> struct Codec<slime::GameState> {
    static const char* name() { return "GAME or MENU"; }
    static slime::GameState load(const nlohmann::json& j, LoadContext&) {
        if (j == "GAME") return slime::GameState::GAME;
        if (j == "MENU") return slime::GameState::MENU;
        throw FieldError("expected GAME or MENU");
    }
    static std::string show(slime::GameState s) { return s == slime::GameState::GAME ? "GAME" : "MENU"; }
};
}  // namespace tw
