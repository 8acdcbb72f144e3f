/*
 * Runs the client with real command lines against a packed game and judges it by its exit status
 * and its output. A test writes scripts or assets into the TestGame, packs it and then calls Run.
 * Writing has to come before Pack, because the client is pointed at the packed app. Changes made
 * after packing, as in the start-up failures, go straight into the app folder.
 */
#include <filesystem>
#include <functional>

#include <gmock/gmock.h>

#include "TestGame.h"
#include "engine/base/Files.h"
#include "engine/render/picture/PictureCodec.h"
#include "support/GameTest.h"
#include "tools/serve/ProfileServer.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The program as a player's machine runs it, against a game packed for the test.
class Client : public GameTest {
protected:
    // Passes the packed app, the test's own storage folder and headless mode, followed by the
    // test's options.
    ClientRun Run(std::vector<std::string> options = {}) {
        std::vector<std::string> arguments{"--app", game.App(), "--storage", storage.Path(),
                                           "--headless"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return RunClient(arguments);
    }

    /// A main module that logs and quits with `status`.
    void QuitInMain(int status, std::string_view before = "") {
        // The text in `before` is placed after the call to Quit. Quit only asks for the end, so
        // that text still runs in the same call of main.
        game.Write("lua/game/main.lua",
                   "return { main = function()\n"
                   "    print_info('main ' .. Engine.Application.version)\n"
                   "    Engine.Application.Quit(" +
                       std::to_string(status) + ")\n" + std::string(before) + "\nend }\n");
    }

    TestGame game;
};

TEST_F(Client, ReachesTheScriptsMainAndEndsWithTheStatusItQuitsWith) {
    // Start-up failures end with 1 and a normal end with 0, so 7 can be told apart from both.
    QuitInMain(7);
    game.Pack();
    const ClientRun run = Run();
    EXPECT_EQ(run.status, 7) << run.output;
    EXPECT_THAT(run.output, HasSubstr("INFO [Lua]: main 1.2.3"));
    EXPECT_THAT(run.output, Not(HasSubstr("WARNING")));
}

TEST_F(Client, LogsAnErrorInTheMainModuleWithItsTraceback) {
    // The error is raised after Quit(3) was asked for, so the test shows both that it is logged
    // with its traceback and that it does not replace the status.
    QuitInMain(3, "local function fail() error('no hero') end fail()");
    game.Pack();
    const ClientRun run = Run();
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_THAT(run.output, HasSubstr("ERROR LuaEnvironment::InitLuaEnv "));
    EXPECT_THAT(run.output, HasSubstr("no hero"));
    EXPECT_THAT(run.output, HasSubstr("stack traceback"));
    EXPECT_THAT(run.output, HasSubstr("in local 'fail'"));
}

TEST_F(Client, TakesTheContentAddressFromTheWebService) {
    QuitInMain(0);
    // These values go into the packed configuration. With no test addresses listed, the logged
    // address is compared with that of the game's own server.
    game.Pack(engine::Json::Object{{"m_GetUrlByPHP", true},
                                   {"m_TestDownloadUrls", engine::Json::Array{}}});
    const ClientRun run = Run();
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("PHP成功返回地址1：" + game.server.Url("/")));
    EXPECT_THAT(run.output, HasSubstr("[Lua]: main"));
}

TEST_F(Client, RunsSdkModeOnTheHostThatTheDeviceProfileScripts) {
    game.Write("lua/game/main.lua", R"(return { main = function()
        local device = Engine.Device
        print_info(("main on %s, debug %s"):format(device.model, tostring(device.isDebugBuild)))
        Engine.Application.Quit(0)
    end })");
    game.Pack(engine::Json::Object{{"m_SDKPattern", true}});
    const std::string profile =
        storage.Write("phone.json", R"({"platform": "Android", "model": "Pixel",
                          "host": {"answers": {"CheckNecessaryPermission": [false, true]}}})");
    const ClientRun run = Run({"--device", profile, "--debug"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("缺少必要权限...等待0.2秒"));
    EXPECT_THAT(run.output, HasSubstr("[Lua]: main on Pixel, debug true"));
}

