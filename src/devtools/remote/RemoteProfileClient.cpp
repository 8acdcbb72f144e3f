/*
 * Loads scenes one at a time for measuring and reports them to a server. Start-up is a chain:
 * OnStart, StartLauncher, an optional splash, ContinueStart, StartCheckUpdate and
 * OnUpdateComplete, which fills the scene list. After that the start button, the awaited server's
 * answer and each server message all end in LoadScene, which counts a pass and lets a single
 * routine work the count off. The toggle chooses between the scene picked on the screen and the
 * server's sequence, whose place is kept in currentIdx.
 */
#include "devtools/remote/RemoteProfileClient.h"

#include <utility>

#include "assets/AssetManager.h"
#include "assets/AssetUtility.h"
#include "assets/download/AssetDownloadManager.h"
#include "assets/options/GameLoaderOptions.h"
#include "core/XLogger.h"
#include "core/config/LauncherMode.h"
#include "core/config/XConfig.h"
#include "devtools/profiler/XProfiler.h"
#include "devtools/remote/RemoteProfileMessage.h"
#include "devtools/remote/RemoteProfileScreen.h"
#include "engine/base/Log.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/content/Resources.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/script/TypeBuilder.h"
#include "engine/web/MessageClient.h"
#include "engine/world/Application.h"
#include "engine/world/Routine.h"
#include "engine/world/SceneNode.h"
#include "engine/world/WorldMarshal.h"
#include "fight/story/XSInterfaceImpl.h"
#include "scene/loading/XScene.h"
#include "sdk/VorelSdkProxy.h"
#include "sdk/device/DevicesComponent.h"
#include "ui/startup/DefaultLoaderGUI.h"
#include "update/LaunchUpdate.h"

