/*
 * Asks the settings store on each call and, only while saving fails, draws a pill (radius 37, half
 * its height) with centred text.
 */
#include "save_notice.h"

#include "platform/store/settings_store.h"
#include "renderer.h"

namespace tw::sdl {

void draw_save_notice(Renderer& r) {
    if (!SettingsStore::main().saving_fails()) return;
    const SDL_FRect pill{140, 1810, 800, 74};
    r.fill_round(pill, 37, {0.16f, 0.07f, 0.2f, 0.78f});
    r.text("Grown-ups: progress cannot be saved on this device", 34, {1, 1, 1, 1}, true,
           {pill.x + pill.w / 2, pill.y + pill.h / 2}, Align::Center);
}

}  // namespace tw::sdl
