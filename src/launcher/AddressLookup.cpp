/*
 * Fetches the content's download addresses from the web service and stores them in AssetDefine.
 * Each round of Run waits for a network and, in SDK mode, for the partner's id, sends one request,
 * and then looks at m_Answer once a frame until one of the two callbacks fills it. TakeAddresses
 * checks the reply and writes its values to the shared configuration before onFound is called. A
 * failed round raises the count that decides between a silent retry and an alert.
 */
#include "launcher/AddressLookup.h"

#include "assets/records/RecordLimits.h"
#include "core/XLogger.h"
#include "core/config/AssetDefine.h"
#include "core/config/UpdateConst.h"
#include "core/config/VorelPHPData.h"
#include "core/config/XConfig.h"
#include "core/helpers/XUtility.h"
#include "engine/base/Json.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/device/Device.h"
#include "engine/web/WebRequest.h"
#include "engine/world/Application.h"
#include "engine/world/WorldMarshal.h"
#include "net/web/Secrets.h"
#include "net/web/WebReply.h"
#include "net/web/WebSCRequest.h"
#include "sdk/VorelSdkProxy.h"
#include "ui/startup/DefaultAlertGUI.h"

namespace xgame {
namespace {

using AssetManagement::AssetDefine;
using engine::Json;

constexpr int kTitle = 11301;
constexpr int kNoNetwork = 11302;
constexpr int kRetry = 11305;
constexpr int kAddressFailed = 11307;

std::string Text(int id) {
    return UpdateConst::GetLanguage(id);
}

/// A number or a numeric text that reads 1.
bool ReadsOne(const Json& data, std::string_view key) {
    const Json* value = data.Find(key);
    if (value && value->IsNumber()) return value->AsNumber() == 1;
    // A missing key, or a value of another kind such as a JSON true, counts as no.
    return value && value->IsText() && engine::ParseInt(value->AsText()) == 1;
}

std::string TextOf(const Json& data, std::string_view key) {
    const Json* value = data.Find(key);
    return value && value->IsText() ? value->AsText() : "";
}

/// Content comes only over the web, however the reply was made.
bool IsWebAddress(std::string_view url) {
    const std::string lower = engine::ToLower(url);
    for (const std::string_view scheme : {"http://", "https://"}) {
        // The size test refuses a bare scheme with nothing after it. The comparison is made in
        // lower case, so a scheme in capitals passes.
        if (lower.starts_with(scheme) && lower.size() > scheme.size()) return true;
    }
    return false;
}

std::string OsCode() {
    // Every platform other than iOS, the desktop included, is sent as 2.
    return engine::Device::Get().platform == engine::Platform::iOS ? "1" : "2";
}

WebParameters AddressParameters() {
    return {{"appVer", engine::Application::s_Version},
            {"codeVer", XConfig::Require().GetCodeVer()},
            {"imgSub", "1"},
            {"osCode", OsCode()},
            {"channelId", VorelSdkProxy::Instance().serviceFlag.value_or("")}};
}

}  // namespace

engine::Routine AddressLookup::Run() {
    for (;;) {
        co_await WaitForNetwork();
        if (XConfig::Require().IsSDKPattern()) co_await WaitForPartner();
        Request();
        while (!m_Answer) co_await engine::NextFrame();
        // The outer optional tells whether an answer has come, the inner one whether it holds
        // text. Emptying m_Answer here makes the next round wait for its own reply instead of
        // reading this one again.
        const Answer answer = *std::exchange(m_Answer, std::nullopt);
        if (answer && TakeAddresses(*answer)) {
            m_Failures = 0;
            co_return onFound();
        }
        // Counting from 0, failures 1 to 5 each wait a second and retry; the sixth opens the
        // alert. Pressing its button does not reset the count, so each further failure asks again
        // until a lookup succeeds.
        if (++m_Failures <= kSilentAttempts) {
            co_await engine::Seconds(kRetryDelay);
        } else {
            co_await DefaultAlertGUI::Open(Text(kTitle), Text(kAddressFailed), Text(kRetry), "",
                                           DefaultAlertGUI::ButtonOpt::Sure)
                .Wait();
        }
    }
}

engine::Routine AddressLookup::WaitForNetwork() {
    if (XUtility::IsNetworkValid()) co_return;
    DefaultAlertGUI::Open(Text(kTitle), Text(kNoNetwork), "", "", DefaultAlertGUI::ButtonOpt::None);
    while (!XUtility::IsNetworkValid()) co_await engine::NextFrame();
    DefaultAlertGUI::Close();
}

engine::Routine AddressLookup::WaitForPartner() {
    // About 25 polls of 0.2 seconds fill the 5 seconds of patience. After that the request goes
    // out even though the partner is still unknown.
    for (float waited = 0; VorelSdkProxy::Instance().partnerId == VorelSdkProxy::kNoPartnerYet &&
                           waited < kPartnerPatience;
         waited += kPollInterval) {
        co_await engine::Seconds(kPollInterval);
    }
}

void AddressLookup::Request() {
    WebSCRequest::NGet(
        AddressParameters(), "client", "get_version",
        {this, [this](const std::string& text) { m_Answer = text; }},
        {this,
         [this](WebSCRequest::ErrorType, const std::shared_ptr<engine::WebRequest>& request) {
             XLogger::INFO("PHP get_version 连接失败立即重试! " +
                           (request ? request->GetError() : std::string()));
             // An answer without text marks the failure; it still fills m_Answer, which ends the
             // wait in Run.
             m_Answer = Answer();
         }},
        kTimeout);
}

bool AddressLookup::TakeAddresses(const std::string& text) {
    VorelPHPData& php = VorelPHPData::Get();
    // The raw text is kept before any check, so versionData also holds replies that are refused
    // below.
    php.versionData = text;
    XLogger::INFO("PHP get_version返回： " + HideSecrets(RecordLimits::Excerpt(text)));
    const Json reply = WebReply::Parse(text);
    const int code = reply.IsObject() ? WebReply::CodeOf(reply) : 0;
    const Json* data = reply.IsObject() ? reply.Find("data") : nullptr;
    if (code != WebReply::kSuccess || !data || !data->IsObject()) {
        XLogger::INFO(engine::Format("PHP get_version 失败 code {0}立即重试!", code));
        return false;
    }
    php.platform = TextOf(*data, "platform");
    php.htPlatform = TextOf(*data, "htPlatform");
    php.verifyApp = ReadsOne(*data, "verifyApp");
    s_ForceUpdate = ReadsOne(*data, "force");

    const std::string resUrl = engine::PercentDecode(TextOf(*data, "resUrl"));
    const std::string resUrl2 = engine::PercentDecode(TextOf(*data, "resUrl2"));
    XLogger::INFO("PHP成功返回地址1：" + HideSecrets(RecordLimits::Excerpt(resUrl)));
    XLogger::INFO("PHP成功返回地址2：" + HideSecrets(RecordLimits::Excerpt(resUrl2)));
    // The first address is required. The second may be left out, but when given it must be a web
    // address too.
    if (!IsWebAddress(resUrl) || !(resUrl2.empty() || IsWebAddress(resUrl2))) {
        XLogger::WARNING("PHP get_version gave no web address for the content");
        return false;
    }
    const XConfig::Texts& configured = XConfig::Require().GetTestDownloadUrls();
    // For the test version the first configured address replaces the one from the reply; with none
    // configured, the address already set stays.
    if (engine::Application::s_Version != kTestVersion) {
        AssetDefine::RemoteDownloadUrl() = resUrl;
    } else if (!configured.empty()) {
        AssetDefine::RemoteDownloadUrl() = configured.front();
    }
    // The spare list is rebuilt from each accepted reply, so a repeated lookup does not pile up
    // old addresses.
    AssetDefine::RemoteSpareUrls().clear();
    if (!resUrl2.empty()) AssetDefine::RemoteSpareUrls().push_back(resUrl2);
    return true;
}

}  // namespace xgame
