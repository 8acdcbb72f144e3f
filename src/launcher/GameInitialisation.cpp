/*
 * Brings the game from current content to its script environment in one routine whose steps run
 * strictly in turn. Sound and shaders report through static flags that are read right after each
 * wait, and a false flag leaves the routine before the Lua environment exists.
 */
#include "launcher/GameInitialisation.h"

#include "assets/AssetManager.h"
#include "assets/XShader.h"
#include "assets/options/GameLoaderOptions.h"
#include "audio/AudioManager.h"
#include "core/config/UpdateConst.h"
#include "core/lua/LuaEnvironment.h"
#include "engine/device/Device.h"
#include "engine/world/WorldMarshal.h"
#include "fight/story/XSInterfaceImpl.h"
#include "ui/startup/DefaultAlertGUI.h"
#include "ui/startup/DefaultLoaderGUI.h"

namespace xgame {
namespace {

using AssetManagement::AssetManager;

constexpr int kInitialisingAssets = 11007;
constexpr int kInitialisingConfiguration = 11008;
constexpr int kInitialised = 11009;
constexpr int kConfirm = 11206;
constexpr int kNoOpenGl = 11308;
constexpr int kNoSound = 12000;
constexpr int kNoShaders = 12001;

std::string Text(int id) {
    return UpdateConst::GetLanguage(id);
}

/// An emulator that draws through Direct3D shows the game wrongly; its user can switch it.
bool IsEmulatorWithoutOpenGl() {
    // All three conditions must hold. The names are searched for a part, so a device name such as
    // Direct3D 11 matches too.
    const engine::Device& device = engine::Device::Get();
    return device.platform == engine::Platform::Android &&
           device.model.find("Tencent virtual machine") != std::string::npos &&
           device.graphicsDeviceName.find("Direct3D") != std::string::npos;
}

}  // namespace

engine::Routine GameInitialisation::Run(engine::Ref<engine::SceneNode> launcher) {
    DefaultLoaderGUI::SetProgressText(Text(kInitialisingAssets));
    // For options of another class the cast gives null and this step is skipped.
    if (auto* options = dynamic_cast<GameLoaderOptions*>(&AssetManager::Options()))
        options->InitLoaderOptions();
    co_await AudioManager::Init();
    if (!AudioManager::s_IsInitSuccessful) co_return StopWithAlert(kNoSound);

    DefaultLoaderGUI::SetProgressText(Text(kInitialisingConfiguration));
    // InitShaders may return nothing to wait for, so success is read from the flag and not from
    // the routine.
    if (const auto shaders = XShader::InitShaders()) co_await shaders;
    if (!XShader::s_IsInitSuccessful) co_return StopWithAlert(kNoShaders);
    XSInterface::s_GameInterface = std::make_shared<fight::XSInterfaceImpl>();

    if (IsEmulatorWithoutOpenGl()) {
        co_await DefaultAlertGUI::Open("", Text(kNoOpenGl), Text(kConfirm), "",
                                       DefaultAlertGUI::ButtonOpt::Sure)
            .Wait();
    }
    // The waits above span frames, so the node is tested here, just before its use; without it the
    // start-up ends with no alert.
    if (!launcher) co_return;
    launcher->AddComponent<LuaEnvironment>();
    // Added once the environment has been created, so that its collection follows the asset
    // manager's.
    AssetManager::Instance().gcAfterAction.Add(&LuaEnvironment::GC);
    DefaultLoaderGUI::s_IsEnterGame = true;
    DefaultLoaderGUI::SetProgressText(Text(kInitialised));
}

void GameInitialisation::StopWithAlert(int textId) {
    DefaultAlertGUI::Open("", Text(textId), "", "", DefaultAlertGUI::ButtonOpt::All);
}

}  // namespace xgame
