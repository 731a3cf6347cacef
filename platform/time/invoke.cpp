#include "invoke.h"

#include <algorithm>
#include <limits>

#include "clock.h"

namespace tw {

InvokeQueue& InvokeQueue::main() {
    static InvokeQueue queue;
    return queue;
}

int InvokeQueue::add(Component* owner, std::string name, double delay, double interval, std::function<void()> fn) {
    const int id = next_id_++;
    calls_.push_back({id, owner, std::move(name), Clock::main().now() + delay, interval, std::move(fn)});
    return id;
}

void InvokeQueue::cancel(const Component* owner, const std::string& name) {
    for (auto& c : calls_)
        if (c.owner == owner && (name.empty() || c.name == name)) c.cancelled = true;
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
    // Calls added while running get their turn in a later frame.
    const std::size_t count = calls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled || now + kEpsilon < calls_[i].due) continue;
        auto fn = calls_[i].fn;  // the call may add calls and move the vector
        if (calls_[i].interval > 0)
            calls_[i].due += calls_[i].interval;
        else
            calls_[i].cancelled = true;
        fn();
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace tw
