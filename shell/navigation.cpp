/*
 * Turns menu buttons into scene changes. Dress-up and slime go through the loading screen, which
 * needs a routing key, while home loads its scene directly and leaves the key alone.
 */
#include "navigation.h"

#include "game_manager.h"

namespace shell {

void Selection_Script::describe(tw::TypeBuilder<Selection_Script>& t) {
    t.handler("dressup", &Selection_Script::dressup).handler("slime", &Selection_Script::slime);
}

void Selection_Script::dressup() {
    // Must match a key in scene_for_key, or the loading screen stays open.
    GameManager::Instance().scene_name = "mainscene";
    tw::load_scene("Loading");
}

void Selection_Script::slime() {
    GameManager::Instance().scene_name = "slime";
    tw::load_scene("Loading");
}

void Home_Script::describe(tw::TypeBuilder<Home_Script>& t) { t.handler("home", &Home_Script::home); }

void Home_Script::home() {
    tw::ads().show_interstitial();
    tw::load_scene(5);
}

}  // namespace shell
