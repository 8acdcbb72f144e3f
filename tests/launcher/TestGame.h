#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "support/TempFolder.h"
#include "tools/serve/HttpServer.h"

namespace test {

/// The small game in this folder, with the sample's loading screen and alert box, packed for one
/// test. Its content and its web service run on loopback, and its configuration points at them.
class TestGame {
public:
    static constexpr std::string_view kCentreSalt = "sea";
    static constexpr std::string_view kImageSalt = "rock";

    TestGame();

    /// Changes a file of the game before it is packed.
    void Write(std::string_view relative, std::string_view bytes) const;
    /// Packs the game, with these keys over those of its "default.xcfg".
    void Pack(const engine::Json& config = engine::Json::Object());

    /// What xgame-pack wrote.
    std::string App() const { return packed / "app"; }
    std::string Content() const { return packed / "content"; }

    /// Where the web service answers.
    std::string CentreUrl() const { return server.Url(); }

    xgame::serve::HttpServer server;
    TempFolder source;
    TempFolder packed;
};

/// What a run of the `xgame` program did.
struct ClientRun {
    int status = -1;
    std::string output;  ///< Its standard output and error together.
};

/// Runs `xgame` with these arguments, and waits for it to end.
ClientRun RunClient(const std::vector<std::string>& arguments);

}  // namespace test
