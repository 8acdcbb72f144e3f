#pragma once

#include <string>
#include <string_view>

namespace xgame {

/// MD5 digests as 32 lower-case hexadecimal digits. Any thread may use it.
class MD5Utility {
public:
    /// Throws when the file cannot be read.
    static std::string FileMd5(const std::string& path);
    static std::string StringMd5(std::string_view text) { return ByteMd5(text); }
    static std::string ByteMd5(std::string_view bytes);
};

}  // namespace xgame
