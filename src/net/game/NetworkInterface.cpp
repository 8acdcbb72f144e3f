/*
 * Runs one TCP connection from the main thread and leaves the wait for the connect to a pool
 * thread. Connect starts a task that posts the outcome to the mailbox; Pump then runs the
 * listeners, and on success OnConnectInternal starts the receiver. A close asked for through the
 * mailbox arrives at OnCloseInternal, which lets remaining messages out before it closes. Connect,
 * Close and Reset all release the socket, receiver and sender through DropSocket.
 */
#include "net/game/NetworkInterface.h"

#include "core/XLogger.h"
#include "engine/base/ThreadPool.h"
#include "engine/script/TypeBuilder.h"
#include "net/game/BufferSizes.h"
#include "net/game/NetworkReceiver.h"
#include "net/game/NetworkSender.h"
#include "net/game/TcpSocket.h"

namespace xgame {
namespace {

using enum NetworkEventType;

constexpr int kMaxPort = 65535;

/// Runs on a pool thread.
void OnAsyncConnect(int id, TcpSocket& socket, NetworkMailbox& mailbox) {
    std::string failure;
    try {
        socket.FinishConnect();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // A socket closed during the attempt was given up by its owner, so neither success nor failure
    // is reported for it.
    if (socket.IsClosed()) return;
    if (failure.empty()) {
        XLogger::DebugFormat("NetWorkInterface{0}::OnAsyncConnect(): connect to '{1}' succeed!", id,
                             socket.GetRemoteEndPoint());
    } else {
        XLogger::ErrorFormat(
            "NetWorkInterface{0}::OnAsyncConnect(), connect to '{1}' fault! error = '{2}'", id,
            socket.GetRemoteEndPoint(), failure);
    }
    mailbox.Post(CONNECT, std::make_shared<NetworkEventData>(failure));
}

}  // namespace

void NetworkInterface::Describe(engine::TypeBuilder<NetworkInterface>& type) {
    type.Constructor<>()
        .Property<&NetworkInterface::Valid>("connected")
        .Property<&NetworkInterface::IsConnecting>("isConnecting")
        .Property<&NetworkInterface::IsDispose>("isDispose")
        .Property<&NetworkInterface::GetRemotePort>("remotePort")
        .Property<&NetworkInterface::GetRemoteAddress>("remoteAddress")
        .Property<&NetworkInterface::GetNetworkReceiver>("networkReceiver")
        .Property<&NetworkInterface::GetNetEvent>("netEvent")
        .Property<&NetworkInterface::GetSocket>("socket")
        .Method<&NetworkInterface::Connect>("Connect(ip, port)")
        .Method<&NetworkInterface::Send>("Send(stream)")
        .Method<&NetworkInterface::Pump>("Pump")
        .Method<&NetworkInterface::Valid>("Valid")
        .Method<&NetworkInterface::Close>("Close(dispatch)")
        .Method<&NetworkInterface::Reset>("Reset");
}

NetworkInterface::~NetworkInterface() {
    XLogger::DebugFormat("NetworkInterface{0}::~NetworkInterface(), destructed!!!", m_Id);
    Reset();
}

bool NetworkInterface::Valid() const {
    return m_Socket && m_Socket->IsConnected();
}

bool NetworkInterface::IsConnecting() const {
    return m_Socket && m_Socket->IsConnecting();
}

void NetworkInterface::Connect(const std::string& ip, int port) {
    if (Valid()) throw std::logic_error("Have already connected!");
    if (port < 0 || port > kMaxPort) throw std::out_of_range("the port must be from 0 to 65535");
    m_RemoteAddress = TcpSocket::Resolve(ip);
    m_RemotePort = port;
    // A socket whose connect has failed cannot be relied on for another.
    auto socket = std::make_shared<TcpSocket>(m_RemoteAddress, port, BufferSizes::SocketReceive(),
                                              BufferSizes::Send());
    // After a failed connect the old socket is still held, so a retry does not add the two
    // listeners a second time.
    if (!m_Socket) {
        m_Event->Add(CONNECT, {this, &NetworkInterface::OnConnectInternal});
        m_Event->Add(DisconnectInternal, {this, &NetworkInterface::OnCloseInternal});
    }
    // Done only once the new socket exists: if the lookup throws, the old one is still in place.
    // An attempt still under way is closed here, which its task checks before posting.
    DropSocket();
    m_Socket = socket;
    XLogger::DebugFormat("NetworkInterface{0}::Connect() connect to {1} ...", m_Id,
                         socket->GetRemoteEndPoint());
    // The task shares the socket and the mailbox and takes the id by value, but not this, so the
    // interface can be destroyed while the connect is still running.
    engine::ThreadPool::Shared().Run([id = m_Id, socket, mailbox = m_Event->GetMailbox()] {
        OnAsyncConnect(id, *socket, *mailbox);
    });
}

bool NetworkInterface::Send(const ByteStream& stream) {
    if (!Valid()) {
        XLogger::ErrorFormat("NetworkInterface{0}::Send() invalid socket!", m_Id);
        return false;
    }
    if (!m_NetworkSender) m_NetworkSender = std::make_shared<NetworkSender>(*this);
    return m_NetworkSender->Send(stream);
}

void NetworkInterface::Pump() {
    // A handler may drop the last other hold on either.
    const auto hold = shared_from_this();
    m_Event->Pump();
    // Read after the events, so a receiver started by CONNECT is pumped in the same frame and one
    // dropped by a close is skipped.
    if (const auto receiver = m_NetworkReceiver) receiver->Pump();
}

void NetworkInterface::Close(bool dispatch) {
    XLogger::DebugFormat("NetworkInterface{0}::Close()", m_Id);
    if (m_Socket && dispatch) {
        // The reason is copied into the event here because DropSocket clears it. With the socket
        // already gone no event is raised, so a second Close does not report twice.
        m_Event->Dispatch(DISCONNECTED, std::make_shared<NetworkEventData>(m_DisconnectError));
    }
    m_IsDispose = true;
    DropSocket();
}

void NetworkInterface::Reset() {
    XLogger::DebugFormat("NetworkInterface{0}::Reset()", m_Id);
    if (Valid()) {
        XLogger::DebugFormat("NetworkInterface{0}::Reset(), close socket from '{1}'", m_Id,
                             m_Socket->GetRemoteEndPoint());
    }
    DropSocket();
    m_Event->Clear();
}

void NetworkInterface::DropSocket() {
    // Each member is emptied before Dispose or Close runs, so a call that comes back here finds
    // nothing to drop twice.
    if (const auto receiver = std::exchange(m_NetworkReceiver, nullptr)) receiver->Dispose();
    if (const auto socket = std::exchange(m_Socket, nullptr)) socket->Close();
    m_NetworkSender = nullptr;
    m_DisconnectError.clear();
}

void NetworkInterface::OnConnectInternal(const NetworkEvent::Data& data) {
    // An earlier listener may have closed the connection already.
    if (!data->error.empty() || !Valid() || m_NetworkReceiver) return;
    try {
        m_NetworkReceiver = std::make_shared<NetworkReceiver>(*this);
        m_NetworkReceiver->Start();
    } catch (const std::exception& error) {
        XLogger::ERROR(error.what());
        // A reader that cannot start ends the connection, and its error becomes the reason given
        // with DISCONNECTED.
        m_DisconnectError = error.what();
        Close(true);
    }
}

void NetworkInterface::OnCloseInternal(const NetworkEvent::Data& data) {
    // A server that throws a player out says why and closes: those last words are delivered first,
    // even when it is a write that meets the end.
    const auto receiver = m_NetworkReceiver;
    if (receiver && receiver->HasEnded()) {
        receiver->Pump();
        // A handler run by that Pump may have closed or replaced the connection, and this request
        // then no longer concerns the current one.
        if (receiver != m_NetworkReceiver) return;
    } else if (receiver && !receiver->IsDispose() && m_NetworkSender &&
               m_NetworkSender->HasFailed()) {
        // The write failed before the reader reached the end, so the request is queued again and
        // looked at anew, until HasEnded is true or the receiver is disposed.
        return m_Event->Dispatch(DisconnectInternal, data);
    }
    m_DisconnectError = data->error;
    Close(true);
}

}  // namespace xgame
