/*
 * Runs property animations from one flat list kept in start order. Creating a tween appends a
 * record with its start value, and the returned TweenRef finds that record again by id to adjust
 * it. Each update() advances the records, writes the eased values into their objects, squeezes out
 * the ended ones, and only then runs completion actions. Those actions sit in a separate pool of
 * reusable slots that records refer to by index, so each path that ends a tween must either
 * release its slot or queue it.
 */
#include "tween.h"

#include <algorithm>

#include "../render/sprite_renderer.h"
#include "../scene/component.h"
#include "../scene/object.h"
#include "../ui/image.h"

namespace tw {

Tweens& Tweens::main() {
    static Tweens tweens;
    return tweens;
}

// Does nothing once the tween has ended, or for id 0, because by_id then finds no record.
TweenRef& TweenRef::ease(Ease kind) {
    if (auto* t = tweens_->by_id(id_)) t->ease = kind;
    return *this;
}

TweenRef& TweenRef::loops(int count, LoopKind kind) {
    if (auto* t = tweens_->by_id(id_)) {
        // Counts the pass in progress too, so zero or a negative count still plays once.
        t->passes_left = std::max(1, count);
        t->loop = kind;
    }
    return *this;
}

// The other overload picks the slot and leaves its owner empty; the owner's handle is then written
// into that slot, where update() checks it before running the action.
TweenRef& TweenRef::on_complete(const Component& owner, std::function<void()> action) {
    on_complete(std::move(action));
    if (auto* t = tweens_->by_id(id_); t && t->completion >= 0)
        tweens_->completions_[static_cast<std::size_t>(t->completion)].owner = owner.handle_id();
    return *this;
}

TweenRef& TweenRef::on_complete(std::function<void()> action) {
    auto* t = tweens_->by_id(id_);
    if (!t || !action) return *this;
    if (t->completion >= 0) tweens_->release_completion(t->completion);  // a second call replaces the first
    std::int32_t slot;
    // Freed slots are reused before the pool grows. The pool is never compacted, since live tweens
    // hold indices into it.
    if (!tweens_->free_completions_.empty()) {
        slot = tweens_->free_completions_.back();
        tweens_->free_completions_.pop_back();
        tweens_->completions_[static_cast<std::size_t>(slot)] = {{}, std::move(action)};
    } else {
        slot = static_cast<std::int32_t>(tweens_->completions_.size());
        tweens_->completions_.push_back({{}, std::move(action)});
    }
    t->completion = slot;
    return *this;
}

// Destroys the stored action with its captures and offers the slot for reuse. Release a slot once
// only: a second entry in the free list would hand the same slot to two tweens.
void Tweens::release_completion(std::int32_t slot) {
    completions_[static_cast<std::size_t>(slot)] = {};
    free_completions_.push_back(slot);
}

// The pointer is good only until live_ grows or is compacted, so callers look it up afresh and
// don't keep it.
Tweens::Tween* Tweens::by_id(std::uint32_t id) {
    // Set-up calls come right after creation, so look from the back.
    for (auto it = live_.rbegin(); it != live_.rend(); ++it)
        if (it->id == id) return &*it;
    return nullptr;
}

// A negative duration becomes 0, and such a tween still waits for update() to apply its target
// value. The initialiser is positional and must follow the field order of Tween; 1 and -1 are
// passes_left and completion.
TweenRef Tweens::add(GameObject& target, Color* color, TweenProperty property, Vec3 from, Vec3 to, float seconds) {
    const std::uint32_t id = next_id_++;
    live_.push_back(Tween{target.handle_id(), color, from, to, std::max(seconds, 0.0f), 0.0f, id, 1, -1, kDefaultEase, property,
                          LoopKind::Restart});
    return {this, id};
}

TweenRef Tweens::move_local(GameObject& o, Vec3 to, float s) {
    return add(o, nullptr, TweenProperty::Position, o.position(), to, s);
}
TweenRef Tweens::move_local_x(GameObject& o, float x, float s) {
    return add(o, nullptr, TweenProperty::PositionX, {o.position().x, 0, 0}, {x, 0, 0}, s);
}
// Single-number tweens carry their value in the x of from and to, even for y; apply() reads it
// back from there.
TweenRef Tweens::move_local_y(GameObject& o, float y, float s) {
    return add(o, nullptr, TweenProperty::PositionY, {o.position().y, 0, 0}, {y, 0, 0}, s);
}
TweenRef Tweens::scale(GameObject& o, Vec3 to, float s) { return add(o, nullptr, TweenProperty::Scale, o.scale(), to, s); }

// The colour's address is kept until the tween ends, so the colour must live as long as the target
// object does.
TweenRef Tweens::alpha(GameObject& o, Color& color, float to, float s) {
    return add(o, &color, TweenProperty::Alpha, {color.a, 0, 0}, {to, 0, 0}, s);
}

TweenRef Tweens::alpha(GameObject& o, float to, float s) {
    if (auto* r = o.get<SpriteRenderer>()) return alpha(o, r->color, to, s);
    if (auto* i = o.get<Image>()) return alpha(o, i->color, to, s);
    // Ids start at 1, so chained set-up calls on this reference find nothing and have no effect.
    return {this, 0};  // nothing to fade: a tween that never existed
}

inline void Tweens::apply(const Tween& t, GameObject& target, float e) {
    switch (t.property) {
        case TweenProperty::Position: target.set_position(t.from + (t.to - t.from) * e); break;
        // Re-reads the position and changes one axis, so an x tween and a y tween can run on the
        // same object together.
        case TweenProperty::PositionX: {
            Vec3 p = target.position();
            p.x = t.from.x + (t.to.x - t.from.x) * e;
            target.set_position(p);
            break;
        }
        case TweenProperty::PositionY: {
            Vec3 p = target.position();
            p.y = t.from.x + (t.to.x - t.from.x) * e;
            target.set_position(p);
            break;
        }
        case TweenProperty::Scale: target.set_scale(t.from + (t.to - t.from) * e); break;
        case TweenProperty::Alpha: t.color->a = t.from.x + (t.to.x - t.from.x) * e; break;
    }
}

void Tweens::update(float dt) {
    // One pass: advance, apply, and compact finished tweens in place (keeping start order).
    std::size_t kept = 0;
    const std::size_t count = live_.size();
    const HandleTable& objects = HandleTable::objects();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& t = live_[i];
        auto* target = static_cast<GameObject*>(objects.get(t.target));
        if (!target) {  // its object is gone: end quietly
            if (t.completion >= 0) release_completion(t.completion);
            continue;
        }
        t.elapsed += dt;
        bool finished = false;
        if (t.elapsed >= t.duration) {
            if (t.passes_left > 1) {
                --t.passes_left;
                // Carries the overshoot into the next pass to keep loops in time: with duration 1,
                // elapsed 1.1 becomes 0.1.
                t.elapsed = t.duration > 0 ? t.elapsed - t.duration : 0;
                // Swapping the ends reverses the next pass, so two Yoyo passes finish at the start
                // value.
                if (t.loop == LoopKind::Yoyo) std::swap(t.from, t.to);
            } else {
                t.elapsed = t.duration;
                finished = true;
            }
        }
        const float progress = t.duration > 0 ? t.elapsed / t.duration : 1.0f;
        // The last step uses exactly 1, so neither the curve's rounding nor a late frame shifts
        // the end value.
        apply(t, *target, finished ? 1.0f : ease(t.ease, progress));
        if (finished) {
            // Queued, not called here: an action may start tweens, and growing live_ would
            // invalidate t.
            if (t.completion >= 0) due_completions_.push_back(t.completion);
            continue;
        }
        if (kept != i) live_[kept] = t;
        ++kept;
    }
    // Tweens started by completion actions below land after the kept ones.
    live_.resize(kept);
    // The size is read again each time because an action may call clear(), which empties this
    // queue.
    for (std::size_t i = 0; i < due_completions_.size(); ++i) {
        const auto slot = static_cast<std::size_t>(due_completions_[i]);
        // Moved out and released first, since an action that adds completions may reallocate the
        // pool or reuse this slot.
        Completion done = std::move(completions_[slot]);
        release_completion(due_completions_[i]);
        // The component that set the action may be gone; what it captured is gone with it.
        const bool owner_gone = done.owner.generation && !HandleTable::components().get(done.owner);
        if (done.action && !owner_gone) done.action();
    }
    due_completions_.clear();
}

