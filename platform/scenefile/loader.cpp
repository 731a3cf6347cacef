/*
 * Builds a Scene from a JSON description, given directly or found through a table that maps build
 * indices to files. Expansion comes first: generators and templates are replaced until plain
 * object descriptions are left. Objects and components are then created from that tree, their
 * fields are loaded in a second pass that can refer to objects created later in the tree, and the
 * component types' checks run last. The data directory has to be set before a build by index,
 * because that call fills the table. Field and layout errors are rethrown as SceneError naming the
 * object.
 */
#include "loader.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

#include "../scene/child_index.h"
#include "../scene/scene.h"
#include "json_file.h"
#include "registry.h"

namespace tw {

SceneLoader& SceneLoader::main() {
    static SceneLoader loader;
    return loader;
}

void SceneLoader::set_data_dir(std::filesystem::path data_dir) {
    data_dir_ = std::move(data_dir);
    // Emptied before the file is read, so a directory change does not mix old rows with new ones.
    // After a throw, the table holds just the rows accepted before the bad one.
    table_.clear();
    const auto file = data_dir_ / "scenes" / "build.json";
    nlohmann::json doc;
    try {
        doc = read_json_file(file);
    } catch (const JsonFileError& e) {
        throw SceneError(std::string(e.what()) + " (the build table)");
    }
    // Indexing a non-const json object inserts null for a missing key, so an absent "scenes" fails
    // the array test instead of needing a separate lookup. The row checks below rely on the same
    // behaviour.
    if (!doc.is_object() || !doc["scenes"].is_array()) throw SceneError(file.string() + ": expected {\"scenes\": [...]}");
    for (auto& row : doc["scenes"]) {
        if (!row.is_object() || !row["index"].is_number_integer() || !row["name"].is_string() || !row["file"].is_string())
            throw SceneError(file.string() + ": every scene needs index, name and file");
        // Compared as long long before the narrowing to int below, so a number such as 4294967297
        // is refused rather than wrapped to 1.
        if (row["index"].get<long long>() < 0 || row["index"].get<long long>() > 1000)
            throw SceneError(file.string() + ": field 'index': " + row["index"].dump() + " is not between 0 and 1000");
        table_.push_back({row["index"].get<int>(), row["name"].get<std::string>(),
                          data_dir_ / "scenes" / row["file"].get<std::string>()});
    }
}

bool SceneLoader::has_index(int index) const {
    for (auto& e : table_)
        if (e.index == index) return true;
    return false;
}

int SceneLoader::index_of(std::string_view name) const {
    for (auto& e : table_)
        if (e.name == name) return e.index;
    // Cannot be mistaken for a scene, since set_data_dir refuses negative indices. When a name
    // occurs twice, the earlier row wins.
    return -1;
}

namespace {

using json = nlohmann::json;

/// Expands templates and generators into plain object specs, remembering each object's path for messages.
class Expander {
public:
    // Stores references only, so the templates, generators, directory and label must outlive the
    // expander; build_json keeps them alive for the whole expansion.
    Expander(const json& templates, const std::map<std::string, SceneGenerator, std::less<>>& generators,
             const std::filesystem::path& data_dir, const std::string& label)
        : templates_(templates), generators_(generators), data_dir_(data_dir), label_(label) {}

    // Descriptions are taken by value and moved along: each node is copied only where a template is.
    json expand_list(json list, const std::string& parent_path, int depth) {
        if (!list.is_array()) fail(parent_path, "children", "expected a list of objects");
        json out = json::array();
        for (auto& spec : list) {
            if (spec.is_object() && spec.contains("generate")) {
                // One entry may become several objects or none. They take the entry's place in the
                // list at the same depth, and pass through expand, so generated descriptions may
                // use templates too.
                for (auto& made : generate(spec, parent_path)) out.push_back(expand(std::move(made), parent_path, depth));
            } else {
                out.push_back(expand(std::move(spec), parent_path, depth));
            }
        }
        return out;
    }

