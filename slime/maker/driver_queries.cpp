// What a body carries and how it is tinted, for play scripts:
//   expect look PATH beads | charms | glitter | color | matcap | icon
// beads and charms count the sets on the body's material; icon is the sprite path of the list
// tile's picture (for a tile PATH).
#include <sstream>

#include "platform/driver/driver.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"

namespace slime {

namespace {
std::optional<std::string> look_query(const std::string& words) {
    std::istringstream in(words);
    std::string path, what;
    in >> path >> what;
    tw::GameObject* o = tw::SceneManager::main().find_path(path, false);
    if (!o) return std::nullopt;
    if (what == "icon") {
        auto* image = o->get<tw::Image>();
        return image && image->sprite ? image->sprite->path : std::string("none");
    }
    auto* r = o->get<tw::MeshRenderer>();
    if (!r) return std::nullopt;
    const tw::Material& m = r->material;
    if (what == "beads") return std::to_string(m.beads.size());
    if (what == "charms") return std::to_string(m.charms.size());
    if (what == "glitter") return tw::show_float(m.glitter);
    if (what == "color") return tw::Codec<tw::Color>::show(m.color);
    if (what == "matcap") return m.matcap ? m.matcap->path : std::string("none");
    return std::nullopt;
}
}  // namespace

void register_maker_queries() {
    tw::Driver::add_state("look", {[](const std::string& words) { return look_query(words); },
                                   [](const std::string&, const std::string&) { return false; }});
}

}  // namespace slime
