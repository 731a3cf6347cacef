#include "ambient_manager.h"
#include "bubble_wrap.h"
#include "bubble_wrap_parent.h"
#include "drag.h"
#include "drag_selection.h"
#include "particle_sound.h"
#include "soap_bar.h"
#include "soap_bubble.h"
#include "soap_bubbles_gun.h"
#include "soap_raycast.h"
#include "sound_container.h"

namespace slime {
// The smaller plays of the slime toy: bubbles, bubble wrap, soap, shapes and the sound board.
void register_plays() {
    auto& r = tw::ComponentRegistry::main();
    r.add<SoapBubblesGun>("SoapBubblesGun");
    r.add<SoapBubble>("SoapBubble");
    r.add<BubbleWrap>("BubbleWrap");
    r.add<BubbleWrapParent>("BubbleWrapParent");
    r.add<ParticleSound>("ParticleSound");
    r.add<AmbientManager>("AmbientManager");
    r.add<SoundContainer>("SoundContainer");
    r.add<Drag>("Drag");
    r.add<DragSelection>("DragSelection");
    r.add<SoapRaycast>("SoapRaycast");
    r.add<SoapBar>("SoapBar");
}
}  // namespace slime