    [[noreturn]] void fail(const std::string& object, const std::string& field, const std::string& why) const {
        std::string msg = label_ + ": object '" + (object.empty() ? "(scene)" : object) + "'";
        if (!field.empty()) msg += ": field '" + field + "'";
        throw SceneError(msg + ": " + why);
    }

private:
    json generate(const json& spec, const std::string& parent_path) {
        const auto& name = spec["generate"];
        if (!name.is_string()) fail(parent_path, "generate", "expected a generator name");
        auto it = generators_.find(name.get<std::string>());
        if (it == generators_.end()) fail(parent_path, "generate", "unknown generator '" + name.get<std::string>() + "'");
        try {
            json made = it->second(spec, data_dir_);
            if (!made.is_array()) fail(parent_path, "generate", "the generator made no list of objects");
            return made;
        } catch (const SceneError&) {
            // The fail call inside the try also lands here. Its message already names the object
            // and field, so it passes on unchanged instead of being wrapped by the handler below.
            throw;
        } catch (const std::exception& e) {
            fail(parent_path, "generate", e.what());
        }
    }

    // Replaces "${key}" in string values throughout the tree, in place. Object keys stay as they
    // are, and inserted text is not scanned again.
    static void substitute(json& node, const json& vars) {
        if (node.is_string()) {
            if (node.get_ref<const std::string&>().find("${") == std::string::npos) return;
            const std::string s = node.get<std::string>();
            // A string that is one placeholder takes the variable with its JSON type: "${hp}" with
            // hp = 5 becomes the number 5, not "5". A string like "${a}b}" also gets in here with
            // the key "a}b"; when no such variable exists it falls through to the text
            // replacement.
            if (s.size() > 3 && s.rfind("${", 0) == 0 && s.back() == '}' && s.find("${", 2) == std::string::npos) {
                const std::string key = s.substr(2, s.size() - 3);
                if (vars.contains(key)) {
                    node = vars[key];
                    return;
                }
            }
            // Text replacement copies the part before each placeholder, then its value. For
            // "enemy_${n}!" with n = 3, open is 6 and close is 9, so out becomes "enemy_3", at
            // becomes 10, and the final "!" is appended after the loop.
            std::string out;
            std::size_t at = 0;
            while (true) {
                auto open = s.find("${", at);
                if (open == std::string::npos) break;
                auto close = s.find('}', open);
                if (close == std::string::npos) break;
                out += s.substr(at, open - at);
                const std::string key = s.substr(open + 2, close - open - 2);
                if (vars.contains(key)) {
                    const auto& v = vars[key];
                    out += v.is_string() ? v.get<std::string>() : v.dump();
                } else {
                    // An unknown variable is left as written, so the placeholder stays visible in
                    // the result.
                    out += s.substr(open, close - open + 1);
                }
                at = close + 1;
            }
            node = out + s.substr(at);
        } else if (node.is_array() || node.is_object()) {
            for (auto& child : node) substitute(child, vars);
        }
    }

    static void merge_components(json& base, const json& extra) {
        for (const auto& comp : extra) {
            bool merged = false;
            if (comp.contains("type")) {
                for (auto& have : base) {
                    if (have.value("type", "") == comp["type"]) {
                        // The update is shallow: keys in the object's component replace the
                        // template's, the others stay, and a nested object or list is replaced
                        // whole.
                        have.update(comp);
                        merged = true;
                        break;
                    }
                }
            }
            if (!merged) base.push_back(comp);
        }
    }

