// Sprite animation: named states of keyframes, flipped through at a rate.
#pragma once

#include <string>
#include <vector>
#include "../resources/resources.h"
#include "../scene/component.h"
#include "../scenefile/registry.h"

namespace tw {

/// Plays named states from keyframes given in scene data: each state flips
/// through sprites at a rate, once or looping, on the object's renderer or image,
/// and may glide the object to a position and scale.
class Animator : public Component {
public:
    struct State {
        std::string name;
        std::vector<const Sprite*> frames;
        float fps = 12;
        bool loop = true;
        // A state may also glide its object to a local position and scale (a panel sliding in).
        bool moves = false;
        Vec3 to_pos;
        Vec3 to_scale{1, 1, 1};
        float seconds = 0.3f;  ///< length of the glide
    };
    std::vector<State> states;
    std::string default_state;  ///< played at start when set

    Animator() = default;
    /// A copy (from a template) starts with no state playing.
    Animator(const Animator& o) : Component(o), states(o.states), default_state(o.default_state) {}
    void play(const std::string& state);
    const std::string& current_state() const { return current_; }

    void start() override;
    void update() override;
    bool idle() const override;  ///< no state plays, or it shows one picture, or it has played out
    static void describe(TypeBuilder<Animator>& t);

private:
    void show_frame(const Sprite* sprite);
    /// The state playing, looked up by name: `states` may be replaced while it plays (the driver's field set).
    const State* playing() const;
    std::string current_;
    float time_ = 0;
};

template <> struct Codec<Animator::State> {
    static const char* name() { return "animation state"; }
    static Animator::State load(const nlohmann::json& j, LoadContext& ctx);
    static std::string show(const Animator::State& s) { return s.name; }
};

}  // namespace tw
