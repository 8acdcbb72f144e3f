/*
 * Exchanges length-prefixed messages with a server over TCP. A Link owns the socket and a thread
 * that connects, cuts the byte stream into messages and queues them in m_Inbox; the main thread is
 * then asked to drain the inbox and call the handlers registered by type. Connection, failure and
 * disconnection arrive as messages through the same queue, so they keep their place among the
 * others. An eventfd ends the thread's waits, and the thread never touches m_Owner, which
 * therefore needs no lock.
 */
#include "engine/web/MessageClient.h"

#include <cerrno>
#include <cstring>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/world/World.h"

namespace engine {
namespace {

constexpr std::size_t kHeadBytes = 4;
constexpr std::size_t kReadChunk = 16 * 1024;

// Low byte first: 300 is 0x012C and goes out as 2C 01.
void PutUint16(std::string& bytes, std::uint16_t value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>(value >> 8);
}

std::uint16_t GetUint16(std::string_view bytes) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]) |
                                      static_cast<unsigned char>(bytes[1]) << 8);
}

std::string ErrorText(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

/// The first IPv4 address of `host`, in network order. Blocks. Throws when there is none.
in_addr Resolve(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), nullptr, &hints, &found); error != 0) {
        throw std::runtime_error("cannot find the host " + host + ": " + gai_strerror(error));
    }
    const in_addr address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return address;
}

}  // namespace

/// The socket, its reading thread and the messages that wait for the main thread.
class MessageClient::Link : public std::enable_shared_from_this<Link> {
public:
    Link(MessageClient& owner, std::string host, int port)
        : m_Owner(&owner),
          m_Host(std::move(host)),
          m_Port(port),
          m_Socket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)),
          m_Wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
          m_Connection(std::make_shared<MessageConnection>(m_Socket, Where())) {}

    ~Link() {
        close(m_Socket);
        close(m_Wake);
    }

    void Start() {
        // Not part of the constructor, because weak_from_this, which Push uses, works only once a
        // shared pointer owns the link.
        m_Thread = std::thread([this] { Run(); });
    }

    /// Ends the thread and forgets the owner. Main thread only.
    void Stop() {
        m_Owner = nullptr;
        Wake();
        if (m_Thread.joinable()) m_Thread.join();
        // Handlers may keep the connection longer than the link, whose destructor closes the
        // socket; from here on Send refuses instead of using that descriptor number.
        m_Connection->m_IsClosed = true;
    }

    /// Ends the thread, which reports the disconnection. Main thread only.
    void Wake() const {
        // Nobody reads the eventfd, so it stays readable: a wake that comes before the thread
        // waits is not lost, and a second one does no harm.
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = write(m_Wake, &one, sizeof one);
    }

    void Join() {
        if (m_Thread.joinable()) m_Thread.join();
    }

