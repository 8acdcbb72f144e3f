#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/FunctionRef.h"
#include "engine/web/Transfer.h"

namespace engine {

using HttpHeaders = std::map<std::string, std::string>;

/// What to ask of a server.
struct HttpCall {
    std::string url;
    std::optional<std::string> body;  ///< A POST when there is one, else a GET.
    HttpHeaders headers;
    float timeout = 0;      ///< Seconds for the whole exchange; 0 or less for no limit.
    bool isDirect = false;  ///< Ignores the system's proxy, as calls to this machine always do.
};

/// How an exchange ended.
struct HttpReply {
    static constexpr int kFirstErrorStatus = 400;

    bool IsStatusError() const { return transportError.empty() && status >= kFirstErrorStatus; }
    /// The transport error, or "HTTP 404" for an error status; empty after a success.
    std::string Error() const;

    int status = 0;
    HttpHeaders headers;  ///< Names are in lower case.
    std::string transportError;
};

/// Makes the call on this thread, which `RunTransfer` started, and hands `receive` the body piece
/// by piece. An error thrown there ends the exchange and becomes its transport error.
/// Only http and https are spoken, also after a redirect, and certificates are checked.
HttpReply Exchange(const HttpCall& call, Transfer& transfer,
                   FunctionRef<void(std::string_view piece)> receive);

}  // namespace engine
