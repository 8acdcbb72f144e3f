#pragma once

#include <string>
#include <string_view>

namespace engine {

/// In the standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);

/// Skips blanks and line ends, and throws on any other flaw.
std::string FromBase64(std::string_view text);

}  // namespace engine
