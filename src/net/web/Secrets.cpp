#include "net/web/Secrets.h"

#include "engine/base/Regex.h"

namespace xgame {

std::string HideSecrets(std::string_view address) {
    // A value ends where the next pair, segment or fragment begins, so its encoding is moot. In
    // the path style a key cannot be told from a value, so a value that is such a word hides the
    // next key: a log line loses a word rather than keep a secret.
    static const engine::Regex s_QueryPair(R"((?<=^|[?&;])((?:sign|99|t|ck|token)=)[^&;#]*)",
                                           {.ignoreCase = true});
    static const engine::Regex s_PathPair(R"((/(?:sign|t|ck|token)/)[^/?#]*)",
                                          {.ignoreCase = true});
    const auto hide = [](const engine::Regex::Match& match) {
        return std::string(match.groups[1]) + "***";
    };
    return s_PathPair.Replace(s_QueryPair.Replace(address, hide), hide);
}

}  // namespace xgame
