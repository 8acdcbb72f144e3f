#pragma once

#include <memory>
#include <string>

#include "net/game/MessageSink.h"
#include "net/game/NetworkEvent.h"

namespace xgame {

class ByteStream;
class NetworkReceiver;
class NetworkSender;
class TcpSocket;

/// One connection to a game server. It belongs to the main thread: its other threads hold only the
/// socket, their ring and the mailbox.
class NetworkInterface : public engine::SharedObject {
public:
    static void Describe(engine::TypeBuilder<NetworkInterface>& type);

    /// Its reader hands what arrives to `sink`; without one, it drops what it reads.
    explicit NetworkInterface(MessageSinkRef sink = {}) : m_Sink(std::move(sink)) { Reset(); }
    ~NetworkInterface() override;

    /// The outcome is a `CONNECT` event. Blocks only to look up a name; throws if that fails.
    void Connect(const std::string& ip, int port);
    bool Send(const ByteStream& stream);
    /// Once a frame: runs the queued events, then delivers what has been received.
    void Pump();
    /// With `dispatch`, the next `Pump` raises `DISCONNECTED`.
    void Close(bool dispatch);
    /// Closes without any event, and forgets the listeners.
    void Reset();

    bool Valid() const;
    bool IsConnecting() const;
    bool IsDispose() const { return m_IsDispose; }
    int GetRemotePort() const { return m_RemotePort; }
    const std::string& GetRemoteAddress() const { return m_RemoteAddress; }
    const std::shared_ptr<NetworkReceiver>& GetNetworkReceiver() const { return m_NetworkReceiver; }
    const std::shared_ptr<NetworkEvent>& GetNetEvent() const { return m_Event; }
    const std::shared_ptr<TcpSocket>& GetSocket() const { return m_Socket; }
    const MessageSinkRef& GetMessageSink() const { return m_Sink; }

private:
    void OnConnectInternal(const NetworkEvent::Data& data);
    void OnCloseInternal(const NetworkEvent::Data& data);
    void DropSocket();

    static inline int s_LastId = 0;

    const int m_Id = ++s_LastId;
    const std::shared_ptr<NetworkEvent> m_Event = std::make_shared<NetworkEvent>();
    const MessageSinkRef m_Sink;
    std::shared_ptr<TcpSocket> m_Socket;
    std::shared_ptr<NetworkReceiver> m_NetworkReceiver;
    std::shared_ptr<NetworkSender> m_NetworkSender;
    std::string m_RemoteAddress = "127.0.0.1";
    int m_RemotePort = 0;
    std::string m_DisconnectError;
    bool m_IsDispose = false;
};

}  // namespace xgame
