#pragma once

#include "engine/script/Signature.h"

namespace engine::detail {

// Where Lua puts the object and the new value of a property.
constexpr int kSelfIndex = 1;
constexpr int kValueIndex = 3;

/// Reads a property of `T` through `G`: a field, a static field, a getter or a plain lambda.
template <class T, auto G>
struct Getter {
    static constexpr bool kIsField = std::is_member_object_pointer_v<decltype(G)>;
    static constexpr bool kIsStaticField =
        std::is_pointer_v<decltype(G)> && std::is_object_v<std::remove_pointer_t<decltype(G)>>;
    static constexpr bool kIsStatic = kIsStaticField || std::is_invocable_v<decltype(G)>;

    static decltype(auto) Read([[maybe_unused]] lua_State* lua, [[maybe_unused]] int self) {
        if constexpr (kIsStaticField) {
            return *G;
        } else if constexpr (kIsStatic) {
            return G();
        } else if constexpr (kIsField) {
            return (Marshal<T>::Get(lua, self).*G);
        } else if constexpr (std::is_member_function_pointer_v<decltype(G)>) {
            return (Marshal<T>::Get(lua, self).*G)();
        } else {
            return G(Marshal<T>::Get(lua, self));
        }
    }
};

/// The thunks of one property.
template <class T, auto G>
struct Accessor : Getter<T, G> {
    using Getter<T, G>::Read;
    using Result = decltype(Read(nullptr, 0));
    using Value = std::remove_cvref_t<Result>;

    static constexpr bool kIsMutable = std::is_same_v<Result, Value&>;
    /// Scripts can always assign and add to a callback that they can see.
    static constexpr bool kIsEvent = kIsMutable && std::is_base_of_v<CallbackBase, Value>;

    template <bool kWritable>
    static int Get(lua_State* lua) {
        if constexpr (kIsEvent) {
            lua::PushView(lua, Marshal<Value>::kOps, Locate<CallbackBase>);
        } else if constexpr (std::is_reference_v<Result> && requires { Marshal<Value>::Size; }) {
            static constexpr lua::ViewOps kOps = ViewOps<kWritable && kIsMutable>();
            lua::PushView(lua, kOps, Locate<Value>);
        } else {
            Marshal<Value>::Push(lua, Read(lua, kSelfIndex));
        }
        return 1;
    }

    static int Assign(lua_State* lua) {
        Read(lua, kSelfIndex) = Marshal<Value>::Get(lua, kValueIndex);
        return 0;
    }

private:
    template <class Target>
    static void* Locate(lua_State* lua, int owner) {
        return const_cast<Target*>(static_cast<const Target*>(&Read(lua, owner)));
    }

    template <bool kWritable>
    static constexpr lua::ViewOps ViewOps() {
        lua::ViewOps ops = Marshal<Value>::ReadOnlyView();
        if constexpr (kWritable) ops.set = Marshal<Value>::SetElement;
        return ops;
    }
};

/// Calls a setter, whose own parameter type decides what scripts can assign.
template <auto S, class R, class V>
int Set(lua_State* lua, Signature<R, V>*) {
    S(MarshalOf<V>::Get(lua, kValueIndex));
    return 0;
}

template <auto S, class R, class This, class V>
int Set(lua_State* lua, Signature<R, This, V>*) {
    auto&& self = MarshalOf<This>::Get(lua, kSelfIndex);
    if constexpr (std::is_member_function_pointer_v<decltype(S)>) {
        (self.*S)(MarshalOf<V>::Get(lua, kValueIndex));
    } else {
        S(self, MarshalOf<V>::Get(lua, kValueIndex));
    }
    return 0;
}

}  // namespace engine::detail