TEST_F(Client, StopsAfterItsFramesAndSavesTheLastOne) {
    game.Pack();
    const std::string screenshot = storage / "last.png";
    // Twelve frames of 0.05 seconds are 0.6 seconds of game time. No script quits here, so the
    // status 0 comes from the frame limit.
    const ClientRun run = Run({"--frames", "12", "--fixed-step", "0.05", "--size", "320x180",
                               "--screenshot", screenshot});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, Not(HasSubstr("[Lua]: main")));
    const engine::Picture picture = engine::DecodePicture(engine::ReadFile(screenshot));
    EXPECT_EQ(picture.GetWidth(), 320);
    EXPECT_EQ(picture.GetHeight(), 180);
}

TEST_F(Client, SaysInOneLineWhyItCannotStart) {
    game.Pack();
    const std::string app = game.App();
    // Each case pairs a way to damage the app with the message expected for it. The last two
    // differ in kind, one being broken JSON and the other valid JSON with a number for
    // m_SDKPattern, yet they give the same message.
    const struct {
        std::function<void()> spoil;
        std::string message;
    } cases[] = {
        {[&] { std::filesystem::remove_all(app); }, "there is no app folder at " + app},
        {[&] { engine::RemoveFile(app + "/default.xcfg"); }, app + " has no default.xcfg"},
        {[&] { engine::WriteFile(app + "/default.xcfg", "{\"m_CodeVer\": "); },
         "cannot read the configuration: " + app + "/default.xcfg"},
        {[&] { engine::WriteFile(app + "/default.xcfg", "{\"m_SDKPattern\": 3}"); },
         "cannot read the configuration: " + app + "/default.xcfg"},
    };
    for (const auto& [spoil, message] : cases) {
        TestGame another;
        another.Pack();
        // Undoes the damage of the case before, including a removed app folder. Overwriting is
        // needed because the app folder still holds files, on which copy would otherwise throw.
        std::filesystem::copy(another.App(), app,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        spoil();
        const ClientRun run = Run();
        EXPECT_EQ(run.status, 1) << message;
        EXPECT_THAT(run.output, testing::StartsWith("xgame: " + message));
        // A single line break means that nothing else, such as a log line, is printed beside the
        // message.
        EXPECT_EQ(std::ranges::count(run.output, '\n'), 1) << run.output;
    }
}

TEST_F(Client, ProfilesTheScenesForAServerInsteadOfPlaying) {
    game.Write("assets/hall/hall.engine", R"({"nodes": [{"name": "XScene"}]})");
    // Were main to run, the client would end with 3, so the 0 below shows that profiling took its
    // place.
    QuitInMain(3);
    game.Pack();
    xgame::serve::ProfileServer server;
    const std::string address = "127.0.0.1:" + std::to_string(server.Port());
    const ClientRun run =
        Run({"--remote-profile", address, "--remote-profile-start", "--fixed-step", "0.1"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, Not(HasSubstr("[Lua]: main")));
    // The one scene is measured and reported as the end, which the server may still be reading
    // when the client has gone.
    EXPECT_TRUE(server.WaitForEnd(10));
    EXPECT_EQ(server.Reports(), std::vector<std::string>{"END"}) << run.output;

    // The first port is not a number and the second is above 65535, the highest port there is.
    // Both are refused with status 1.
    for (const char* wrong : {"127.0.0.1:port", "127.0.0.1:70000"}) {
        const ClientRun refused = Run({"--remote-profile", wrong});
        EXPECT_EQ(refused.status, 1);
        EXPECT_THAT(refused.output, HasSubstr("--remote-profile needs HOST:PORT"));
    }
}

TEST_F(Client, ExplainsItsOptions) {
    // Calls RunClient directly, since help must work without an app or a storage folder.
    const ClientRun run = RunClient({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* option :
         {"--app", "--storage", "--headless", "--size", "--frames", "--fixed-step", "--screenshot",
          "--debug", "--device", "--developer-launcher", "--remote-profile"}) {
        EXPECT_THAT(run.output, HasSubstr(option));
    }
}

}  // namespace
}  // namespace test
