/*
 * Picks, for each C++ type at compile time, the code that carries it across the Lua stack. A
 * specialisation of `Marshal` offers up to four parts: `Name` for messages, `Match` to rate a
 * stack slot, `Get` to read it and `Push` to write a value. Wrappers such as pointers, `Ref` and
 * `std::optional` add the handling of nil and pass the rest to the entry of the type they wrap.
 * The stack work sits in the `lua::` functions, which receive `TypeOf<T>()` where the type must be
 * known at run time.
 */
#pragma once

#include <concepts>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/script/LuaStack.h"

namespace engine {

template <class T>
concept EngineObject = std::derived_from<T, Object>;

template <class T>
concept SharedClass = std::derived_from<T, SharedObject>;

/// A class whose instances scripts hold by identity rather than by copy.
template <class T>
concept HasIdentity = EngineObject<T> || SharedClass<T>;

/// An instance as `TypeInfo` and the bridge pass it around, and back.
template <class T>
T& FromInstance(void* instance) {
    // The `void*` of an object with identity points to its root base, which need not lie at the
    // start of `T`. Casting straight to `T*` would skip the offset, for instance in a class that
    // lists another polymorphic base before `Object`.
    if constexpr (EngineObject<T>) {
        return static_cast<T&>(*static_cast<Object*>(instance));
    } else if constexpr (SharedClass<T>) {
        return static_cast<T&>(*static_cast<SharedObject*>(instance));
    } else {
        return *static_cast<T*>(instance);
    }
}

template <class T>
void* ToInstance(const T& value) {
    using Root = std::conditional_t<EngineObject<T>, Object,
                                    std::conditional_t<SharedClass<T>, SharedObject, T>>;
    // Must choose the same root as `FromInstance`, which also tests `EngineObject` first. The
    // plain `void*` drops constness.
    return const_cast<Root*>(static_cast<const Root*>(&value));
}

/// How a C++ type crosses to and from Lua. This primary form serves described classes, for which
/// nil and destroyed objects are errors; the specialisations serve everything else.
template <class T>
struct Marshal {
    static std::string Name() { return TypeOf<T>().name; }
    static Fit Match(lua_State* lua, int index) {
        return lua::MatchInstance(lua, index, TypeOf<T>());
    }
    static T& Get(lua_State* lua, int index) {
        return FromInstance<T>(lua::GetInstance(lua, index, TypeOf<T>()));
    }
    static void Push(lua_State* lua, const T& value) {
        if constexpr (EngineObject<T>) {
            lua::PushObject(lua, &value.GetBlock(), TypeOf<T>());
        } else if constexpr (SharedClass<T>) {
            lua::PushShared(lua, &value, TypeOf<T>());
        } else {
            // The copy is built in memory that `PushValue` provides, relied on only for pointer
            // alignment. A type declared `alignas(16)` fails to compile here where pointers align
            // to 8.
            static_assert(alignof(T) <= alignof(void*));
            lua::PushValue(lua, TypeOf<T>(), sizeof(T), [&](void* at) { new (at) T(value); });
        }
    }
};

template <class T>
using MarshalOf = Marshal<std::remove_cvref_t<T>>;

/// The common part of the types for which nil stands for "no `T`".
template <class T>
struct MarshalNullable {
    static constexpr bool kAcceptsNil = true;
    static std::string Name() { return lua::NullableName(MarshalOf<T>::Name); }
    static Fit Match(lua_State* lua, int index) {
        // Nil is an exact fit here, so the wrapped type's own `Match`, which may refuse nil, is
        // not asked.
        return lua::IsNil(lua, index) ? Fit::Exact : MarshalOf<T>::Match(lua, index);
    }
};

/// Takes nil, but a destroyed object is an error.
template <class T>
struct Marshal<T*> : MarshalNullable<T> {
    static T* Get(lua_State* lua, int index) {
        return lua::IsNil(lua, index) ? nullptr : &MarshalOf<T>::Get(lua, index);
    }
    static void Push(lua_State* lua, const T* value) {
        value ? MarshalOf<T>::Push(lua, *value) : lua::PushNil(lua);
    }
};

/// Takes nil and destroyed objects alike. A destroyed object reads as nil.
template <class T>
struct Marshal<Ref<T>> : MarshalNullable<T> {
    static Ref<T> Get(lua_State* lua, int index) {
        return Ref<T>::FromBlock(lua::GetObjectBlock(lua, index, TypeOf<T>()));
    }
    static void Push(lua_State* lua, const Ref<T>& value) {
        lua::PushObject(lua, value.GetBlock(), TypeOf<T>());
    }
};

template <class T>
struct Marshal<std::shared_ptr<T>> : MarshalNullable<T> {
    static_assert(SharedClass<T>, "a shared class that scripts see derives from SharedObject");
    static std::shared_ptr<T> Get(lua_State* lua, int index) {
        return lua::IsNil(lua, index) ? nullptr : Share(MarshalOf<T>::Get(lua, index));
    }
    static void Push(lua_State* lua, const std::shared_ptr<T>& value) {
        Marshal<T*>::Push(lua, value.get());
    }
};

template <class T>
struct Marshal<std::optional<T>> : MarshalNullable<T> {
    static std::optional<T> Get(lua_State* lua, int index) {
        if (lua::IsNil(lua, index)) return std::nullopt;
        return Marshal<T>::Get(lua, index);
    }
    static void Push(lua_State* lua, const std::optional<T>& value) {
        value ? Marshal<T>::Push(lua, *value) : lua::PushNil(lua);
    }
};

// Can only be pushed: `table.Set(key, nullptr)` clears a field, but nothing can be read as this
// type.
template <>
struct Marshal<std::nullptr_t> {
    static void Push(lua_State* lua, std::nullptr_t) { lua::PushNil(lua); }
};

// `bool` is an integral type too. This full specialisation outranks the one for integers, so true
// does not cross as 1.
template <>
struct Marshal<bool> {
    static std::string Name() { return "boolean"; }
    static constexpr auto Match = lua::MatchBool;
    static constexpr auto Get = lua::GetBool;
    static constexpr auto Push = lua::PushBool;
};

/// A number outside the type's range is an error. 64-bit unsigned integers keep their bits.
template <std::integral T>
struct Marshal<T> {
    using Range = std::numeric_limits<std::conditional_t<sizeof(T) == 8, std::int64_t, T>>;