    /// Replaces a "template" key by the template's description (itself possibly from a template), then
    /// lays the object's own keys over it.
    json resolve_template(json spec, const std::string& path, int depth) {
        if (!spec.contains("template")) return spec;
        // Ends a chain of templates that name each other in a circle. The count starts at 0 for
        // every object, so it limits the length of one chain and not how deep objects nest.
        if (depth > 16) fail(path, "template", "templates nest too deep");
        const auto& tname = spec["template"];
        if (!tname.is_string() || !templates_.contains(tname.get<std::string>()))
            fail(path, "template", "unknown template " + tname.dump());
        json vars = spec.value("vars", json::object());
        if (!vars.is_object()) fail(path, "vars", "expected an object");
        // The object's own name is available as "${name}" without being listed, and replaces a
        // "name" given in vars.
        if (spec.contains("name")) vars["name"] = spec["name"];
        // Has to be a copy: substitution rewrites it, and other objects use the same template.
        json base = templates_[tname.get<std::string>()];
        substitute(base, vars);
        // An inner template that is given no vars inherits the outer ones. If the base has its own
        // vars, they have already been through substitute, so {"hp": "${hp}"} hands the outer
        // value on.
        if (base.contains("template") && !base.contains("vars")) base["vars"] = vars;
        json result = resolve_template(std::move(base), path, depth + 1);
        // The inner templates are fully resolved by now, so the outermost description wins: a
        // template's pos [0, 0] under an object's pos [5, 0] gives [5, 0]. Components are merged
        // by type instead, and the object's children follow the template's.
        for (auto& [key, value] : spec.items()) {
            if (key == "template" || key == "vars") continue;
            if (key == "components" && result.contains("components"))
                merge_components(result["components"], value);
            else if (key == "children" && result.contains("children"))
                for (auto& c : value) result["children"].push_back(std::move(c));
            else
                result[key] = std::move(value);
        }
        return result;
    }

    json expand(json spec, const std::string& parent_path, int depth) {
        if (!spec.is_object()) fail(parent_path, "", "expected an object description");
        // Taken before the template is applied, because errors inside the template need a path as
        // well. A name that only the template supplies is therefore missing from this path.
        const std::string name = spec.contains("name") && spec["name"].is_string() ? spec["name"].get<std::string>() : "";
        const std::string path = parent_path.empty() ? name : parent_path + "/" + name;
        // A template whose children use that same template would otherwise expand forever, since
        // the template depth starts again at 0 for each child. The limit on the file's nesting
        // does not catch this, as the growth happens after parsing.
        if (depth > 64) fail(path, "children", "objects nest too deep");
        json result = resolve_template(std::move(spec), path, 0);
        if (!result.contains("name") || !result["name"].is_string() || result["name"].get<std::string>().empty())
            fail(path, "name", "every object needs a name");
        // Runs after the template is resolved, so inherited and own children are expanded alike.
        if (auto children = result.find("children"); children != result.end())
            *children = expand_list(std::move(*children), path, depth + 1);
        return result;
    }

    const json& templates_;
    const std::map<std::string, SceneGenerator, std::less<>>& generators_;
    const std::filesystem::path& data_dir_;
    const std::string& label_;
};

/// Second pass: fields, once every object exists, so that references resolve.
class Builder : public LoadContext {
public:
    Builder(Scene& scene, const std::string& label) : scene_(scene), label_(label) {}

    // The list must outlive the later passes, because each pending entry points into it rather
    // than holding a copy.
    void create(const json& specs) {
        for (const auto& spec : specs) create_object(spec, nullptr, "");
    }

    void apply_fields() {
        for (auto& p : pending_) {
            current_path_ = p.path;
            for (auto& [key, value] : p.spec->items()) {
                if (key == "type") continue;
                const FieldInfo* f = p.component->type()->field(key);
                if (!f)
                    fail(p.path, key, "no field '" + key + "' on " + p.component->type()->name + known_fields(*p.component->type()));
                try {
                    // Passing the builder as the context lets the field resolve "@Name" through
                    // object(). The FieldError caught below knows only the reason; path, key and
                    // expected type are added there.
                    f->load(*p.component, value, *this);
                } catch (const FieldError& e) {
                    fail(p.path, key, std::string(e.what()) + " (" + p.component->type()->name + "." + key + " is a " +
                                          f->type_name + ")");
                }
            }
        }
    }

    /// The types' own checks, once every field is set and every object placed.
    void check_components() const {
        for (auto& p : pending_)
            for (const Check& check : p.component->type()->checks)
                if (auto refusal = check(*p.component)) fail(refusal->object, refusal->field, refusal->why);
    }

