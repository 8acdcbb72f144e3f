#include "net/web/Secrets.h"

#include "engine/base/Regex.h"

namespace xgame {

std::string HideSecrets(std::string_view address) {
    // A value ends where the next pair, segment or fragment begins, so its encoding is moot; an
    // address inside another one has its separators percent-encoded, and one quoted in a reply
    // ends at the quote, as does a reply's field of such a name. In the path style a key cannot be
    // told from a value, so a value that is such a word hides the next key: a log line loses a
    // word rather than keep a secret.
    static const engine::Regex s_QueryPair(
        R"((?<=^|[?&;]|%3F|%26|%3B)((?:sign|99|t|ck|token)(?:=|%3D))(?:[^&;#%"\s]|%(?!26|3B|23))*)",
        {.ignoreCase = true});
    static const engine::Regex s_PathPair(
        R"(((?:/|%2F)(?:sign|t|ck|token)(?:/|%2F))(?:[^/?#%"\s]|%(?!2F|3F|23))*)",
        {.ignoreCase = true});
    static const engine::Regex s_QuotedField(
        R"re(("(?:sign|t|ck|token)"\s*:\s*")(?:[^"\\]|\\.)*)re", {.ignoreCase = true});
    const auto hide = [](const engine::Regex::Match& match) {
        return std::string(match.groups[1]) + "***";
    };
    return s_QuotedField.Replace(s_PathPair.Replace(s_QueryPair.Replace(address, hide), hide),
                                 hide);
}

}  // namespace xgame
