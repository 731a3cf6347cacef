// The slime catalogue: one button per slime type in a scrolling list; choosing
// a type hands its spring values and look to the body and its pressure values
// and sounds to the touch input.
#pragma once

#include <string>
#include <vector>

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

    void SetSlime(int slimeIndex);

    void start() override;
    static void describe(tw::TypeBuilder<SlimeManager>& t);

private:
    void mark_chosen(int slimeIndex);
};

}  // namespace slime
