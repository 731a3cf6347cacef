#include "handle.h"

namespace tw {

HandleId HandleTable::add(void* object) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].object = object;
    return {index, slots_[index].generation};
}

void HandleTable::remove(HandleId id) {
    if (id.index >= slots_.size() || slots_[id.index].generation != id.generation) return;
    Slot& s = slots_[id.index];
    s.object = nullptr;
    // Generation 0 means "no object", so it is skipped when the counter wraps.
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(id.index);
}

// Never destroyed, so that objects that outlive static teardown still find them.
HandleTable& HandleTable::components() {
    static auto* table = new HandleTable;
    return *table;
}

HandleTable& HandleTable::objects() {
    static auto* table = new HandleTable;
    return *table;
}

}  // namespace tw
