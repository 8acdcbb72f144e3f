#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/Callback.h"

struct lua_State;

namespace engine {

class Json;
struct StoredType;

/// How well a Lua value suits a C++ type.
enum class Fit { None, Poor, Loose, Exact };

/// A C++ type as it crosses the bridge. `name` is its name in editor annotations.
struct Parameter {
    Fit (*match)(lua_State* lua, int index) = nullptr;
    std::string (*name)() = nullptr;
    bool acceptsNil = false;
    bool isInput = true;
    bool isOutput = false;
};

/// Reads its arguments off the Lua stack, pushes its results and returns their number.
using Thunk = int (*)(lua_State* lua);

/// The default value of an input, with what pushes it. A pointer and two plain functions for
/// each type of default keep descriptions quick to compile.
struct DefaultValue {
    std::unique_ptr<const void, void (*)(const void*)> value{nullptr, nullptr};
    void (*push)(lua_State* lua, const void* value) = nullptr;

    void Push(lua_State* lua) const { push(lua, value.get()); }
};

/// One signature of a method or constructor. An instance method's first parameter is the object.
struct Overload {
    Thunk call = nullptr;
    std::span<const Parameter> parameters;
    std::string (*result)() = nullptr;
    std::vector<std::string> parameterNames;
    /// Those of the last inputs.
    std::vector<DefaultValue> defaults;
    int inputCount = 0;
    int requiredCount = 0;
    bool isVariadic = false;
};

/// What scripts see under one name of a class: a method with its overloads, or a property.
struct Member {
    std::string name;
    std::string fullName;
    bool isStatic = false;
    std::vector<Overload> overloads;
    Thunk get = nullptr;
    Thunk set = nullptr;
    const Parameter* value = nullptr;
    /// The C++ member that it binds first, as the compiler names it; see `MemberSourceName`.
    std::string_view source;

    bool IsProperty() const { return get != nullptr; }
};

/// A field that templates and JSON records hold, and that cloning copies.
struct StoredField {
    std::string name;
    void* (*locate)(void* instance) = nullptr;
    const StoredType* type = nullptr;
};

/// A method that can be called by name with one text, with or without Lua.
struct Message {
    std::string name;
    void (*receive)(Object& receiver, const std::string& text) = nullptr;
};

/// Everything that is known about one described type. Read-only once registration is over.
///
/// An `instance` is the address of the `Object` or `SharedObject` base, or of the value itself.
struct TypeInfo {
    enum class Kind { Object, Shared, Value, Enum, Interface };

    /// The name in Lua, such as "XGUI.XButton".
    std::string name;
    Kind kind = Kind::Value;
    /// The C++ class, as the compiler names it; see `TypeSourceName`.
    std::string_view source;
    /// Its bases from the root down, and then the type itself.
    std::vector<const TypeInfo*> lineage;

    std::vector<Member> members;
    Member constructor;
    std::vector<Message> messages;

    /// Those of the bases first.
    std::vector<StoredField> stored;
    std::vector<void (*)(void* instance)> afterRead;
    /// Reads a short form of the type from JSON; returns false to fall back to its stored fields.
    bool (*readShortForm)(void* instance, const Json& json) = nullptr;

    std::vector<std::pair<std::string, std::int64_t>> enumerators;
    bool isFlags = false;

    /// Makes a default object with `new`; null for abstract types and those that are no `Object`.
    Object* (*create)() = nullptr;
    bool (*matches)(const Object& object) = nullptr;
    /// Null for a value that needs no destructor.
    void (*destroyValue)(void* instance) = nullptr;

    std::string_view ShortName() const;
    const TypeInfo* Base() const;

    bool IsA(const TypeInfo& other) const {
        const std::size_t depth = other.lineage.size() - 1;
        return depth < lineage.size() && lineage[depth] == &other;
    }

    /// Looks in the bases too.
    const Message* FindMessage(std::string_view messageName) const;
    /// An enumeration value's name, or its digits when it has none.
    std::string NameOf(std::int64_t value) const;
    bool Allows(std::int64_t value) const;
};

namespace detail {
template <class T>
inline const TypeInfo* s_TypeOf = nullptr;

[[noreturn]] void ThrowUndescribed(const std::type_info& type);
}  // namespace detail

/// The description of `T`. Throws when no folder has registered it.
template <class T>
const TypeInfo& TypeOf() {
    if (!detail::s_TypeOf<T>) detail::ThrowUndescribed(typeid(T));
    return *detail::s_TypeOf<T>;
}

/// The description of the object's most derived class. Throws when that is not registered.
const TypeInfo& TypeOf(const Object& object);

/// The description registered for exactly this class, or null.
const TypeInfo* FindType(const std::type_info& type);

/// The type with this Lua name, with or without its namespace, or null.
const TypeInfo* FindType(std::string_view name);

template <class E>
    requires std::is_enum_v<E>
std::string NameOf(E value) {
    return TypeOf<E>().NameOf(static_cast<std::int64_t>(value));
}

}  // namespace engine
