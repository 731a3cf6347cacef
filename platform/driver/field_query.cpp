/*
 * Reads or writes one component field addressed as "Type.field". Both directions share one lookup
 * that yields the component and its field descriptor, and the descriptor then shows or loads the
 * value. A write first turns the text into JSON and resolves "@Name" references in the loaded
 * scenes; a FieldError on the way comes back as text.
 */
#include "field_query.h"

#include <nlohmann/json.hpp>

#include "../scene/object.h"
#include "../scene/scene.h"
#include "../scenefile/registry.h"

namespace tw {

namespace {
struct Found {
    Component* component = nullptr;
    const FieldInfo* field = nullptr;
};

// Splits at the first dot, so "Text.color" means type "Text", field "color". The search ends at
// the first component of that type; a second one on the same object cannot be reached. The field
// is null when the type lacks it, so callers test the field, not the component.
Found find_field(const GameObject& object, const std::string& type_and_field) {
    const auto dot = type_and_field.find('.');
    if (dot == std::string::npos) return {};
    const std::string type = type_and_field.substr(0, dot), name = type_and_field.substr(dot + 1);
    for (const auto& c : object.components()) {
        if (!c->type() || c->type()->name != type) continue;
        return {c.get(), c->type()->field(name)};
    }
    return {};
}

/// References in a written value reach objects of the loaded scenes.
class SceneContext : public LoadContext {
public:
    GameObject* object(const std::string& ref) override {
        if (ref.size() < 2 || ref[0] != '@') throw FieldError("expected a reference \"@Name\", got \"" + ref + "\"");
        GameObject* o = SceneManager::main().find_path(ref.substr(1));
        if (!o) throw FieldError("no object '" + ref.substr(1) + "'");
        return o;
    }
};
}  // namespace

std::string read_field(const GameObject& object, const std::string& type_and_field) {
    const Found f = find_field(object, type_and_field);
    if (!f.field) return "missing";
    return f.field->show(*f.component);
}

std::optional<std::string> write_field(GameObject& object, const std::string& type_and_field, const std::string& value) {
    const Found f = find_field(object, type_and_field);
    if (!f.field) return "no field " + type_and_field + " on '" + object.path() + "'";
    // A value that is not JSON is taken as the string it spells.
    nlohmann::json j = nlohmann::json::parse(value, nullptr, false);
    // Thus 12 loads as a number and hello as a string; text that looks like a number needs its own
    // quotes, "12".
    if (j.is_discarded()) j = value;
    SceneContext context;
    try {
        f.field->load(*f.component, j, context);
    } catch (const FieldError& e) {
        return std::string(e.what()) + " (" + type_and_field + " is a " + f.field->type_name + ")";
    }
    return std::nullopt;
}

}  // namespace tw
