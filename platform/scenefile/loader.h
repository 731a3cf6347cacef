// Scene files: human-readable JSON under data/scenes that declare objects,
// their components and the public fields the scene gives them. The loader
// validates everything and refuses a broken file with a message naming the
// file, the object and the field.
//
//   { "name": "Splash",
//     "templates": { "Dot": { "components": [ {"type": "SpriteRenderer", "sprite": "Loading/Dot"} ] } },
//     "objects": [
//       { "name": "Dot1", "template": "Dot", "pos": [-0.5, -3] },
//       { "name": "Policy", "components": [ {"type": "Button", "onClick": "Policy @Splash"} ] } ] }
//
// Object keys: name, active, pos, rot (degrees about z, or [x, y, z]), scale (number or vector),
// size, pivot, components, children, template (+ vars: "${var}" in the template's strings),
// and in a children list {"generate": "<generator>", …} for objects a game generator makes from a data table.
// Field references: "@Name" or "@A/B/#0"; a list of the children of an object: {"children": "@Name"};
// button handlers: "handler @Object".
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tw {

class Scene;

struct SceneError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Makes object specs from a data table (for catalogues that the scene and the baker share).
using SceneGenerator = std::function<nlohmann::json(const nlohmann::json& args, const std::filesystem::path& data_dir)>;

struct BuildEntry {
    int index;
    std::string name;
    std::filesystem::path file;
};

class SceneLoader {
public:
    /// Reads data/scenes/build.json (the build table).
    void set_data_dir(std::filesystem::path data_dir);
    const std::filesystem::path& data_dir() const { return data_dir_; }
    const std::vector<BuildEntry>& build_table() const { return table_; }
    int index_of(std::string_view name) const;
    bool has_index(int index) const;

    void add_generator(std::string name, SceneGenerator generator) { generators_[std::move(name)] = std::move(generator); }

    /// Builds the scene at a build index; throws SceneError naming file, object and field.
    std::unique_ptr<Scene> build(int index) const;
    /// Builds from a file (tests); `index` and `name` label the scene.
    std::unique_ptr<Scene> build_file(const std::filesystem::path& file, int index, const std::string& name) const;
    /// Builds from JSON text (tests); `label` stands for the file name in messages.
    std::unique_ptr<Scene> build_json(const nlohmann::json& doc, const std::string& label, int index) const;

    static SceneLoader& main();

private:
    std::filesystem::path data_dir_;
    std::vector<BuildEntry> table_;
    std::map<std::string, SceneGenerator, std::less<>> generators_;
};

}  // namespace tw
