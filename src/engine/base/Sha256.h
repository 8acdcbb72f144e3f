#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A SHA-256 digest, given as 64 lower-case hexadecimal digits.
std::string Sha256Of(std::string_view bytes);

}  // namespace engine
