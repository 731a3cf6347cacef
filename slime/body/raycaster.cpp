#include "raycaster.h"

#include <algorithm>

#include "slime/game_controller.h"
#include "jellyfier.h"
#include "platform/api.h"
#include "platform/audio/audio_source.h"
#include "platform/input/pointer_router.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/mesh/mesh_ray.h"
#include "platform/physics/collider3d.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/projection.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace slime {

namespace {
tw::AudioSource* source(const std::vector<tw::AudioSource*>& list, std::size_t i) {
    return i < list.size() ? list[i] : nullptr;
}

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

// How far a body reaches from its centre across the screen, in world x and y: its collider or its
// mesh at rest, whichever is larger (a puffed mesh may stand out of its collider).
tw::Vec2 reach_of(const tw::GameObject& o) {
    tw::Vec2 reach;
    if (auto* c = o.get<tw::Collider3D>()) {
        const tw::Solid solid = c->world_solid();
        const tw::Vec3 off = solid.center - o.world_position();
        if (solid.kind == tw::Solid::Kind::Sphere)
            reach = {std::abs(off.x) + solid.radius, std::abs(off.y) + solid.radius};
    }
    if (auto* filter = o.get<tw::MeshFilter>()) {
        const tw::Bounds& b = filter->mesh().bounds();
        for (int corner = 0; corner < 8; ++corner) {
            const tw::Vec3 local{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                                 corner & 4 ? b.max.z : b.min.z};
            const tw::Vec3 d = o.to_world(local) - o.world_position();
            reach = {std::max(reach.x, std::abs(d.x)), std::max(reach.y, std::abs(d.y))};
        }
    }
    return reach;
}

bool controllable(const tw::Collider3D& c) {
    auto* body = c.object().get<Jellyfier>();
    return body && body->controllable;
}

// A toy resting on the slime lies inside the slime's collider too: the toy takes the press, or
// it could never be picked up again.
Jellyfier* body_under(const tw::Ray& ray, tw::RaycastHit& hit) {
    auto& physics = tw::Physics::main();
    if (!physics.raycast(ray, hit, controllable) && !physics.raycast(ray, hit)) return nullptr;
    return hit.object->get<Jellyfier>();
}

Jellyfier* body_under(tw::Vec2 screen, tw::RaycastHit& hit) {
    return body_under(tw::Projection::main().screen_ray(screen), hit);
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
    muted = tw::prefs().get(kMutedKey) == 1;
    if (muted) ChangeSlimeVolume();
    show_speaker();
}

void Raycaster::ToggleMute() {
    muted = !muted;
    tw::prefs().set(kMutedKey, muted ? 1 : 0);
    ChangeSlimeVolume();
    show_speaker();
}

void Raycaster::show_speaker() {
    if (speakerIcon && speakerOn && speakerMuted) speakerIcon->sprite = muted ? speakerMuted : speakerOn;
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
    hit = {};
    body_under(tw::input().pointer_position(), hit);
    return hit.object;
}

// The whole of a dragged squishy stays in the tray a child can see, clear of the top bar and the
// strip, whatever the layout (the frame scales with the play in big / small mode).
tw::Vec3 Raycaster::kept_in_frame(const tw::Projection& view, tw::Vec3 world) const {
    if (!trayFrame) return on_screen(view, world);
    const tw::Rect frame = trayFrame->world_rect();
    const float rx = std::min(drag_reach_.x, frame.half.x), ry = std::min(drag_reach_.y, frame.half.y);
    return {std::clamp(world.x, frame.left() + rx, frame.right() - rx),
            std::clamp(world.y, frame.bottom() + ry, frame.top() - ry), world.z};
}

// A dragged toy stops at a panel's edge (sliding along it) rather than going under it: a finger on
// the panel reaches the panel, so a toy whose middle lay under it would be hard to get back.
tw::Vec3 Raycaster::clear_of_ui(const tw::Projection& view, tw::Vec3 from, tw::Vec3 to) {
    auto reachable = [&](tw::Vec3 p) { return !tw::PointerRouter::main().over_ui(view.world_to_screen(p).xy()); };
    if (reachable(to) || !reachable(from)) return to;
    for (const tw::Vec3 slide : {tw::Vec3{to.x, from.y, to.z}, tw::Vec3{from.x, to.y, to.z}})
        if (reachable(slide)) return slide;
    return from;
}

void Raycaster::DragDrop() {
    auto& in = tw::input();
    const tw::Projection view = tw::Projection::main();
    if (in.pressed_this_frame()) {
        tw::RaycastHit hit;
        // A finger on a list, a button or a question's shade belongs to the UI, not to what lies behind it.
        target = tw::PointerRouter::main().over_ui(in.pointer_position()) ? nullptr : ReturnClickedObject(hit);
        auto* body = target ? target->get<Jellyfier>() : nullptr;
        if (body && body->controllable) {
            isMouseDrag = true;
            dragged_ = body;
            drag_reach_ = reach_of(body->object());  // taken once: the dents of the drag do not make it drift
            const tw::Vec3 at = target->world_position();
            tw::log("target position : " + show(at));
            screenPosition = view.world_to_screen(at);
            const tw::Vec2 p = in.pointer_position();
            offset = at - view.screen_to_world({p.x, p.y, screenPosition.z});
            if (squishySound) squishySound->play();
        }
    }
    if (in.released_this_frame()) {
        isMouseDrag = false;
        dragged_ = nullptr;
    } else if (isMouseDrag && dragged_) {
        const tw::Vec2 p = in.pointer_position();
        const tw::Vec3 wanted = view.screen_to_world({p.x, p.y, screenPosition.z}) + offset;
        tw::GameObject& toy = dragged_->object();
        toy.set_world_position(clear_of_ui(view, toy.world_position(), kept_in_frame(view, wanted)));
    }
}

bool Raycaster::press_at(tw::Vec2 screen, int finger) {
    if (tw::PointerRouter::main().over_ui(screen)) return false;
    tw::RaycastHit hit;
    const tw::Ray ray = tw::Projection::main().screen_ray(screen);
    Jellyfier* body = body_under(ray, hit);
    if (!body) return false;
    // A squishy has its own soft sound, played as it is picked up; the squelch is the slime's.
    if (body->controllable) {
        body->ApplyPressureToPoint(hit.point, pressure, targetElevation, followFactor, maxFollow, aoe, sum);
        return true;
    }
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
    const float volume = muted ? 0 : slimeSoundSlider->value();
    for (tw::AudioSource* s : loopReleaseSounds)
        if (s) s->set_volume(volume);
    if (squishySound) squishySound->set_volume(volume);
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
        .field("trayFrame", &Raycaster::trayFrame, "the frame a dragged squishy stays in, collider and all")
        .field("squishySound", &Raycaster::squishySound, "a squishy's own sound, played when it is picked up")
        .field("playingSound", &Raycaster::playingSound, "the loop sound was started by a press")
        .field("target", &Raycaster::target, "under the pointer at the last pointer-down")
        .field("screenPosition", &Raycaster::screenPosition, "dragged body's screen point and depth")
        .field("isMouseDrag", &Raycaster::isMouseDrag, "a drag is in progress")
        .field("offset", &Raycaster::offset, "dragged body's position minus the grab point")
        .field("speakerIcon", &Raycaster::speakerIcon, "the speaker beside the slider; tapped, it mutes")
        .field("speakerOn", &Raycaster::speakerOn, "the speaker's picture while the slime sounds")
        .field("speakerMuted", &Raycaster::speakerMuted, "the speaker's picture while muted")
        .field("muted", &Raycaster::muted, "the slime's sounds are silent (kept under \"slime_muted\")")
        .handler("ChangeSlimeVolume", &Raycaster::ChangeSlimeVolume)
        .handler("ToggleMute", &Raycaster::ToggleMute)
        .handler("DragDrop", &Raycaster::DragDrop);
}

}  // namespace slime
