// Drag and leave: the object follows the finger and stays where it is
// dropped. The object named exactly "bg" slides only along its rail. An object
// dropped over the one it may ride on (a sticker on the landscape) goes along
// with it from then on, until it is picked up and dropped elsewhere.
#pragma once

#include "platform/api.h"

namespace slime {

class DragSelection : public tw::Component {
public:
    tw::Vec3 offset;  ///< object world position minus the pointer's world point at the grab
    tw::Handle<tw::GameObject> rideOn;  ///< dropped over this object's 2D collider, it rides along with it

    /// The rail of "bg": local y and the bounds of local x.
    static constexpr float kRailY = 1.06f, kRailMinX = -2.49f, kRailMaxX = 2.49f;

    /// Multi-touch goes off for the whole app: only the first finger is followed from now on.
    void start() override;
    void on_pointer_down() override;
    void on_pointer_held() override;
    void on_pointer_up() override;
    static void describe(tw::TypeBuilder<DragSelection>& t) {
        t.field("offset", &DragSelection::offset, "object minus pointer at the grab")
            .field("rideOn", &DragSelection::rideOn, "dropped over its 2D collider, the object rides along with it");
    }

private:
    tw::Handle<tw::GameObject> home_;  // where the object belongs when it rides on nothing
};

}  // namespace slime
