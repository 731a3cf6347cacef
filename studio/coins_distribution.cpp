/*
 * Goes from the studio controller's panels down to their item buttons and makes those with a coin
 * picture on their second child tappable. Without a controller among the main scene's components
 * it logs a line and changes nothing. Items are looked for directly under a panel's first child;
 * null or empty panels are passed over.
 */
#include "coins_distribution.h"

#include "main_scene_script.h"
#include "names.h"

namespace studio {

namespace {
MainScene_Script* studio_controller() {
    for (tw::Component* c : tw::SceneManager::main().components())
        if (auto* script = dynamic_cast<MainScene_Script*>(c)) return script;
    return nullptr;
}

void open_coin_item(tw::GameObject& item) {
    // Read without a null check: start calls this only for items with more than one child.
    tw::GameObject& badge = *item.child(1);
    if (auto* button = badge.get<tw::Button>()) button->interactable = false;
    if (tw::GameObject* label = badge.child(0)) label->set_active(false);
    if (auto* image = badge.get<tw::Image>()) {
        image->color = {1, 1, 1, 0};
        // The badge stays on the item; it must not swallow taps on the item's corner.
        image->raycast = false;
    }
    if (auto* button = item.get<tw::Button>()) button->interactable = true;
}
}  // namespace

void Coins_Distribution::start() {
    MainScene_Script* controller = studio_controller();
    if (!controller) return tw::log("studio: Coins_Distribution finds no MainScene_Script");
    for (tw::GameObject* panel : controller->all_panels) {
        tw::GameObject* content = panel ? panel->child(0) : nullptr;
        if (!content) continue;
        for (const auto& item : content->children()) {
            if (item->child_count() > 1 && image_sprite_name(*item->child(1)) == "button-coin") open_coin_item(*item);
        }
    }
}

}  // namespace studio
