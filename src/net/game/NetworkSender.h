#pragma once

#include <atomic>
#include <memory>

#include "net/game/ByteRing.h"

namespace xgame {

class ByteStream;
class NetworkInterface;
class NetworkMailbox;
class TcpSocket;

/// Queues frames in a ring, which one pool thread at a time writes to a connection's socket.
class NetworkSender : public std::enable_shared_from_this<NetworkSender> {
public:
    /// The connection must have a socket.
    explicit NetworkSender(const NetworkInterface& connection);

    /// Queues the unread bytes. If they do not fit, they are lost and the connection ends.
    bool Send(const ByteStream& stream);

    bool HasFailed() const { return m_HasFailed; }

private:
    // On a pool thread.
    void AsyncSend();
    void WritePending();

    const std::shared_ptr<TcpSocket> m_Socket;
    const std::shared_ptr<NetworkMailbox> m_Mailbox;
    ByteRing m_Ring;
    /// The worker's hold on the sender until it starts. In the job, it would cost an allocation.
    std::shared_ptr<NetworkSender> m_WorkerHold;
    std::atomic<bool> m_IsSending = false;
    std::atomic<bool> m_HasFailed = false;
};

}  // namespace xgame
