#pragma once

#include <string>

#include "engine/world/Component.h"

namespace xgame {

/// Brings the app from its first frame to the scripts' `main`: the configuration, the optional SDK
/// start and resource addresses, the loading screen, the launch-time update, and then the game's
/// services and the Lua host. Its node lives as long as the app.
class Launcher : public engine::Component {
public:
    /// Before the update starts when the addresses come from the configuration.
    static constexpr float kUpdateDelay = 1;
    /// Failed address requests that are retried without asking the user.
    static constexpr int kSilentAttempts = 5;
    static constexpr float kRetryDelay = 1;
    /// Milliseconds.
    static constexpr int kAddressTimeout = 3000;
    static constexpr float kPollInterval = 0.2f;
    /// How long the address request waits for the host's first answer.
    static constexpr float kPartnerPatience = 5;
    /// The app version for which the configured content address overrides the service's.
    static constexpr const char* kTestVersion = "99.99.99";

    static void Describe(engine::TypeBuilder<Launcher>& type);

    /// The second half of the first frame, after the splash pictures if there are any.
    void ContinueStart();
    /// Initialises the asset service and adds the launch-time update.
    void StartCheckUpdate();
    /// Runs the game's initialisation once the content is current.
    void OnUpdateComplete();
    /// A camera that draws until the game has its own; it goes with the next scene load.
    void InitTempCamera();
    /// Asks the web service for the content addresses, and then starts the update.
    void GetUrlByPHP();

    /// Handed to the update: whether it checks the content server at all.
    bool checkUpdate = true;
    /// Failed address requests since the last success.
    int getReaptNum = 0;
    /// Whether the address reply asked for an update; the framework does not read it.
    static inline bool forceUpdate = false;

private:
    void OnStart() override;
    void OnDestroy() override;

    static void ConnectServices();

    engine::Routine CheckPermission();
    engine::Routine LoadAssetBundlesFromAssetPacksIn();

    engine::Routine DoGetPHP();
    void OnGetPHPReply(const std::string& text);
    void GetPHPFaild();
    void NextFrameCall();
    engine::Routine ShowAlert();

    engine::Routine OnUpdateCompleteInitGame();
    /// Ends the start-up with an alert whose buttons lead nowhere.
    static void StopWithAlert(int textId);
};

}  // namespace xgame
