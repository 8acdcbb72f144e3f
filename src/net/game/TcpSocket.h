#pragma once

#include <atomic>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"

namespace xgame {

/// One attempt to reach an IPv4 server, and the connection that comes of it. Threads share it: the
/// descriptor is given back only when the last lets go, so none can use a number that was reused.
class TcpSocket : public engine::SharedObject {
public:
    static void Describe(engine::TypeBuilder<TcpSocket>& type);

    /// `host` itself if it contains a dotted address, or else the name's first IPv4 address.
    /// A look-up blocks. Throws when it fails, and for a text that is no host name.
    static std::string Resolve(const std::string& host);

    /// Starts connecting without waiting.
    TcpSocket(const std::string& address, int port, int receiveBuffer, int sendBuffer);
    ~TcpSocket() override;

    // These block until they are done or the socket is closed, and throw `std::system_error`.
    void FinishConnect();
    void WaitForInput();
    /// 0 means that the peer has closed.
    size_t Receive(std::span<char> room);
    size_t Send(std::string_view bytes);

    /// Wakes every thread that is blocked on it.
    void Close();

    bool IsClosed() const { return m_IsClosed; }
    bool IsConnecting() const { return m_Progress == Progress::Connecting && !m_IsClosed; }
    bool IsConnected() const { return m_Progress == Progress::Connected && !m_IsClosed; }
    /// "address:port".
    const std::string& GetRemoteEndPoint() const { return m_RemoteEndPoint; }

private:
    enum class Progress { Connecting, Connected, Failed };

    /// Both give the number of the error, or 0.
    int BeginConnect(const std::string& address, int port);
    int WaitForConnect();
    void WaitFor(short events);

    const std::string m_RemoteEndPoint;
    const int m_Descriptor;
    int m_BeginError = 0;
    std::atomic<Progress> m_Progress = Progress::Connecting;
    std::atomic<bool> m_IsClosed = false;
};

}  // namespace xgame
