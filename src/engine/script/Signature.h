#pragma once

#include <array>
#include <tuple>
#include <utility>

#include "engine/script/LuaValue.h"

namespace engine {

/// Marks a parameter that a script passes and also gets back. A plain non-const reference to
/// anything but an object is an output: left out of the call and returned after the result.
template <class T>
struct InOut {
    T value;
};

template <class T>
struct Marshal<InOut<T>> : Marshal<T> {
    static InOut<T> Get(lua_State* lua, int index) { return {Marshal<T>::Get(lua, index)}; }
    static void Push(lua_State* lua, const InOut<T>& held) { Marshal<T>::Push(lua, held.value); }
};

namespace detail {

template <class A>
constexpr bool kIsOutput = false;
template <class T>
constexpr bool kIsOutput<T&> = !std::is_const_v<T> && !HasIdentity<T>;

template <class A>
constexpr bool kIsInput = !kIsOutput<A>;
template <class T>
constexpr bool kIsInput<InOut<T>&> = true;

/// Stands for the object of a method, which is never an output even when it is a value.
template <class T>
struct Self {};

template <class A>
inline constexpr Parameter kParameter = {MarshalOf<A>::Match, MarshalOf<A>::Name,
                                         requires {MarshalOf<A>::kAcceptsNil;
}  // namespace detail
, kIsInput<A>, kIsOutput<A>
};  // namespace engine

/// Calls C++ from Lua: reads arguments of the types `A` off the stack and pushes the results.
template <class R, class... A>
struct Signature {
    static constexpr std::array<Parameter, sizeof...(A)> kParameters = {kParameter<A>...};

    static constexpr auto ResultName() -> std::string (*)() {
        if constexpr (std::is_void_v<R>) {
            return nullptr;
        } else {
            return MarshalOf<R>::Name;
        }
    }

    template <class F>
    static int Invoke(lua_State* lua, const F& function) {
        return Invoke(lua, function, std::index_sequence_for<A...>());
    }

    template <auto F>
    static int Call(lua_State* lua) {
        if constexpr (std::is_member_function_pointer_v<decltype(F)>) {
            return Invoke(lua, CallMethod<F>{}, std::index_sequence_for<A...>());
        } else {
            return Invoke(lua, F, std::index_sequence_for<A...>());
        }
    }

private:
    template <auto F>
    struct CallMethod {
        template <class Self, class... Args>
        R operator()(Self& self, Args&&... args) const {
            return (self.*F)(static_cast<Args&&>(args)...);
        }
    };

    template <class F, std::size_t... I>
    static int Invoke([[maybe_unused]] lua_State* lua, const F& function,
                      std::index_sequence<I...>) {
        if constexpr ((kIsOutput<A> || ...)) {
            std::tuple<Held<A>...> held{Hold<A>(lua, StackIndex(I))...};
            const int count = Finish(lua, [&]() -> R { return function(std::get<I>(held)...); });
            (PushOutput<A>(lua, std::get<I>(held)), ...);
            return count + (kIsOutput<A> + ...);
        } else if constexpr (std::is_void_v<R>) {
            function(MarshalOf<A>::Get(lua, I + 1)...);
            return 0;
        } else {
            MarshalOf<R>::Push(lua, function(MarshalOf<A>::Get(lua, I + 1)...));
            return 1;
        }
    }

    template <class P>
    static decltype(auto) Hold(lua_State* lua, int index) {
        if constexpr (kIsInput<P>) {
            return MarshalOf<P>::Get(lua, index);
        } else {
            return std::remove_reference_t<P>{};
        }
    }
    template <class P>
    using Held = decltype(Hold<P>(nullptr, 0));

    template <class P, class T>
    static void PushOutput([[maybe_unused]] lua_State* lua, [[maybe_unused]] const T& value) {
        if constexpr (kIsOutput<P>) MarshalOf<P>::Push(lua, value);
    }

    template <class F>
    static int Finish([[maybe_unused]] lua_State* lua, const F& call) {
        if constexpr (std::is_void_v<R>) {
            call();
        } else {
            MarshalOf<R>::Push(lua, call());
        }
        return !std::is_void_v<R>;
    }

    static constexpr int StackIndex(std::size_t parameter) {
        int index = 1;
        for (std::size_t i = 0; i < parameter; ++i) index += kParameters[i].isInput;
        return index;
    }
};

// Declared only: they give the signature of a method of `T`, a function or a plain lambda.
template <class T, class R, class C, class... A>
Signature<R, Self<T>, A...> SignatureOf(R (C::*)(A...));
template <class T, class R, class C, class... A>
Signature<R, Self<T>, A...> SignatureOf(R (C::*)(A...) const);
template <class T, class R, class... A>
Signature<R, A...> SignatureOf(R (*)(A...));
template <class T, class Lambda>
    requires std::is_class_v<Lambda>
auto SignatureOf(Lambda lambda) -> decltype(SignatureOf<T>(+lambda));

std::string CallbackName(std::span<const Parameter> parameters, std::string (*result)());

/// The Lua function at `index`, for a callback of the kind of `ops` to call. Nil when it is another
/// callback of that kind, whose handlers it appends to `target` instead; anything else throws.
LuaFunction FunctionToAppend(lua_State* lua, int index, const lua::ViewOps& ops,
                             CallbackBase& target);

}  // namespace detail

template <class T>
struct Marshal<detail::Self<T>> : Marshal<T> {};

/// A Lua function, or another callback of the same signature, makes a callback; nil an empty one.
template <class R, class... A>
struct Marshal<Callback<R(A...)>> {
    using Type = Callback<R(A...)>;
    using Signature = detail::Signature<R, A...>;

    static constexpr bool kAcceptsNil = true;
    static std::string Name() {
        return detail::CallbackName(Signature::kParameters, Signature::ResultName());
    }
    static Fit Match(lua_State* lua, int index) { return lua::MatchCallback(lua, index, kOps); }

    static Type Get(lua_State* lua, int index) {
        Type callback;
        if (!lua::IsNil(lua, index)) Append(lua, static_cast<CallbackBase*>(&callback), 0, index);
        return callback;
    }
    static void Push(lua_State* lua, const Type& callback) {
        lua::PushCallback(lua, kOps, callback);
    }

    static void Append(lua_State* lua, void* target, int, int value) {
        auto& callback = *static_cast<CallbackBase*>(target);
        LuaFunction function = detail::FunctionToAppend(lua, value, kOps, callback);
        if (!function) return;
        const auto key = Type::Key::Of(function.Identity());
        // The target may be a copy held as its base, so the handler joins it from a callback of
        // the signature.
        Type added;
        added.AddWithKey({}, key, [function = std::move(function)](A... args) {
            return function ? function.Call<R>(args...) : R();
        });
        callback.AppendAll(added);
    }

    static int Fire(lua_State* lua, const CallbackBase& target) {
        Type callback;
        static_cast<CallbackBase&>(callback) = target;
        if constexpr (std::is_void_v<R>) {
            // Nothing but this copy sees its handlers, so the call need not hold on to them.
            return Signature::Invoke(lua, [&callback](A... args) { callback.CallKept(args...); });
        } else {
            return Signature::Invoke(lua, callback);
        }
    }

    static constexpr lua::ViewOps kOps = {
        .kind = lua::ViewOps::Kind::Callback, .set = Append, .fire = Fire};
};

/// Picks one overload for a description: `Method<Select<void(int)>(&Clip::Play)>("Play")`.
template <class F, class C>
constexpr auto Select(F C::* method) {
    return method;
}
template <class F>
constexpr F* Select(F* function) {
    return function;
}

}  // namespace engine
