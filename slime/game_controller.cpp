/*
 * Switches the scene between its plays, keeps the menu's open or closed mode, and turns taps on
 * the bottom strip into play choices. A strip tap goes through PlayChoice to BottomScroll::SetGame
 * and on to a GameController method, which passes a full set of flags to `show`, so the result
 * does not depend on what was visible before. The mode lives in a static that outlasts the scene,
 * with a copy in `gameState`; the visible play does not, and each new controller begins with the
 * slime. `slime_helper` follows the chosen play and is read by SlimeManager before it asks for an
 * ad.
 */
#include "game_controller.h"

#include "platform/api.h"
#include "platform/fx/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"

namespace slime {

namespace {
// The mode outlives every scene load: it is the app's, not the scene's.
GameState& app_mode() {
    // Set up on first use as GAME; the reference returned lets set_mode write to it.
    static GameState mode = GameState::GAME;
    return mode;
}

void set_shown(tw::GameObject* o, bool shown) {
    if (o) o->set_active(shown);
}

void play(tw::Animator* a, const char* state) {
    if (a) a->play(state);
}
}  // namespace

GameState GameController::mode() { return app_mode(); }

void GameController::awake() {
    // Must come before `start`, which decides from this copy whether to reopen the menu.
    gameState = app_mode();
    BackToSlime();
}

void GameController::start() {
    windowed = false;
    // The mode outlives the scene; a menu left open is shown open again, so that the slime
    // never ignores touches behind a closed-looking menu.
    if (gameState == GameState::MENU) play(MENU, "Open");
    // Called for both modes, so the lists are also switched back on when the scene starts without
    // a menu.
    hold_lists(gameState == GameState::MENU);
}

void GameController::hold_lists(bool held) {
    for (tw::ScrollView* list : listsBehindMenu)
        if (list) list->enabled = !held;
}

void GameController::show(Shown s) {
    set_shown(slimeObject, s.slime);
    set_shown(slimeScrollView, s.list);
    set_shown(soapBubblesParent, s.bubbles);
    set_shown(wrapBubblesParent, s.wrap);
    set_shown(resetWrapButton, s.reset);
    // Comes last because the marks are worked out from the active flags set just above.
    mark_current_play();
}

void GameController::mark_current_play() {
    // The order must match the strip's buttons and the cases in BottomScroll::SetGame: 0 slime, 1
    // soap bubbles, 2 bubble wrap. The loop stops at the shorter of the two lists, and a play with
    // no object gets its mark hidden.
    const tw::GameObject* plays[] = {slimeObject, soapBubblesParent, wrapBubblesParent};
    for (std::size_t i = 0; i < playMarks.size() && i < std::size(plays); ++i)
        if (playMarks[i]) playMarks[i]->set_active(plays[i] && plays[i]->active_self());
}

void GameController::BackToSlime() {
    show({true, true, false, false, false});
    slime_helper = true;
}

void GameController::SetShapesGame() {
    show({false, false, false, false, false});
    slime_helper = false;
}

void GameController::SetSoapCutting() {
    show({false, false, false, false, false});
    slime_helper = false;
}

void GameController::SetSoapBubbles() {
    show({false, false, true, false, false});
    // While this is false, choosing a slime type does not ask for an ad.
    slime_helper = false;
    tw::ads().show_interstitial();
}

void GameController::SetBubblePop() {
    show({false, false, false, true, true});
    slime_helper = false;
    tw::ads().show_interstitial();
}

void GameController::NextGame() {
    // Cycles 0, 1, 2, 0. Only step 0 shows the slime and its list; steps 1 and 2 hide both and
    // leave the bubbles and the sheet as they are.
    state = state < 2 ? state + 1 : 0;
    set_shown(slimeObject, state == 0);
    set_shown(slimeScrollView, state == 0);
    mark_current_play();
}

void GameController::FullscreenButton() {
    // `windowed` holds the current layout, so the opposite one is played: from false, the first
    // press plays "Windowed" and sets it to true, and the second plays "Fullscreen".
    if (windowed)
        Fullscreen();
    else
        Windowed();
    windowed = !windowed;
}

void GameController::Fullscreen() { play(GAME, "Fullscreen"); }
void GameController::Windowed() { play(GAME, "Windowed"); }

// Writes both copies: the static for scenes loaded later, the field for this controller.
void GameController::set_mode(GameState s) {
    app_mode() = s;
    gameState = s;
}

void GameController::ShowMenu() {
    play(MENU, "Open");
    set_mode(GameState::MENU);
    hold_lists(true);
}

void GameController::ShowGameFromMenu() {
    play(MENU, "Close");
    set_mode(GameState::GAME);
    hold_lists(false);
}

void GameController::ShowInterstitial() {
    tw::ads().show_interstitial();
    tw::log("inter ads calling");
}

void GameController::describe(tw::TypeBuilder<GameController>& t) {
    t.field("gameState", &GameController::gameState, "GAME or MENU, for the whole app; read only")
        .field("GAME", &GameController::GAME, "animator of the play area: Fullscreen, Windowed")
        .field("MENU", &GameController::MENU, "animator of the menu panel: Open, Close")
        .field("windowed", &GameController::windowed, "the play area is in its windowed layout")
        .field("slimeObject", &GameController::slimeObject, "root of the slime play")
        .field("slimeScrollView", &GameController::slimeScrollView, "the list of slime types")
        .field("soapBubblesParent", &GameController::soapBubblesParent, "root of the soap bubbles")
        .field("wrapBubblesParent", &GameController::wrapBubblesParent, "the bubble-wrap sheet")
        .field("resetWrapButton", &GameController::resetWrapButton, "the sheet's reset button")
        .field("playMarks", &GameController::playMarks, "the strip buttons' marks, shown with their play")
        .field("listsBehindMenu", &GameController::listsBehindMenu, "lists the wheel leaves alone while the menu is open")
        .field("state", &GameController::state, "step of the next-game cycle, 0..2")
        .field("slime_helper", &GameController::slime_helper, "set while the slime play is shown")
        .handler("BackToSlime", &GameController::BackToSlime)
        .handler("SetShapesGame", &GameController::SetShapesGame)
        .handler("SetSoapCutting", &GameController::SetSoapCutting)
        .handler("SetSoapBubbles", &GameController::SetSoapBubbles)
        .handler("SetBubblePop", &GameController::SetBubblePop)
        .handler("NextGame", &GameController::NextGame)
        .handler("FullscreenButton", &GameController::FullscreenButton)
        .handler("Fullscreen", &GameController::Fullscreen)
        .handler("Windowed", &GameController::Windowed)
        .handler("ShowMenu", &GameController::ShowMenu)
        .handler("ShowGameFromMenu", &GameController::ShowGameFromMenu)
        .handler("ShowInterstitial", &GameController::ShowInterstitial);
}

// --- the bottom strip --------------------------------------------------------

namespace {
/// Added to each strip button when the strip starts: a tap chooses the play at its position.
class PlayChoice : public tw::Component {
public:
    tw::Handle<BottomScroll> strip;
    int index = 0;
    void Choose() {
        // The handle reads null once the strip is gone, and a tap then does nothing.
        if (strip) strip->SetGame(index);
    }
    // The name must equal the string that BottomScroll::start puts into the click target.
    static void describe(tw::TypeBuilder<PlayChoice>& t) { t.handler("Choose", &PlayChoice::Choose); }
};

// Gathers buttons depth first, a parent before its children and siblings in order; this order
// becomes the play index. An inactive object is skipped with everything below it and takes no
// index: with A, a hidden B and C, A gets 0 and C gets 1.
void collect_buttons(tw::GameObject& o, std::vector<tw::Button*>& out) {
    if (!o.active_in_hierarchy()) return;
    if (auto* b = o.get<tw::Button>()) out.push_back(b);
    for (int i = 0; i < o.child_count(); ++i) collect_buttons(*o.child(i), out);
}
}  // namespace

// PlayChoice is local to this source, so its registration has to be offered from here.
void register_play_choice() { tw::ComponentRegistry::main().add<PlayChoice>("PlayChoice"); }

void BottomScroll::start() {
    if (!buttonsParent) return;
    std::vector<tw::Button*> buttons;
    collect_buttons(*buttonsParent, buttons);
    // Indexes are given once, at start; showing or hiding a button later does not renumber the
    // others.
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        auto& choice = tw::add_component<PlayChoice>(buttons[k]->object());
        choice.strip = this;
        choice.index = static_cast<int>(k);
        buttons[k]->on_click.targets.push_back({&choice, "Choose"});
    }
}

void BottomScroll::OpenBottomScroll() { play(bottomScrollPanelAnimator, "Open"); }
void BottomScroll::CloseBottomScroll() { play(bottomScrollPanelAnimator, "Close"); }

void BottomScroll::SetGame(int gameIndex) {
    if (!gameController) return;
    switch (gameIndex) {
        case 0: gameController->BackToSlime(); break;
        case 1: gameController->SetSoapBubbles(); break;
        case 2: gameController->SetBubblePop(); break;
        // A strip with more than three buttons is allowed: index 3 and up change nothing.
        default: break;
    }
}

// SetGame needs an index and is not listed as a handler; taps reach it through PlayChoice, which
// carries the number.
void BottomScroll::describe(tw::TypeBuilder<BottomScroll>& t) {
    t.field("gameController", &BottomScroll::gameController, "the scene's switcher")
        .field("bottomScrollPanelAnimator", &BottomScroll::bottomScrollPanelAnimator, "the strip: Open, Close")
        .field("buttonsParent", &BottomScroll::buttonsParent, "holds the strip's play buttons")
        .handler("OpenBottomScroll", &BottomScroll::OpenBottomScroll)
        .handler("CloseBottomScroll", &BottomScroll::CloseBottomScroll);
}

}  // namespace slime
