#pragma once

#include <string>

#include "tools/serve/HttpServer.h"

namespace xgame::serve {

/// Answers as the voice service does, below /sy_voice. Voices are numbered from 1. A wrong
/// signature gets the code 2 for an upload, and the status 400 for a download.
void ServeVoiceService(HttpServer& server, const std::string& salt);

}  // namespace xgame::serve
