#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Whether `address` names a file: it has the scheme "file://", or none.
bool IsLocalPath(std::string_view address);
/// The file that such an address names.
std::string ToLocalPath(std::string_view address);

/// Escapes blanks, control and non-ASCII bytes, and nothing else: servers sign what was built.
std::string EscapeUnsendable(std::string_view url);

}  // namespace engine
