#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class LuaTable;
}

namespace xgame {

/// One parameter of a web request. One whose value is empty is not sent.
struct WebParameter {
    std::string key;
    std::string value;
    bool isEscaped = false;  ///< The value goes out as it stands.
};

using WebParameters = std::vector<WebParameter>;

/// How a Lua table becomes parameters.
struct TableReading {
    /// Takes booleans, and keys of any kind. Otherwise only texts and numbers under text keys
    /// count.
    bool isMap = false;
    /// A table inside stands for its own query text. Otherwise it is dropped.
    bool isNested = false;
};

/// Nil gives no parameters. Throws for a nested table that contains itself.
WebParameters ReadParameters(const engine::LuaTable& table, TableReading reading = {});

/// Percent-encodes a value as the services do: no leading zero ("%A"), and two replacement
/// characters for an emoji. Orders and feedback lose markup and white space first.
std::string EscapeURL(std::string_view text, std::string_view portType = "",
                      std::string_view portName = "");

/// The query style's "a=1&b=2", unsigned.
std::string GenUrlParam(WebParameters parameters);
/// The same followed by "&sign=" and the signature.
std::string GenSignedQuery(WebParameters parameters, std::string_view salt);
/// The path style's "/type/name/a/1/b/2/sign/" and the signature.
std::string GenSCParameters(WebParameters parameters, std::string_view portType,
                            std::string_view portName, std::string_view salt);

}  // namespace xgame
