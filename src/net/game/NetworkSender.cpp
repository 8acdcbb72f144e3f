#include "net/game/NetworkSender.h"

#include "core/XLogger.h"
#include "engine/base/ThreadPool.h"
#include "net/game/BufferSizes.h"
#include "net/game/ByteStream.h"
#include "net/game/NetworkInterface.h"
#include "net/game/NetworkProfiler.h"
#include "net/game/TcpSocket.h"

namespace xgame {

NetworkSender::NetworkSender(const NetworkInterface& connection)
    : m_Socket(connection.GetSocket()),
      m_Mailbox(connection.GetNetEvent()->GetMailbox()),
      m_Ring(BufferSizes::Send()) {}

bool NetworkSender::Send(const ByteStream& stream) {
    const std::string_view bytes = stream.GetBuffer();
    if (bytes.empty()) return true;
    if (!m_Ring.Write(bytes)) {
        m_Mailbox->PostDisconnect();
        return false;
    }
    if (!m_IsSending.exchange(true)) {
        m_WorkerHold = shared_from_this();
        engine::ThreadPool::Shared().Run([this] { AsyncSend(); });
    }
    return true;
}

void NetworkSender::AsyncSend() {
    const auto hold = std::move(m_WorkerHold);
    if (!m_Socket->IsConnected()) {
        // Closing from this side between a send and its worker drops what is unsent, as the
        // receive thread ends silently on such a close. A socket once closed stays closed.
        if (m_Socket->IsClosed()) return;
        return XLogger::WARNING("NetworkSender::AsyncSend(): network interface invalid!");
    }
    try {
        // A frame queued just before the flag is cleared has started no worker: look once more.
        do {
            WritePending();
            m_IsSending = false;
        } while (m_Ring.Pending() > 0 && !m_IsSending.exchange(true));
    } catch (const std::exception& error) {
        if (m_Socket->IsClosed()) return;
        XLogger::ErrorFormat(
            "NetworkSender::AsyncSend(): send data error, disconnect from '{0}'! error = '{1}'",
            m_Socket->GetRemoteEndPoint(), error.what());
        m_HasFailed = true;
        m_Mailbox->PostDisconnect();
    }
}

void NetworkSender::WritePending() {
    while (m_Ring.Pending() > 0) {
        const size_t count = m_Socket->Send(m_Ring.Readable());
        m_Ring.Consume(count);
        Network::NetworkProfiler::s_TotalSenderBytes += static_cast<int64_t>(count);
    }
}

}  // namespace xgame
