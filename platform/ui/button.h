// UI button: click handlers wired in scene data, an interactable flag.
#pragma once

#include "../scene/component.h"
#include "../scenefile/registry.h"

namespace tw {

class Button : public Component {
public:
    bool interactable = true;  ///< a disabled button still covers what lies behind it
    Event on_click;            ///< handlers called on a tap (press and release over the button)

    /// The pointer holds the button down (set by the pointer router).
    void set_held(bool held);
    bool held() const { return held_; }
    /// How far the pressed look is in: 0 at rest, 1 fully pressed; it follows `held` within a few frames.
    /// Worked out from the clock when asked, so a button needs no frame callback for it.
    float press_look() const;

    void on_disable() override;
    static void describe(TypeBuilder<Button>& t);

private:
    bool held_ = false;
    float look_from_ = 0;     ///< the look when `held_` last changed
    double look_since_ = 0;   ///< clock time of that change
};

}  // namespace tw
