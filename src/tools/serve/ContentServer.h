#pragma once

#include <string>

#include "tools/serve/HttpServer.h"

namespace xgame::serve {

/// Publishes the files below `folder` under `prefix`, as a static web server does. A folder is
/// answered with a page of links. Nothing outside `folder` can be reached, by links neither.
void ServeContent(HttpServer& server, const std::string& folder, const std::string& prefix = "/");

}  // namespace xgame::serve
