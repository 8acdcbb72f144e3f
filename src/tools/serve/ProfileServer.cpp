/*
 * Runs a small TCP server on one background thread. Listen accepts clients one after another and
 * hands each to Talk, which reads framed messages, stores the reports and answers them until the
 * client leaves. The mutex guards m_Client, m_Reports and m_IsFinished, which other threads read
 * or wait on through the public methods.
 */
#include "tools/serve/ProfileServer.h"

#include <chrono>
#include <stdexcept>
#include <system_error>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "tools/serve/Loopback.h"

namespace xgame::serve {
namespace {

constexpr std::size_t kHeadBytes = 4;
constexpr std::size_t kCountBytes = 2;
constexpr std::size_t kMaxText = 0x7FFF;

// Reads two bytes, low byte first: EB 03 gives 0x03EB, or 1003. The unsigned casts keep bytes from
// 0x80 up from turning negative. The caller checks that both bytes exist.
std::uint16_t GetUint16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

void PutUint16(std::string& bytes, std::size_t value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>((value >> 8) & 0xFF);
}

/// False when the client has gone.
bool Fill(int socket, std::string& bytes) {
    return bytes.empty() ||
           recv(socket, bytes.data(), bytes.size(), MSG_WAITALL) == std::ssize(bytes);
}

/// The text of a profiling message's body. Throws when the body does not hold what it says.
std::string ReadText(const std::string& body) {
    if (body.size() < kCountBytes || GetUint16(body, 0) != body.size() - kCountBytes) {
        throw std::runtime_error("a profiling client sent a malformed message");
    }
    return body.substr(kCountBytes);
}

}  // namespace

ProfileServer::ProfileServer(int port) {
    const LoopbackListener listener = ListenOnLoopback(port);
    m_Socket = listener.socket;
    m_Port = listener.port;
    m_Listener = std::thread(&ProfileServer::Listen, this);
}

ProfileServer::~ProfileServer() {
    // Wakes a blocked accept4, as the next shutdown does a blocked recv, so that join can return.
    // The socket is closed only after that, since Listen uses it until then.
    shutdown(m_Socket, SHUT_RDWR);
    {
        const std::scoped_lock lock(m_Mutex);
        if (m_Client >= 0) shutdown(m_Client, SHUT_RDWR);
    }
    m_Listener.join();
    close(m_Socket);
}

std::string ProfileServer::Frame(const std::string& text) {
    if (text.size() > kMaxText) throw std::length_error("a profiling message is too long");
    std::string bytes;
    // The first length counts the text's own length field too: "END" becomes 05 00, EB 03, 03 00,
    // then the three letters.
    PutUint16(bytes, kCountBytes + text.size());
    PutUint16(bytes, static_cast<std::uint16_t>(kProfileMessage));
    PutUint16(bytes, text.size());
    return bytes + text;
}

std::vector<std::string> ProfileServer::Reports() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Reports;
}

bool ProfileServer::IsConnected() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Client >= 0;
}

bool ProfileServer::IsFinished() const {
    const std::scoped_lock lock(m_Mutex);
    return m_IsFinished;
}

bool ProfileServer::WaitForEnd(float seconds) const {
    std::unique_lock lock(m_Mutex);
    return m_Changed.wait_for(lock, std::chrono::duration<float>(seconds),
                              [this] { return m_IsFinished; });
}

bool ProfileServer::Send(const std::string& text) {
    const std::string frame = Frame(text);
    // Held during the send, so that Listen cannot close the client meanwhile and frames from two
    // threads do not mix.
    const std::scoped_lock lock(m_Mutex);
    return m_Client >= 0 &&
           send(m_Client, frame.data(), frame.size(), MSG_NOSIGNAL) == std::ssize(frame);
}

void ProfileServer::Listen() {
    for (;;) {
        const int client = accept4(m_Socket, nullptr, nullptr, SOCK_CLOEXEC);
        // These two errors concern a single attempt; any other one, such as after the destructor's
        // shutdown, ends the thread.
        if (client < 0 && (errno == EINTR || errno == ECONNABORTED)) continue;
        if (client < 0) return;
        {
            const std::scoped_lock lock(m_Mutex);
            m_Client = client;
        }
        m_Changed.notify_all();
        engine::Guarded([&] { Talk(client); });
        {
            // Cleared under the lock before close, so that Send and the destructor do not use a
            // descriptor number that the system may have given out again.
            const std::scoped_lock lock(m_Mutex);
            m_Client = -1;
        }
        close(client);
    }
}

void ProfileServer::Talk(int socket) {
    for (std::string head(kHeadBytes, '\0'); Fill(socket, head);) {
        std::string body(GetUint16(head, 0), '\0');
        if (!Fill(socket, body)) return;
        // The body has been read by now, so skipping another kind of message leaves the stream at
        // the next head.
        if (static_cast<std::int16_t>(GetUint16(head, 2)) != kProfileMessage) continue;
        const std::string report = ReadText(body);
        engine::LogInfo("profiled: " + report);
        bool isEnd = report == kEndReport;
        {
            const std::scoped_lock lock(m_Mutex);
            m_Reports.push_back(report);
            m_IsFinished = m_IsFinished || isEnd;
        }
        m_Changed.notify_all();
        // Runs outside the lock, since Reports and Send both take the mutex, which is not
        // recursive. After the first report this asks for "next 2".
        if (!isEnd) Send("next " + std::to_string(Reports().size() + 1));
    }
}

}  // namespace xgame::serve
