#include "launcher/Launcher.h"

#include "assets/AssetManager.h"
#include "assets/LuaLoader.h"
#include "assets/bundles/AssetBundleLoader.h"
#include "assets/download/AssetDownloadManager.h"
#include "assets/options/GameLoaderOptions.h"
#include "core/XLogger.h"
#include "core/config/LauncherMode.h"
#include "core/config/XConfig.h"
#include "core/lua/LuaEnvironment.h"
#include "engine/base/Log.h"
#include "engine/content/BundleRequest.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Application.h"
#include "engine/world/SceneNode.h"
#include "engine/world/WorldMarshal.h"
#include "launcher/AssetPack.h"
#include "launcher/LauncherJugglery.h"
#include "sdk/VorelSdkProxy.h"
#include "sdk/device/DevicesComponent.h"
#include "ui/startup/DefaultAlertGUI.h"
#include "ui/startup/DefaultLoaderGUI.h"
#include "update/LaunchUpdate.h"

namespace xgame {
namespace {

using AssetManagement::AssetManager;

constexpr int kFrameRate = 30;
/// The exit status when the app cannot start at all.
constexpr int kCannotStart = 1;

}  // namespace

void Launcher::Describe(engine::TypeBuilder<Launcher>& type) {
    type.StoredField<&Launcher::checkUpdate>("checkUpdate")
        .Field<&Launcher::getReaptNum>("getReaptNum")
        .Field<&Launcher::forceUpdate>("forceUpdate")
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
    GetNode().KeepAcrossLoads();
    LauncherMode::s_AssetBundleMode = true;
    engine::Application::s_TargetFrameRate = kFrameRate;
    LaunchUpdate::LogEnabled = false;
    AssetManager::LogEnabled = false;
    AssetManagement::AssetDownloadManager::LogEnabled = true;
    ConnectServices();

    const auto config = XConfig::ReadConfigAtFile();
    if (!config) {
        XLogger::ERROR("Launcher: the app has no readable default.xcfg, and cannot start");
        return engine::Application::Quit(kCannotStart);
    }
    if (config->GetUsePAD()) {
        engine::LogInfo("start load PAD.........");
        StartRoutine(LoadAssetBundlesFromAssetPacksIn());
    }
    if (config->IsSDKPattern()) {
        StartRoutine(CheckPermission());
    } else {
        ContinueStart();
    }
}

void Launcher::ConnectServices() {
    DefaultLoaderGUI::s_HideSplash = [] { VorelSdkProxy::Instance().HideSplash(); };
    VorelSdkProxy::s_OpenAlert = [](const std::string& title, const std::string& message) {
        DefaultAlertGUI::Open(title, message, "", "", DefaultAlertGUI::ButtonOpt::None);
    };
    VorelSdkProxy::s_CloseAlert = [] { DefaultAlertGUI::Close(); };
    LuaEnvironment::s_CreateLoader = [] {
        const auto loader = std::make_shared<LuaLoader>();
        return engine::LuaVm::ModuleLoader(
            [loader](std::string& name) { return loader->LoadData(name); });
    };
}

void Launcher::ContinueStart() {
    LauncherJugglery::Destroy();
    DefaultLoaderGUI::Open();
    GetNode().GetOrAddComponent<DevicesComponent>();
    InitTempCamera();
    if (XConfig::Require().IsGetUrlByPHP()) {
        GetUrlByPHP();
    } else {
        CallAfter(kUpdateDelay, {this, &Launcher::StartCheckUpdate});
    }
}

void Launcher::StartCheckUpdate() {
    engine::LogInfo("StartCheckUpdate");
    AssetManager::Instance().Initialize(std::make_shared<GameLoaderOptions>());
    auto& update = GetNode().AddComponent<LaunchUpdate>();
    update.p_IsCheckUpdate = checkUpdate;
    update.onUpdateComplete = {this, &Launcher::OnUpdateComplete};
}

void Launcher::InitTempCamera() {
    const auto node = engine::SceneNode::Create("TempCamera");
    node->AddComponent<engine::Camera>();
}

void Launcher::GetUrlByPHP() {
    StartRoutine(DoGetPHP());
}

engine::Routine Launcher::CheckPermission() {
    float waited = 0;
    while (!VorelSdkProxy::Instance().CheckNecessaryPermission()) {
        waited += kPollInterval;
        engine::LogInfo(engine::Format("缺少必要权限...等待{0}秒", waited));
        co_await engine::Seconds(kPollInterval);
    }
    VorelSdkProxy::Instance().ReqChannelIds();
    LauncherJugglery::ContinueFun = {this, &Launcher::ContinueStart};
    LauncherJugglery::Open();
}

engine::Routine Launcher::LoadAssetBundlesFromAssetPacksIn() {
    const auto request = AssetPack::Retrieve(AssetPack::kInstallTimePack);
    while (!request->IsDone()) co_await engine::NextFrame();
    if (!request->GetError().empty()) {
        engine::LogError(engine::Format("Couldn't load bundle {0} : {1}",
                                        AssetPack::kInstallTimePack, request->GetError()));
        co_return;
    }
    engine::LogInfo("LoadAssetBundlesFromAssetPacksIn ");
    AssetManagement::AssetBundleLoader::s_playAssetPackRequest =
        [request](const std::string& name) { return request->OpenBundleAsync(name); };
    engine::LogInfo("LoadAssetBundlesFromAssetPacksIn complete");
}

void Launcher::OnDestroy() {
    engine::Tweens::KillAll();
}

}  // namespace xgame