    static std::string Name() { return "integer"; }
    static constexpr auto Match = lua::MatchInteger;
    static T Get(lua_State* lua, int index) {
        // For `std::uint8_t` 255 passes and 256 is an error. For `std::uint64_t` the limits are
        // those of `std::int64_t`, and the cast turns -1 into 18446744073709551615, which `Push`
        // turns back into -1.
        return static_cast<T>(lua::GetInteger(lua, index, Range::min(), Range::max()));
    }
    static void Push(lua_State* lua, T value) {
        lua::PushInteger(lua, static_cast<std::int64_t>(value));
    }
};

template <std::floating_point T>
struct Marshal<T> {
    static std::string Name() { return "number"; }
    static constexpr auto Match = lua::MatchNumber;
    static T Get(lua_State* lua, int index) {
        if constexpr (std::is_same_v<T, float>) {
            return lua::GetFloat(lua, index);
        } else {
            return lua::GetDouble(lua, index);
        }
    }
    static constexpr auto Push = lua::PushNumber;
};

template <class E>
    requires std::is_enum_v<E>
struct Marshal<E> {
    static std::string Name() { return TypeOf<E>().name; }
    static constexpr auto Match = lua::MatchInteger;
    static E Get(lua_State* lua, int index) {
        return static_cast<E>(lua::GetEnum(lua, index, TypeOf<E>()));
    }
    static void Push(lua_State* lua, E value) {
        lua::PushInteger(lua, static_cast<std::int64_t>(value));
    }
};

template <>
struct Marshal<std::string_view> {
    static std::string Name() { return "string"; }
    static constexpr auto Match = lua::MatchText;
    static constexpr auto Get = lua::GetText;
    static constexpr auto Push = lua::PushText;
};

template <>
struct Marshal<std::string> : Marshal<std::string_view> {
    static std::string Get(lua_State* lua, int index) {
        // Copies the text, because a view of it is only good while Lua keeps the string.
        return std::string(lua::GetText(lua, index));
    }
};

// Outranks the form for `T*`, which would take this for a pointer to one `char`. The inherited
// `Get` yields a view, which does not convert to `const char*`, so scripts can read a list of
// these but not make one.
template <>
struct Marshal<const char*> : Marshal<std::string_view> {};

// A literal given to `LuaTable::Get` keeps its array type, so the key "size" arrives as `char[5]`.
template <std::size_t N>
struct Marshal<char[N]> : Marshal<std::string_view> {};

/// A class table stands for its type.
template <>
struct Marshal<TypeInfo> {
    static std::string Name() { return "Type"; }
    static Fit Match(lua_State* lua, int index) {
        return lua::ToType(lua, index) ? Fit::Exact : Fit::None;
    }
    static const TypeInfo& Get(lua_State* lua, int index) {
        const TypeInfo* type = lua::ToType(lua, index);
        if (!type) lua::ThrowExpected(lua, index, "a class");
        return *type;
    }
    static constexpr auto Push = lua::PushType;
};

}  // namespace engine