    GameObject* object(const std::string& ref) override {
        if (ref.size() < 2 || ref[0] != '@') throw FieldError("expected a reference \"@Name\", got \"" + ref + "\"");
        const std::string path = ref.substr(1);
        GameObject* o = find_path(path);
        if (!o) throw FieldError("no object '" + path + "' in this scene");
        return o;
    }

private:
    struct Pending {
        Component* component;
        const json* spec;
        std::string path;
    };

    [[noreturn]] void fail(const std::string& object, const std::string& field, const std::string& why) const {
        throw SceneError(label_ + ": object '" + object + "'" + (field.empty() ? "" : ": field '" + field + "'") + ": " + why);
    }

    static std::string known_fields(const ComponentType& t) {
        std::string s = " (fields:";
        for (auto& f : t.fields) s += " " + f.name;
        return s + ")";
    }

    /// The first object of each name in scene order, then the kept-alive ones: one walk for the
    /// whole scene, so that resolving every reference stays linear in the scene's size.
    void index_names() {
        // emplace leaves an existing entry alone, which makes the first object of a name win and
        // puts this scene ahead of the kept-alive objects.
        auto add = [this](GameObject& g) { by_name_.emplace(g.name(), &g); };
        for (auto& root : scene_.roots()) walk(*root, add);
        // Beyond this scene only kept-alive objects can be referred to: the current scene is about to go.
        for (auto& root : SceneManager::main().kept().roots()) walk(*root, add);
        indexed_ = true;
    }

    GameObject* find_path(const std::string& path) {
        // Built at the first lookup and not refreshed afterwards, so all objects must have been
        // created before any reference is resolved.
        if (!indexed_) index_names();
        auto slash = path.find('/');
        // The first part may name an object at any level, not just a root. Without a slash,
        // substr(0, npos) takes the whole path. If the object found lacks the rest of the path,
        // others with the same name are not tried.
        const auto found = by_name_.find(path.substr(0, slash));
        GameObject* o = found == by_name_.end() ? nullptr : found->second;
        if (!o || slash == std::string::npos) return o;
        return descend(o, path.substr(slash + 1));
    }

    static GameObject* descend(GameObject* o, const std::string& rest) {
        std::size_t start = 0;
        // For "B/#0" the first round takes the child named B and sets start to 2, and the second
        // takes the child by its index. The <= gives "B/" an empty last part, which is looked up
        // as a name. A step that finds nothing ends the walk with null.
        while (o && start <= rest.size()) {
            auto end = rest.find('/', start);
            const std::string part = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!part.empty() && part[0] == '#') {
                const auto index = child_index(part);
                o = index ? o->child(*index) : nullptr;
            } else {
                o = o->child(part);
            }
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return o;
    }

    static Vec3 vec(const json& j, const std::string& path, const char* key, const Builder& b, bool uniform_ok) {
        // A single number stands for all three axes, so a scale of 2 becomes (2, 2, 2). Callers
        // that pass false get an error for it from load_vector.
        if (uniform_ok && j.is_number()) {
            const float k = j.get<float>();
            return {k, k, k};
        }
        try {
            return load_vector(j, 2);
        } catch (const FieldError& e) {
            // Rethrown as SceneError here because create_object and build_json do not catch
            // FieldError.
            b.fail(path, key, e.what());
        }
    }

