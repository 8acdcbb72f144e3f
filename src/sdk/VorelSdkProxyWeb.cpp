// The two exchanges that the bridge has with the web service: the login check and the order.

#include "core/config/UpdateConst.h"
#include "core/config/VorelPHPData.h"
#include "core/config/XConfig.h"
#include "core/helpers/XUtility.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/device/Device.h"
#include "engine/web/WebRequest.h"
#include "engine/world/Time.h"
#include "net/web/WebReply.h"
#include "net/web/WebSCRequest.h"
#include "sdk/SdkPhpUtil.h"
#include "sdk/VorelSdkProxy.h"

namespace xgame {
namespace {

using engine::Device;
using engine::Json;

constexpr int kLoginTimeout = 3000;
constexpr int kOrderTimeout = 1000;
constexpr float kLoginRetrySeconds = 1;
constexpr int kNoNetworkTitle = 11301;
constexpr int kNoNetworkMessage = 11302;
constexpr char kOrderFailed[] = "5";
constexpr double kNetworkIpSeconds = 2;

engine::Routine WaitForNetwork() {
    if (XUtility::IsNetworkValid()) co_return;
    VorelSdkProxy::s_OpenAlert(UpdateConst::GetLanguage(kNoNetworkTitle),
                               UpdateConst::GetLanguage(kNoNetworkMessage));
    while (!XUtility::IsNetworkValid()) co_await engine::NextFrame();
    VorelSdkProxy::s_CloseAlert();
}

const char* OsCode() {
    if (!Device::Get().IsMobile()) return "";
    return Device::Get().platform == engine::Platform::Android ? "2" : "1";
}

Json FieldOf(const Json& object, std::string_view key) {
    const Json* value = object.Find(key);
    return value ? *value : Json();
}

std::string TextOf(const Json& value) {
    if (value.IsNull()) return "";
    if (value.IsText()) return value.AsText();
    if (value.IsBool()) return engine::ToText(value.AsBool());
    if (value.IsNumber() && !value.IsInteger()) return engine::ToText(value.AsNumber());
    return value.Dump();
}

WebParameters OrderParameters(const Json& order) {
    const Device& device = Device::Get();
    WebParameters parameters = {{"mac", device.uniqueIdentifier},
                                {"identity", device.uniqueIdentifier},
                                {"phone_type", device.model},
                                {"phone_system", device.operatingSystem}};
    for (const WebParameter& own : parameters) {
        if (order.Find(own.key)) throw std::invalid_argument("an order may not set " + own.key);
    }
    for (const auto& [key, value] : order.AsObject()) parameters.push_back({key, TextOf(value)});
    return parameters;
}

}  // namespace

void VorelSdkProxy::RecLoginMsg(const std::string& text) {
    PringLog("recive login msg", "");
    if (text != kFailure) {
        StartRoutine(CheckLogin(text));
    } else if (onLoginEvent) {
        PringLog("call lua login", "login failure");
        onLoginEvent(kFailure, kFailure);
    }
}

engine::Routine VorelSdkProxy::CheckLogin(std::string ticket) {
    co_await WaitForNetwork();
    PringLog("login get ip！", "start");
    m_WebIp.clear();
    PringLog("login get finish！", m_WebIp);

    const auto fields = ToHashTable(ticket);
    userId = Find(fields, "passport");
    token = Find(fields, "t");
    siteCode = Find(fields, "siteCode");
    ck = Find(fields, "ck");
    WebParameters parameters = {{"platform", VorelPHPData::Get().platform},
                                {"sitecode", siteCode.value_or("")},
                                {"t", token.value_or("")},
                                {"passport", userId.value_or("")},
                                {"ck", ck.value_or("")},
                                {"os_code", OsCode()},
                                {"identifier", Device::Get().uniqueIdentifier}};
    SendPHPLogin({userId, token, ck, std::move(parameters)});
}

void VorelSdkProxy::SendPHPLogin(const Login& login) {
    const auto finish = [this, login](const std::string& reply) { FinishLogin(login, reply); };
    const auto retry = [this, login](auto, auto) { StartRoutine(NextTimeLogin(login)); };
    WebSCRequest::NGet(login.parameters, "login", XConfig::Require().GetChannelName(),
                       {this, finish}, {this, retry}, kLoginTimeout);
}

engine::Routine VorelSdkProxy::NextTimeLogin(Login login) {
    PringLog("登录请求PHP失败！,1秒后重试", "false");
    co_await engine::Seconds(kLoginRetrySeconds);
    co_await WaitForNetwork();
    SendPHPLogin(login);
}

void VorelSdkProxy::FinishLogin(const Login& login, const std::string& reply) {
    // Only the code: the reply may carry the credentials, or new ones, in any encoding.
    const int code = WebReply::CodeOf(WebReply::Parse(reply));
    PringLog("php return value！>>> ", engine::Format("code {0}, {1} bytes", code, reply.size()));
    if (code != WebReply::kSuccess) {
        PringLog("登录请求PHP返回结果失败！", engine::ToText(code));
        return;
    }
    PringLog("req php success！", "true");
    if (!onLoginEvent) return;
    PringLog("call lua login", login.userId.value_or(""));
    onLoginEvent(login.userId, login.token);
}

engine::Routine VorelSdkProxy::GetNetworkIp(std::string echoUrl) {
    return StartRoutine(LookUpNetworkIp(std::move(echoUrl)));
}

engine::Routine VorelSdkProxy::LookUpNetworkIp(std::string echoUrl) {
    const auto request = engine::WebRequest::Get(std::move(echoUrl))->Send();
    const double start = engine::Time::Now();
    std::string error;
    for (;;) {
        co_await engine::EndOfFrame();
        if (request->IsDone()) {
            error = request->GetError();
            break;
        }
        if (engine::Time::Now() - start > kNetworkIpSeconds) {
            error = "get time out!";
            break;
        }
    }
    if (!error.empty()) PringLog("wifi ip 获取错误", error);
    m_WebIp =
        SdkPhpUtil::PickIPAddress(error.empty() ? request->GetText() : SdkPhpUtil::GetAddressIP());
}

void VorelSdkProxy::ReqPay(const std::string& jsonStr, const std::string& productId, int roleLv,
                           const std::string& serverName, const std::string& productDec) {
    const Json order = Json::Parse(jsonStr);
    const Json payment = Json::Object{{"productId", productId},
                                      {"productName", FieldOf(order, "product_name")},
                                      {"productDesc", productDec},
                                      {"serverId", FieldOf(order, "unit_server_id")},
                                      {"serverName", serverName},
                                      {"roleId", FieldOf(order, "player_id")},
                                      {"roleName", FieldOf(order, "rolename")},
                                      {"count", FieldOf(order, "count")},
                                      {"roleLv", roleLv},
                                      {"price", FieldOf(order, "money_num")}};
    const auto finish = [this, payment](const std::string& reply) { FinishOrder(payment, reply); };
    const auto fail = [this](auto, const auto& request) {
        RecPayResult(kOrderFailed);
        PringLog("连接PHP失败！", request->GetError());
    };
    WebSCRequest::Get(OrderParameters(order), "order", VorelPHPData::Get().platform, {this, finish},
                      {this, fail}, kOrderTimeout);
}

void VorelSdkProxy::FinishOrder(Json payment, const std::string& reply) {
    // Only the code: an order's reply is the user's business.
    const Json json = WebReply::Parse(reply);
    const int code = WebReply::CodeOf(json);
    engine::LogInfo(engine::Format("充值返回==code {0}, {1} bytes", code, reply.size()));
    const Json data = FieldOf(json, "data");
    const Json orderId = FieldOf(data, "order_id");
    if (code != WebReply::kSuccess || TextOf(orderId).empty()) {
        RecPayResult(kOrderFailed);
        return;
    }
    payment.Set("orderId", orderId);
    payment.Set("exStr", orderId);
    MPay(payment.Dump());
}

}  // namespace xgame
