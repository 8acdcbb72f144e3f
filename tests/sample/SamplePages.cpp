#include <algorithm>
#include <limits>

#include "core/Service.h"
#include "core/config/AssetDefine.h"
#include "core/config/XConfig.h"
#include "drawing/Drawing.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/content/Bundle.h"
#include "engine/content/LoadRequest.h"
#include "engine/content/TextAsset.h"
#include "installing/InstallGame.h"
#include "net/game/NetworkHeartbeat.h"
#include "net/game/NetworkManager.h"
#include "net/game/NetworkReceiver.h"
#include "support/Allocations.h"
#include "support/GameTest.h"
#include "tools/serve/ContentServer.h"
#include "tools/serve/GameServer.h"
#include "tools/serve/SampleGame.h"
#include "tools/serve/VoiceService.h"
#include "tools/serve/WebService.h"

namespace {

using engine::Json;
using namespace xgame;
using AssetManagement::AssetDefine;

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
/// Long enough for what opening a page starts (tweens, toasts, a chat's arrivals) to end.
constexpr float kSettleSeconds = 10;
/// The heartbeat sends the game server a message each second, in a frame that is not idle. The
/// frames between two beats are.
constexpr int kFramesPerBeat = 30;
/// The server's answer comes on another thread: a frame or two after its beat, a few more on a
/// busy machine.
constexpr int kFramesForAnAnswer = 6;
constexpr int kFramesBetweenBeats = kFramesPerBeat - kFramesForAnAnswer - 4;
constexpr int kBeatsWatched = 8;

/// A keep-alive's answer that has not come this long after the server was last heard is late: the
/// heartbeat asks every second.
constexpr int64_t kSecondsOfSilenceWhenLate = 2;

/// The game server answers on its own thread, in real time, while a test runs the clock as fast as
/// frames go. A frame waits while an answer is late and none of it has arrived, so that a busy
/// machine slows the test down rather than timing the heartbeat out.
bool IsCaughtUpWithTheGameServer() {
    const engine::Ref<NetworkManager> manager = Service<NetworkManager>::Find();
    if (!manager || !manager->HasValidConnection()) return true;
    const auto* heartbeat = manager->GetNode().GetComponent<NetworkHeartbeat>();
    if (!heartbeat || !heartbeat->IsAwaitingAnswer() ||
        heartbeat->GetSilentSeconds() < kSecondsOfSilenceWhenLate) {
        return true;
    }
    // A paused or ended reader gets nothing more; the next frame handles its end.
    const auto& receiver = manager->GetActiveNetworkInterface()->GetNetworkReceiver();
    return !receiver || receiver->IsPause() || receiver->HasEnded() ||
           receiver->GetPendingBytes() > 0;
}

int64_t AllocationsOfFrames(int frames) {
    const int64_t before = bench::AllocationCount();
    test::GameTest::Step(frames);
    return bench::AllocationCount() - before;
}

/// The sample installed as it ships, with the local servers that its settings point at.
class SamplePages : public test::GameTest {
protected:
    void SetUp() override {
        test::StartDrawing(kScreenWidth, kScreenHeight);
        test::InstallGame(XGAME_SAMPLE, m_Packed);
        serve::ServeContent(m_Http, m_Packed / "content");
        const Json services = Json::Parse(engine::ReadFile(app / "services.json"));
        serve::ServeWebService(m_Http, {services.Find("centreSalt")->AsText(),
                                        services.Find("imageSalt")->AsText(), m_Http.Url("/")});
        serve::ServeVoiceService(m_Http, services.Find("imageSalt")->AsText());
        serve::ServeSampleGame(m_Game);
        KeepPaceWith(IsCaughtUpWithTheGameServer);
        PointAppAtServers();
        ASSERT_TRUE(XConfig::ReadConfigAtFile());
        // The launcher's loader options take the spares from the configuration, read by then.
        const XConfig::Texts& urls = XConfig::Require().GetTestDownloadUrls();
        AssetDefine::RemoteSpareUrls().assign(urls.begin() + 1, urls.end());
        m_Scripts = engine::Bundle::OpenFile(
            app / "A_AssetBundles/00/00000000000000000000000000000000.asset");
        Lua().AddLoader([this](std::string& name) -> std::optional<std::string> {
            const auto script = m_Scripts->Load<engine::TextAsset>(name);
            return script ? std::optional(script->GetBytes()) : std::nullopt;
        });
    }

    void TearDown() override { m_Scripts->Unload(true); }

private:
    void PointAppAtServers() {
        Json config = Json::Parse(engine::ReadFile(app / "default.xcfg"));
        config.Set("m_CenterUrl", m_Http.Url());
        config.Set("m_TestDownloadUrls", Json::Array{m_Http.Url(), m_Http.Url()});
        engine::WriteFile(app / "default.xcfg", config.Dump());
        Json services = Json::Parse(engine::ReadFile(app / "services.json"));
        services.Set("voiceUrl", m_Http.Url());
        engine::WriteFile(app / "services.json", services.Dump());
        const Json login = Json::Object{{"host", "127.0.0.1"}, {"port", m_Game.Port()}};
        engine::WriteFile(app / "servers.json", Json(Json::Object{{"login", login}}).Dump());
    }

