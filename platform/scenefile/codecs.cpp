/*
 * Turns JSON values into vectors, colours and event handler lists, and floats and events back into
 * display text. Input of the wrong shape ends in a FieldError without a location, which the caller
 * has to add. Loading an event resolves each target to a component through the LoadContext, and
 * firing looks the method up again by name on that component's type.
 */
#include "codecs.h"

#include <cmath>

#include "../core/log.h"
#include "registry.h"

namespace tw {

// Six significant digits hide float rounding: 0.1f widens to about 0.10000000149 and still prints
// as 0.1.
std::string show_float(float v) {
    if (v == 0) v = 0;  // no "-0"
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", static_cast<double>(v));
    return buf;
}

Vec3 load_vector(const nlohmann::json& j, std::size_t min_size) {
    if (!j.is_array() || j.size() < min_size || j.size() > 3)
        throw FieldError("expected a list of " + std::to_string(min_size) + (min_size < 3 ? " or 3" : "") + " numbers");
    for (auto& v : j)
        if (!v.is_number()) throw FieldError("expected numbers in the vector");
    // A missing third number becomes 0, so [1, 2] loads as (1, 2, 0). The second number is read
    // without a further test, so min_size must be at least 2.
    return {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : 0.0f};
}

Color Codec<Color>::load(const nlohmann::json& j, LoadContext&) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        const bool hex = s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#' || !hex)
            throw FieldError("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        unsigned long v = std::stoul(s.substr(1), nullptr, 16);
        // Six digits get an opaque alpha appended so that one unpacking serves both forms:
        // "#FF8000" becomes 0xFF8000FF, giving 1, 128/255, 0 and alpha 1.
        if (s.size() == 7) v = (v << 8) | 0xFF;
        return {((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f};
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) throw FieldError("expected a colour [r, g, b, a] in 0..1");
    for (auto& v : j)
        if (!v.is_number()) throw FieldError("expected numbers in the colour");
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
}

namespace {
EventTarget load_target(const std::string& text, LoadContext& ctx) {
    const auto at = text.find(" @");
    if (at == std::string::npos) throw FieldError("expected \"handler @Object\", got \"" + text + "\"");
    const std::string method = text.substr(0, at);
    // The cut keeps the "@" in the reference: "open @Door" has its separator at 4, giving method
    // "open" and reference "@Door".
    GameObject* o = ctx.object(text.substr(at + 1));
    // The first component whose type has the handler is taken, so a later one with the same
    // handler name is not reached.
    for (auto& c : o->components())
        if (c->type() && c->type()->handler(method)) return {c.get(), method};
    throw FieldError("object '" + o->name() + "' has no handler '" + method + "'");
}
}  // namespace

Event Codec<Event>::load(const nlohmann::json& j, LoadContext& ctx) {
    Event e;
    if (j.is_string()) {
        e.targets.push_back(load_target(j.get<std::string>(), ctx));
    } else if (j.is_array()) {
        for (auto& t : j) {
            if (!t.is_string()) throw FieldError("expected \"handler @Object\" strings");
            e.targets.push_back(load_target(t.get<std::string>(), ctx));
        }
    } else if (!j.is_null()) {
        throw FieldError("expected \"handler @Object\" or a list of them");
    }
    return e;
}

std::string Codec<Event>::show(const Event& e) {
    std::string s;
    // A handler whose object was removed shows as gone rather than being read through.
    for (auto& t : e.targets) {
        const Component* c = t.target.get();
        s += (s.empty() ? "" : ", ") + t.method + " @" + (c ? c->object().name() : "(removed)");
    }
    return s;
}

void Event::fire() const {
    for (const auto& t : targets) {
        // A handler's object may have been removed since the scene wired it: skip it quietly.
        Component* c = t.target.get();
        if (!c) continue;
        if (const Handler* h = c->type()->handler(t.method)) (*h)(*c);
    }
}

std::vector<GameObject*> children_of(const nlohmann::json& j, LoadContext& ctx) {
    // Indexing a const json does not insert a missing key, so the caller must have checked that
    // "children" is present.
    const auto& ref = j["children"];
    if (!ref.is_string()) throw FieldError("expected {\"children\": \"@Name\"}");
    GameObject* parent = ctx.object(ref.get<std::string>());
    std::vector<GameObject*> out;
    for (auto& c : parent->children()) out.push_back(c.get());
    return out;
}

}  // namespace tw
