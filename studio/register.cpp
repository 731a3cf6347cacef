/*
 * Gives the scene loader what it looks up by text: four component types and the "wardrobe"
 * generator. It has to run before a scene that uses these names is loaded.
 */
#include "closeup_layout.h"
#include "coins_distribution.h"
#include "main_scene_script.h"
#include "photo_booth.h"
#include "platform/scenefile/loader.h"
#include "shell/game.h"
#include "wardrobe_generator.h"

namespace studio {
void register_components() {
    auto& registry = tw::ComponentRegistry::main();
    registry.add<MainScene_Script>("MainScene_Script");
    registry.add<Coins_Distribution>("Coins_Distribution");
    registry.add<CloseUp_Layout>("CloseUp_Layout");
    registry.add<Photo_Booth>("Photo_Booth");
    tw::SceneLoader::main().add_generator("wardrobe", make_wardrobe);
}
}  // namespace studio