    void create_object(const json& spec, GameObject* parent, const std::string& parent_path) {
        const std::string name = spec["name"].get<std::string>();
        const std::string path = parent_path.empty() ? name : parent_path + "/" + name;
        GameObject& o = parent ? parent->add_child(name) : scene_.add_root(name);
        static const std::vector<std::string> known{"name", "active", "pos", "rot", "scale", "size", "pivot", "components", "children"};
        for (auto& [key, value] : spec.items()) {
            // Refuses unlisted keys so that a misspelt one is reported instead of being silently
            // ignored.
            if (std::find(known.begin(), known.end(), key) == known.end()) fail(path, key, "unknown object key");
        }
        if (spec.contains("active")) {
            if (!spec["active"].is_boolean()) fail(path, "active", "expected true or false");
            if (!spec["active"].get<bool>()) o.set_active(false);
        }
        if (spec.contains("pos")) o.set_position(vec(spec["pos"], path, "pos", *this, false));
        if (spec.contains("rot")) {
            // A plain number turns the object about z only: 90 gives (0, 0, 90).
            if (spec["rot"].is_number())
                o.set_euler({0, 0, spec["rot"].get<float>()});
            else
                o.set_euler(vec(spec["rot"], path, "rot", *this, false));
        }
        if (spec.contains("scale")) {
            Vec3 s = vec(spec["scale"], path, "scale", *this, true);
            // load_vector fills a missing z with 0, which would flatten the object, so [2, 3] is
            // corrected to (2, 3, 1).
            if (spec["scale"].is_array() && spec["scale"].size() == 2) s.z = 1;
            o.set_scale(s);
        }
        if (spec.contains("size")) o.size = vec(spec["size"], path, "size", *this, false).xy();
        if (spec.contains("pivot")) o.pivot = vec(spec["pivot"], path, "pivot", *this, false).xy();
        if (spec.contains("components")) {
            if (!spec["components"].is_array()) fail(path, "components", "expected a list");
            for (const auto& cs : spec["components"]) {
                if (!cs.is_object() || !cs.contains("type") || !cs["type"].is_string())
                    fail(path, "components", "every component needs a \"type\"");
                const std::string type = cs["type"].get<std::string>();
                const ComponentType* t = ComponentRegistry::main().find(type);
                if (!t) fail(path, "type", "unknown component type '" + type + "'");
                auto c = ComponentRegistry::main().create(*t);
                // The raw pointer is taken before ownership moves to the object in the next
                // statement, and stays usable while the scene keeps that component. Fields wait
                // until later because they may refer to objects that do not exist yet.
                pending_.push_back({c.get(), &cs, path});
                o.attach(std::move(c));
            }
        }
        if (spec.contains("children"))
            for (const auto& child : spec["children"]) create_object(child, &o, path);
    }

    Scene& scene_;
    const std::string& label_;
    std::vector<Pending> pending_;
    std::string current_path_;
    std::unordered_map<std::string, GameObject*> by_name_;
    bool indexed_ = false;
};

}  // namespace

std::unique_ptr<Scene> SceneLoader::build_json(const json& doc, const std::string& label, int index) const {
    if (!doc.is_object()) throw SceneError(label + ": expected a scene object {\"name\": …, \"objects\": […]}");
    // Static so that the reference below has something lasting to bind to when the scene lists no
    // templates. Listed templates are used in place, without a copy.
    static const json kNoTemplates = json::object();
    const auto listed = doc.find("templates");
    const json& templates = listed != doc.end() ? *listed : kNoTemplates;
    if (!templates.is_object()) throw SceneError(label + ": 'templates' must be an object");
    Expander expander(templates, generators_, data_dir_, label);
    try {
        // A missing "objects" gives an empty scene. The expanded tree stays in this local through
        // all three builder passes, which read it by pointer.
        const json objects = expander.expand_list(doc.value("objects", json::array()), "", 0);
        auto scene = std::make_unique<Scene>(index, doc.value("name", label));
        Builder builder(*scene, label);
        // The order matters: references need every object in place, and the checks need every
        // field set. If a pass throws, the unique_ptr destroys the half-built scene.
        builder.create(objects);
        builder.apply_fields();
        builder.check_components();
        return scene;
    } catch (const json::exception& e) {
        // A shape the checks above did not foresee (a template's component that is no object …).
        throw SceneError(label + ": malformed scene description: " + e.what());
    }
}

std::unique_ptr<Scene> SceneLoader::build_file(const std::filesystem::path& file, int index, const std::string&) const {
    json doc;
    try {
        doc = read_json_file(file);
    } catch (const JsonFileError& e) {
        throw SceneError(e.what());
    }
    return build_json(doc, file.string(), index);
}

std::unique_ptr<Scene> SceneLoader::build(int index) const {
    // If two rows share an index, the first one is built.
    for (auto& e : table_)
        if (e.index == index) return build_file(e.file, index, e.name);
    throw SceneError("no scene with build index " + std::to_string(index) + " in the build table");
}

}  // namespace tw
