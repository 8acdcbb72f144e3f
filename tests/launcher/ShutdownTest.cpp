/*
 * Ends a test at successive stages of the launcher's start-up, so that the teardown meets whatever
 * is in progress at that moment. Each stage supplies a configuration and a function that steps the
 * world until the stage is reached. The one test body installs the game, starts the launcher, runs
 * that function and returns.
 */
#include <functional>

#include "LaunchedGame.h"
#include "audio/AudioManager.h"
#include "engine/device/host/ScriptedHost.h"
#include "launcher/Launcher.h"
#include "support/GameTest.h"

namespace test {
namespace {

/// How far the start-up has gone when the app is closed.
struct Stage {
    // It becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* config;
    // Returning from this function is what ends the test body, so it must stop at the stage and
    // not run past it.
    std::function<void(GameTest&, xgame::Launcher&)> reach;
};

/// Under the address sanitizer, this finds what outlives the world or is freed twice.
class Shutdown : public GameTest, public testing::WithParamInterface<Stage> {};

TEST_P(Shutdown, IsCleanAtAnyStageOfTheStartUp) {
    log.Allow("PHP get_version");
    LaunchedGame game;
    engine::ScriptedHost::Install();
    game.Install(GetParam().config);
    // The reply is in place before the launcher starts, so the first version request already gets
    // it.
    game.ReplyToVersion(R"({"code": 1001})");
    // The local game, and its server with it, is destroyed when the body returns, before the
    // fixture takes down the world in which the launcher still exists.
    GetParam().reach(*this, game.Start(true));
}

const Stage kStages[] = {
    {"BeforeTheFirstFrame", "{}", [](GameTest&, xgame::Launcher&) {}},
    {"InTheFirstFrame", "{}", [](GameTest&, xgame::Launcher&) { GameTest::Step(); }},
    {"DuringTheSplash", R"({"m_SDKPattern": true, "m_startScreenImgs": ["a.png"]})",
     [](GameTest&, xgame::Launcher&) { GameTest::StepFor(1); }},
    {"BetweenAddressRequests", R"({"m_GetUrlByPHP": true})",
     [](GameTest&, xgame::Launcher& launcher) {
         GameTest::StepUntil([&] { return launcher.GetReaptNum() == 2; });
     }},
    {"DuringTheUpdate", "{}",
     [](GameTest& test, xgame::Launcher&) {
         // The log line marks the start of the check, and one more frame takes the launcher into
         // it.
         GameTest::StepUntil([&] { return test.log.Count("StartCheckUpdate") == 1; });
         GameTest::Step();
     }},
    {"DuringTheGamesInitialisation", "{}",
     [](GameTest&, xgame::Launcher&) {
         GameTest::StepUntil([] { return xgame::AudioManager::s_IsInitSuccessful; });
     }},
    {"WhileTheScriptsRun", "{}",
     [](GameTest& test, xgame::Launcher&) {
         GameTest::StepUntil([&] { return test.log.Count("[Lua]: main") == 1; });
         GameTest::Step(5);
     }},
};

INSTANTIATE_TEST_SUITE_P(Stages, Shutdown, testing::ValuesIn(kStages),
                         [](const auto& stage) { return std::string(stage.param.name); });

}  // namespace
}  // namespace test