private:
    enum class Wait { Ready, Woken, Failed };

    void Run() {
        if (!Open()) return;
        Push({kConnected, {}, m_Connection});
        Read();
        // The peer learns of the end at once, not when the last owner lets go.
        shutdown(m_Socket, SHUT_RDWR);
        Push({kDisconnected, {}, m_Connection});
    }

    bool Open() {
        try {
            if (m_Socket < 0 || m_Wake < 0) throw std::runtime_error(ErrorText("socket", errno));
            sockaddr_in remote{};
            remote.sin_family = AF_INET;
            remote.sin_port = htons(static_cast<std::uint16_t>(m_Port));
            remote.sin_addr = Resolve(m_Host);
            // The socket does not block, so EINPROGRESS is the usual answer. The attempt is over
            // when the socket becomes writable, and SO_ERROR then tells how it went.
            if (connect(m_Socket, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0 &&
                errno != EINPROGRESS) {
                throw std::runtime_error(ErrorText("cannot connect to " + Where(), errno));
            }
            // A wake while connecting ends the thread without a message, since no connection was
            // announced.
            if (WaitFor(POLLOUT) != Wait::Ready) return false;
            int error = 0;
            socklen_t size = sizeof error;
            getsockopt(m_Socket, SOL_SOCKET, SO_ERROR, &error, &size);
            if (error != 0)
                throw std::runtime_error(ErrorText("cannot connect to " + Where(), error));
            return true;
        } catch (const std::exception& error) {
            Push({kError, error.what(), nullptr});
            return false;
        }
    }

    void Read() {
        std::string bytes;
        char chunk[kReadChunk];
        while (WaitFor(POLLIN) == Wait::Ready) {
            const ssize_t count = recv(m_Socket, chunk, sizeof chunk, 0);
            if (count < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            if (count <= 0) return;
            bytes.append(chunk, static_cast<std::size_t>(count));
            std::size_t at = 0;
            // One read may bring several messages or part of one. With 10 bytes and a first length
            // of 3, that message takes 4 + 3 bytes, and the last 3, too few for a head, wait for
            // the next read.
            while (bytes.size() - at >= kHeadBytes) {
                const std::string_view head = std::string_view(bytes).substr(at, kHeadBytes);
                const std::size_t length = GetUint16(head);
                if (bytes.size() - at - kHeadBytes < length) break;
                Push({static_cast<std::int16_t>(GetUint16(head.substr(2))),
                      bytes.substr(at + kHeadBytes, length), m_Connection});
                at += kHeadBytes + length;
            }
            bytes.erase(0, at);
        }
    }

    Wait WaitFor(short events) const {
        pollfd watched[] = {{m_Socket, events, 0}, {m_Wake, POLLIN, 0}};
        while (poll(watched, 2, -1) < 0) {
            if (errno != EINTR) return Wait::Failed;
        }
        // The wake is looked at first, so a steady stream of data cannot hold up the end of the
        // thread.
        if (watched[1].revents != 0) return Wait::Woken;
        if ((watched[0].revents & events) != 0) return Wait::Ready;
        // A hang-up or error on connecting still has to be read from SO_ERROR.
        return events == POLLOUT ? Wait::Ready : Wait::Failed;
    }

    void Push(NetMessage message) {
        {
            const std::lock_guard lock(m_Mutex);
            m_Inbox.push_back(std::move(message));
        }
        // The weak pointer lets the link go while a call is still queued. Each message posts a
        // call, but one call drains the whole inbox, so later ones may find it empty.
        World::Post([link = weak_from_this()] {
            if (const auto self = link.lock()) self->DeliverAll();
        });
    }

    /// Main thread.
    void DeliverAll() {
        for (;;) {
            NetMessage message;
            {
                const std::lock_guard lock(m_Mutex);
                if (m_Inbox.empty()) return;
                message = std::move(m_Inbox.front());
                m_Inbox.pop_front();
            }
            if (message.type == kDisconnected) m_Connection->m_IsClosed = true;
            // Tested for each message, since a handler may have destroyed the client. The lock is
            // free during the handler, so the reading thread can go on queueing.
            if (m_Owner) m_Owner->Deliver(message);
        }
    }

    std::string Where() const { return m_Host + ":" + std::to_string(m_Port); }

    MessageClient* m_Owner;
    const std::string m_Host;
    const int m_Port;
    const int m_Socket;
    const int m_Wake;
    const std::shared_ptr<MessageConnection> m_Connection;
    std::thread m_Thread;
    std::mutex m_Mutex;
    std::deque<NetMessage> m_Inbox;
};

MessageClient::MessageClient() = default;

MessageClient::~MessageClient() {
    if (m_Link) m_Link->Stop();
}

void MessageClient::RegisterHandler(std::int16_t type, Handler handler) {
    m_Handlers[type] = std::move(handler);
}

void MessageClient::Connect(const std::string& host, int port) {
    if (m_Link) throw std::logic_error("a message client connects once");
    m_Link = std::make_shared<Link>(*this, host, port);
    m_Link->Start();
}

// Returns once the thread has ended. Messages still queued, and the disconnection after them,
// reach the handlers later, when the main thread runs the posted calls. A second call finds
// nothing to join.
void MessageClient::Disconnect() {
    if (!m_Link) return;
    m_Link->Wake();
    m_Link->Join();
}

std::string MessageClient::Frame(std::int16_t type, std::string_view body) {
    // The length field has 16 bits. Type 300 with the body "abc" becomes 03 00 2C 01 61 62 63.
    if (body.size() > kMaxBody) throw std::length_error("a message body is over 65535 bytes");
    std::string bytes;
    bytes.reserve(kHeadBytes + body.size());
    PutUint16(bytes, static_cast<std::uint16_t>(body.size()));
    PutUint16(bytes, static_cast<std::uint16_t>(type));
    bytes += body;
    return bytes;
}

void MessageClient::Deliver(const NetMessage& message) const {
    const auto found = m_Handlers.find(message.type);
    if (found == m_Handlers.end()) return;
    // A copy, since the handler may destroy this client.
    const Handler handler = found->second;
    handler.CallEachGuarded(message);
}

// Returns true once the whole frame is handed to the system, and waits whenever the socket's
// buffer is full. A failure closes the connection for good, since the peer may have got half a
// frame and could not find the start of the next.
bool MessageConnection::Send(std::int16_t type, std::string_view body) {
    if (m_IsClosed) return false;
    const std::string bytes = MessageClient::Frame(type, body);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a broken connection into an error here instead of a SIGPIPE, which by
        // default ends the process.
        const ssize_t count =
            send(m_Socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count > 0) {
            sent += static_cast<std::size_t>(count);
        } else if (errno == EAGAIN || errno == EINTR) {
            pollfd writable{m_Socket, POLLOUT, 0};
            poll(&writable, 1, -1);
        } else {
            m_IsClosed = true;
            return false;
        }
    }
    return true;
}

}  // namespace engine
