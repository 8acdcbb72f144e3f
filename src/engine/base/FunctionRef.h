#pragma once

#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class FunctionRef;

/// A borrowed callable, for parameters that are called before the function returns. Never stored.
template <class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    template <class F>
        requires std::is_invocable_r_v<R, const F&, Args...>
    FunctionRef(const F& callable)
        : m_Callable(&callable), m_Call([](const void* target, Args... args) -> R {
              return (*static_cast<const F*>(target))(std::forward<Args>(args)...);
          }) {}

    R operator()(Args... args) const { return m_Call(m_Callable, std::forward<Args>(args)...); }

private:
    const void* m_Callable;
    R (*m_Call)(const void*, Args...);
};

}  // namespace engine
