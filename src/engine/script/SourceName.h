#pragma once

#include <string_view>

namespace engine::detail {

/// The text after "= " in a signature that ends with "[T = text]". Out of line, and searched when
/// a description runs: a search while compiling would cost each member of each description.
std::string_view Bound(std::string_view signature);

/// What the compiler calls a described class, such as "engine::WebRequest". The Lua reference
/// finds the class's header comment by it.
template <class T>
std::string_view TypeSourceName() {
    return Bound(__PRETTY_FUNCTION__);
}

/// What the compiler calls a described member, such as "&engine::WebRequest::Send"; a lambda has
/// no such name.
template <auto F>
std::string_view MemberSourceName() {
    return Bound(__PRETTY_FUNCTION__);
}

}  // namespace engine::detail
