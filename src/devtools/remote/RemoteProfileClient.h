#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/world/Component.h"

namespace engine {
class Button;
class Dropdown;
class MessageClient;
class MessageConnection;
class Toggle;
struct NetMessage;
}  // namespace engine

namespace xgame {
class GameLoaderOptions;
}

namespace xgame::RemoteProfile {

/// Starts the app for profiling its scenes instead of the game: the configuration, the loading
/// screen and the launch-time update, then a start screen that lists every scene of the build.
/// In server mode a profiling server drives it: each of the server's messages loads the next
/// scene, and after a measuring wait its name goes back, the last one as "END". In test mode it
/// loads the scene picked in the list, without a server. Its node lives as long as the app.
class RemoteProfileClient : public engine::Component {
public:
    static constexpr int kDefaultPort = 20086;
    static constexpr const char* kScenePattern = "(.*)(\\.engine)$";
    /// Reported instead of the last scene's name; the servers rely on it.
    static constexpr const char* kEndReport = "END";
    static constexpr float kSettleSeconds = 5;
    static constexpr float kMeasureSeconds = 10;

    static void Describe(engine::TypeBuilder<RemoteProfileClient>& type);

    /// Sends one profiling message; nothing without a connection.
    void SendMsg(const std::string& message);
    void SendMsgTest() { SendMsg("i am client"); }
    /// Connects to the profiling server.
    void StartClient();
    /// Asks for one pass. Passes run one after another: one asked for while another runs follows
    /// it.
    void LoadScene();

    /// The first half of start-up: the app's settings, the logs and the configuration.
    void StartLauncher();
    /// The second half of start-up, after the splash pictures if there are any.
    void ContinueStart();
    /// Initialises the asset service and adds the launch-time update.
    void StartCheckUpdate();
    /// A camera that draws until a scene brings its own.
    void InitTempCamera();
    /// Lists the build's scenes once the content is current.
    void OnUpdateComplete();

    /// What the launcher fills in for SDK mode: the splash sequence and its end.
    static inline engine::Callback<void(engine::Callback<void()> then)> s_OpenSplash;
    static inline engine::Callback<void()> s_CloseSplash;

    /// Settable; nothing here reads them.
    static inline bool s_AssetBundleMode = false;
    static inline bool s_AssetBundleModeLocalCode = false;
    static inline bool s_AssetRecordMode = false;

    engine::Ref<engine::SceneNode> canvas;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Dropdown> dropDown;
    engine::Ref<engine::Toggle> toggle;
    int currentIdx = 0;
    bool checkUpdate = true;
    std::optional<std::vector<std::string>> sceneList;
    /// The profiling server, a setting of developer builds.
    std::string serverHost = "127.0.0.1";
    int serverPort = kDefaultPort;
    /// For runs without a person: presses the start button once the scene list is there (in server
    /// mode once the server has answered), and quits the app after the last report, or at once
    /// when the build has no scenes or the server cannot be reached.
    bool autoStart = false;

private:
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnClick();
    void OnConnected(const engine::NetMessage& message);
    void OnDisconnected(const engine::NetMessage& message);
    /// Only an unattended run that waits for its server gives up on an error.
    void OnError(const engine::NetMessage& message);
    void OnProfileMessage(const engine::NetMessage& message);

    engine::Routine RunPasses();
    engine::Routine Pass();
    engine::Routine ServerPass();

    std::shared_ptr<engine::MessageClient> m_Client;
    std::shared_ptr<engine::MessageConnection> m_Connection;
    std::shared_ptr<GameLoaderOptions> m_LoaderOptions;
    int m_PendingPasses = 0;
    engine::Routine m_Passes;
    bool m_IsAwaitingServer = false;
};

}  // namespace xgame::RemoteProfile