void Tweens::drop_target(const GameObject* target) {
    const HandleId id = target->handle_id();
    // The predicate also releases slots, which works because erase_if tests each tween exactly
    // once.
    std::erase_if(live_, [&](const Tween& t) {
        if (t.target != id) return false;
        if (t.completion >= 0) release_completion(t.completion);
        return true;
    });
}

// The property stays at the value last applied, and the completion action is dropped without
// running.
void Tweens::cancel(std::uint32_t id) {
    std::erase_if(live_, [&](const Tween& t) {
        if (t.id != id) return false;
        if (t.completion >= 0) release_completion(t.completion);
        return true;
    });
}

// Already false inside a tween's own completion action, unless another tween runs on the object.
bool Tweens::is_tweening(const GameObject& target) const {
    const HandleId id = target.handle_id();
    return std::any_of(live_.begin(), live_.end(), [&](const Tween& t) { return t.target == id; });
}

// next_id_ is left running, so an old TweenRef cannot match a tween created afterwards.
void Tweens::clear() {
    live_.clear();
    completions_.clear();
    free_completions_.clear();
    due_completions_.clear();
}

void Tweens::reserve(std::size_t count) {
    live_.reserve(count);
    due_completions_.reserve(std::min<std::size_t>(count, 4096));
}

}  // namespace tw
