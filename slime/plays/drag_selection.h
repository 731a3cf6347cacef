// Drag and leave: the object follows the finger and stays where it is
// dropped. The object named exactly "bg" slides only along its rail.
#pragma once

#include "platform/api.h"

namespace slime {

class DragSelection : public tw::Component {
public:
    tw::Vec3 offset;  ///< object world position minus the pointer's world point at the grab

    /// The rail of "bg": local y and the bounds of local x.
    static constexpr float kRailY = 1.06f, kRailMinX = -2.49f, kRailMaxX = 2.49f;

    /// Multi-touch goes off for the whole app: only the first finger is followed from now on.
    void start() override { tw::input().set_multi_touch(false); }
    void on_pointer_down() override;
    void on_pointer_held() override;
    static void describe(tw::TypeBuilder<DragSelection>& t) {
        t.field("offset", &DragSelection::offset, "object minus pointer at the grab");
    }
};

}  // namespace slime
