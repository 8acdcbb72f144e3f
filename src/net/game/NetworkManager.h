#pragma once

#include <string_view>
#include <vector>

#include "engine/world/Component.h"
#include "net/game/NetworkInterface.h"

namespace xgame {

class NetworkHeartbeat;

/// Owns the connections to the login and gate servers, drives the latest of them, and turns what
/// arrives into calls of the scripts' handlers.
class NetworkManager : public engine::Component, private MessageSink {
public:
    enum class InterfaceType { LOGIN, GATE };
    using Connection = std::shared_ptr<NetworkInterface>;
    using Action = engine::Callback<void()>;
    using ConnectionEvent = engine::Callback<void(InterfaceType type, NetworkEvent::Data data)>;

    // The states of a reply.
    static constexpr int kSuccessState = 0;
    static constexpr int kErrorState = 2;

    static void Describe(engine::TypeBuilder<NetworkManager>& type);
    static NetworkManager& Instance();

    void ConnectLogin(const std::string& ip, int port);
    /// Also drops the login connection.
    void ConnectGate(const std::string& ip, int port);
    /// True once the connect has completed, not while it is under way; scripts rely on that.
    bool IsConnecting() const { return HasValidConnection(); }
    bool HasValidConnection() const { return m_Active && m_Active->Valid(); }
    /// Drops both connections without any event, and whatever was being written or read.
    void Reset();
    /// Closes both connections; the active one raises its disconnect.
    void CloseConnections();

    /// Sends the payload written so far. The reply goes to the action for its state, if given, in
    /// place of `onMessageInvoke`.
    void NetworkInvoke(std::string_view identity, std::string_view operation, Action normalAction,
                       Action errorAction);
    void OnMessageInvoke(int state, int sendId);
    void OnMessage() { onMessage(); }
    /// Reports a disconnect but leaves the socket open: the scripts decide what to do.
    void HeartbeatTimeOut();
    /// A connection whose events and messages come to this manager, as those of `ConnectLogin`
    /// and `ConnectGate` do.
    Connection MakeConnection();

    const Connection& GetLoginNetworkInterface() const { return m_Login; }
    const Connection& GetGateNetworkInterface() const { return m_Gate; }
    const Connection& GetActiveNetworkInterface() const { return m_Active; }

    /// Also when the connect failed, with its error.
    ConnectionEvent onConnectEvent;
    ConnectionEvent onErrorEvent;
    ConnectionEvent onDisconnectedEvent;
    Action onSendInvalid;
    engine::Callback<void(int state, int sendId)> onMessageInvoke;
    /// A push has arrived.
    Action onMessage;
    engine::Callback<void(bool paused)> onApplicationPause;

private:
    /// A request whose reply has actions waiting for it.
    struct Request {
        int sendId;
        Action normalAction;
        Action errorAction;
    };

    void OnWake() override;
    void OnFrame() override;
    void OnDisable() override { CloseConnections(); }
    void OnDestroy() override;
    void OnPause(bool paused);

    NetworkHeartbeat& GetHeartbeat();
    bool SendFrame(const ByteStream& frame);
    void OnReply(int state, int sendId, const std::shared_ptr<ByteStream>& fields) override;
    void OnPush(const std::shared_ptr<ByteStream>& content) override;
    void OnFrameDelivered() override;
    void OnConnect(const NetworkEvent::Data& data);
    void Raise(const ConnectionEvent& event, const NetworkEvent::Data& data);
    Action TakeAction(int state, int sendId);

    Connection m_Login;
    Connection m_Gate;
    Connection m_Active;
    std::vector<Request> m_Requests;
    /// `onMessage` as the latest push of the frame being delivered found it.
    Action m_PushHandlers;
    bool m_IsCallingPush = false;
};

}  // namespace xgame