namespace xgame::RemoteProfile {
namespace {

using AssetManagement::AssetManager;
using AssetManagement::AssetUtility;

constexpr int kFrameRate = 30;
/// The exit status of an unattended run that finds nothing to profile.
constexpr int kNoScenes = 1;
/// And of one whose server cannot be reached.
constexpr int kNoServer = 2;

}  // namespace

void RemoteProfileClient::Describe(engine::TypeBuilder<RemoteProfileClient>& type) {
    type.StoredField<&RemoteProfileClient::canvas>("canvas")
        .StoredField<&RemoteProfileClient::button>("button")
        .StoredField<&RemoteProfileClient::dropDown>("dropDown")
        .StoredField<&RemoteProfileClient::toggle>("toggle")
        .StoredField<&RemoteProfileClient::currentIdx>("currentIdx")
        .StoredField<&RemoteProfileClient::checkUpdate>("checkUpdate")
        .StoredField<&RemoteProfileClient::serverHost>("serverHost")
        .StoredField<&RemoteProfileClient::serverPort>("serverPort")
        .StoredField<&RemoteProfileClient::autoStart>("autoStart")
        .Property<&RemoteProfileClient::sceneList>("sceneList")
        .Field<&RemoteProfileClient::s_AssetBundleMode>("assetBundleMode")
        .Field<&RemoteProfileClient::s_AssetBundleModeLocalCode>("assetBundleModeLocalCode")
        .Field<&RemoteProfileClient::s_AssetRecordMode>("assetRecordMode")
        .Method<&RemoteProfileClient::SendMsg>("SendMsg(message)")
        .Method<&RemoteProfileClient::SendMsgTest>("SendMsgTest")
        .Method<&RemoteProfileClient::StartClient>("StartClient")
        .Method<&RemoteProfileClient::LoadScene>("LoadScene")
        .Method<&RemoteProfileClient::StartLauncher>("StartLauncher")
        .Method<&RemoteProfileClient::ContinueStart>("ContinueStart")
        .Method<&RemoteProfileClient::StartCheckUpdate>("StartCheckUpdate")
        .Method<&RemoteProfileClient::InitTempCamera>("InitTempCamera")
        .Method<&RemoteProfileClient::OnUpdateComplete>("OnUpdateComplete");
}

void RemoteProfileClient::OnStart() {
    // A canvas set beforehand is kept. Build also sets the button, so it has to run before the
    // click handler is added below.
    if (!canvas) RemoteProfileScreen::Build(*this);
    StartLauncher();
    if (button) button->onClick.Add(this, &RemoteProfileClient::OnClick);
}

void RemoteProfileClient::StartLauncher() {
    engine::Resources::UnloadUnusedAssets();
    // Records the calling thread as the logger's main thread, so this method must run on that
    // thread.
    XLogger::s_MainThreadId = XLogger::CurrentThreadId();
    // Passes load scenes in Single mode, and this node has to outlive those loads to go on running
    // its routine.
    GetNode().KeepAcrossLoads();
    LauncherMode::s_AssetBundleMode = true;
    engine::Application::s_TargetFrameRate = kFrameRate;
    LaunchUpdate::s_LogEnabled = false;
    AssetManager::s_LogEnabled = false;
    AssetManagement::AssetDownloader::s_LogEnabled = true;

    const auto config = XConfig::ReadConfigAtFile();
    // Without a configuration, SDK mode or a splash callback, the second half follows at once.
    // Otherwise it is handed to the splash as a continuation, and start-up rests until that is
    // called.
    if (!config || !config->IsSDKPattern() || !s_OpenSplash) return ContinueStart();
    VorelSdkProxy::Instance().ReqChannelIds();
    s_OpenSplash(engine::Callback<void()>(this, &RemoteProfileClient::ContinueStart));
}

void RemoteProfileClient::ContinueStart() {
    s_CloseSplash();
    DefaultLoaderGUI::Open();
    if (engine::Device::Get().isDebugBuild) GetNode().AddComponent<XProfiler>();
    GetNode().GetOrAddComponent<DevicesComponent>();
    InitTempCamera();
    StartCheckUpdate();
}

void RemoteProfileClient::InitTempCamera() {
    engine::SceneNode::Create("TempCamera")->AddComponent<engine::Camera>();
}

void RemoteProfileClient::StartCheckUpdate() {
    // Kept in a member because the options are completed in two steps: the asset service gets them
    // now, and OnUpdateComplete calls InitLoaderOptions once the update is through.
    m_LoaderOptions = std::make_shared<GameLoaderOptions>();
    AssetManager::Instance().Initialize(m_LoaderOptions);
    auto& update = GetNode().AddComponent<LaunchUpdate>();
    update.isCheckUpdate = checkUpdate;
    update.onUpdateComplete = {this, &RemoteProfileClient::OnUpdateComplete};
}

void RemoteProfileClient::OnUpdateComplete() {
    if (m_LoaderOptions) m_LoaderOptions->InitLoaderOptions();
    // The scenes' cut-scene and scenery pieces reach the game through it, as in the game.
    XSInterface::s_GameInterface = std::make_shared<fight::XSInterfaceImpl>();
    // The pattern takes paths that end in ".engine": "a/b.engine" matches, "a/b.engine.bak" does
    // not.
    sceneList = AssetUtility::FindAssets(kScenePattern);
    if (dropDown && sceneList) dropDown->AddOptions(*sceneList);
    DefaultLoaderGUI::Close();
    if (!autoStart) return;
    if (!sceneList) {
        engine::LogError("RemoteProfileClient: the build has no scenes to profile");
        return engine::Application::Quit(kNoScenes);
    }
    // Test mode needs no server, so it takes the same path as a press of the button.
    if (toggle && toggle->IsOn()) return OnClick();
    // Unattended, the first pass waits for the server: one begun before it answers would have
    // nowhere to send its report.
    if (canvas) canvas->SetActive(false);
    // Set before connecting, so that an answer or an error finds the flag whenever it comes.
    m_IsAwaitingServer = true;
    StartClient();
}

void RemoteProfileClient::OnClick() {
    if (canvas) canvas->SetActive(false);
    // The first pass is asked for without waiting for the connection. Its report is due only after
    // the settling and measuring waits, 5 and 10 seconds, which leaves the connection time to come
    // up.
    if (!toggle || !toggle->IsOn()) StartClient();
    LoadScene();
}

void RemoteProfileClient::StartClient() {
    // The first client is kept until OnDestroy, so a later call, or a later change of host or
    // port, has no effect. The handlers are registered before Connect so that no early event is
    // missed.
    if (m_Client) return;
    m_Client = std::make_shared<engine::MessageClient>();
    m_Client->RegisterHandler(engine::MessageClient::kConnected,
                              {this, &RemoteProfileClient::OnConnected});
    m_Client->RegisterHandler(engine::MessageClient::kDisconnected,
                              {this, &RemoteProfileClient::OnDisconnected});
    m_Client->RegisterHandler(engine::MessageClient::kError, {this, &RemoteProfileClient::OnError});
    m_Client->RegisterHandler(RemoteProfileType::kInGameMsg,
                              {this, &RemoteProfileClient::OnProfileMessage});
    m_Client->Connect(serverHost, serverPort);
}

void RemoteProfileClient::OnConnected(const engine::NetMessage& message) {
    engine::LogInfo("OnClientConnected---------------");
    m_Connection = message.connection;
    // Reading the flag also clears it, so one connection starts at most one pass. After a press of
    // the button the flag is off, and the pass OnClick asked for is not doubled.
    if (std::exchange(m_IsAwaitingServer, false)) LoadScene();
}

void RemoteProfileClient::OnDisconnected(const engine::NetMessage&) {
    engine::LogInfo("OnDisConnectedServer---------------");
}

void RemoteProfileClient::OnError(const engine::NetMessage& message) {
    if (!std::exchange(m_IsAwaitingServer, false)) return;
    engine::LogError("RemoteProfileClient: no profiling server: " + message.body);
    engine::Application::Quit(kNoServer);
}

void RemoteProfileClient::OnProfileMessage(const engine::NetMessage& message) {
    // Read throws on a malformed body, and then no pass is asked for. The text is only logged: the
    // next scene comes from currentIdx, not from the message.
    engine::LogInfo(RemoteProfileMessage::Read(message.body).message);
    engine::LogInfo("Rec -------Server   2    Client-----------");
    LoadScene();
}

void RemoteProfileClient::SendMsg(const std::string& message) {
    engine::LogInfo(message);
    engine::LogInfo("Send -------Client   2    Server-----------");
    std::string body;
    // Write throws when the text is too long. Caught here, it costs only that message, and the
    // pass that sent it carries on.
    try {
        body = RemoteProfileMessage{message}.Write();
    } catch (const std::length_error& error) {
        return engine::LogError(error.what());
    }
    if (m_Connection) m_Connection->Send(RemoteProfileType::kInGameMsg, body);
}

void RemoteProfileClient::LoadScene() {
    // Counted before the check, because a running routine looks at the count again after each
    // pass. Two calls during a pass raise it to 2, and the same routine then runs both in turn.
    ++m_PendingPasses;
    if (!m_Passes.IsDone()) return;
    m_Passes = StartRoutine(RunPasses());
    // An inactive node runs nothing, and keeps no passes for later.
    if (m_Passes.IsDone()) m_PendingPasses = 0;
}

engine::Routine RemoteProfileClient::RunPasses() {
    while (m_PendingPasses > 0) {
        // Lowered before the pass begins, so a request made during the pass stays counted for the
        // next round.
        --m_PendingPasses;
        co_await Pass();
    }
}

engine::Routine RemoteProfileClient::Pass() {
    // The scenes go first and the unused assets second; the other way round, the assets of the old
    // scene would still be in use and stay loaded.
    XScene::UnLoadAllScene();
    engine::Resources::UnloadUnusedAssets();
    co_await engine::Seconds(kSettleSeconds);
    // A pass may be asked for before OnUpdateComplete has found the scenes. It gets one more
    // frame, then ends without loading anything.
    if (!sceneList) co_await engine::NextFrame();
    if (!sceneList) co_return;

    // Read after the wait, so a switch made meanwhile still counts. A missing toggle means server
    // mode.
    if (!toggle || !toggle->IsOn()) {
        co_await ServerPass();
        co_return;
    }
    // The drop-down's value serves as an index into sceneList, which holds as long as its options
    // are just those OnUpdateComplete added, in the same order. Without a drop-down the first
    // scene is taken.
    const int picked = dropDown ? dropDown->GetValue() : 0;
    if (picked >= 0 && picked < std::ssize(*sceneList)) {
        XScene::LoadScene((*sceneList)[picked], engine::Scene::LoadMode::Single);
        co_await engine::Seconds(kMeasureSeconds);
    }
    // Test mode brings the start screen back for another pick, even when the index was out of
    // range and nothing was loaded.
    if (canvas) canvas->SetActive(true);
}

engine::Routine RemoteProfileClient::ServerPass() {
    // Looks at the list and the index afresh on each call. It dereferences the list, so the caller
    // must know that there is one: Pass checks before the first use, and the line after the wait
    // checks before the second.
    const auto within = [this] { return currentIdx >= 0 && currentIdx < std::ssize(*sceneList); };
    if (!within()) co_return;
    XScene::LoadScene((*sceneList)[currentIdx], engine::Scene::LoadMode::Single);
    co_await engine::Seconds(kMeasureSeconds);
    // Scripts may have changed the list or the index meanwhile.
    if (!sceneList || !within()) co_return;
    // With three scenes the reports are the first name, the second name and "END". The third scene
    // is still loaded and measured; currentIdx then becomes 3, and later passes end at the first
    // range check.
    const bool isLast = currentIdx == std::ssize(*sceneList) - 1;
    SendMsg(isLast ? kEndReport : (*sceneList)[currentIdx]);
    ++currentIdx;
    if (isLast && autoStart) engine::Application::Quit();
}

// Drops the passes still waiting when the node went inactive; otherwise the next LoadScene would
// run them as well as its own.
void RemoteProfileClient::OnDisable() {
    // Deactivation ends the running pass along with its routine; a disabled component's goes on.
    if (m_Passes.IsDone()) m_PendingPasses = 0;
}

void RemoteProfileClient::OnDestroy() {
    // The client's handlers are bound to this component, so the connection ends before the
    // component does. The game interface is static and would outlive it, so it is cleared too.
    if (m_Client) m_Client->Disconnect();
    m_Client.reset();
    XSInterface::s_GameInterface = nullptr;
}

}  // namespace xgame::RemoteProfile
