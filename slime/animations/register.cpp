#include "blink_animation.h"
#include "bowl_mixing_animation.h"

namespace slime {
// The decorative animations of the toy's menu.
void register_animations() {
    auto& r = tw::ComponentRegistry::main();
    r.add<BlinkAnimation>("BlinkAnimation");
    r.add<BowlMixingAnimation>("BowlMixingAnimation");
}
}  // namespace slime
