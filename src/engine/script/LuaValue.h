#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/script/MarshalCollections.h"

namespace engine {

/// Any Lua value, kept alive from C++. It turns nil when its environment closes. Main thread only.
class LuaValue {
public:
    enum class Type { Nil, Boolean, Integer, Number, Text, Table, Function, Other };

    LuaValue() = default;
    static LuaValue FromStack(lua_State* lua, int index);
    void Push(lua_State* lua) const;

    /// False only for nil.
    explicit operator bool() const { return State() != nullptr; }
    Type GetType() const;
    /// Tells tables and functions apart, as `==` does in Lua.
    const void* Identity() const;
    /// What `tostring` gives.
    std::string ToText() const;

    /// The value as a `T`; `T{}` for nil. Throws when it is something else.
    template <class T>
    T As() const {
        if (!*this) return T{};
        const Frame frame(*this);
        Push(frame.lua);
        return frame.Result<T>();
    }

    /// Whether the value is a `T` or can stand for one. False for nil.
    template <class T>
    bool Is() const {
        if (!*this) return false;
        const Frame frame(*this);
        Push(frame.lua);
        return Marshal<T>::Match(frame.lua, lua::Top(frame.lua)) != Fit::None;
    }

protected:
    enum class Operation { Call, Get, Set, ToText };

    /// Scratch room on the main Lua stack, which outlives any coroutine.
    struct Frame {
        /// Throws for nil.
        explicit Frame(const LuaValue& subject);
        /// Also readies a protected operation on `subject`, to which arguments can be pushed.
        Frame(const LuaValue& subject, Operation operation);
        Frame(const Frame&) = delete;
        ~Frame();

        /// Runs the operation, leaving `results` results on top. Throws `ScriptError`.
        void Run(int results = 1) const;

        template <class T>
        T Result() const {
            static_assert(!std::is_same_v<T, std::string_view>, "the text ends with the frame");
            const int top = lua::Top(lua);
            if (lua::IsNil(lua, top)) return T{};
            return Marshal<T>::Get(lua, top);
        }

        lua_State* lua;
        int base;
    };

    template <class R, class... Args>
    R Perform(Operation operation, const Args&... args) const {
        const Frame frame(*this, operation);
        (Marshal<Args>::Push(frame.lua, args), ...);
        if constexpr (std::is_void_v<R>) {
            frame.Run(0);
        } else {
            frame.Run();
            return frame.Result<R>();
        }
    }

private:
    struct Anchor;

    lua_State* State() const;

    std::shared_ptr<const Anchor> m_Anchor;
};

/// A Lua function, or nil.
class LuaFunction : public LuaValue {
public:
    /// Throws `ScriptError` when the function raises. A result of nil gives `R{}`.
    template <class R = void, class... Args>
    R Call(const Args&... args) const {
        return Perform<R>(Operation::Call, args...);
    }
};

/// A Lua table, or nil. `Get` and `Set` honour its metatable, and so can throw `ScriptError`.
class LuaTable : public LuaValue {
public:
    /// A missing field gives `T{}`.
    template <class T = LuaValue, class Key>
    T Get(const Key& key) const {
        return Perform<T>(Operation::Get, key);
    }

    template <class Key, class T>
    void Set(const Key& key, const T& value) const {
        Perform<void>(Operation::Set, key, value);
    }

    std::size_t Length() const;
    /// Its keys and values, in the order of `next`.
    std::vector<std::pair<LuaValue, LuaValue>> Pairs() const;
};

namespace lua {
LuaValue::Type TypeAt(lua_State* lua, int index);
}

template <>
struct Marshal<LuaValue> {
    static constexpr bool kAcceptsNil = true;
    static std::string Name() { return "any"; }
    static Fit Match(lua_State*, int) { return Fit::Poor; }
    static constexpr auto Get = LuaValue::FromStack;
    static void Push(lua_State* lua, const LuaValue& value) { value.Push(lua); }
};

template <class T, LuaValue::Type kType>
struct MarshalLuaValueOf : Marshal<LuaValue> {
    static std::string Name() { return kType == LuaValue::Type::Table ? "table?" : "function?"; }
    static Fit Match(lua_State* lua, int index) {
        return lua::IsNil(lua, index) || lua::TypeAt(lua, index) == kType ? Fit::Exact : Fit::None;
    }
    static T Get(lua_State* lua, int index) {
        if (Match(lua, index) == Fit::None) lua::ThrowExpected(lua, index, Name());
        return T{LuaValue::FromStack(lua, index)};
    }
};

template <>
struct Marshal<LuaFunction> : MarshalLuaValueOf<LuaFunction, LuaValue::Type::Function> {};

template <>
struct Marshal<LuaTable> : MarshalLuaValueOf<LuaTable, LuaValue::Type::Table> {};

/// As the last parameter of a method: all the remaining arguments, like `...` in Lua.
struct LuaArguments {
    std::vector<LuaValue> values;
};

template <>
struct Marshal<LuaArguments> {
    static constexpr bool kAcceptsNil = true;
    static std::string Name() { return "..."; }
    static Fit Match(lua_State*, int) { return Fit::Poor; }
    static LuaArguments Get(lua_State* lua, int index);
};

}  // namespace engine
