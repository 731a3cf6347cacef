/*
 * Builds the list of slime tiles and applies the chosen slime to the scene. A tap on a tile runs
 * Choose, which passes the tile's stored index to SetSlime or SetOwnSlime; both check it, move the
 * mark and hand the record to the shared `apply`. That step copies the record's values into the
 * body, the touch input, the renderer and the sound sources, so a later edit to a record shows
 * only when it is chosen again. Tiles know their record only by its position in `slimes` or `own`,
 * so after a change to `own` its tiles must be rebuilt with list_own.
 */
#include "slime_manager.h"

#include "slime/game_controller.h"
#include "jellyfier.h"
#include "platform/api.h"
#include "platform/audio/audio_source.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "raycaster.h"

namespace slime {

void Slime::describe(tw::RecordBuilder<Slime>& r) {
    r.field("name", &Slime::name)
        .field("icon", &Slime::icon)
        .field("material", &Slime::material)
        .field("bounceSpeed", &Slime::bounceSpeed, limits::kBounceSpeed)
        .field("stiffness", &Slime::stiffness, limits::kStiffness)
        .field("pressure", &Slime::pressure, limits::kPressure)
        .field("targetElevation", &Slime::targetElevation, limits::kElevation)
        .field("follow", &Slime::follow, limits::kFollow)
        .field("maxFollow", &Slime::maxFollow, limits::kMaxFollow)
        .field("aoe", &Slime::aoe, limits::kAoe)
        .field("sum", &Slime::sum, limits::kSum)
        .field("loop", &Slime::loop)
        .field("release", &Slime::release)
        .field("squelch", &Slime::squelch);
}

void SlimeButton::Configure(const tw::Sprite* slimeSprite) {
    if (slimeImage) slimeImage->sprite = slimeSprite;
}

void SlimeButton::SetChosen(bool chosen) {
    if (chosenMark) chosenMark->set_active(chosen);
}

void SlimeButton::Choose() {
    // A button that add_tile did not set up has no manager, and a tap on it does nothing.
    if (!manager_) return;
    // `own_` tells which list the index counts in: index 2 is own[2] or slimes[2].
    if (own_)
        manager_->SetOwnSlime(index_);
    else
        manager_->SetSlime(index_);
}

void SlimeButton::describe(tw::TypeBuilder<SlimeButton>& t) {
    t.field("slimeImage", &SlimeButton::slimeImage, "shows the type's icon")
        .field("chosenMark", &SlimeButton::chosenMark, "shown while this button's type is chosen")
        .handler("Choose", &SlimeButton::Choose);
}

// Clones the template under the list's content and ties the copy to one record. The template is
// dereferenced unchecked, so callers test it and the parent first. A copy without a SlimeButton is
// still returned, but a tap on it chooses nothing.
tw::GameObject* SlimeManager::add_tile(const Slime& s, int index, bool own, const std::string& name) {
    auto& copy = tw::SceneManager::main().instantiate(*slimeButtonTemplate, slimeContentParent);
    copy.set_name(name);
    // Switched on explicitly, so a template that is kept hidden still gives visible tiles.
    copy.set_active(true);
    auto* button = copy.get<SlimeButton>();
    if (!button) return &copy;
    // A picture wired to the template's own image means the copy's own image.
    if (!button->slimeImage || &button->slimeImage->object() == slimeButtonTemplate)
        button->slimeImage = copy.get<tw::Image>();
    button->manager_ = this;
    button->index_ = index;
    button->own_ = own;
    if (s.icon) button->Configure(s.icon);
    // The click target is this copy's own button, so each tile reports its own index. It is
    // appended, which keeps targets already wired on the template.
    if (auto* b = copy.get<tw::Button>()) b->on_click.targets.push_back({button, "Choose"});
    return &copy;
}

void SlimeManager::start() {
    if (slimeButtonTemplate && slimeContentParent)
        for (std::size_t k = 0; k < slimes.size(); ++k)
            add_tile(slimes[k], static_cast<int>(k), false, "Slime_" + std::to_string(k));
    // Runs even when no list could be built, so the body still gets the first type. With an empty
    // catalogue the range check in SetSlime makes it do nothing.
    SetSlime(0);
}

std::vector<tw::GameObject*> SlimeManager::list_own() {
    std::vector<tw::GameObject*> tiles;
    if (!slimeButtonTemplate || !slimeContentParent) return tiles;
    // The old tiles go at the frame's end; hidden now, so that the list lays out the new ones alone.
    for (int i = 0; i < slimeContentParent->child_count(); ++i) {
        tw::GameObject* tile = slimeContentParent->child(i);
        auto* b = tile->get<SlimeButton>();
        // Skipping tiles already on their way out matters when this runs twice in one frame: they
        // are still children and would be renamed a second time.
        if (b && b->own_ && !tile->pending_destroy()) {
            // The new name frees "My_Slime_0" and the like for the tiles made below while the old
            // ones still exist.
            tile->set_name("Gone_" + tile->name());
            tile->set_active(false);
            // Since removal waits for the frame's end, the child indexes do not shift under this
            // loop.
            tw::destroy(*tile);
        }
    }
    for (std::size_t j = 0; j < own.size(); ++j) {
        tw::GameObject* tile = add_tile(own[j], static_cast<int>(j), true, "My_Slime_" + std::to_string(j));
        // Moves the new tile to place j: three own slimes take places 0, 1 and 2, and the
        // catalogue and the hidden old tiles come after them.
        tile->set_sibling_index(static_cast<int>(j));
        tiles.push_back(tile);
    }
    if (auto* grid = slimeContentParent->get<tw::GridLayout>()) grid->arrange();
    return tiles;
}

// Searches the catalogue only, not `own`; with duplicate names the first wins. The pointer leads
// into `slimes` and must not be kept across a change to that vector.
const Slime* SlimeManager::find_type(std::string_view name) const {
    for (const Slime& s : slimes)
        if (s.name == name) return &s;
    return nullptr;
}

// The child sees which slime is in the tray: its button wears the mark.
void SlimeManager::mark_chosen(int slimeIndex, bool ownSlime) {
    if (!slimeContentParent) return;
    // Both the list and the index must match, because own[1] and slimes[1] share index 1. One pass
    // sets the new mark and clears the old one.
    for (int i = 0; i < slimeContentParent->child_count(); ++i)
        if (auto* button = slimeContentParent->child(i)->get<SlimeButton>(); button && button->manager_.get() == this)
            button->SetChosen(button->own_ == ownSlime && button->index_ == slimeIndex);
}

void SlimeManager::SetSlime(int slimeIndex) {
    // An index out of range leaves the current slime and its mark as they were.
    if (slimeIndex < 0 || static_cast<std::size_t>(slimeIndex) >= slimes.size()) return;
    mark_chosen(slimeIndex, false);
    apply(slimes[static_cast<std::size_t>(slimeIndex)]);
}

void SlimeManager::SetOwnSlime(int ownIndex) {
    if (ownIndex < 0 || static_cast<std::size_t>(ownIndex) >= own.size()) return;
    mark_chosen(ownIndex, true);
    apply(own[static_cast<std::size_t>(ownIndex)]);
}

// Every choice takes the same path, a catalogue type or one of the child's own.
void SlimeManager::apply(const Slime& s) {
    if (slime) {
        slime->bounceSpeed = s.bounceSpeed;
        slime->stiffness = s.stiffness;
    }
    if (raycaster) {
        raycaster->pressure = s.pressure;
        raycaster->targetElevation = s.targetElevation;
        raycaster->followFactor = s.follow;
        raycaster->maxFollow = s.maxFollow;
        raycaster->aoe = s.aoe;
        raycaster->sum = s.sum;
        raycaster->squelch = s.squelch;
    }
    if (slimeRenderer) slimeRenderer->material = s.material;
    if (raycaster) {
        const auto& sounds = raycaster->loopReleaseSounds;
        if (!sounds.empty() && sounds[0]) sounds[0]->clip = s.loop;
        // A type without a release sound stores null here, so the previous type's clip does not
        // stay behind.
        if (sounds.size() > 1 && sounds[1]) sounds[1]->clip = s.release;
    }
    // The flag is read from the controller found in the scene, while the call goes to the wired
    // one; without either, no ad is asked for.
    auto* controller = tw::find_component<GameController>();
    if (controller && controller->slime_helper && gameController) gameController->ShowInterstitial();
}

void SlimeManager::describe(tw::TypeBuilder<SlimeManager>& t) {
    t.field("gameController", &SlimeManager::gameController, "the scene's switcher")
        .field("slime", &SlimeManager::slime, "the slime body")
        .field("slimeRenderer", &SlimeManager::slimeRenderer, "draws the slime body")
        .field("raycaster", &SlimeManager::raycaster, "the touch input")
        .field("slimes", &SlimeManager::slimes, "the catalogue, in list order")
        .field("slimeContentParent", &SlimeManager::slimeContentParent, "the list's content")
        .field("slimeButtonTemplate", &SlimeManager::slimeButtonTemplate, "copied once per type");
}

}  // namespace slime
