// Component types declare their public fields and handlers once, here. The
// scene loader, its error messages and the driver's queries all read these
// tables.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "../scene/component.h"
#include "codecs.h"

namespace tw {

using Handler = std::function<void(Component&)>;

struct FieldInfo {
    std::string name;
    std::string type_name;  ///< as shown in error messages ("string", "list of object" …)
    std::string doc;
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> load;
    std::function<std::string(const Component&)> show;
    /// Moves references into a copied subtree over to the copy; empty for fields that hold no reference.
    std::function<void(Component&, const CopyMap&)> remap;
};

/// Why a loaded component cannot work as placed: the object (path from its root) and field at fault.
struct Refusal {
    std::string object;
    std::string field;
    std::string why;
};
/// A check of a whole component once its scene has loaded (fields set, transforms placed).
using Check = std::function<std::optional<Refusal>(const Component&)>;

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> clone;
    std::vector<FieldInfo> fields;
    bool has_update = true;  ///< false when the type keeps the base's empty update (the frame skips it)
    std::map<std::string, Handler, std::less<>> handlers;
    std::vector<Check> checks;  ///< run by the scene loader; the first refusal refuses the scene

    const FieldInfo* field(std::string_view n) const {
        for (auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
    const Handler* handler(std::string_view n) const {
        auto it = handlers.find(n);
        return it == handlers.end() ? nullptr : &it->second;
    }
};

/// Declares a component type's fields and handlers: `static void describe(TypeBuilder<T>&)`.
template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    /// A public field; members of a base class (the `enabled` flag) work too.
    template <class V, class C> TypeBuilder& field(std::string name, V C::*member, std::string doc = {}) {
        static_assert(std::is_base_of_v<C, T>);
        type_.fields.push_back(FieldInfo{
            std::move(name), Codec<V>::name(), std::move(doc),
            [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                static_cast<T&>(c).*member = Codec<V>::load(j, ctx);
            },
            [member](const Component& c) { return Codec<V>::show(static_cast<const T&>(c).*member); }, {}});
        if constexpr (Remaps<V>)
            type_.fields.back().remap = [member](Component& c, const CopyMap& map) {
                Codec<V>::remap(static_cast<T&>(c).*member, map);
            };
        return *this;
    }

    /// A number field that only takes values in `range`.
    template <class V, class C> TypeBuilder& field(std::string name, V C::*member, std::string doc, Range range) {
        field(std::move(name), member, std::move(doc));
        type_.fields.back().load = [member, range](Component& c, const nlohmann::json& j, LoadContext& ctx) {
            const V v = Codec<V>::load(j, ctx);
            range.check(static_cast<double>(v));
            static_cast<T&>(c).*member = v;
        };
        return *this;
    }

    /// A check the scene loader runs once the scene is built (see Check).
    TypeBuilder& check(std::function<std::optional<Refusal>(const T&)> fn) {
        type_.checks.push_back([fn = std::move(fn)](const Component& c) { return fn(static_cast<const T&>(c)); });
        return *this;
    }

    TypeBuilder& handler(std::string name, void (T::*method)()) {
        type_.handlers.emplace(std::move(name), [method](Component& c) { (static_cast<T&>(c).*method)(); });
        return *this;
    }

private:
    ComponentType& type_;
};

class ComponentRegistry {
public:
    template <class T> void add(std::string name) {
        auto type = std::make_unique<ComponentType>();
        type->name = name;
        type->create = [] { return std::make_unique<T>(); };
        type->clone = [](const Component& c) { return std::make_unique<T>(static_cast<const T&>(c)); };
        type->has_update = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
        TypeBuilder<T> builder(*type);
        T::describe(builder);
        by_type_[typeid(T).name()] = type.get();
        types_[std::move(name)] = std::move(type);
    }
    const ComponentType* find(std::string_view name) const {
        auto it = types_.find(name);
        return it == types_.end() ? nullptr : it->second.get();
    }
    template <class T> const ComponentType* of() const {
        auto it = by_type_.find(typeid(T).name());
        return it == by_type_.end() ? nullptr : it->second;
    }
    /// Creates a component of a registered type, with its type set.
    std::unique_ptr<Component> create(const ComponentType& type) const;
    std::unique_ptr<Component> clone(const Component& original) const;

    static ComponentRegistry& main();

private:
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> types_;
    std::map<std::string, const ComponentType*, std::less<>> by_type_;
};

/// Adds a component of type T to an object from code, with its registered type set.
template <class T> T& add_component(GameObject& object) {
    auto& reg = ComponentRegistry::main();
    const ComponentType* type = reg.of<T>();
    if (!type) throw std::logic_error("component type not registered");
    auto c = reg.create(*type);
    T& ref = static_cast<T&>(*c);
    object.attach(std::move(c));
    return ref;
}

}  // namespace tw
