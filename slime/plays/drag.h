// Drag and return: the object follows the finger, keeping the grab point
// under it, and jumps back to where it was picked up on release.
#pragma once

#include "platform/api.h"

namespace slime {

class Drag : public tw::Component {
public:
    tw::Vec3 offset;  ///< object world position minus the pointer's world point at the grab
    tw::Vec3 pos;     ///< object world position at the grab; the object returns there

    /// Multi-touch goes off for the whole app: only the first finger is followed from now on.
    void start() override { tw::input().set_multi_touch(false); }
    void on_pointer_down() override;
    void on_pointer_held() override;
    void on_pointer_up() override;
    static void describe(tw::TypeBuilder<Drag>& t) {
        t.field("offset", &Drag::offset, "object minus pointer at the grab").field("pos", &Drag::pos, "pick-up point");
    }
};

}  // namespace slime
