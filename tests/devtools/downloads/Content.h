#pragma once

#include "engine/script/Describable.h"
#include "support/TempFolder.h"
#include "tools/serve/HttpServer.h"

namespace test {

/// The asset tests' game: packed, installed as the app, and published on a local server, with the
/// asset service set up as the launcher leaves it.
class Content {
public:
    static void Describe(engine::TypeBuilder<Content>& type);
    /// Installs it on first use.
    static Content& Get();

    Content();

    TempFolder packed;
    xgame::serve::HttpServer server;
};

}  // namespace test
