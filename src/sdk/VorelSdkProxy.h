#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/world/Component.h"
#include "net/web/WebParameters.h"

namespace engine {
class Json;
}

namespace xgame {

/// The bridge to the host's SDK activity: login, payment, role reports and channel ids. Unless an
/// operation says otherwise, it throws when the host's call fails or there is no host.
class VorelSdkProxy : public engine::Component {
public:
    using Text = std::optional<std::string>;

    static constexpr char kFailure[] = "failure";
    /// What `partnerId` holds until the host has answered.
    static constexpr char kNoPartnerYet[] = "none";

    static void Describe(engine::TypeBuilder<VorelSdkProxy>& type);
    static VorelSdkProxy& Instance();

    /// Reads "a=1&b=2", decoding nothing. Throws when a key occurs twice.
    static std::map<std::string, std::string> ToHashTable(std::string_view text);
    static void PringLog(std::string_view label, std::string_view detail);

    void ReqChannelIds();
    void ReqInitSDK();
    void ReqLogin();
    void ReqLogout();
    void HideSplash();
    void ReqShowLog();
    void OpenCustomerserviceCenter();
    bool HasCustomersericeCenter();
    void ReqExitGame();
    void ExitGame();
    void UploadUnzip(int type);
    void UploadUpdate(int type);
    void ClickEnterGameButton();
    void GameServerSelect();
    void OpenYYB();
    void OpenVPlayer();
    void IsBackPressed();
    /// Asks for the notch report, which `CheckSwitchScreen` passes to `callLua`.
    void ScreenAdaptation(engine::Callback<void(float offset, float side)> callLua);
    /// Whether the app may record sound; true without a host activity.
    bool GetRequestPermissions();
    /// Asks `echoUrl`, which answers a GET with the caller's address as plain text, for the
    /// device's public IPv4 address and keeps it in `webIp`. Without an answer within two seconds
    /// it keeps the device's own address instead.
    engine::Routine GetNetworkIp(std::string echoUrl);
    /// The last address that `GetNetworkIp` found; each login empties it.
    const std::string& GetWebIp() const { return m_WebIp; }

    // These two ignore a failure.
    void UploadRole(int type, const std::string& roleId, const std::string& roleName, int roleLv,
                    const std::string& serverId, const std::string& serverName,
                    const std::string& time);
    void UploadRoleInfo(const std::string& jsonStr);

    /// False when the host cannot say.
    bool IsScerrnAdaptation();
    /// These two are true when the host cannot say.
    bool CheckNecessaryPermission();
    bool IsSimulator();

    /// Places the order in `jsonStr`, a JSON object, with the web service and then has the host
    /// collect the payment. A failed order ends in `onPayEvent("5")`.
    void ReqPay(const std::string& jsonStr, const std::string& productId, int roleLv,
                const std::string& serverName, const std::string& productDec);
    void MPay(const std::string& jsonStr);

    // The host's messages.
    void RecShowLogFinish(const std::string& text);
    void RecInitMsg(const std::string& text);
    /// Has the web service check the ticket, trying once a second until it answers.
    void RecLoginMsg(const std::string& text);
    void RecSwitchAcount(const std::string& text);
    void RecLoginOut(const std::string& text);
    void RecPayResult(const std::string& text);
    void RecChannelIds(const std::string& text);
    void OnBackPressed(const std::string& text);

    // Show and hide the alert box, without buttons, while a login waits for the network.
    static inline engine::Callback<void(const std::string& title, const std::string& message)>
        s_OpenAlert;
    static inline engine::Callback<void()> s_CloseAlert;

    Text gameId;
    Text partnerId = kNoPartnerYet;
    Text userId;
    Text token;
    Text siteCode;
    Text ck;
    Text gamePkg;
    Text sdkPartnerid;
    Text serviceFlag = "6001";

    engine::Callback<void(bool succeeded)> onInitSdkEvent;
    /// With `kFailure` twice when the host's login failed; not at all when the service refuses it.
    engine::Callback<void(const Text& userId, const Text& token)> onLoginEvent;
    engine::Callback<void(const std::string& message)> onLogoutEvent;
    engine::Callback<void(const std::string& result)> onPayEvent;
    engine::Callback<void()> onFlashScreeenFinish;
    engine::Callback<void()> onBackPressedEvent;

private:
    /// One login under check. Another may arrive meanwhile, so each keeps its own credentials.
    struct Login {
        Text userId;
        Text token;
        Text ck;
        WebParameters parameters;
    };

    static Text Find(const std::map<std::string, std::string>& fields, const std::string& key);

    void OnFrame() override;

    engine::Routine LookUpNetworkIp(std::string echoUrl);
    engine::Routine CheckLogin(std::string ticket);
    void SendPHPLogin(const Login& login);
    engine::Routine NextTimeLogin(Login login);
    void FinishLogin(const Login& login, const std::string& reply);
    void FinishOrder(engine::Json payment, const std::string& reply);

    double m_LastExitRequest = 0;
    std::string m_WebIp;
};

}  // namespace xgame
