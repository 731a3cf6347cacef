// Delayed and repeating calls of a component's operation.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "../scene/handle.h"

namespace tw {

class Component;

class InvokeQueue {
public:
    /// Schedules `fn` at now + delay; repeats every `interval` seconds when interval > 0. Returns an id.
    /// A call with an owner is dropped with it; an ownerless one must check what it touches itself.
    int add(Component* owner, std::string name, double delay, double interval, std::function<void()> fn);
    void cancel(const Component* owner, const std::string& name);  ///< empty name = every call of owner
    void cancel(int id);
    void drop_owner(const Component* owner) { cancel(owner, {}); }
    /// Runs every call that is due, in the order they fall due (ties in the order they were added).
    void run_due();
    /// Game seconds until the next call falls due (0 when one is due now); infinity when none is pending.
    double seconds_until_due() const;
    void clear() { calls_.clear(); }
    std::size_t size() const { return calls_.size(); }

    static InvokeQueue& main();

private:
    struct Call {
        int id;
        HandleId owner;  ///< generation 0: no owner
        std::string name;
        double due, interval;
        std::function<void()> fn;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
    std::vector<std::size_t> due_;  // kept between frames so that a steady frame allocates nothing
    int next_id_ = 1;
};

}  // namespace tw
