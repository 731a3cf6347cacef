// The driver's generic field queries: any described field of a component,
// read and written through its type's field table, as scene files write it.
#pragma once

#include <optional>
#include <string>

namespace tw {

class GameObject;

/// "Type.field" of the component of that type on `object`, shown as scene files write it; "missing" when the
/// object has no such component or the type no such field.
std::string read_field(const GameObject& object, const std::string& type_and_field);

/// Writes "Type.field" from a scene file value (JSON; a bare word is a string). Returns why it failed, if it did.
std::optional<std::string> write_field(GameObject& object, const std::string& type_and_field, const std::string& value);

}  // namespace tw
