#include "sdk/VorelSdkProxy.h"

#include "core/Service.h"
#include "core/config/XConfig.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/device/Input.h"
#include "engine/device/host/Host.h"
#include "engine/world/Time.h"
#include "engine/world/WorldMarshal.h"
#include "net/web/Secrets.h"
#include "sdk/HostManager.h"
#include "sdk/device/CheckSwitchScreen.h"

namespace xgame {
namespace {

constexpr double kExitRequestInterval = 1;
constexpr char kActiveClass[] = "com.vorel.sdk.VorelTamskMainActivity";
constexpr char kApplicationClass[] = "com.vorel.sdk.VorelTamskApplication";

engine::HostValue Call(const std::string& method, const auto&... arguments) {
    return engine::Host::Activity().Call(method, arguments...);
}

void CallIfPossible(const std::string& method, const auto&... arguments) {
    try {
        Call(method, arguments...);
    } catch (const std::exception&) {  // Not every channel's host takes these reports.
    }
}

bool AskOr(bool fallback, const std::string& method, std::string_view complaint = "") {
    try {
        return Call(method).AsBool();
    } catch (const std::exception&) {
        if (!complaint.empty()) VorelSdkProxy::PringLog(complaint, "");
        return fallback;
    }
}

template <auto kHandler>
void DescribeMessage(engine::TypeBuilder<VorelSdkProxy>& type, const std::string& name) {
    type.Message<kHandler>(name).template Method<kHandler>(name + "(text)", "");
}

}  // namespace

void VorelSdkProxy::Describe(engine::TypeBuilder<VorelSdkProxy>& type) {
    using Self = VorelSdkProxy;
    type.Property<&Instance>("instance")
        .Property<+[] { return std::string(kActiveClass); }>("activeClass")
        .Property<+[] { return std::string(kApplicationClass); }>("applicationClass")
        .Function<&ToHashTable>("ToHashTable(text)")
        .Field<&Self::gameId>("gameId")
        .Field<&Self::partnerId>("partnerId")
        .Field<&Self::userId>("userId")
        .Field<&Self::token>("token")
        .Field<&Self::siteCode>("siteCode")
        .Field<&Self::ck>("ck")
        .Field<&Self::gamePkg>("GamePkg")
        .Field<&Self::sdkPartnerid>("SdkPartnerid")
        .Field<&Self::serviceFlag>("ServiceFlag")
        .Field<&Self::onInitSdkEvent>("onInitSdkEvent")
        .Field<&Self::onLoginEvent>("onLoginEvent")
        .Field<&Self::onLogoutEvent>("onLogoutEvent")
        .Field<&Self::onPayEvent>("onPayEvent")
        .Field<&Self::onFlashScreeenFinish>("onFlashScreeenFinish")
        .Field<&Self::onBackPressedEvent>("onBackPressedEvent")
        .Method<&Self::ReqChannelIds>("ReqChannelIds")
        .Method<&Self::ReqInitSDK>("ReqInitSDK")
        .Method<&Self::ReqLogin>("ReqLogin")
        .Method<&Self::ReqLogout>("ReqLogout")
        .Method<&Self::HideSplash>("HideSplash")
        .Method<&Self::ReqShowLog>("ReqShowLog")
        .Method<&Self::OpenCustomerserviceCenter>("OpenCustomerserviceCenter")
        .Method<&Self::HasCustomersericeCenter>("HasCustomersericeCenter")
        .Method<&Self::ReqExitGame>("ReqExitGame")
        .Method<&Self::ExitGame>("ExitGame")
        .Method<&Self::UploadUnzip>("UploadUnzip(type)")
        .Method<&Self::UploadUpdate>("UploadUpdate(type)")
        .Method<&Self::ClickEnterGameButton>("ClickEnterGameButton")
        .Method<&Self::GameServerSelect>("GameServerSelect")
        .Method<&Self::OpenYYB>("OpenYYB")
        .Method<&Self::OpenVPlayer>("OpenVPlayer")
        .Method<&Self::IsBackPressed>("isBackPressed")
        .Method<&Self::ScreenAdaptation>("ScreenAdaptation(callLua)")
        .Method<&Self::GetRequestPermissions>("GetRequestPermissions")
        .Method<&Self::GetNetworkIp>("GetNetworkIp(echoUrl)")
        .Property<&Self::GetWebIp>("webIp")
        .Method<&Self::UploadRole>(
            "UploadRole(type, roleId, roleName, roleLv, serverId, serverName, time)")
        .Method<&Self::UploadRoleInfo>("uploadRoleInfo(jsonStr)")
        .Method<&Self::IsScerrnAdaptation>("IsScerrnAdaptation")
        .Method<&Self::CheckNecessaryPermission>("CheckNecessaryPermission")
        .Method<&Self::IsSimulator>("IsSimulator")
        .Method<&Self::ReqPay>("ReqPay(jsonStr, product_id, roleLv, serverName, product_dec)")
        .Method<&Self::MPay>("mPay(jsonStr)");
    DescribeMessage<&Self::RecShowLogFinish>(type, "RecShowLogFinish");
    DescribeMessage<&Self::RecInitMsg>(type, "RecInitMsg");
    DescribeMessage<&Self::RecLoginMsg>(type, "RecLoginMsg");
    DescribeMessage<&Self::RecSwitchAcount>(type, "RecSwitchAcount");
    DescribeMessage<&Self::RecLoginOut>(type, "RecLoginOut");
    DescribeMessage<&Self::RecPayResult>(type, "RecPayResult");
    DescribeMessage<&Self::RecChannelIds>(type, "RecChannelIds");
    DescribeMessage<&Self::OnBackPressed>(type, "onBackPressed");
}

VorelSdkProxy& VorelSdkProxy::Instance() {
    return Service<VorelSdkProxy>::Get({.name = "SDKSceneNode", .adoptsExisting = true});
}

std::map<std::string, std::string> VorelSdkProxy::ToHashTable(std::string_view text) {
    std::map<std::string, std::string> fields;
    for (const std::string& piece : engine::Split(text, '&')) {
        const size_t equals = piece.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = piece.substr(0, equals);
        if (!fields.emplace(key, piece.substr(equals + 1)).second) {
            throw std::invalid_argument(engine::Format("the key \"{0}\" occurs twice", key));
        }
    }
    return fields;
}

VorelSdkProxy::Text VorelSdkProxy::Find(const std::map<std::string, std::string>& fields,
                                        const std::string& key) {
    const auto found = fields.find(key);
    return found != fields.end() ? Text(found->second) : std::nullopt;
}

void VorelSdkProxy::PringLog(std::string_view label, std::string_view detail) {
    // What the host sends may carry the user's token or a signed order.
    engine::LogInfo(engine::Format("[VorelSdkProxy] {0} {1}", label, HideSecrets(detail)));
}

void VorelSdkProxy::ReqChannelIds() {
    Call("getChannelIds");
}

void VorelSdkProxy::ReqInitSDK() {
    PringLog("init", "req init");
    Call("initSDK");
}

void VorelSdkProxy::ReqLogin() {
    PringLog("login", "req login");
    Call("loginSDK");
}

void VorelSdkProxy::ReqLogout() {
    PringLog("logout", "req logout");
    Call("logutSDK");
}

void VorelSdkProxy::HideSplash() {
    Call("hideSplash");
}

void VorelSdkProxy::ReqShowLog() {
    Call("showLogo");
}

void VorelSdkProxy::OpenCustomerserviceCenter() {
    Call("openCustomerserviceCenter");
}

void VorelSdkProxy::ReqExitGame() {
    Call("cpReqExitGame");
}

void VorelSdkProxy::ExitGame() {
    Call("exitGame");
}

void VorelSdkProxy::ClickEnterGameButton() {
    Call("ClickEnterGameButton");
}

void VorelSdkProxy::GameServerSelect() {
    Call("GameServerSelect");
}

void VorelSdkProxy::OpenYYB() {
    Call("OpenYYB");
}

void VorelSdkProxy::OpenVPlayer() {
    Call("OpenVPlayer");
}

void VorelSdkProxy::IsBackPressed() {
    Call("isBackPressed");
}

bool VorelSdkProxy::HasCustomersericeCenter() {
    return Call("hasCustomersericeCenter").AsBool();
}

void VorelSdkProxy::UploadUnzip(int type) {
    Call("CheckUnzip", type);
}

void VorelSdkProxy::UploadUpdate(int type) {
    Call("CheckUpdate", type);
}

void VorelSdkProxy::MPay(const std::string& jsonStr) {
    PringLog("请求购买", jsonStr);
    Call("payment", jsonStr);
}

void VorelSdkProxy::ScreenAdaptation(engine::Callback<void(float, float)> callLua) {
    CheckSwitchScreen::Instance().callLuaFun = std::move(callLua);
    Call("ScreenAdaptation");
}

bool VorelSdkProxy::GetRequestPermissions() {
    const auto voice = HostManager{"com.vorel.manager.VoiceManager"}.Find();
    return !voice || voice->Call("GetVoicePermissions").AsBool();
}

void VorelSdkProxy::UploadRole(int type, const std::string& roleId, const std::string& roleName,
                               int roleLv, const std::string& serverId,
                               const std::string& serverName, const std::string& time) {
    PringLog("uploadRole", engine::Format("type {0}", type));
    CallIfPossible("uploadRoleMsg", type, roleId, roleName, roleLv, serverId, serverName, time);
}

void VorelSdkProxy::UploadRoleInfo(const std::string& jsonStr) {
    PringLog("上传角色相关给SDK  30版本新加方法 ", jsonStr);
    CallIfPossible("uploadRoleInfo", jsonStr);
}

bool VorelSdkProxy::IsScerrnAdaptation() {
    return AskOr(false, "IsScerrnAdaptation", "缺少刘海屏代码");
}

bool VorelSdkProxy::CheckNecessaryPermission() {
    return AskOr(true, "CheckNecessaryPermission");
}

bool VorelSdkProxy::IsSimulator() {
    return AskOr(true, "IsSimulator", "缺少代码");
}

void VorelSdkProxy::RecShowLogFinish(const std::string&) {
    onFlashScreeenFinish();
}

void VorelSdkProxy::RecInitMsg(const std::string& text) {
    PringLog("recive init msg", text);
    const bool succeeded = text != kFailure;
    if (succeeded) {
        const auto fields = ToHashTable(text);
        gameId = Find(fields, "game_id");
        partnerId = Find(fields, "partner_id");
    }
    onInitSdkEvent(succeeded);
}

void VorelSdkProxy::RecSwitchAcount(const std::string& text) {
    PringLog("recive switch acount", "");
    const auto fields = ToHashTable(text);
    userId = Find(fields, "user_id");
    token = Find(fields, "token");
}

void VorelSdkProxy::RecLoginOut(const std::string& text) {
    PringLog("recive login out", text);
    onLogoutEvent(text);
}

void VorelSdkProxy::RecPayResult(const std::string& text) {
    PringLog("recive pay result", text);
    onPayEvent(text);
}

void VorelSdkProxy::RecChannelIds(const std::string& text) {
    PringLog("recive channelIds ids", text);
    const auto fields = ToHashTable(text);
    gamePkg = Find(fields, "GamePkg");
    sdkPartnerid = Find(fields, "SdkPartnerid");
    serviceFlag = Find(fields, "ServiceFlag");
}

void VorelSdkProxy::OnBackPressed(const std::string&) {
    PringLog("recive back pressed", engine::ToText(static_cast<bool>(onBackPressedEvent)));
    if (onBackPressedEvent) {
        onBackPressedEvent();
    } else {
        IsBackPressed();
    }
}

void VorelSdkProxy::OnFrame() {
    if (!engine::Input::GetKey(engine::KeyCode::Escape)) return;
    const auto config = XConfig::GetDefaultConfig();
    const double now = engine::Time::RealNow();
    if (!config || !config->IsSDKPattern() || now - m_LastExitRequest <= kExitRequestInterval) {
        return;
    }
    m_LastExitRequest = now;
    ReqExitGame();
}

}  // namespace xgame
