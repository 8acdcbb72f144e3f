#include "sdk/SdkTypes.h"

#include "engine/script/TypeRegistry.h"
#include "net/NetTypes.h"
#include "sdk/SdkPhpUtil.h"
#include "sdk/UploadPhoto.h"
#include "sdk/VorelSdkProxy.h"
#include "sdk/device/CheckSwitchScreen.h"
#include "sdk/device/DevicesComponent.h"
#include "sdk/device/ExternalPublicFunc.h"
#include "sdk/device/PlugManager.h"
#include "sdk/device/TemperatureManager.h"
#include "sdk/device/XMobileUtility.h"
#include "sdk/webview/PagoraWebView.h"
#include "sdk/webview/ThisWebView.h"

namespace xgame {
namespace {

using engine::Component;

void RegisterDeviceServices(engine::TypeRegistry& types) {
    using enum DevicesComponent::DevicesState;
    types.Add<CheckSwitchScreen, Component>("CheckSwitchScreen");
    types.Add<DevicesComponent, Component>("DevicesComponent");
    types.AddEnum<DevicesComponent::DevicesState>(
        "DevicesComponent.DevicesState",
        {{"None", None}, {"PowerSave1", PowerSave1}, {"PowerSave2", PowerSave2}});
    types.Add<ExternalPublicFunc>("ExternalPublicFunc");
    types.Add<PlugManager, Component>("PlugManager");
    types.Add<TemperatureManager, Component>("TemperatureManager");
    types.Add<XMobileUtility>("XMobileUtility");
}

}  // namespace

void RegisterSdkTypes(engine::TypeRegistry& types) {
    RegisterNetTypes(types);
    if (!types.BeginModule("sdk")) return;
    types.Add<SdkPhpUtil>("SdkPhpUtil");
    types.Add<VorelSdkProxy, Component>("VorelSdkProxy");
    types.Add<UploadPhoto, Component>("UploadPhoto");
    types.Add<PagoraWebView, Component>("PagoraWebView");
    types.Add<ThisWebView, Component>("ThisWebView");
    RegisterDeviceServices(types);
}

}  // namespace xgame
