#include "invoke.h"

#include <algorithm>
#include <limits>

#include "clock.h"
#include "../scene/component.h"

namespace tw {

InvokeQueue& InvokeQueue::main() {
    static InvokeQueue queue;
    return queue;
}

int InvokeQueue::add(Component* owner, std::string name, double delay, double interval, std::function<void()> fn) {
    const int id = next_id_++;
    const HandleId owner_id = owner ? owner->handle_id() : HandleId{};
    calls_.push_back({id, owner_id, std::move(name), Clock::main().now() + delay, interval, std::move(fn)});
    return id;
}

void InvokeQueue::cancel(const Component* owner, const std::string& name) {
    const HandleId id = owner ? owner->handle_id() : HandleId{};
    for (auto& c : calls_)
        if (c.owner == id && (name.empty() || c.name == name)) c.cancelled = true;
}

void InvokeQueue::cancel(int id) {
    for (auto& c : calls_)
        if (c.id == id) c.cancelled = true;
}

double InvokeQueue::seconds_until_due() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const Call& c : calls_)
        if (!c.cancelled) soonest = std::min(soonest, std::max(0.0, c.due - Clock::main().now()));
    return soonest;
}

void InvokeQueue::run_due() {
    constexpr double kEpsilon = 1e-7;
    const double now = Clock::main().now();
    // Calls added while running get their turn in a later frame; indices stay valid as they are appended.
    due_.clear();
    for (std::size_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].cancelled && now + kEpsilon >= calls_[i].due) due_.push_back(i);
    // Equal times keep the order they were added in; std::sort works in place, a stable sort would
    // take a buffer from the heap in every frame with a due call.
    std::sort(due_.begin(), due_.end(), [&](std::size_t a, std::size_t b) {
        return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due : a < b;
    });
    auto& owners = HandleTable::components();
    for (std::size_t i : due_) {
        Call& call = calls_[i];
        if (call.cancelled) continue;  // cancelled by a call that ran before it
        if (call.owner.generation && !owners.get(call.owner)) {
            call.cancelled = true;  // its owner is gone
            continue;
        }
        auto fn = call.fn;  // the call may add calls and move the vector
        if (call.interval > 0)
            call.due += call.interval;
        else
            call.cancelled = true;
        fn();
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace tw
