/*
 * Gives scripts the far end of a TCP connection on loopback, with one listener and at most one
 * accepted client. The sockets do not block, so a script calls Accept and Read repeatedly between
 * frames and the game under test can go on in the same process. It also offers counts of the
 * process's descriptors and threads, and a way to pause the app.
 */
#include "Peer.h"

#include <algorithm>
#include <filesystem>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/script/TypeBuilder.h"
#include "engine/world/Application.h"

namespace test {
namespace {

int CountEntries(const char* folder) {
    // For "/proc/self/fd" the count includes the descriptor that the iterator itself has open, so
    // compare two counts and do not rely on one alone.
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

}  // namespace

void Peer::Describe(engine::TypeBuilder<Peer>& type) {
    type.Constructor<>()
        .Property<&Peer::m_Port>("port")
        .Method<&Peer::Accept>("Accept")
        .Method<&Peer::Write>("Write")
        .Method<&Peer::Read>("Read")
        .Method<&Peer::Close>("Close")
        .Method<&Peer::Abort>("Abort")
        .Function<[] { return CountEntries("/proc/self/fd"); }>("CountDescriptors")
        .Function<[] { return CountEntries("/proc/self/task"); }>("CountThreads")
        .Function<[](bool paused) { engine::Application::s_OnPause(paused); }>("PauseApp");
}

Peer::Peer() : m_Listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof local;
    auto* address = reinterpret_cast<sockaddr*>(&local);
    // Port 0 in the bound address lets the kernel choose, and getsockname writes the chosen port
    // back into "local".
    if (bind(m_Listener, address, size) || listen(m_Listener, SOMAXCONN) ||
        getsockname(m_Listener, address, &size)) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    m_Port = ntohs(local.sin_port);
}

Peer::~Peer() {
    Close();
    close(m_Listener);
}

bool Peer::Accept() {
    // On Linux an accepted socket does not inherit the listener's non-blocking mode, so it is
    // asked for here. With nobody waiting, the call fails at once and the present client is kept.
    const int client = accept4(m_Listener, nullptr, nullptr, SOCK_NONBLOCK);
    if (client < 0) return false;
    Close();
    m_Client = client;
    const int on = 1;
    // Without this, small writes could be held back and merged, and a test could not control how
    // its bytes arrive.
    setsockopt(m_Client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return true;
}

int Peer::Write(std::string_view bytes) {
    // The result may be less than the size given, and is 0 on an error. MSG_NOSIGNAL keeps a
    // closed connection from ending the test with SIGPIPE.
    return std::max<int>(send(m_Client, bytes.data(), bytes.size(), MSG_NOSIGNAL), 0);
}

std::string Peer::Read() {
    std::string bytes(1 << 16, '\0');
    // At most 65536 bytes come at once. Nothing waiting, a closed connection and an error all give
    // an empty string.
    bytes.resize(std::max<ssize_t>(recv(m_Client, bytes.data(), bytes.size(), 0), 0));
    return bytes;
}

void Peer::Close() {
    // The exchange leaves -1 behind, so a second call does nothing.
    if (m_Client >= 0) close(std::exchange(m_Client, -1));
}

void Peer::Abort() {
    // Lingering for zero seconds makes the close discard unsent data and reset the connection,
    // where Close alone would normally end it in an orderly way.
    const linger atOnce{1, 0};
    setsockopt(m_Client, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    Close();
}

}  // namespace test
