/*
 * Runs coroutines that pause for game time. A co_await stores a wake time and an earliest frame in
 * the promise, and resume_due() resumes the routines for which both have come. The scheduler owns
 * the handles; a finished or dropped entry is only emptied at first, because erasing it while a
 * routine runs would shift indices still in use.
 */
#include "routine.h"

#include <algorithm>
#include <limits>

#include "clock.h"
#include "../scene/component.h"

namespace tw {
namespace {
// Float sums of frame steps land a hair short of a wait's end.
constexpr double kEpsilon = 1e-7;
}

// Even wait(0) lasts until the next frame. In fixed-step mode, wait(0.5) at frame 10 wakes at
// 10/60 + 0.5 = 40/60, frame 40.
void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    const Clock& clock = Clock::main();
    h.promise().wake_at = clock.now() + seconds;
    h.promise().earliest_frame = clock.frame() + 1;
}

void WaitFrame::await_suspend(Routine::Handle h) const noexcept {
    const Clock& clock = Clock::main();
    // A wake time of 0 has already passed, so the frame number alone decides.
    h.promise().wake_at = 0;
    h.promise().earliest_frame = clock.frame() + 1;
}

RoutineScheduler& RoutineScheduler::main() {
    static RoutineScheduler scheduler;
    return scheduler;
}

bool RoutineScheduler::resume(Routine::Handle h) {
    running_.push_back(h);
    h.resume();
    running_.pop_back();
    // Looked up only after the routine has suspended: drop_owner() may have listed it while it
    // ran, and its frame could not be destroyed then.
    auto stopped = std::find(stopped_running_.begin(), stopped_running_.end(), h);
    const bool over = stopped != stopped_running_.end() || h.done();
    if (stopped != stopped_running_.end()) stopped_running_.erase(stopped);
    if (over) h.destroy();
    return !over;
}

void RoutineScheduler::start(Component* owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return;
    // Listed before it runs, so that its owner can stop it from inside.
    entries_.push_back({owner ? owner->handle_id() : HandleId{}, h});
    // An index, since the routine may start others and make the vector move.
    const std::size_t at = entries_.size() - 1;
    if (!resume(h)) entries_[at].handle = {};
    if (!resuming_ && running_.empty()) std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

void RoutineScheduler::resume_due() {
    const Clock& clock = Clock::main();
    resuming_ = true;
    // Index loop: routines started while resuming are appended and keep their own wait.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Routine::Handle h = entries_[i].handle;
        if (!h) continue;
        auto& p = h.promise();
        // At 0.49999999 a wait ending at 0.5 is due, as the sum is 0.50000009.
        if (clock.frame() < p.earliest_frame || clock.now() + kEpsilon < p.wake_at) continue;
        if (!resume(h)) entries_[i].handle = {};
    }
    resuming_ = false;
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

double RoutineScheduler::seconds_until_due() const {
    const Clock& clock = Clock::main();
    double soonest = std::numeric_limits<double>::infinity();
    for (const Entry& e : entries_) {
        if (!e.handle) continue;
        // A routine waiting for a frame has wake time 0 and so gives 0 here.
        soonest = std::min(soonest, std::max(0.0, e.handle.promise().wake_at - clock.now()));
    }
    return soonest;
}

// The owner must not be null. Entries are emptied first and erased only when no loop or running
// routine relies on their positions.
void RoutineScheduler::drop_owner(const Component* owner) {
    const HandleId id = owner->handle_id();
    for (auto& e : entries_) {
        if (e.owner != id || !e.handle) continue;
        if (std::find(running_.begin(), running_.end(), e.handle) != running_.end())
            stopped_running_.push_back(e.handle);  // resume() destroys it once it suspends
        else
            e.handle.destroy();
        e.handle = {};
    }
    if (!resuming_ && running_.empty()) std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

void RoutineScheduler::clear() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
    entries_.clear();
}

}  // namespace tw
