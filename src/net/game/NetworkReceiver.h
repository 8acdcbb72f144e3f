#pragma once

#include <atomic>
#include <chrono>
#include <memory>

#include "net/game/ByteRing.h"
#include "net/game/MessageReader.h"

namespace xgame {

class TcpSocket;

/// A thread that fills a ring from a connection's socket, for the main thread to hand to the
/// reader. The thread keeps the receiver alive and ends by itself, so nobody waits for it.
class NetworkReceiver : public engine::SharedObject {
public:
    static void Describe(engine::TypeBuilder<NetworkReceiver>& type);

    explicit NetworkReceiver(const NetworkInterface& connection);

    void Start();
    /// Hands the reader what has arrived so far. From inside a handler it does nothing.
    void Pump();
    /// Ends the thread quietly, and closes the socket to wake it.
    void Dispose();

    const std::shared_ptr<MessageReader>& GetMessageReader() const { return m_MessageReader; }
    bool IsPause() const { return m_IsPause; }
    void SetPause(bool isPause) { m_IsPause = isPause; }
    bool IsDispose() const { return m_IsDispose; }
    /// Whether the ring has got all that it ever will.
    bool HasEnded() const { return m_HasEnded; }
    /// What has been read from the socket and not yet handed on. For the main thread, while the
    /// receive thread fills the ring.
    size_t GetPendingBytes() const { return m_Ring.Pending(); }

private:
    // On the receive thread.
    void Run();
    void ReceiveOnce();
    bool WaitForSpace();
    void Sleep(std::chrono::milliseconds time) const;
    void End(std::string reason);

    const std::shared_ptr<TcpSocket> m_Socket;
    const std::shared_ptr<NetworkMailbox> m_Mailbox;
    const std::chrono::milliseconds m_Delay;
    ByteRing m_Ring;
    const std::shared_ptr<MessageReader> m_MessageReader;
    std::atomic<bool> m_IsPause = false;
    std::atomic<bool> m_IsDispose = false;
    std::atomic<bool> m_HasEnded = false;
    bool m_IsPumping = false;
};

}  // namespace xgame
