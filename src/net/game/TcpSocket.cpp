/*
 * Wraps one non-blocking IPv4 socket in calls that block. The constructor starts the connection
 * and FinishConnect waits for its outcome; after that, one thread may receive while another sends.
 * Each operation tries the system call or polls without a time limit, and Close ends such waits by
 * raising the shared flag and shutting the socket down. Failures leave as system errors that carry
 * the error number.
 */
#include "net/game/TcpSocket.h"

#include <system_error>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Format.h"
#include "engine/base/Regex.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {
namespace {

constexpr std::string_view kDottedAddress =
    R"((?:(?:25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)\.){3}(?:25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d))";
/// Never the text of a number: the resolver would take "1" for the address 0.0.0.1.
constexpr std::string_view kHostName =
    R"(\A(?!inf\z|nan\z)(?:[A-Za-z0-9_-]{1,63}\.)*[A-Za-z][A-Za-z0-9_-]{0,62}\.?\z)";
// Checked apart from the pattern, which limits each label to 63 characters but not their number.
constexpr size_t kMaxHostLength = 254;

[[noreturn]] void ThrowError(int number) {
    throw std::system_error(number, std::generic_category());
}

// Either nothing is ready yet on the non-blocking socket, or a signal cut the call short. Neither
// harms the connection.
bool ShouldRetry(int error) {
    return error == EAGAIN || error == EINTR;
}

// The result is ignored: a refused option leaves the system's setting, and the connection works
// without it.
void SetOption(int descriptor, int level, int option, int value) {
    setsockopt(descriptor, level, option, &value, sizeof value);
}

std::string LookUp(const std::string& name) {
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(name.c_str(), nullptr, &wanted, &found)) {
        throw std::runtime_error("cannot look up '" + name + "': " + gai_strerror(error));
    }
    char text[INET_ADDRSTRLEN];
    inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr, text,
              sizeof text);
    freeaddrinfo(found);
    return text;
}

}  // namespace

void TcpSocket::Describe(engine::TypeBuilder<TcpSocket>& type) {
    type.Property<&TcpSocket::IsConnected>("connected")
        .Property<&TcpSocket::GetRemoteEndPoint>("remoteEndPoint");
}

std::string TcpSocket::Resolve(const std::string& host) {
    if (engine::Regex(kDottedAddress).IsMatch(host)) return host;
    if (host.size() > kMaxHostLength || !engine::Regex(kHostName).IsMatch(host)) {
        throw std::invalid_argument("the host is neither an IPv4 address nor a host name");
    }
    return LookUp(host);
}

TcpSocket::TcpSocket(const std::string& address, int port, int receiveBuffer, int sendBuffer)
    : m_RemoteEndPoint(engine::Format("{0}:{1}", address, port)),
      m_Descriptor(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP)) {
    if (m_Descriptor < 0) ThrowError(errno);
    // The buffer sizes come before the connect, because TCP settles its window scaling in the
    // handshake.
    SetOption(m_Descriptor, SOL_SOCKET, SO_RCVBUF, receiveBuffer);
    SetOption(m_Descriptor, SOL_SOCKET, SO_SNDBUF, sendBuffer);
    SetOption(m_Descriptor, IPPROTO_TCP, TCP_NODELAY, 1);
    // Kept rather than thrown, so that an immediate failure surfaces in FinishConnect like a late
    // one.
    m_BeginError = BeginConnect(address, port);
}

TcpSocket::~TcpSocket() {
    close(m_Descriptor);
}

int TcpSocket::BeginConnect(const std::string& address, int port) {
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET, address.c_str(), &remote.sin_addr) != 1) return EINVAL;
    if (connect(m_Descriptor, reinterpret_cast<sockaddr*>(&remote), sizeof remote) == 0) return 0;
    return errno == EINPROGRESS ? 0 : errno;
}

void TcpSocket::FinishConnect() {
    const int error = m_BeginError ? m_BeginError : WaitForConnect();
    // Set before the throw, so that a failed attempt no longer counts as connecting.
    m_Progress = error ? Progress::Failed : Progress::Connected;
    if (error) ThrowError(error);
}

// The socket turns writable on failure as well as on success, so only SO_ERROR tells them apart:
// 0, or for example ECONNREFUSED.
int TcpSocket::WaitForConnect() {
    WaitFor(POLLOUT);
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(m_Descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

void TcpSocket::WaitForInput() {
    WaitFor(POLLIN);
}

// What poll found is not examined: an error or hang-up also ends the wait, and the next call on
// the socket reports it.
void TcpSocket::WaitFor(short events) {
    pollfd watch{m_Descriptor, events, 0};
    while (!m_IsClosed && poll(&watch, 1, -1) < 0) {
        if (!ShouldRetry(errno)) ThrowError(errno);
    }
    if (m_IsClosed) ThrowError(ECANCELED);
}

size_t TcpSocket::Receive(std::span<char> room) {
    // The first attempt comes before any wait; polling starts only when nothing is ready.
    for (;; WaitFor(POLLIN)) {
        const ssize_t count = recv(m_Descriptor, room.data(), room.size(), 0);
        if (count >= 0) return count;
        if (!ShouldRetry(errno)) ThrowError(errno);
    }
}

// May take only part, say 300 of 1000 bytes, so the caller must go on from the returned count.
// MSG_NOSIGNAL turns a broken connection into an error instead of a SIGPIPE that would end the
// process.
size_t TcpSocket::Send(std::string_view bytes) {
    for (;; WaitFor(POLLOUT)) {
        const ssize_t count = send(m_Descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count >= 0) return count;
        // The number is copied first, since shutdown may overwrite errno.
        if (const int error = errno; !ShouldRetry(error)) {
            // Whoever receives then gets what has arrived and is sure to meet the end.
            shutdown(m_Descriptor, SHUT_RDWR);
            ThrowError(error);
        }
    }
}

void TcpSocket::Close() {
    // The flag goes up before the shutdown, so a thread that this wakes from poll finds it set and
    // throws ECANCELED.
    if (!m_IsClosed.exchange(true)) shutdown(m_Descriptor, SHUT_RDWR);
}

}  // namespace xgame
