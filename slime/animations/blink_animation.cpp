#include "blink_animation.h"

namespace slime {

namespace {
void show(tw::GameObject* o, const tw::Sprite* frame) {
    if (!o) return;
    if (auto* r = o->get<tw::SpriteRenderer>())
        r->sprite = frame;
    else if (auto* i = o->get<tw::Image>())
        i->sprite = frame;
}

const tw::Sprite* showing(tw::GameObject& o) {
    if (auto* r = o.get<tw::SpriteRenderer>()) return r->sprite;
    if (auto* i = o.get<tw::Image>()) return i->sprite;
    return nullptr;
}
}  // namespace

void BlinkAnimation::describe(tw::TypeBuilder<BlinkAnimation>& t) {
    t.field("animArray", &BlinkAnimation::animArray, "the frames, in playing order")
        .field("time", &BlinkAnimation::time, "seconds before each frame; 0.5 by default")
        .field("loop", &BlinkAnimation::loop, "start the cycle again after the last frame");
}

void BlinkAnimation::start() {
    // Without frames a looping cycle would spin without waiting; it simply does not run.
    if (!animArray.empty()) start_routine(waitforAnim());
}

// A frame that shows the picture already up is held on instead of shown again, so an open-eyed
// face asks for no frame until it blinks.
tw::Routine BlinkAnimation::waitforAnim() {
    double held = 0;
    do {
        bool changed = false;
        for (const tw::Sprite* frame : animArray) {
            held += time;
            if (frame == showing(object())) continue;
            co_await tw::wait(held);
            held = 0;
            show(&object(), frame);
            changed = true;
        }
        if (!changed) {  // a cycle of one picture still takes its time
            co_await tw::wait(held);
            held = 0;
        }
    } while (loop);
}

void BlinkAnimation::repeatAnimation(const std::string& name) { start_routine(repeatAnimation2(name)); }

tw::Routine BlinkAnimation::repeatAnimation2(std::string name) {
    for (auto i = static_cast<long>(animArray.size()) - 1; i >= 0; --i) {
        co_await tw::wait(time);
        // Looked up at every step: the object may come and go meanwhile.
        show(tw::find(name), animArray[static_cast<std::size_t>(i)]);
    }
}

}  // namespace slime
