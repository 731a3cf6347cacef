/*
 * Runs the main menu: start launches one routine that switches the music and then slides in the
 * title and buttons, while the button handlers work independently of it. A missing track or object
 * ends that routine, leaving the later items where they are.
 */
#include "main_menu_script.h"

#include <string>

#include "moves.h"

namespace shell {

namespace {
// Null both when the object is missing and when it has no audio source.
tw::AudioSource* music(int number) {
    tw::GameObject* o = tw::find("Bg_Sound" + std::to_string(number));
    return o ? o->get<tw::AudioSource>() : nullptr;
}
}  // namespace

void MainMenu_Script::describe(tw::TypeBuilder<MainMenu_Script>& t) {
    t.handler("play", &MainMenu_Script::play)
        .handler("more", &MainMenu_Script::more)
        .handler("rate", &MainMenu_Script::rate);
}

void MainMenu_Script::start() { start_routine(run()); }

tw::Routine MainMenu_Script::run() {
    sound = tw::Random::range(1, 4);
    // All three are stopped because BgSoundScript can keep a track playing from an earlier visit.
    // The loop also proves that tracks 1 to 3 exist, which lets the drawn one be used below
    // without a null check.
    for (int n = 1; n <= 3; ++n) {
        tw::AudioSource* source = music(n);
        if (!source) co_return;
        source->stop();
    }
    // After the three stops it is never playing, so the chosen track starts from its beginning.
    if (tw::AudioSource* chosen = music(sound); !chosen->is_playing()) chosen->play();
    co_await tw::wait(0.3);
    if (!slide_to("Title", -1.54f, 3.54f, tw::Ease::Linear)) co_return;
    // As long as one slide, so the next item sets off about when the previous one arrives.
    co_await tw::wait(0.3);
    if (!slide_to("Play_Button", 0.53f, 0.43f, tw::Ease::OutBounce)) co_return;
    co_await tw::wait(0.3);
    if (!slide_to("More", -2.68f, -3.14f, tw::Ease::OutBack)) co_return;
    // The last step, so its result doesn't matter.
    slide_to("Rate", -1.58f, -3.14f, tw::Ease::OutBack);
}

void MainMenu_Script::play() { start_routine(open_selection()); }

tw::Routine MainMenu_Script::open_selection() {
    co_await tw::wait(0.3);
    tw::load_scene(5);
}

void MainMenu_Script::more() { tw::app().open_url(tw::app().config().maker_page); }

void MainMenu_Script::rate() { tw::app().open_url(tw::app().config().store_page()); }

void BgSoundScript::start() { tw::keep_alive(object()); }

}  // namespace shell
