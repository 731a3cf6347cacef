// The slime play's touch input: every finger over a soft body presses it at
// the point under the finger; a controllable body can be dragged; the slime's
// loop sound plays while pressing and its release sound when the last finger lifts.
#pragma once

#include <vector>

#include "platform/audio/squelch.h"
#include "platform/scene/component.h"
#include "platform/scenefile/registry.h"
#include "squelch_feel.h"

namespace tw {
class AudioSource;
class Image;
class Projection;
struct Sprite;
class Slider;
struct RaycastHit;
}  // namespace tw

namespace slime {

class Jellyfier;

class Raycaster : public tw::Component {
public:
    // The chosen slime type's pressure values (see Jellyfier::ApplyPressureToPoint).
    float pressure = 0;
    float targetElevation = 0;
    float followFactor = 0;
    float maxFollow = 0;
    float aoe = 0;
    float sum = 0.005f;
    std::vector<tw::AudioSource*> loopReleaseSounds;  ///< 0: loop while pressing, 1: release
    tw::Slider* slimeSoundSlider = nullptr;           ///< volume of the slime sounds
    /// The frame the squishies stay in: a dragged body keeps its whole collider inside this object's
    /// rectangle (the walls stand at its edges). Without one, a dragged body's centre stays on the screen.
    tw::GameObject* trayFrame = nullptr;
    tw::AudioSource* squishySound = nullptr;  ///< a squishy's own soft sound, played when it is picked up
    tw::Image* speakerIcon = nullptr;         ///< the speaker beside the slider: shows and toggles the mute
    const tw::Sprite* speakerOn = nullptr;    ///< the speaker's picture while the slime sounds
    const tw::Sprite* speakerMuted = nullptr; ///< its picture while muted
    /// The slime's sounds are silent; kept in the settings store under kMutedKey.
    bool muted = false;
    static constexpr const char* kMutedKey = "slime_muted";
    bool playingSound = false;
    tw::Handle<tw::GameObject> target;  ///< under the pointer at the last pointer-down; null once it is gone
    tw::Vec3 screenPosition;           ///< the dragged body's screen point and depth when grabbed
    bool isMouseDrag = false;
    tw::Vec3 offset;                   ///< the dragged body's position minus the grab point, world units
    tw::GrainMaterial squelch;         ///< how the chosen slime squelches under the fingers (set by the catalogue)

    void DragDrop();
    void ChangeSlimeVolume();
    /// The speaker icon: silences the slime's sounds, or gives them the slider's volume back.
    void ToggleMute();
    /// The object whose collider lies under the pointer, or null; the hit is left in `hit`.
    tw::GameObject* ReturnClickedObject(tw::RaycastHit& hit);

    void start() override;
    void update() override;
    /// Nothing pressed, dragged or sounding: a frame would change nothing.
    bool idle() const override;
    static void describe(tw::TypeBuilder<Raycaster>& t);

private:
    void press_step();
    bool press_at(tw::Vec2 screen, int finger);
    void feed_squelch();
    void release_sound();
    SquelchFeel feel_;  // the fingers' speed and depth, handed to the loop's live squelch
    float dent_ = 0;    // the pressed slime's largest dent, sampled every few frames
    int frame_ = 0;
    void show_speaker();
    tw::Vec3 kept_in_frame(const tw::Projection& view, tw::Vec3 world) const;
    static tw::Vec3 clear_of_ui(const tw::Projection& view, tw::Vec3 from, tw::Vec3 to);
    tw::Vec2 drag_reach_;  // how far the dragged body reaches from its centre, world x and y
    tw::Handle<Jellyfier> dragged_;  // the body being dragged; reads null if it is removed mid-drag
};

}  // namespace slime