    test::TempFolder m_Packed;
    serve::HttpServer m_Http;
    serve::GameServer m_Game;
    engine::Ref<engine::Bundle> m_Scripts;
};

TEST_F(SamplePages, PlaysMusicKeepsVolumesAndSendsAVoice) {
    RunLua(Lua().Run("return require 'sound'", "sound").As<engine::LuaFunction>());
}

TEST_F(SamplePages, MovesAHeroWithTheStick) {
    RunLua(Lua().Run("return require 'joystick'", "joystick").As<engine::LuaFunction>());
}

TEST_F(SamplePages, StandsTheHeroInTwoScenesAtEveryQuality) {
    RunLua(Lua().Run("return require 'world'", "world").As<engine::LuaFunction>());
}

TEST_F(SamplePages, GuidesAPressThroughTheHoleInTheMask) {
    RunLua(Lua().Run("return require 'guide'", "guide").As<engine::LuaFunction>());
}

TEST_F(SamplePages, TurnsTheCardsAndPlaysTheFilm) {
    RunLua(Lua().Run("return require 'carousel'", "carousel").As<engine::LuaFunction>());
}

TEST_F(SamplePages, TurnsTheWheelByPressAndByDrag) {
    RunLua(Lua().Run("return require 'wheel'", "wheel").As<engine::LuaFunction>());
}

TEST_F(SamplePages, PlaysEveryTweenAndFoldsThePanel) {
    RunLua(Lua().Run("return require 'tweens'", "tweens").As<engine::LuaFunction>());
}

TEST_F(SamplePages, KeepsEveryControlWholeAndOnTheScreen) {
    RunLua(Lua().Run("return require 'layout'", "layout").As<engine::LuaFunction>());
}

TEST_F(SamplePages, OffersTheEditingStageInDebugBuilds) {
    RunLua(Lua().Run("return require 'editor'", "editor").As<engine::LuaFunction>());
}

TEST_F(SamplePages, LabelsAnEntryWithoutACaptionByItsPage) {
    RunLua(Lua().Run("return require 'captions'", "captions").As<engine::LuaFunction>());
}

TEST_F(SamplePages, ListsItsViewsForTheDeveloperTools) {
    RunLua(Lua().Run("return require 'views'", "views").As<engine::LuaFunction>());
}

TEST_F(SamplePages, ShowsToastsFloatingTextsBarsAndGauges) {
    RunLua(Lua().Run("return require 'toasts'", "toasts").As<engine::LuaFunction>());
}

/// Idle frames of each page allocate nothing: not C++, not Lua, not the pointer's raycast, not a
/// looping tween.
class IdleSamplePage : public SamplePages, public testing::WithParamInterface<std::string> {};

TEST_P(IdleSamplePage, AllocatesNothing) {
    if (!bench::CountsAllocations()) GTEST_SKIP() << "the sanitizers' heap is not counted";
    RunLua(GetParam() == "home" ? "local visit = require 'visit' visit.start() visit.logIn()"
                                : "require('pages').open('" + GetParam() + "')");
    // A playing film is not idle: its pictures and sound arrive as the clock of the sound goes.
    if (GetParam() == "carousel") RunLua("click(require('game.ui.shell').current().pauseButton)");
    // Pictures, models and clips load on other threads, in real time: a busy machine may still be
    // reading some when the page looks settled, and the frames that finish a load are not idle.
    RunLua("require('pages').settle()");
    StepFor(kSettleSeconds);
    StepUntil([] { return !engine::LoadRequest::IsAnyRunning(); });
    // The quietest of a few spans between beats is measured, each after its beat's answer.
    int64_t quietest = std::numeric_limits<int64_t>::max();
    for (int beat = 0; beat < kBeatsWatched && quietest > 0; ++beat) {
        for (int frame = 0; frame < kFramesPerBeat && AllocationsOfFrames(1) == 0; ++frame) {
        }
        Step(kFramesForAnAnswer);
        quietest = std::min(quietest, AllocationsOfFrames(kFramesBetweenBeats));
    }
    EXPECT_EQ(quietest, 0);
    RunLua(GetParam() == "home" ? "local visit = require 'visit' "
                                  "click(require('game.ui.shell').current().logoutButton) "
                                  "visit.awaitPage('login')"
                                : "require('pages').leave()");
}

INSTANTIATE_TEST_SUITE_P(Pages, IdleSamplePage,
                         testing::Values("home", "sound", "bag", "tabs", "rewards", "chat",
                                         "treasures", "quests", "world", "joystick", "guide",
                                         "carousel", "wheel", "toasts", "tweens"));

}  // namespace
