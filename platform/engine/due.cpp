// What the next frame has to do: the window sleeps while nothing moves and
// wakes when the first routine, delayed call or input is due.
#include <algorithm>
#include <limits>

#include "../input/input.h"
#include "../scene/component.h"
#include "../scene/object.h"
#include "../scene/scene.h"
#include "../scenefile/registry.h"
#include "../time/clock.h"
#include "../time/invoke.h"
#include "../time/routine.h"
#include "../tween/tween.h"
#include "engine.h"

namespace tw {

bool Engine::needs_next_frame(const Component& c) {
    if (!c.enabled || !c.object().active_in_hierarchy()) return false;
    if (!c.started()) return c.awoken();
    // A registered type without a frame callback is never called; one made in code says so on its first call.
    const bool updates = c.type() ? c.type()->has_update : c.updates_;
    return updates && !c.idle();
}

double Engine::seconds_until_due() {
    auto& scenes = SceneManager::main();
    if (paused_) return std::numeric_limits<double>::infinity();
    if (scenes.load_pending() || Tweens::main().size() > 0 || !Input::main().quiet()) return 0;
    for (const Component* c : scenes.components())
        if (needs_next_frame(*c)) return 0;
    return std::min(RoutineScheduler::main().seconds_until_due(), InvokeQueue::main().seconds_until_due());
}

void Engine::skip_idle(double seconds) { Clock::main().skip(seconds); }

}  // namespace tw
