#pragma once

#include <map>
#include <string>
#include <string_view>

namespace xgame::serve {

/// A request as the local server received it.
struct HttpRequest {
    /// The header of that name in any case; empty when there is none.
    std::string Header(std::string_view name) const;
    /// The decoded value of a query parameter; empty when there is none.
    std::string Parameter(const std::string& name) const;
    /// What follows the "?", exactly as it was sent.
    std::string Query() const;

    std::string method;
    std::string target;  ///< Path and query, exactly as they were sent.
    std::string path;    ///< Decoded, with each run of slashes as one.
    std::map<std::string, std::string> parameters;
    std::map<std::string, std::string> headers;
    std::string body;
    std::string remoteAddress;  ///< The caller's, as text.
};

}  // namespace xgame::serve
