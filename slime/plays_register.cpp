/*
 * Adds the components of the small plays to the shared registry, each under a string equal to its
 * class name; register_components calls this as part of its own run.
 */
#include "ambient_manager.h"
#include "blink_animation.h"
#include "bowl_mixing_animation.h"
#include "bubble_wrap.h"
#include "bubble_wrap_parent.h"
#include "drag.h"
#include "drag_selection.h"
#include "particle_sound.h"
#include "play_switch.h"
#include "soap_bar.h"
#include "soap_bubble.h"
#include "soap_bubbles_gun.h"
#include "soap_raycast.h"
#include "sound_container.h"

namespace slime {
// The smaller plays of the slime toy: bubbles, bubble wrap, soap, shapes, the sound board and the animations.
void register_plays() {
    auto& r = tw::ComponentRegistry::main();
    r.add<SoapBubblesGun>("SoapBubblesGun");
    r.add<SoapBubble>("SoapBubble");
    r.add<BubbleWrap>("BubbleWrap");
    r.add<BubbleWrapParent>("BubbleWrapParent");
    r.add<ParticleSound>("ParticleSound");
    r.add<AmbientManager>("AmbientManager");
    r.add<SoundContainer>("SoundContainer");
    r.add<BlinkAnimation>("BlinkAnimation");
    r.add<BowlMixingAnimation>("BowlMixingAnimation");
    r.add<Drag>("Drag");
    r.add<DragSelection>("DragSelection");
    r.add<SoapRaycast>("SoapRaycast");
    r.add<SoapBar>("SoapBar");
    // register_components has already added PlaySwitch and MultiTouch under these same names when
    // it calls this function, so both reach the registry twice in that run.
    r.add<PlaySwitch>("PlaySwitch");
    r.add<MultiTouch>("MultiTouch");
}
}  // namespace slime
