// The slime catalogue: one button per slime type in a scrolling list; choosing
// a type hands its spring values and look to the body and its pressure values
// and sounds to the touch input.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/squelch.h"
#include "platform/mesh/material.h"
#include "platform/scene/component.h"
#include "platform/scenefile/record.h"
#include "platform/scenefile/registry.h"

namespace tw {
class Image;
class MeshRenderer;
}  // namespace tw

namespace slime {

class GameController;
class Jellyfier;
class Raycaster;

/// One slime type, as the scene's catalogue lists it.
struct Slime {
    std::string name;
    const tw::Sprite* icon = nullptr;
    tw::Material material;
    float bounceSpeed = 0, stiffness = 0;
    float pressure = 0, targetElevation = 0, follow = 0, maxFollow = 0, aoe = 0, sum = 0;
    const tw::AudioClip* loop = nullptr;
    const tw::AudioClip* release = nullptr;  ///< may be absent
    tw::GrainMaterial squelch;               ///< the grains of its live squelch

    static void describe(tw::RecordBuilder<Slime>& r);
};

class SlimeButton : public tw::Component {
public:
    tw::Image* slimeImage = nullptr;  ///< shows the type's icon
    tw::GameObject* chosenMark = nullptr;  ///< shown while this button's type is the chosen one

    void Configure(const tw::Sprite* slimeSprite);
    /// Shows or hides the mark of the chosen type.
    void SetChosen(bool chosen);
    /// The tap: chooses this button's type.
    void Choose();

    static void describe(tw::TypeBuilder<SlimeButton>& t);

private:
    friend class SlimeManager;
    tw::Handle<class SlimeManager> manager_;
    int index_ = 0;
    bool own_ = false;  ///< stands for one of the child's own slimes, not a catalogue entry
};

class SlimeManager : public tw::Component {
public:
    GameController* gameController = nullptr;
    Jellyfier* slime = nullptr;
    tw::MeshRenderer* slimeRenderer = nullptr;
    Raycaster* raycaster = nullptr;
    std::vector<Slime> slimes;
    tw::GameObject* slimeContentParent = nullptr;
    tw::GameObject* slimeButtonTemplate = nullptr;  ///< copied once per type; carries a SlimeButton and a Button

    /// The child's own slimes, newest first; listed above the catalogue ("My_Slime_0" at the top).
    std::vector<Slime> own;

    void SetSlime(int slimeIndex);
    /// Chooses one of the child's own slimes, as SetSlime chooses a catalogue type.
    void SetOwnSlime(int ownIndex);
    /// The catalogue type of that name, or null.
    const Slime* find_type(std::string_view name) const;
    /// Lists `own` again above the catalogue's tiles; returns the new tiles, top first.
    std::vector<tw::GameObject*> list_own();

    void start() override;
    static void describe(tw::TypeBuilder<SlimeManager>& t);

private:
    tw::GameObject* add_tile(const Slime& s, int index, bool own, const std::string& name);
    void apply(const Slime& s);
    void mark_chosen(int slimeIndex, bool ownSlime);
};

}  // namespace slime
