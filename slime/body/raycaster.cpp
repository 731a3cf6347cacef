#include "raycaster.h"

#include <algorithm>

#include "slime/game_controller.h"
#include "jellyfier.h"
#include "platform/api.h"
#include "platform/audio/audio_source.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/mesh/mesh_ray.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/projection.h"
#include "platform/ui/slider.h"

namespace slime {

namespace {
tw::AudioSource* source(const std::vector<tw::AudioSource*>& list, std::size_t i) {
    return i < list.size() ? list[i] : nullptr;
}

// A dragged body's centre stays on the screen: pushed into a wall it dents there, and a child
// who lets go beyond the edge still finds it (the walls do not stop a drag by themselves).
tw::Vec3 on_screen(const tw::Projection& view, tw::Vec3 world) {
    const tw::Vec3 s = view.world_to_screen(world);
    const tw::Vec3 kept{std::clamp(s.x, 0.0f, tw::kScreenWidth), std::clamp(s.y, 0.0f, tw::kScreenHeight), s.z};
    return kept.x == s.x && kept.y == s.y ? world : view.screen_to_world(kept);
}

// The box that catches a finger stands clear of the rounded body near its rim; pressing its
// corner pushed the body from outside and flattened the rim into a blotch. The press goes to
// where the ray meets the body's rest shape, or to the rim vertex it grazes past.
tw::Vec3 on_body_surface(const tw::GameObject& body, const tw::Ray& ray, tw::Vec3 caught) {
    const auto* filter = body.get<tw::MeshFilter>();
    if (!filter || filter->rest_mesh().vertex_count() == 0) return caught;
    const tw::Vec3 origin = body.to_local(ray.origin), direction = body.to_local(ray.origin + ray.direction) - origin;
    if (const auto along = tw::ray_hit(filter->rest_mesh(), origin, direction)) return body.to_world(origin + direction * *along);
    return body.to_world(tw::nearest_vertex_to_ray(filter->rest_mesh(), origin, direction));
}

std::string show(tw::Vec3 v) {
    return "(" + tw::show_float(v.x) + ", " + tw::show_float(v.y) + ", " + tw::show_float(v.z) + ")";
}
}  // namespace

void Raycaster::start() {
    tw::Clock::main().set_target_frame_rate(60);
    // The loop is made as it plays, from grains that follow the fingers.
    if (auto* loop = source(loopReleaseSounds, 0)) loop->set_live(std::make_unique<tw::Squelch>());
    if (slimeSoundSlider) slimeSoundSlider->on_value_changed.targets.push_back({this, "ChangeSlimeVolume"});
}

void Raycaster::update() {
    DragDrop();
    press_step();
}

bool Raycaster::idle() const {
    auto& in = tw::input();
    return !in.held() && in.touch_count() == 0 && !isMouseDrag && !playingSound;
}

tw::GameObject* Raycaster::ReturnClickedObject(tw::RaycastHit& hit) {
    const tw::Ray ray = tw::Projection::main().screen_ray(tw::input().pointer_position());
    return tw::Physics::main().raycast(ray, hit) ? hit.object : nullptr;
}

void Raycaster::DragDrop() {
    auto& in = tw::input();
    const tw::Projection view = tw::Projection::main();
    if (in.pressed_this_frame()) {
        tw::RaycastHit hit;
        target = ReturnClickedObject(hit);
        auto* body = target ? target->get<Jellyfier>() : nullptr;
        if (body && body->controllable) {
            isMouseDrag = true;
            dragged_ = body;
            const tw::Vec3 at = target->world_position();
            tw::log("target position : " + show(at));
            screenPosition = view.world_to_screen(at);
            const tw::Vec2 p = in.pointer_position();
            offset = at - view.screen_to_world({p.x, p.y, screenPosition.z});
        }
    }
    if (in.released_this_frame()) {
        isMouseDrag = false;
        dragged_ = nullptr;
    } else if (isMouseDrag && dragged_) {
        const tw::Vec2 p = in.pointer_position();
        dragged_->object().set_world_position(on_screen(view, view.screen_to_world({p.x, p.y, screenPosition.z}) + offset));
    }
}

bool Raycaster::press_at(tw::Vec2 screen, int finger) {
    tw::RaycastHit hit;
    const tw::Ray ray = tw::Projection::main().screen_ray(screen);
    if (!tw::Physics::main().raycast(ray, hit)) return false;
    auto* body = hit.object->get<Jellyfier>();
    if (!body) return false;
    body->ApplyPressureToPoint(on_body_surface(*hit.object, ray, hit.point), pressure, targetElevation, followFactor,
                               maxFollow, aoe, sum);
    feel_.finger(finger, screen);
    // The dent changes slowly against the sound's own smoothing; every fourth frame is enough.
    if (frame_ % 4 == 0) dent_ = std::max(dent_, body->largest_displacement());
    if (!playingSound) {
        feed_squelch();
        if (auto* loop = source(loopReleaseSounds, 0)) loop->play();
        playingSound = true;
    }
    return true;
}

void Raycaster::feed_squelch() {
    auto* loop = source(loopReleaseSounds, 0);
    if (auto* live = loop ? dynamic_cast<tw::Squelch*>(loop->live()) : nullptr) live->set(squelch, feel_.end(dent_));
}

void Raycaster::release_sound() {
    // A hard press lets go with a louder, deeper plop.
    const float hard = feel_.deepest();
    auto* release = source(loopReleaseSounds, 1);
    if (release && release->clip) release->play_varied(0.45f + 0.55f * hard, 1.12f - 0.24f * hard);
    feel_.lift();
}

void Raycaster::press_step() {
    auto& in = tw::input();
    auto* loop = source(loopReleaseSounds, 0);
    if (GameController::mode() != GameState::GAME) {
        if (loop) loop->stop();
        playingSound = false;
        feel_.lift();
        return;
    }
    feel_.begin(static_cast<float>(tw::Clock::main().delta()));
    if (++frame_ % 4 == 0) dent_ = 0;
    if (in.touch_count() >= 2) {
        // Read afresh each time round: a press may not change the touches, but the count is the engine's.
        for (int i = 0; i < in.touch_count(); ++i) press_at(in.touch(i).position, in.touch(i).finger);
        return feed_squelch();
    }
    if (in.touch_count() == 1 || in.held()) {
        // A lone touch is the pointer, whichever finger it is.
        press_at(in.touch_count() == 1 ? in.touch(0).position : in.pointer_position(), in.touch_count() == 1 ? in.touch(0).finger : -1);
        return feed_squelch();
    }
    if (playingSound) {
        if (loop) loop->stop();
        release_sound();
        playingSound = false;
    }
}

void Raycaster::ChangeSlimeVolume() {
    if (!slimeSoundSlider) return;
    for (tw::AudioSource* s : loopReleaseSounds)
        if (s) s->set_volume(slimeSoundSlider->value());
}

void Raycaster::describe(tw::TypeBuilder<Raycaster>& t) {
    t.field("pressure", &Raycaster::pressure, "finger pressure (the chosen slime's)", limits::kPressure)
        .field("targetElevation", &Raycaster::targetElevation, "depth push per press", limits::kElevation)
        .field("followFactor", &Raycaster::followFactor, "follow factor", limits::kFollow)
        .field("maxFollow", &Raycaster::maxFollow, "cut-off of the follow term", limits::kMaxFollow)
        .field("aoe", &Raycaster::aoe, "falloff exponent of the pressure", limits::kAoe)
        .field("sum", &Raycaster::sum, "keeps the pressure finite at zero distance; above 0", limits::kSum)
        .field("loopReleaseSounds", &Raycaster::loopReleaseSounds, "0: loop while pressing, 1: release")
        .field("slimeSoundSlider", &Raycaster::slimeSoundSlider, "volume of the two slime sounds")
        .field("playingSound", &Raycaster::playingSound, "the loop sound was started by a press")
        .field("target", &Raycaster::target, "under the pointer at the last pointer-down")
        .field("screenPosition", &Raycaster::screenPosition, "dragged body's screen point and depth")
        .field("isMouseDrag", &Raycaster::isMouseDrag, "a drag is in progress")
        .field("offset", &Raycaster::offset, "dragged body's position minus the grab point")
        .handler("ChangeSlimeVolume", &Raycaster::ChangeSlimeVolume)
        .handler("DragDrop", &Raycaster::DragDrop);
}

}  // namespace slime
