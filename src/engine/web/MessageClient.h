#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/SharedObject.h"

namespace engine {

class MessageConnection;

/// One message as the server sent it, or one of the client's own events.
struct NetMessage {
    std::int16_t type = 0;
    std::string body;
    /// The connection it came over; null for an error before there was one.
    std::shared_ptr<MessageConnection> connection;
};

/// A message-oriented client over TCP. Each message is framed as a little-endian uint16 count of
/// the bytes after a four-byte head, an int16 type, and then the body. The client's own events
/// arrive as messages of the types `kConnected`, `kDisconnected` and `kError`, the error's body
/// being its text. Handlers run on the main thread, at the start of a frame; the socket is read on
/// a thread of its own. Main thread only.
class MessageClient : public SharedObject {
public:
    static constexpr std::int16_t kConnected = 32;
    static constexpr std::int16_t kDisconnected = 33;
    static constexpr std::int16_t kError = 34;
    /// The largest body that one frame holds.
    static constexpr std::size_t kMaxBody = 0xFFFF;

    using Handler = Callback<void(const NetMessage& message)>;

    MessageClient();
    ~MessageClient() override;
    MessageClient(const MessageClient&) = delete;
    MessageClient& operator=(const MessageClient&) = delete;

    /// Replaces the handler of one type. Messages of a type without one are dropped.
    void RegisterHandler(std::int16_t type, Handler handler);
    /// Starts connecting without waiting; a client connects once. `kConnected` or `kError` follows.
    void Connect(const std::string& host, int port);
    /// Closes the connection; `kDisconnected` follows when there was one. Nothing is delivered
    /// after the client is destroyed.
    void Disconnect();

    /// Bytes of one frame, for writers that check sizes themselves. Throws above `kMaxBody`.
    static std::string Frame(std::int16_t type, std::string_view body);

private:
    class Link;

    void Deliver(const NetMessage& message) const;

    std::map<std::int16_t, Handler> m_Handlers;
    std::shared_ptr<Link> m_Link;
};

/// The client's side of a connection. Sending is safe from the main thread while the client reads.
class MessageConnection {
public:
    explicit MessageConnection(int socket, std::string remoteEndPoint)
        : m_Socket(socket), m_RemoteEndPoint(std::move(remoteEndPoint)) {}

    /// False, and nothing sent, once the connection has closed.
    bool Send(std::int16_t type, std::string_view body);
    bool IsConnected() const { return !m_IsClosed; }
    /// "address:port".
    const std::string& GetRemoteEndPoint() const { return m_RemoteEndPoint; }

private:
    friend class MessageClient;

    const int m_Socket;
    const std::string m_RemoteEndPoint;
    bool m_IsClosed = false;
};

}  // namespace engine
