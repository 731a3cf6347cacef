// The slime toy's state for play scripts:
//   expect mesh PATH count | displacement | vertex I | rest I | velocity I
#include <sstream>

#include "jellyfier.h"
#include "platform/driver/driver.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/scene/scene.h"

namespace slime {

namespace {
std::string show(tw::Vec3 v) { return tw::Codec<tw::Vec3>::show(v); }

// Answers one query such as "PATH vertex 12"; nullopt stands for a missing object or mesh, an
// unknown word, or an index that is absent or out of range.
std::optional<std::string> mesh_query(const std::string& words) {
    std::istringstream in(words);
    std::string path, what;
    int index = -1;
    in >> path >> what;
    const bool indexed = what == "vertex" || what == "rest" || what == "velocity";
    if (indexed && !(in >> index)) return std::nullopt;
    tw::GameObject* o = tw::SceneManager::main().find_path(path, false);
    if (!o) return std::nullopt;
    auto* body = o->get<Jellyfier>();
    auto* filter = o->get<tw::MeshFilter>();
    if (!filter) return std::nullopt;
    const int n = filter->mesh().vertex_count();
    // Answered before the body is looked at, so it works for a mesh with or without one.
    if (what == "count") return std::to_string(n);
    // Jellyfier::vertex does not check its index. This test covers it too, because past the next
    // check the body and the mesh have equally many vertices.
    if (indexed && (index < 0 || index >= n)) return std::nullopt;
    // A body that has not yet run GetVertices holds 0 vertices, so it also takes this branch
    // instead of reading empty arrays.
    if (!body || body->vertex_count() != n) {
        // A mesh without a soft body stands still at its own positions.
        if (what == "displacement") return std::string("0");
        if (what == "velocity") return show({});
        // Only "vertex" and "rest" get here, and without a body both are the mesh's own position.
        if (indexed) return show(filter->mesh().positions()[static_cast<std::size_t>(index)]);
        return std::nullopt;
    }
    if (what == "displacement") return tw::show_float(body->largest_displacement());
    if (!indexed) return std::nullopt;
    const JellyVertex v = body->vertex(index);
    if (what == "vertex") return show(v.currentVertexPosition);
    if (what == "rest") return show(v.initialVertexPosition);
    return show(v.currentVelocity);
}
}  // namespace

void register_driver_queries() {
    tw::Driver::add_state("mesh", {[](const std::string& words) { return mesh_query(words); },
                                   [](const std::string&, const std::string&) { return false; }});
}

}  // namespace slime
