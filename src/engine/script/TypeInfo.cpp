/*
 * Answers questions about a described type from its own `TypeInfo` and, for messages, from its
 * bases through `lineage`. Lookups by object use the registry's index and throw when the class is
 * missing from it.
 */
#include "engine/script/TypeInfo.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/TypeName.h"

namespace engine {

std::string_view TypeInfo::ShortName() const {
    // "XGUI.XButton" gives "XButton". Without a dot, `rfind` returns npos, and adding 1 wraps to
    // 0, which keeps the whole name.
    return std::string_view(name).substr(name.rfind('.') + 1);
}

const TypeInfo* TypeInfo::Base() const {
    // The last entry of `lineage` is the type itself, so its direct base is the one before.
    return lineage.size() > 1 ? lineage[lineage.size() - 2] : nullptr;
}

const Message* TypeInfo::FindMessage(std::string_view messageName) const {
    const auto found = std::ranges::find(messages, messageName, &Message::name);
    if (found != messages.end()) return &*found;
    // The nearest class wins, so a derived message hides a base's of the same name.
    return Base() ? Base()->FindMessage(messageName) : nullptr;
}

std::string TypeInfo::NameOf(std::int64_t value) const {
    for (const auto& [enumerator, number] : enumerators) {
        // When enumerators share a value, the first listed gives the name.
        if (number == value) return enumerator;
    }
    return std::to_string(value);
}

bool TypeInfo::Allows(std::int64_t value) const {
    return isFlags || std::ranges::any_of(enumerators, [&](auto& e) { return e.second == value; });
}

void detail::ThrowUndescribed(const std::type_info& type) {
    throw std::logic_error("the type " + ShortTypeName(type) + " has not been registered");
}

const TypeInfo& TypeOf(const Object& object) {
    const TypeInfo* type = FindType(typeid(object));
    if (!type) detail::ThrowUndescribed(typeid(object));
    return *type;
}

}  // namespace engine
