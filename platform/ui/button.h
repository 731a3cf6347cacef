// UI button: click handlers wired in scene data, an interactable flag.
#pragma once

#include "../scene/component.h"
#include "../scenefile/registry.h"

namespace tw {

class Button : public Component {
public:
    bool interactable = true;  ///< a disabled button still covers what lies behind it
    Event on_click;            ///< handlers called on a tap (press and release over the button)

    static void describe(TypeBuilder<Button>& t);
};

}  // namespace tw
