// How each kind of public field is read from a scene file and shown to the
// driver. A value of the wrong kind throws FieldError with a plain reason.
#pragma once

#include <nlohmann/json.hpp>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "../core/math.h"
#include "../resources/resources.h"
#include "../scene/object.h"

namespace tw {

class Component;

struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a field needs while a scene loads: references to objects of the same scene.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    /// Resolves "@Name" or "@A/B/#0"; throws FieldError when nothing matches.
    virtual GameObject* object(const std::string& ref) = 0;
};

/// A button's click handlers, each a public handler of a component (wired by method name).
struct EventTarget {
    Handle<Component> target;  ///< reads null once the component is gone
    std::string method;
};
struct Event {
    std::vector<EventTarget> targets;
    /// Calls every handler in order.
    void fire() const;
};

std::string show_float(float v);

/// The closed range of values a number field accepts: a value beyond it (or NaN) is refused
/// at load, so that no scene or `field set` can drive a simulation to infinity.
struct Range {
    double low, high;
    void check(double v) const {
        if (v >= low && v <= high) return;
        throw FieldError("the number " + show_float(static_cast<float>(v)) + " is outside " +
                         show_float(static_cast<float>(low)) + ".." + show_float(static_cast<float>(high)));
    }
};

/// While a subtree is copied: what each of its objects and components became in the copy. A reference
/// into the copied subtree is moved to the copy's own object; a reference to anything outside stays.
class CopyMap {
public:
    void add(const GameObject& from, GameObject& to) { objects_[&from] = &to; }
    void add(const Component& from, Component& to) { components_[&from] = &to; }
    GameObject* object(GameObject* o) const {
        auto it = objects_.find(o);
        return it == objects_.end() ? o : it->second;
    }
    Component* component(Component* c) const {
        auto it = components_.find(c);
        return it == components_.end() ? c : it->second;
    }

private:
    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

template <class V, class = void> struct Codec;

/// Whether values of a field kind can point at objects (and so need moving in a copy).
template <class V> concept Remaps = requires(V& v, const CopyMap& map) { Codec<V>::remap(v, map); };

template <> struct Codec<bool> {
    static const char* name() { return "boolean"; }
    static bool load(const nlohmann::json& j, LoadContext&) {
        if (!j.is_boolean()) throw FieldError("expected true or false");
        return j.get<bool>();
    }
    static std::string show(bool v) { return v ? "true" : "false"; }
};

template <> struct Codec<int> {
    static const char* name() { return "integer"; }
    static int load(const nlohmann::json& j, LoadContext&) {
        if (!j.is_number_integer()) throw FieldError("expected a whole number");
        // Read wide first: a number beyond int would otherwise wrap silently.
        const bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= INT_MAX
                                                 : j.get<std::int64_t>() >= INT_MIN && j.get<std::int64_t>() <= INT_MAX;
        if (!fits) throw FieldError("the number is out of range");
        return j.get<int>();
    }
    static std::string show(int v) { return std::to_string(v); }
};

template <> struct Codec<float> {
    static const char* name() { return "number"; }
    static float load(const nlohmann::json& j, LoadContext&) {
        if (!j.is_number()) throw FieldError("expected a number");
        return j.get<float>();
    }
    static std::string show(float v) { return show_float(v); }
};

template <> struct Codec<std::string> {
    static const char* name() { return "string"; }
    static std::string load(const nlohmann::json& j, LoadContext&) {
        if (!j.is_string()) throw FieldError("expected a string");
        return j.get<std::string>();
    }
    static std::string show(const std::string& v) { return v; }
};

Vec3 load_vector(const nlohmann::json& j, std::size_t min_size);

template <> struct Codec<Vec2> {
    static const char* name() { return "2-vector"; }
    static Vec2 load(const nlohmann::json& j, LoadContext&) { return load_vector(j, 2).xy(); }
    static std::string show(Vec2 v) { return show_float(v.x) + " " + show_float(v.y); }
};

template <> struct Codec<Vec3> {
    static const char* name() { return "3-vector"; }
    static Vec3 load(const nlohmann::json& j, LoadContext&) { return load_vector(j, 2); }
    static std::string show(Vec3 v) { return show_float(v.x) + " " + show_float(v.y) + " " + show_float(v.z); }
};

template <> struct Codec<Color> {
    static const char* name() { return "colour"; }
    static Color load(const nlohmann::json& j, LoadContext&);
    static std::string show(Color c) {
        return show_float(c.r) + " " + show_float(c.g) + " " + show_float(c.b) + " " + show_float(c.a);
    }
};

template <> struct Codec<const Sprite*> {
    static const char* name() { return "sprite"; }
    static const Sprite* load(const nlohmann::json& j, LoadContext&) {
        if (j.is_null()) return nullptr;
        if (!j.is_string()) throw FieldError("expected a sprite resource path");
        const std::string path = j.get<std::string>();
        if (!Resources::safe_path(path)) throw FieldError("sprite path '" + path + "' leaves the resources folder");
        return Resources::main().sprite(path);
    }
    static std::string show(const Sprite* s) { return s ? s->path : ""; }
};

template <> struct Codec<const AudioClip*> {
    static const char* name() { return "sound"; }
    static const AudioClip* load(const nlohmann::json& j, LoadContext&) {
        if (j.is_null()) return nullptr;
        if (!j.is_string()) throw FieldError("expected a sound resource path");
        const std::string path = j.get<std::string>();
        if (!Resources::safe_path(path)) throw FieldError("sound path '" + path + "' leaves the resources folder");
        return Resources::main().clip(path);
    }
    static std::string show(const AudioClip* c) { return c ? c->path : ""; }
};

template <> struct Codec<GameObject*> {
    static const char* name() { return "object"; }
    static GameObject* load(const nlohmann::json& j, LoadContext& ctx) {
        if (j.is_null()) return nullptr;
        if (!j.is_string()) throw FieldError("expected an object reference \"@Name\"");
        return ctx.object(j.get<std::string>());
    }
    static std::string show(const GameObject* o) { return o ? "@" + o->name() : "null"; }
    static void remap(GameObject*& o, const CopyMap& map) { o = map.object(o); }
};

/// A reference to a component of type C on the referenced object.
template <class C>
struct Codec<C*, std::enable_if_t<std::is_base_of_v<Component, C> && !std::is_const_v<C>>> {
    static const char* name() { return "component"; }
    static C* load(const nlohmann::json& j, LoadContext& ctx) {
        GameObject* o = Codec<GameObject*>::load(j, ctx);
        if (!o) return nullptr;
        C* c = o->get<C>();
        if (!c) throw FieldError("object '" + o->name() + "' has no component of the expected type");
        return c;
    }
    static std::string show(const C* c) { return c ? "@" + c->object().name() : "null"; }
    static void remap(C*& c, const CopyMap& map) { c = static_cast<C*>(map.component(c)); }
};

/// A reference held as a handle (engine components keep these beyond one call).
template <> struct Codec<Handle<GameObject>> {
    static const char* name() { return "object"; }
    static Handle<GameObject> load(const nlohmann::json& j, LoadContext& ctx) { return Codec<GameObject*>::load(j, ctx); }
    static std::string show(const Handle<GameObject>& h) { return Codec<GameObject*>::show(h.get()); }
    static void remap(Handle<GameObject>& h, const CopyMap& map) { h = map.object(h.get()); }
};

template <> struct Codec<Event> {
    static const char* name() { return "handler list"; }
    static Event load(const nlohmann::json& j, LoadContext& ctx);
    static std::string show(const Event& e);
    static void remap(Event& e, const CopyMap& map) {
        for (auto& t : e.targets) t.target = map.component(t.target.get());
    }
};

/// The children of an object as a list: {"children": "@Name"}.
std::vector<GameObject*> children_of(const nlohmann::json& j, LoadContext& ctx);

template <class V> struct Codec<std::vector<V>> {
    static std::string name() { return std::string("list of ") + Codec<V>::name(); }
    static std::vector<V> load(const nlohmann::json& j, LoadContext& ctx) {
        std::vector<V> out;
        if constexpr (std::is_pointer_v<V> && !std::is_const_v<std::remove_pointer_t<V>>) {
            if (j.is_object() && j.contains("children")) {
                for (GameObject* c : children_of(j, ctx)) {
                    if constexpr (std::is_same_v<V, GameObject*>) {
                        out.push_back(c);
                    } else {
                        auto* comp = c->get<std::remove_pointer_t<V>>();
                        if (!comp) throw FieldError("child '" + c->name() + "' has no component of the expected type");
                        out.push_back(comp);
                    }
                }
                return out;
            }
        }
        if (!j.is_array()) throw FieldError("expected a list");
        for (std::size_t i = 0; i < j.size(); ++i) {
            try {
                out.push_back(Codec<V>::load(j[i], ctx));
            } catch (const FieldError& e) {
                throw FieldError("entry " + std::to_string(i) + ": " + e.what());
            }
        }
        return out;
    }
    static void remap(std::vector<V>& v, const CopyMap& map)
        requires Remaps<V>
    {
        for (auto& e : v) Codec<V>::remap(e, map);
    }
    static std::string show(const std::vector<V>& v) {
        std::string s;
        for (const auto& e : v) s += (s.empty() ? "" : ", ") + std::string(Codec<V>::show(e));
        return s;
    }
};

}  // namespace tw
