#pragma once

#include <bit>
#include <cstddef>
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
    /// Whether both hold the very same list, as a copy does until either of them is changed.
    bool SharesHandlersWith(const CallbackBase& other) const {
        return m_Handlers == other.m_Handlers;
    }

protected:
    /// What every handler has, whatever it calls. A handler is made once and shared, never
    /// changed, by the lists that hold it, so a call keeps the handlers of the list it walks.
    struct HandlerBase {
        Owner owner;
        Key key;
        /// Ends the handler as the type it was made as.
        void (*destroy)(HandlerBase* handler) = nullptr;
        /// The lists that hold it, counted by `SharedHandler`.
        int holds = 0;
    };

    /// A counted hold on a handler, the same for every signature: a handler costs one type of its
    /// own, and its signature and the list cost nothing more.
    class SharedHandler {
    public:
        SharedHandler() = default;
        /// Takes a handler just made.
        explicit SharedHandler(HandlerBase* made) noexcept;
        SharedHandler(const SharedHandler& other) noexcept;
        SharedHandler(SharedHandler&& other) noexcept
            : m_Handler(std::exchange(other.m_Handler, nullptr)) {}
        SharedHandler& operator=(SharedHandler other) noexcept {
            std::swap(m_Handler, other.m_Handler);
            return *this;
        }
        ~SharedHandler();

        HandlerBase& operator*() const { return *m_Handler; }
        HandlerBase* operator->() const { return m_Handler; }
        bool operator==(const SharedHandler& other) const { return m_Handler == other.m_Handler; }

    private:
        HandlerBase* m_Handler = nullptr;
    };
    using Handlers = std::vector<SharedHandler>;

    void Append(SharedHandler handler, const Owner& owner, Key key);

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
        Append(SharedHandler(new Bound<F>(std::move(function))), owner, key);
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
    /// A small function, or a pointer to a handler, passed by value: in registers.
    struct Copy {
        alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};
    };

    struct Handler : HandlerBase {
        R Call(Args... args) { return call(function, args...); }
        R (*call)(void* function, Args... args) = nullptr;
        void* function = nullptr;
        /// Calls a copy of the function, when a copy does just what the function does; else null.
        R (*callCopy)(Copy copy, Args... args) = nullptr;
        unsigned char copySize = 0;
    };

public:
    /// The single handler of a callback that has just one, which belongs to nobody and so can be
    /// called without the walk. For lists that call the same callbacks every frame and keep them,
    /// unchanged, for as long as they keep this. A small plain function, such as a lambda that
    /// captures a pointer or two, is copied here, so a list of these calls them without a visit
    /// to each handler.
    class Lone {
    public:
        Lone() = default;
        explicit operator bool() const { return m_Call != nullptr; }
        /// The call takes what this holds by value, since it may move or end the entry that holds
        /// this.
        R operator()(Args... args) const { return m_Call(m_Copy, args...); }

    private:
        friend class Callback;

        explicit Lone(const Handler& handler) {
            if (handler.callCopy) {
                m_Call = handler.callCopy;
                __builtin_memcpy(m_Copy.bytes, handler.function, handler.copySize);
            } else {
                m_Call = &CallHandler;
                const Handler* held = &handler;
                __builtin_memcpy(m_Copy.bytes, &held, sizeof(held));
            }
        }
        static R CallHandler(Copy copy, Args... args) {
            Handler* handler = nullptr;
            __builtin_memcpy(&handler, copy.bytes, sizeof(handler));
            return handler->Call(args...);
        }

        R (*m_Call)(Copy copy, Args... args) = nullptr;
        /// The function, or the handler that holds it.
        Copy m_Copy;
    };

    /// Empty unless the callback has exactly one handler, and it belongs to nobody.
    Lone GetLone() const {
        if (!m_Handlers || m_Handlers->size() != 1) return {};
        const HandlerBase& handler = *m_Handlers->front();
        return handler.owner.IsNobody() ? Lone(static_cast<const Handler&>(handler)) : Lone();
    }

private:
    template <class F>
    struct Bound final : Handler {
        /// A copy calls the same function and leaves nothing to end: it holds no more than a few
        /// pointers or numbers, and changes none of them when called.
        static constexpr bool kIsCopied =
            std::is_trivially_copyable_v<F> && sizeof(F) <= sizeof(Copy) &&
            alignof(F) <= alignof(Copy) && std::is_invocable_v<const F&, Args&...>;
        using Called = std::conditional_t<kIsCopied, const F, F>;

        explicit Bound(F callable) : stored(std::move(callable)) {
            this->destroy = &Destroy;
            this->call = &Invoke;
            this->function = &stored;
            if constexpr (kIsCopied) {
                this->callCopy = &InvokeCopy;
                this->copySize = sizeof(F);
            }
        }
        static void Destroy(HandlerBase* handler) { delete static_cast<Bound*>(handler); }
        static R Invoke(void* function, Args... args) {
            return static_cast<R>((*static_cast<Called*>(function))(args...));
        }
        static R InvokeCopy(Copy copy, Args... args) {
            // Copying the bytes makes the function there, and gives its address.
            alignas(F) unsigned char bytes[sizeof(F)];
            return Invoke(__builtin_memcpy(bytes, copy.bytes, sizeof(F)), args...);
        }

        F stored;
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
