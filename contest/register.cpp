#include "match_scene.h"
#include "platform/driver/driver.h"
#include "shell/game.h"

namespace contest {

namespace {
const MatchScene_Script* current_contest() {
    for (tw::Component* c : tw::SceneManager::main().components())
        if (auto* m = dynamic_cast<const MatchScene_Script*>(c)) return m;
    return nullptr;
}

// "contest Dress2": the resource path the dressing gave that slot, "none" when it left it alone;
// "contest played": the sounds played so far, in order. Both read the same whether or not
// the pictures and sounds are baked.
void register_driver_queries() {
    tw::Driver::add_state("contest", {[](const std::string& field) -> std::optional<std::string> {
                                          const MatchScene_Script* m = current_contest();
                                          if (!m) return std::string("missing");
                                          if (field == "played") return m->played();
                                          const std::string* path = m->dressed(field);
                                          return path ? *path : std::string("none");
                                      },
                                      [](const std::string&, const std::string&) { return false; }});
}
}  // namespace

void register_components() {
    tw::ComponentRegistry::main().add<MatchScene_Script>("MatchScene_Script");
    register_driver_queries();
}

}  // namespace contest
