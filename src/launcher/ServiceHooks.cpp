/*
 * Assigns the static callbacks with lambdas that look up their service when called, not when
 * connected.
 */
#include "launcher/ServiceHooks.h"

#include "assets/AssetManager.h"
#include "assets/LuaLoader.h"
#include "core/lua/LuaEnvironment.h"
#include "sdk/VorelSdkProxy.h"
#include "ui/startup/DefaultAlertGUI.h"
#include "ui/startup/DefaultLoaderGUI.h"

namespace xgame {

void ServiceHooks::Connect() {
    DefaultLoaderGUI::s_HideSplash = [] { VorelSdkProxy::Instance().HideSplash(); };
    VorelSdkProxy::s_OpenAlert = [](const std::string& title, const std::string& message) {
        // Opened without buttons, the alert is taken down through `s_CloseAlert`.
        DefaultAlertGUI::Open(title, message, "", "", DefaultAlertGUI::ButtonOpt::None);
    };
    VorelSdkProxy::s_CloseAlert = [] { DefaultAlertGUI::Close(); };
    LuaEnvironment::s_CreateLoader = [] {
        // The path is resolved when the Lua host asks for a loader. The returned lambda shares
        // ownership, which keeps the loader alive as long as the host holds it.
        const auto loader =
            std::make_shared<LuaLoader>(AssetManagement::AssetManager::Instance().GetConvertPath(
                LuaLoader::kLuaAssetBundleName));
        return engine::LuaVm::ModuleLoader(
            [loader](std::string& name) { return loader->LoadData(name); });
    };
}

}  // namespace xgame
