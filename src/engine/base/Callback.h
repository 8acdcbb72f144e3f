#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Owner.h"

namespace engine {

/// The part of `Callback` that does not depend on the signature.
class CallbackBase {
public:
    /// What `Remove` finds a handler by: the bits of a method, a function or a Lua function.
    struct Key {
        std::uintptr_t first = 0;
        std::uintptr_t second = 0;
        bool operator==(const Key&) const = default;

        template <class F>
        static Key Of(const F& function) {
            if constexpr (std::is_member_function_pointer_v<F>) return std::bit_cast<Key>(function);
            if constexpr (std::is_pointer_v<F>) return {reinterpret_cast<std::uintptr_t>(function)};
            return {};
        }
    };

    /// Whether a call would reach any handler.
    explicit operator bool() const;

    void Clear() { m_Handlers = nullptr; }
    /// Removes every handler that belongs to `owner`.
    void RemoveAll(const Owner& owner);
    /// Removes the latest handler of `owner` that has this key.
    void RemoveByKey(const Owner& owner, Key key);
    /// Appends the handlers of a callback of the same signature.
    void AppendAll(const CallbackBase& other);
    /// Removes, for each handler of `other`, the latest one with its owner and key.
    void RemoveEach(const CallbackBase& other);
    /// Whether both have live handlers with the same owners and keys in the same order: the same
    /// method of the same object, the same function or Lua function, or the very same lambda. Two
    /// empty callbacks are the same.
    bool IsSameAs(const CallbackBase& other) const;

protected:
    struct HandlerBase {
        virtual ~HandlerBase() = default;
        Owner owner;
        Key key;
    };
    using Handlers = std::vector<std::shared_ptr<HandlerBase>>;

    void Append(std::shared_ptr<HandlerBase> handler, const Owner& owner, Key key);

    /// Never changed in place: a call walks the list as it was when the call began.
    std::shared_ptr<const Handlers> m_Handlers;

private:
    Handlers LiveHandlers() const;
    void Replace(Handlers handlers);
};

template <class Signature>
class Callback;

/// The one delegate and event type: an ordered list of handlers. Calling an empty one does nothing.
///
/// A handler given with an owner is dropped when the owner ends, so a lambda that captures `this`
/// is added as `Add(this, [this] {...})`. A handler may change, or destroy, the callback that is
/// calling it; the change counts from the next call. An error leaving a handler ends the call.
template <class R, class... Args>
class Callback<R(Args...)> : public CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class F>
        requires(!std::is_base_of_v<CallbackBase, F> && std::is_invocable_r_v<R, F&, Args...>)
    Callback(F function) {
        Add(std::move(function));
    }
    template <class O, class F>
    Callback(const O& owner, F function) {
        Add(owner, std::move(function));
    }

    void Add(const Callback& other) { AppendAll(other); }
    void Add(std::nullptr_t) {}

    template <class F>
        requires(!std::is_base_of_v<CallbackBase, F>)
    void Add(F function) {
        const Key key = Key::Of(function);
        AddWithKey({}, key, std::move(function));
    }

    /// `owner` is a pointer, `Ref` or `std::shared_ptr`; `function` one of its methods or a lambda.
    template <class O, class F>
    void Add(const O& owner, F function) {
        const Key key = Key::Of(function);
        if constexpr (std::is_member_function_pointer_v<F>) {
            AddWithKey(owner, key, [self = &*owner, function](Args... args) {
                return static_cast<R>((self->*function)(args...));
            });
        } else {
            AddWithKey(owner, key, std::move(function));
        }
    }

    template <class F>
    void AddWithKey(const Owner& owner, Key key, F function) {
        Append(std::make_shared<Bound<F>>(std::move(function)), owner, key);
    }

    void Remove(R (*function)(Args...)) { RemoveByKey({}, Key::Of(function)); }
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Owner& owner, Method method) {
        RemoveByKey(owner, Key::Of(method));
    }

    /// Empties this callback and returns what it held. `onDone.Take()()` fires a one-shot callback
    /// without losing a handler that is set from inside it.
    Callback Take() { return std::exchange(*this, {}); }

    /// Calls the handlers in order. The result is the last one's, or `R{}` without any.
    R operator()(Args... args) const {
        if constexpr (std::is_void_v<R>) {
            Walk([&](Handler& handler) { handler.Call(args...); });
        } else {
            R result{};
            Walk([&](Handler& handler) { result = handler.Call(args...); });
            return result;
        }
    }

    /// Calls the handlers in order without holding on to them, for a list that keeps this
    /// callback alive, and does not assign to it, until the call returns. It may move it.
    void CallKept(Args... args) const
        requires std::is_void_v<R>
    {
        if (!m_Handlers) return;
        for (const auto& handler : *m_Handlers) {
            if (const auto pin = handler->owner.Hold())
                static_cast<Handler&>(*handler).Call(args...);
        }
    }

    /// Calls every handler, logging each one's error instead of passing it on.
    void CallEachGuarded(Args... args) const {
        Walk([&](Handler& handler) { Guarded([&] { handler.Call(args...); }); });
    }

private:
    struct Handler : HandlerBase {
        virtual R Call(Args... args) = 0;
    };

public:
    /// The single handler of a callback that has just one, which belongs to nobody and so can be
    /// called without the walk. For lists that call the same callbacks every frame and keep them,
    /// unchanged, for as long as they keep this.
    class Lone {
    public:
        Lone() = default;
        explicit operator bool() const { return m_Handler != nullptr; }
        R operator()(Args... args) const { return m_Handler->Call(args...); }
        /// Asks for the handler to be in the cache by the time it is called.
        void Prefetch() const {
            // The bound function lies at the far end of the handler, often on its next line.
            __builtin_prefetch(m_Handler);
            __builtin_prefetch(reinterpret_cast<const char*>(m_Handler) + sizeof(HandlerBase));
        }

    private:
        friend class Callback;
        explicit Lone(Handler* handler) : m_Handler(handler) {}
        Handler* m_Handler = nullptr;
    };

    /// Empty unless the callback has exactly one handler, and it belongs to nobody.
    Lone GetLone() const {
        if (!m_Handlers || m_Handlers->size() != 1) return {};
        HandlerBase& handler = *m_Handlers->front();
        return handler.owner.IsNobody() ? Lone(static_cast<Handler*>(&handler)) : Lone();
    }

private:
    template <class F>
    struct Bound final : Handler {
        explicit Bound(F callable) : function(std::move(callable)) {}
        R Call(Args... args) override { return static_cast<R>(function(args...)); }
        F function;
    };

    template <class Visit>
    void Walk(Visit visit) const {
        if (!m_Handlers) return;
        const auto handlers = m_Handlers;
        for (const auto& handler : *handlers) {
            if (const auto pin = handler->owner.Hold()) visit(static_cast<Handler&>(*handler));
        }
    }
};

}  // namespace engine
