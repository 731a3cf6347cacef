/*
 * Ties each component to a handle slot, the routine scheduler and the queue of delayed calls.
 * Construction takes a slot; destruction gives it back and drops the routines and calls owned by
 * this pointer, so that none outlives its component. Named calls are resolved to a handler when
 * they are scheduled.
 */
#include "component.h"

#include "../scenefile/registry.h"
#include "../core/log.h"
#include "../time/invoke.h"
#include "object.h"

namespace tw {

Component::Component() : id_(HandleTable::components().add(this)) {}

// The copy takes a handle slot of its own and has no object until one is set.
Component::Component(const Component& other)
    : enabled(other.enabled), id_(HandleTable::components().add(this)), type_(other.type_) {}

Component::~Component() {
    HandleTable::components().remove(id_);
    RoutineScheduler::main().drop_owner(this);
    InvokeQueue::main().drop_owner(this);
}

void Component::start_routine(Routine routine) { RoutineScheduler::main().start(this, std::move(routine)); }

void Component::stop_all_routines() { RoutineScheduler::main().drop_owner(this); }

namespace {
// An unknown name, or a component without a type, gives an empty function, which the callers test
// before queueing anything. The lambda holds self as a raw pointer, so it relies on the
// destructor's drop_owner.
std::function<void()> bound_handler(Component* self, std::string_view name) {
    const ComponentType* type = self->type();
    const Handler* h = type ? type->handler(name) : nullptr;
    if (!h) {
        Log::line("no operation '" + std::string(name) + "' to call on " + self->object().name());
        return {};
    }
    return [self, h] { (*h)(*self); };
}
}  // namespace

void Component::invoke(std::string_view name, double delay) {
    if (auto fn = bound_handler(this, name)) InvokeQueue::main().add(this, std::string(name), delay, 0, std::move(fn));
}

void Component::invoke_repeating(std::string_view name, double delay, double interval) {
    if (auto fn = bound_handler(this, name))
        InvokeQueue::main().add(this, std::string(name), delay, interval, std::move(fn));
}

void Component::cancel_invoke(std::string_view name) { InvokeQueue::main().cancel(this, std::string(name)); }

int Component::invoke_after(double delay, std::function<void()> fn, double interval) {
    return InvokeQueue::main().add(this, {}, delay, interval, std::move(fn));
}

void Component::cancel_invoke(int id) { InvokeQueue::main().cancel(id); }

}  // namespace tw
