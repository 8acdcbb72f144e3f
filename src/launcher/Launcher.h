#pragma once

#include <memory>
#include <string>

#include "engine/world/Component.h"
#include "launcher/AddressLookup.h"

namespace xgame {

/// Brings the app from its first frame to the scripts' `main`: the configuration, the optional SDK
/// start and resource addresses, the loading screen, the launch-time update, and then the game's
/// services and the Lua host. Its node lives as long as the app.
///
/// Each stage that takes time is a helper of one job: `AddressLookup` asks for the content
/// addresses, `AssetPack` serves the install-time pack, `GameInitialisation` runs once the content
/// is current, and `ServiceHooks` fills what lower folders leave open. The launcher only orders
/// them.
class Launcher : public engine::Component {
public:
    /// Before the update starts when the addresses come from the configuration.
    static constexpr float kUpdateDelay = 1;
    static constexpr float kPollInterval = 0.2f;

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

    /// Failed address requests since the last success.
    int GetReaptNum() const { return m_Addresses->GetFailures(); }

    /// Handed to the update: whether it checks the content server at all.
    bool checkUpdate = true;

private:
    void OnStart() override;
    void OnDestroy() override;

    engine::Routine CheckPermission();

    const std::shared_ptr<AddressLookup> m_Addresses = std::make_shared<AddressLookup>();
};

}  // namespace xgame
