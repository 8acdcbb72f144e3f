#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TestGame.h"
#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"

namespace xgame {
class Launcher;
}

namespace test {

/// The test game installed as this test's app, for a launcher that runs in the test itself.
class LaunchedGame : public engine::SharedObject {
public:
    static void Describe(engine::TypeBuilder<LaunchedGame>& type);

    /// A file of the sample game.
    static std::string SampleFile(const std::string& relative);

    void Write(const std::string& relative, const std::string& bytes) {
        m_Game.Write(relative, bytes);
    }
    void Remove(const std::string& relative);
    /// Packs and installs the game, with the keys of this JSON object over its configuration.
    void Install(const std::string& config);
    /// Adds the launcher, whose first frame follows.
    xgame::Launcher& Start(bool checkUpdate);

    /// The version request's reply from now on: a text that the service encodes as it does.
    void ReplyToVersion(const std::string& text);
    int CountRequests(const std::string& path) const { return m_Game.server.CountRequests(path); }
    /// The targets of the requests so far, oldest first.
    std::vector<std::string> GetRequests() const;
    std::string GetContentUrl() const { return m_Game.server.Url("/"); }

private:
    TestGame m_Game;
};

}  // namespace test
