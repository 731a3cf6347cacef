/*
 * Finds scene objects by name and starts a tween or sound on them. The calls return at once, so
 * true means started, not finished; routines that need the slide to end must wait for it
 * themselves.
 */
#include "moves.h"

namespace shell {

bool slide_x(std::string_view name, float x) {
    tw::GameObject* o = tw::find(name);
    if (!o) return false;
    tw::tweens().move_local_x(*o, x, kSlideSeconds).ease(tw::Ease::Linear);
    return true;
}

bool slide_to(std::string_view name, float x, float y, tw::Ease ease) {
    tw::GameObject* o = tw::find(name);
    if (!o) return false;
    tw::tweens().move_local(*o, {x, y, 0}, kSlideSeconds).ease(ease);
    return true;
}

bool play_sound(std::string_view name) {
    tw::GameObject* o = tw::find(name);
    tw::AudioSource* source = o ? o->get<tw::AudioSource>() : nullptr;
    if (!source) return false;
    source->play();
    return true;
}

}  // namespace shell
