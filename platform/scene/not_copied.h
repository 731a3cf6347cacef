// A component's private runtime state that a copy must not take over: a
// copy made from a template or a started object starts with it empty and
// builds its own (lists of its own children, say), instead of sharing the
// original's.
#pragma once

namespace tw {

/// Holds a T that is value-initialised, not copied, when its owner is copied.
template <class T> class NotCopied : public T {
public:
    NotCopied() = default;
    NotCopied(const NotCopied&) : T() {}
    NotCopied& operator=(const NotCopied&) = delete;
};

}  // namespace tw
