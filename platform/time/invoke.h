// Delayed and repeating calls of a component's operation.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tw {

class Component;

class InvokeQueue {
public:
    /// Schedules `fn` at now + delay; repeats every `interval` seconds when interval > 0. Returns an id.
    int add(Component* owner, std::string name, double delay, double interval, std::function<void()> fn);
    void cancel(const Component* owner, const std::string& name);  ///< empty name = every call of owner
    void cancel(int id);
    void drop_owner(const Component* owner) { cancel(owner, {}); }
    /// Runs every call that is due, in the order they fall due.
    void run_due();
    /// Game seconds until the next call falls due (0 when one is due now); infinity when none is pending.
    double seconds_until_due() const;
    void clear() { calls_.clear(); }
    std::size_t size() const { return calls_.size(); }

    static InvokeQueue& main();

private:
    struct Call {
        int id;
        Component* owner;
        std::string name;
        double due, interval;
        std::function<void()> fn;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
    int next_id_ = 1;
};

}  // namespace tw
