// Generation-checked handles: what the engine keeps beyond one call refers
// to objects and components by slot index and generation, so that a freed
// object's address reused by a new one never passes for the old one.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace tw {

class Component;
class GameObject;

/// A slot index and the generation it had when the handle was made; generation 0 is no object.
struct HandleId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    friend bool operator==(HandleId, HandleId) = default;
};

/// The live objects of one kind (components, or game objects) by slot; a freed slot's generation moves on.
class HandleTable {
public:
    HandleId add(void* object);
    void remove(HandleId id);
    void* get(HandleId id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    std::size_t live() const { return slots_.size() - free_.size(); }

    static HandleTable& components();
    static HandleTable& objects();

private:
    struct Slot {
        void* object = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

/// A reference to a component or game object that reads null once it is gone.
template <class T> class Handle {
public:
    Handle() = default;
    // From a pointer, so that code wiring a reference can hand over what it holds.
    Handle(T* object);  // NOLINT(google-explicit-constructor)
    T* get() const;
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    HandleId id() const { return id_; }
    friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }

private:
    static HandleTable& table() {
        if constexpr (std::is_base_of_v<Component, T>)
            return HandleTable::components();
        else
            return HandleTable::objects();
    }
    HandleId id_;
};

template <class T> Handle<T>::Handle(T* object) : id_(object ? object->handle_id() : HandleId{}) {}

template <class T> T* Handle<T>::get() const {
    using Base = std::conditional_t<std::is_base_of_v<Component, T>, Component, GameObject>;
    return static_cast<T*>(static_cast<Base*>(table().get(id_)));
}

}  // namespace tw
