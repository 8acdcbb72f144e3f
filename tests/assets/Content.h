#pragma once

#include <string>

#include "engine/script/Describable.h"
#include "support/TempFolder.h"
#include "tools/serve/HttpServer.h"

namespace test {

/// The game beside this file: packed, installed as the app, and published on a main and a spare
/// server, with the asset service set up as the launcher leaves it.
class Content {
public:
    static void Describe(engine::TypeBuilder<Content>& type);
    /// Installs it on first use.
    static Content& Get();

    Content();

    /// Where a download lands.
    static std::string SavedPath(const std::string& file);

    TempFolder packed;
    xgame::serve::HttpServer main;
    xgame::serve::HttpServer spare;
};

}  // namespace test
