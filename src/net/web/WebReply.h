#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {
class Json;
}

namespace xgame {

/// Turns the bodies that the web services send into text.
class WebReply {
public:
    static constexpr size_t kMaxInflatedSize = size_t{16} << 20;
    static constexpr int kSuccess = 1000;

    /// Inflates a zlib stream. Throws for an empty, cut, damaged or oversized one.
    static std::string Decompress(std::string_view body);

    /// Decodes form data, and then backslash escapes: the services encode to match, although the
    /// text is JSON. Throws for a backslash that begins no escape.
    static std::string Decode(std::string_view text);

    /// Null for a text that is not JSON.
    static engine::Json Parse(std::string_view text);
    /// The centre service's "code", which may be a number or a numeric text; 0 when there is none.
    static int CodeOf(const engine::Json& reply);
};

}  // namespace xgame
