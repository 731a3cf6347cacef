/*
 * Turns named states from scene data into pictures on an object's renderer or image, plus an
 * optional glide. Calling play picks a state, rewinds time_ and hands any glide to the tweens;
 * update then works out the picture from time_. The state is kept by name and looked up on each
 * use, so a name that no longer matches plays nothing.
 */
#include "animator.h"

#include "../render/sprite_renderer.h"
#include "../scene/object.h"
#include "../time/clock.h"
#include "../tween/tween.h"
#include "../ui/image.h"

namespace tw {

Animator::State Codec<Animator::State>::load(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("name") || !(j.contains("frames") || j.contains("to_pos")))
        throw FieldError("expected {\"name\": …, \"frames\": [sprite paths], \"fps\": n, \"loop\": true} "
                         "or {\"name\": …, \"to_pos\": [x, y], \"to_scale\": [x, y], \"seconds\": s}");
    Animator::State s;
    s.name = Codec<std::string>::load(j["name"], ctx);
    if (j.contains("frames")) s.frames = Codec<std::vector<const Sprite*>>::load(j["frames"], ctx);
    // Only to_pos switches the glide on. A state that gives it without to_scale still scales the
    // object to (1, 1, 1).
    if (j.contains("to_pos")) {
        s.moves = true;
        s.to_pos = Codec<Vec3>::load(j["to_pos"], ctx);
    }
    if (j.contains("to_scale")) s.to_scale = Codec<Vec3>::load(j["to_scale"], ctx);
    if (j.contains("seconds")) s.seconds = Codec<float>::load(j["seconds"], ctx);
    if (j.contains("fps")) s.fps = Codec<float>::load(j["fps"], ctx);
    if (j.contains("loop")) s.loop = Codec<bool>::load(j["loop"], ctx);
    return s;
}

void Animator::describe(TypeBuilder<Animator>& t) {
    t.field("states", &Animator::states, "named flip-book states")
        .field("default_state", &Animator::default_state, "played at start");
}

const Animator::State* Animator::playing() const {
    if (current_.empty()) return nullptr;
    for (const State& s : states)
        if (s.name == current_) return &s;
    return nullptr;
}

// The first state of that name wins, and playing it again restarts it. An unknown name leaves the
// current state running.
void Animator::play(const std::string& name) {
    for (auto& s : states) {
        if (s.name != name) continue;
        current_ = name;
        time_ = 0;
        if (!s.frames.empty()) show_frame(s.frames.front());
        if (s.moves) {
            Tweens::main().move_local(object(), s.to_pos, s.seconds).ease(Ease::OutCubic);
            Tweens::main().scale(object(), s.to_scale, s.seconds).ease(Ease::OutCubic);
        }
        return;
    }
}

void Animator::start() {
    if (!default_state.empty()) play(default_state);
}

void Animator::update() {
    const State* state = playing();
    // An empty list must leave here, since the modulo below would divide by zero.
    if (!state || state->frames.empty() || state->fps <= 0) return;
    time_ += static_cast<float>(Clock::main().delta());
    // At 12 fps, 0.5 s gives frame 6: with four pictures a loop shows index 2, a one-shot holds
    // index 3.
    auto frame = static_cast<std::size_t>(time_ * state->fps);
    const std::size_t n = state->frames.size();
    frame = state->loop ? frame % n : std::min(frame, n - 1);
    show_frame(state->frames[frame]);
}

bool Animator::idle() const {
    const State* state = playing();
    if (!state || state->frames.size() < 2 || state->fps <= 0) return true;
    return !state->loop && time_ * state->fps >= static_cast<float>(state->frames.size());
}

void Animator::show_frame(const Sprite* sprite) {
    if (auto* r = object().get<SpriteRenderer>())
        r->sprite = sprite;
    else if (auto* i = object().get<Image>())
        i->sprite = sprite;
}

}  // namespace tw
