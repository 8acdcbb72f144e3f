/*
 * Leads the start-up from the first component to the game's scripts. OnStart sets the global
 * switches, reads the configuration and goes on to ContinueStart, directly or, in SDK mode, by way
 * of the permission wait and the splash. From there an optional address lookup leads to
 * StartCheckUpdate, LaunchUpdate reports back to OnUpdateComplete, and GameInitialisation finishes
 * the work. The steps are joined by callbacks, so each one must be set before the step that calls
 * it begins.
 */
#include "launcher/Launcher.h"

#include "assets/AssetManager.h"
#include "assets/download/AssetDownloadManager.h"
#include "assets/options/GameLoaderOptions.h"
#include "core/XLogger.h"
#include "core/config/LauncherMode.h"
#include "core/config/XConfig.h"
#include "core/quality/QualityManager.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Application.h"
#include "engine/world/SceneNode.h"
#include "engine/world/WorldMarshal.h"
#include "launcher/AssetPack.h"
#include "launcher/GameInitialisation.h"
#include "launcher/LauncherJugglery.h"
#include "launcher/ServiceHooks.h"
#include "scene/loading/XScene.h"
#include "scene/story/XSInterface.h"
#include "scene/triggers/CameraRotateFarTrigger.h"
#include "sdk/VorelSdkProxy.h"
#include "sdk/device/DevicesComponent.h"
#include "ui/startup/DefaultLoaderGUI.h"
#include "update/LaunchUpdate.h"

namespace xgame {
namespace {

using AssetManagement::AssetManager;

constexpr int kFrameRate = 30;
/// The exit status when the app cannot start at all.
constexpr int kCannotStart = 1;
constexpr float kLastProgressSeconds = 0.1f;

}  // namespace

void Launcher::Describe(engine::TypeBuilder<Launcher>& type) {
    // Scripts see the static fields of AddressLookup and LauncherMode as if they were Launcher's
    // own. Writing getReaptNum sets the lookup's failure count, and with it how many silent
    // retries are left.
    type.StoredField<&Launcher::checkUpdate>("checkUpdate")
        .Property<&Launcher::GetReaptNum,
                  [](Launcher& self, int failures) { self.m_Addresses->SetFailures(failures); }>(
            "getReaptNum")
        .Field<&AddressLookup::s_ForceUpdate>("forceUpdate")
        .Field<&LauncherMode::s_AssetBundleMode>("assetBundleMode")
        .Field<&LauncherMode::s_AssetBundleModeLocalCode>("assetBundleModeLocalCode")
        .Field<&LauncherMode::s_AssetRecordMode>("assetRecordMode")
        .Method<&Launcher::ContinueStart>("ContinueStart")
        .Method<&Launcher::StartCheckUpdate>("StartCheckUpdate")
        .Method<&Launcher::OnUpdateComplete>("OnUpdateComplete")
        .Method<&Launcher::InitTempCamera>("InitTempCamera")
        .Method<&Launcher::GetUrlByPHP>("GetUrlByPHP");
}

void Launcher::OnStart() {
    XLogger::s_MainThreadId = XLogger::CurrentThreadId();
    // The launch routines and later the Lua environment live on this node, so it has to survive
    // scene changes.
    GetNode().KeepAcrossLoads();
    LauncherMode::s_AssetBundleMode = true;
    engine::Application::s_TargetFrameRate = kFrameRate;
    LaunchUpdate::s_LogEnabled = false;
    AssetManager::s_LogEnabled = false;
    AssetManagement::AssetDownloader::s_LogEnabled = true;
    ServiceHooks::Connect();

    const auto config = XConfig::ReadConfigAtFile();
    if (!config) {
        XLogger::ERROR("Launcher: the app has no readable default.xcfg, and cannot start");
        return engine::Application::Quit(kCannotStart);
    }
    if (config->GetUsePAD()) {
        engine::LogInfo("start load PAD.........");
        // Nothing waits for this routine; the start-up goes on beside it.
        StartRoutine(AssetPack::ServeInstallTimePack());
    }
    if (config->IsSDKPattern()) {
        StartRoutine(CheckPermission());
    } else {
        ContinueStart();
    }
}

void Launcher::ContinueStart() {
    LauncherJugglery::Destroy();
    DefaultLoaderGUI::Open();
    // A repeated call, which scripts can make, finds the existing component instead of adding a
    // second one.
    GetNode().GetOrAddComponent<DevicesComponent>();
    InitTempCamera();
    if (XConfig::Require().IsGetUrlByPHP()) {
        GetUrlByPHP();
    } else {
        // Both branches end in StartCheckUpdate: this one after a delay, the other when the lookup
        // calls onFound.
        CallAfter(kUpdateDelay, {this, &Launcher::StartCheckUpdate});
    }
}

void Launcher::StartCheckUpdate() {
    engine::LogInfo("StartCheckUpdate");
    // GameInitialisation later finds these same options through its cast and initialises them.
    AssetManager::Instance().Initialize(std::make_shared<GameLoaderOptions>());
    auto& update = GetNode().AddComponent<LaunchUpdate>();
    update.isCheckUpdate = checkUpdate;
    update.onUpdateComplete = {this, &Launcher::OnUpdateComplete};
}

void Launcher::OnUpdateComplete() {
    // The bar takes a tenth of a second to fill, while the initialisation starts without waiting
    // for it.
    DefaultLoaderGUI::SetProgress(1, kLastProgressSeconds);
    StartRoutine(GameInitialisation::Run(GetNode()));
}

void Launcher::InitTempCamera() {
    const auto node = engine::SceneNode::Create("TempCamera");
    node->AddComponent<engine::Camera>();
}

void Launcher::GetUrlByPHP() {
    // Set before the routine starts, because Run calls onFound as its last act.
    m_Addresses->onFound = {this, &Launcher::StartCheckUpdate};
    StartRoutine(m_Addresses->Run());
}

engine::Routine Launcher::CheckPermission() {
    float waited = 0;
    // This wait has no limit: without the permissions the start-up stays here. If they are already
    // granted, the body never runs.
    while (!VorelSdkProxy::Instance().CheckNecessaryPermission()) {
        waited += kPollInterval;
        engine::LogInfo(engine::Format("缺少必要权限...等待{0}秒", waited));
        co_await engine::Seconds(kPollInterval);
    }
    VorelSdkProxy::Instance().ReqChannelIds();
    LauncherJugglery::s_ContinueFun = {this, &Launcher::ContinueStart};
    LauncherJugglery::Open();
}

void Launcher::OnDestroy() {
    engine::Tweens::KillAll();
    // The scripts' handlers must not outlive the launch.
    QualityManager::s_OnChange.Clear();
    XScene::s_OnProgress.Clear();
    XScene::s_OnProgressLoader.Clear();
    XScene::s_OnComplete.Clear();
    XScene::s_OnError.Clear();
    CameraRotateFarTrigger::s_SetGameCameraRotate.Clear();
    // Releases the interface object that GameInitialisation installed.
    XSInterface::s_GameInterface = nullptr;
}

}  // namespace xgame
