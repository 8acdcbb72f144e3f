/*
 * Moves bytes from a connected socket to the message reader through a ring. The receive thread
 * repeats one round: delay, wait for space, wait for input, read. Pump empties the ring on the
 * main thread. The two sides share only the ring, the socket and a few atomic flags. An error, a
 * close by the peer or a ring that stays full is posted to the mailbox as a disconnect, while a
 * close from this side ends the thread without a post.
 */
#include "net/game/NetworkReceiver.h"

#include <thread>

#include <sys/resource.h>

#include "core/XLogger.h"
#include "core/config/NetworkDefine.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/World.h"
#include "net/game/BufferSizes.h"
#include "net/game/NetworkInterface.h"
#include "net/game/NetworkProfiler.h"
#include "net/game/TcpSocket.h"

namespace xgame {
namespace {

using namespace std::chrono_literals;
using engine::Format;

constexpr auto kPauseSleep = 30ms;
constexpr auto kShortSleep = 5ms;
constexpr int kMaxWaitsForSpace = 1000;

}  // namespace

void NetworkReceiver::Describe(engine::TypeBuilder<NetworkReceiver>& type) {
    type.Property<&NetworkReceiver::GetMessageReader>("messageReader")
        .Property<&NetworkReceiver::IsPause, &NetworkReceiver::SetPause>("isPause")
        .Property<&NetworkReceiver::IsDispose>("isDispose")
        .Method<&NetworkReceiver::Pump>("Pump")
        .Method<&NetworkReceiver::Dispose>("Dispose");
}

NetworkReceiver::NetworkReceiver(const NetworkInterface& connection)
    : m_Socket(connection.GetSocket()),
      m_Mailbox(connection.GetNetEvent()->GetMailbox()),
      m_Delay(NetworkDefine::s_NetworkReceiverDelay),
      m_Ring(BufferSizes::ReceiveRing()),
      m_MessageReader(std::make_shared<MessageReader>(connection)) {}

void NetworkReceiver::Start() {
    if (!m_Socket || !m_Socket->IsConnected()) {
        m_HasEnded = true;
        return XLogger::WARNING("NetworkReceiver::OnAsyncReceive(): network interface invalid!");
    }
    std::thread([self = engine::Share(*this)]() mutable {
        self->Run();
        // The reader holds handles that belong to the main thread: the last share is let go there,
        // so this thread hands its own over rather than keep a copy that may turn out the last.
        engine::World::Post([self = std::move(self)] {});
    }).detach();
}

void NetworkReceiver::Pump() {
    if (std::exchange(m_IsPumping, true)) return;
    // The amount is fixed on entry, so bytes that arrive meanwhile wait for the next call. With
    // 100 bytes pending of which 60 are readable in one piece, the reader gets 60 and then 40.
    for (size_t left = m_Ring.Pending(); left > 0;) {
        const std::string_view piece = m_Ring.Readable().substr(0, left);
        engine::Guarded([&] { m_MessageReader->Process(piece); });
        // Only now may the receive thread overwrite these bytes: the piece is a view into the
        // ring, not a copy.
        m_Ring.Consume(piece.size());
        left -= piece.size();
    }
    m_IsPumping = false;
}

void NetworkReceiver::Dispose() {
    m_IsDispose = true;
    if (m_Socket) m_Socket->Close();
}

void NetworkReceiver::Run() {
    // This thread's priority only; a system that refuses leaves it as it was.
    setpriority(PRIO_PROCESS, 0, PRIO_MIN);
    try {
        while (!m_HasEnded && !m_Socket->IsClosed()) ReceiveOnce();
    } catch (const std::exception& error) {
        // Closing the socket makes a blocked wait throw, so an error after a close is the expected
        // way out.
        if (m_Socket->IsClosed()) return;
        const std::string reason = Format(
            "NetworkReceiver::OnAsyncReceive(): receive error, disconnect from '{0}'! "
            "error = '{1}'",
            m_Socket->GetRemoteEndPoint(), error.what());
        XLogger::ERROR(reason);
        End(reason);
    }
}

void NetworkReceiver::ReceiveOnce() {
    Sleep(m_Delay);
    if (!WaitForSpace()) {
        XLogger::WARNING("NetworkReceiver::OnAsyncReceive(): no space! 缓冲空间不足");
        return End({});
    }
    m_Socket->WaitForInput();
    // Read after the wait, which may have lasted long, so that a pause set meanwhile still holds.
    // The input stays in the socket.
    if (m_IsPause) return Sleep(kPauseSleep);

    // The room must not be empty, or a count of 0 would pass for a close by the peer. WaitForSpace
    // sees to that.
    if (const size_t count = m_Socket->Receive(m_Ring.Writable())) {
        Network::NetworkProfiler::s_TotalReceiverBytes += static_cast<int64_t>(count);
        m_Ring.Commit(count);
        Sleep(kShortSleep);
    } else if (!m_Socket->IsClosed()) {
        const std::string reason =
            Format("NetworkReceiver::OnAsyncReceive(): receive 0 bytes, disconnect from '{0}'!",
                   m_Socket->GetRemoteEndPoint());
        XLogger::WARNING(reason);
        End(reason);
    }
}

// False once about five seconds (1000 waits of 5 ms) have passed with the ring full; paused time
// is not counted. A closed socket gives true, and the wait for input then throws.
bool NetworkReceiver::WaitForSpace() {
    for (int waits = 0; m_Ring.Free() == 0 && !m_Socket->IsClosed();) {
        if (m_IsPause) {
            Sleep(kPauseSleep);
        } else if (waits++ < kMaxWaitsForSpace) {
            Sleep(kShortSleep);
        } else {
            return false;
        }
    }
    return true;
}

// Sleeps in slices so that a close is noticed within about 30 ms: 70 ms becomes 30, 30 and 10.
void NetworkReceiver::Sleep(std::chrono::milliseconds time) const {
    for (; time > 0ms && !m_Socket->IsClosed(); time -= kPauseSleep) {
        std::this_thread::sleep_for(std::min(time, kPauseSleep));
    }
}

void NetworkReceiver::End(std::string reason) {
    // Set before the post, so that whoever handles the disconnect already sees that the ring gets
    // no more.
    m_HasEnded = true;
    m_Mailbox->PostDisconnect(std::move(reason));
}

}  // namespace xgame
