/*
 * Packs a test game, runs the desktop client on it as a separate process, and judges the run by
 * its exit status and its combined output.
 */
#include <gmock/gmock.h>

#include "TestGame.h"
#include "engine/base/Files.h"
#include "support/GameTest.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(DesktopClient, OpensTheDeveloperLauncherWithTheGameArguments) {
    TestGame game;
    game.Write("app/resources/WindowsLauncher.preset",
               engine::ReadFile(XGAME_SAMPLE "/app/resources/WindowsLauncher.preset"));
    game.Pack();
    const TempFolder storage;
    // The 20 frames of 0.05 seconds make one second of game time. What follows "--" is for the
    // game: "-server 3" must come out as "-server:3", while "-user" has no value and must leave no
    // "-user:" behind.
    const ClientRun run =
        RunClient({"--app", game.App(), "--storage", storage.Path(), "--headless", "--frames", "20",
                   "--fixed-step", "0.05", "--developer-launcher", "--", "-server", "3", "-user"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("-server:3"));
    EXPECT_THAT(run.output, Not(HasSubstr("-user:")));
    EXPECT_THAT(run.output, Not(HasSubstr("there is no view")));
    EXPECT_THAT(run.output, Not(HasSubstr("[Lua]: main")));
}

}  // namespace
}  // namespace test
