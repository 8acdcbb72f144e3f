#pragma once

#include <string>

#include "tools/serve/HttpServer.h"

namespace xgame::serve {

struct WebServiceOptions {
    std::string centreSalt;
    std::string imageSalt;
    std::string contentUrl;  ///< Where the version reply sends the client for its content.
};

/// Answers as the centre service (below /client, /login and /order) and the image service do, and
/// gives callers of /ip their address as plain text.
///
/// A wrong signature gets the code 1001 from the centre, and the status 400 from the image service.
/// Every login with a passport is accepted, orders are numbered from 1, and a picture is fetched
/// with the parameters that it was uploaded with.
void ServeWebService(HttpServer& server, const WebServiceOptions& options);

}  // namespace xgame::serve
