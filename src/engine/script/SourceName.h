#pragma once

#include <string_view>

namespace engine::detail {

/// The text after "= " in a signature that ends with "[T = text]".
constexpr std::string_view Bound(std::string_view signature) {
    const std::size_t start = signature.rfind("= ");
    if (start == std::string_view::npos || !signature.ends_with(']')) return {};
    return signature.substr(start + 2, signature.size() - start - 3);
}

/// What the compiler calls a described class, such as "engine::WebRequest". The Lua reference
/// finds the class's header comment by it.
template <class T>
constexpr std::string_view TypeSourceName() {
    return Bound(__PRETTY_FUNCTION__);
}

/// What the compiler calls a described member, such as "&engine::WebRequest::Send"; a lambda has
/// no such name.
template <auto F>
constexpr std::string_view MemberSourceName() {
    return Bound(__PRETTY_FUNCTION__);
}

/// Found while compiling, so that a description runs no search for it.
template <auto F>
inline constexpr std::string_view kMemberSourceName = MemberSourceName<F>();

}  // namespace engine::detail
