#include "soap_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"

namespace slime {

void SoapBar::describe(tw::TypeBuilder<SoapBar>& t) {
    t.field("states", &SoapBar::states, "pictures from fresh to fully carved")
        .field("carveMark", &SoapBar::carveMark, "the groove stamped along a stroke")
        .field("shaving", &SoapBar::shaving, "the shavings cut from this bar")
        .field("markTint", &SoapBar::markTint, "the grooves' colour")
        .field("strokePerState", &SoapBar::strokePerState, "world units of cutting per carved step")
        .field("markSpacing", &SoapBar::markSpacing, "world units of stroke between grooves")
        .field("maxMarks", &SoapBar::maxMarks, "grooves shown at once")
        .field("carved", &SoapBar::carved, "world units cut since fresh")
        .field("stubScale", &SoapBar::stubScale, "the worn stub's size as a part of the fresh bar's, 0..1")
        .field("footY", &SoapBar::footY, "local y of the bar's foot, which stays put while it wears")
        .field("faceMin", &SoapBar::faceMin, "lower left of the fresh top face, local units")
        .field("faceMax", &SoapBar::faceMax, "upper right of the fresh top face, local units")
        .field("faceSinkPerState", &SoapBar::faceSinkPerState, "how far the top face comes down per carved step")
        .field("slideSeconds", &SoapBar::slideSeconds, "a fresh bar's slide into place, seconds")
        .handler("Renew", &SoapBar::Renew);
}

void SoapBar::start() {
    // The grooves are made once and reused, so cutting allocates nothing. A copy of a started
    // bar holds copies of the original's grooves: those become its own.
    for (auto& child : object().children())
        if (child->name() == "Carve_Mark" && static_cast<int>(marks_.size()) < maxMarks) marks_.push_back(child.get());
    const int order = object().get<tw::SpriteRenderer>() ? object().get<tw::SpriteRenderer>()->sorting_order + 1 : 1;
    for (int i = static_cast<int>(marks_.size()); i < maxMarks; ++i) {
        tw::GameObject& mark = object().add_child("Carve_Mark");
        auto& r = tw::add_component<tw::SpriteRenderer>(mark);
        r.sprite = carveMark;
        r.color = markTint;
        r.sorting_order = order;
        mark.set_active(false);
        marks_.push_back(&mark);
    }
    tw::SceneManager::main().mark_dirty();
    // A copy of a worn bar (or one caught sliding) is taken back to the fresh bar it came from.
    const float k = worn_size();
    home_scale_ = {object().scale().x / k, object().scale().y / k, object().scale().z};
    home_ = object().position() - tw::Vec3{0, footY * home_scale_.y * (1 - k), 0};
    swapping_ = false;
    Renew();
}

int SoapBar::state() const {
    if (states.empty() || strokePerState <= 0) return 0;
    return std::min(static_cast<int>(states.size()) - 1, static_cast<int>(carved / strokePerState));
}

// The bar wears along with its carving: a stub when the last carved step is reached.
float SoapBar::wear() const {
    const float worn_at = strokePerState * static_cast<float>(std::max<std::size_t>(1, states.size()) - 1);
    return worn_at > 0 ? std::clamp(carved / worn_at, 0.0f, 1.0f) : 0;
}

// The bar's size as a part of the fresh bar's.
float SoapBar::worn_size() const { return 1 - (1 - std::clamp(stubScale, 0.05f, 1.0f)) * wear(); }

// Smaller about its foot, so that the stub still sits where the bar sat.
void SoapBar::show_wear() {
    const float k = worn_size();
    object().set_scale({home_scale_.x * k, home_scale_.y * k, home_scale_.z});
    object().set_position({home_.x, home_.y + footY * home_scale_.y * (1 - k), home_.z});
}

void SoapBar::carve(tw::Vec3 world, float distance) {
    if (swapping_) return;
    carved += distance;
    since_mark_ += distance;
    if (since_mark_ >= markSpacing) {
        since_mark_ = 0;
        stamp(world);
    }
    last_point_ = world;
    if (auto* r = object().get<tw::SpriteRenderer>(); r && !states.empty())
        r->sprite = states[static_cast<std::size_t>(state())];
    show_wear();
}

void SoapBar::stamp(tw::Vec3 world) {
    if (marks_.empty()) return;
    tw::GameObject& mark = *marks_[static_cast<std::size_t>(next_mark_)];
    next_mark_ = (next_mark_ + 1) % static_cast<int>(marks_.size());
    const tw::Vec3 along = world - last_point_;
    const float radians = std::atan2(along.y, along.x);
    // The groove lies wholly on the top face as it is now (it sinks with each carved step);
    // the finger may cut at the bar's edge, the groove stays on the soap.
    const float sink = faceSinkPerState * static_cast<float>(state());
    const tw::Vec2 groove = carveMark ? carveMark->world_size() : tw::Vec2{};
    const float half_x = 0.5f * (std::abs(std::cos(radians)) * groove.x + std::abs(std::sin(radians)) * groove.y);
    const float half_y = 0.5f * (std::abs(std::sin(radians)) * groove.x + std::abs(std::cos(radians)) * groove.y);
    auto inside = [](float v, float lo, float hi) { return lo <= hi ? std::clamp(v, lo, hi) : 0.5f * (lo + hi); };
    const tw::Vec3 local = object().to_local(world);
    mark.set_position({inside(local.x, faceMin.x + half_x, faceMax.x - half_x),
                       inside(local.y, faceMin.y - sink + half_y, faceMax.y - sink - half_y), 0});
    mark.set_euler({0, 0, radians * 57.2958f});
    mark.set_active(true);
}

void SoapBar::update() {
    // A bar cut down to a stub is swapped for a fresh one when the finger lifts: a new bar to cut.
    if (!swapping_ && !states.empty() && state() == static_cast<int>(states.size()) - 1 &&
        tw::input().released_this_frame())
        start_routine(swap_for_a_fresh_bar());
}

// The stub slides off its side of the screen, and a fresh bar slides in from there.
tw::Routine SoapBar::swap_for_a_fresh_bar() {
    swapping_ = true;
    const float away = home_.x + (home_.x < 0 ? -1.0f : 1.0f) * tw::kScreenWidth / tw::View::pixels_per_unit();
    const float out = 0.75f * slideSeconds;
    tw::tweens().move_local_x(object(), away, out).ease(tw::Ease::InQuad);
    co_await tw::wait(out);
    Renew();
    object().set_position({away, home_.y, home_.z});
    tw::tweens().move_local(object(), home_, slideSeconds).ease(tw::Ease::OutCubic);
    co_await tw::wait(slideSeconds);
    swapping_ = false;
}

void SoapBar::Renew() {
    carved = 0;
    since_mark_ = 0;
    for (tw::GameObject* m : marks_) m->set_active(false);
    if (auto* r = object().get<tw::SpriteRenderer>(); r && !states.empty()) r->sprite = states.front();
    object().set_scale(home_scale_);
    object().set_position(home_);
}

}  // namespace slime
