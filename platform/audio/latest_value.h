// Hands the newest value of something from one thread to another without a
// lock: the game thread publishes a few numbers a frame, the audio thread takes
// the newest whenever it renders. A triple buffer: the writer and the reader
// each own a slot, the third is swapped between them by one atomic exchange,
// so neither ever waits for the other and nothing is allocated.
#pragma once

#include <atomic>
#include <type_traits>

namespace tw {

template <class T> class LatestValue {
    static_assert(std::is_trivially_copyable_v<T>, "the slots are copied while the other side runs");

public:
    /// Writer side (one thread only): makes `value` the newest.
    void publish(const T& value) noexcept {
        slots_[back_] = value;
        back_ = swap_.exchange(back_ | kFresh, std::memory_order_acq_rel) & kSlot;
    }

    /// Reader side (one thread only): copies the newest value into `out` when one was
    /// published since the last take; otherwise leaves `out` alone and returns false.
    bool take(T& out) noexcept {
        if ((swap_.load(std::memory_order_acquire) & kFresh) == 0) return false;
        front_ = swap_.exchange(front_, std::memory_order_acq_rel) & kSlot;
        out = slots_[front_];
        return true;
    }

private:
    static constexpr unsigned kSlot = 3, kFresh = 4;
    T slots_[3]{};
    std::atomic<unsigned> swap_{1};  ///< the slot between the two sides, and whether it is fresh
    unsigned back_ = 0;              ///< the writer's slot
    unsigned front_ = 2;             ///< the reader's slot
    static_assert(std::atomic<unsigned>::is_always_lock_free);
};

}  // namespace tw
