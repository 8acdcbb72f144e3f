/*
 * Plays the message client against a bare socket server on the loopback interface. The fixture
 * registers one handler for four message types; it appends each message to `seen` as its type and
 * body, and keeps the connection that the connected event brings. A Peer runs its script on a
 * thread of its own, while the test waits with StepUntil for the events that should follow.
 */
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/web/MessageClient.h"
#include "support/GameTest.h"

namespace engine {
namespace {

/// A loopback server that takes one connection and plays a script on it.
class Peer {
public:
    Peer() : m_Listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // The port stays zero, so bind picks a free one and getsockname reads it back. Listening
        // starts here, so a client can connect before the thread of Play has reached accept.
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof local;
        bind(m_Listener, reinterpret_cast<sockaddr*>(&local), size);
        listen(m_Listener, 1);
        getsockname(m_Listener, reinterpret_cast<sockaddr*>(&local), &size);
        port = ntohs(local.sin_port);
    }
    // Joins before closing, as the thread may still use the listener. This blocks until the script
    // returns, so a script that waits for the client needs the client to hang up first.
    ~Peer() {
        if (m_Thread.joinable()) m_Thread.join();
        close(m_Listener);
    }

    /// Accepts, hands the connection to `script`, and then hangs up.
    template <class Script>
    void Play(Script script) {
        m_Thread = std::thread([this, script] {
            const int connection = accept(m_Listener, nullptr, nullptr);
            script(connection);
            close(connection);
        });
    }

    int port = 0;

private:
    const int m_Listener;
    std::thread m_Thread;
};

// Blocks until `count` bytes have come or the other side hangs up; bytes that never came stay
// zero.
std::string Receive(int connection, size_t count) {
    std::string bytes(count, '\0');
    recv(connection, bytes.data(), count, MSG_WAITALL);
    return bytes;
}

class MessageClients : public test::GameTest {
protected:
    MessageClients() {
        for (const std::int16_t type : {MessageClient::kConnected, MessageClient::kDisconnected,
                                        MessageClient::kError, kReply}) {
            m_Client->RegisterHandler(type, [this](const NetMessage& message) {
                seen.push_back(std::to_string(message.type) + " " + message.body);
                if (message.type == MessageClient::kConnected) connection = message.connection;
            });
        }
    }

    static constexpr std::int16_t kReply = 1003;

    std::shared_ptr<MessageClient> m_Client = std::make_shared<MessageClient>();
    std::shared_ptr<MessageConnection> connection;
    std::vector<std::string> seen;
};

TEST_F(MessageClients, FramesGoOutWholeAndComeBackInPieces) {
    // A frame is the body's length and then the type, two bytes each with the low byte first: 1003
    // is 0x03EB and goes out as EB 03. The explicit 4 keeps the zero bytes in the expected string.
    EXPECT_EQ(MessageClient::Frame(kReply, ""), std::string("\0\0\xEB\x03", 4));
    // The length has 16 bits, so a body of 0xFFFF bytes is the largest and one more byte throws.
    EXPECT_THROW(MessageClient::Frame(kReply, std::string(0x10000, 'x')), std::length_error);

    Peer peer;
    std::string received;
    peer.Play([&](int socket) {
        // Four bytes of header and the three of "abc".
        received = Receive(socket, 7);
        // Two frames cut across three writes, and one as large as a frame can be.
        const std::string two = MessageClient::Frame(kReply, "one") + MessageClient::Frame(7, "x");
        // The frames take 7 and 5 bytes. The first write stops inside the first header, the second
        // ends one byte into the second header, and the third brings the last 4 bytes.
        send(socket, two.data(), 3, 0);
        send(socket, two.data() + 3, 5, 0);
        send(socket, two.data() + 8, two.size() - 8, 0);
        const std::string large = MessageClient::Frame(kReply, std::string(0xFFFF, 'z'));
        send(socket, large.data(), large.size(), 0);
    });
    m_Client->Connect("localhost", peer.port);
    StepUntil([&] { return connection != nullptr; });
    EXPECT_EQ(connection->GetRemoteEndPoint(), "localhost:" + std::to_string(peer.port));
    EXPECT_TRUE(connection->Send(kReply, "abc"));
    // Connected, two replies and disconnected; type 7 has no handler and leaves no entry. The peer
    // hangs up after its script, so `received` is complete by the last event.
    StepUntil([&] { return seen.size() == 4; });

    EXPECT_EQ(received, std::string("\3\0\xEB\x03"
                                    "abc",
                                    7));
    EXPECT_EQ(seen[0], "32 ");
    EXPECT_EQ(seen[1], "1003 one");
    EXPECT_EQ(seen[2], "1003 " + std::string(0xFFFF, 'z'));
    EXPECT_EQ(seen[3], "33 ");
    EXPECT_FALSE(connection->IsConnected());
    EXPECT_FALSE(connection->Send(kReply, "late"));
}

TEST_F(MessageClients, AFailedConnectionIsAnErrorEvent) {
    int port = 0;
    {
        // Lives just long enough to find a port on which nothing listens afterwards.
        const Peer closed;
        port = closed.port;
    }
    m_Client->Connect("127.0.0.1", port);
    StepUntil([&] { return !seen.empty(); });
    ASSERT_EQ(seen.size(), 1);
    EXPECT_THAT(seen[0], testing::StartsWith("34 cannot connect to 127.0.0.1:"));
    // A client connects once, even if that attempt failed.
    EXPECT_THROW(m_Client->Connect("127.0.0.1", port), std::logic_error);
}

TEST_F(MessageClients, NothingArrivesAfterTheClientIsGoneOrHasDisconnected) {
    Peer peer;
    peer.Play([](int socket) {
        Receive(socket, 1);  // Until the client hangs up.
    });
    m_Client->Connect("127.0.0.1", peer.port);
    StepUntil([&] { return connection != nullptr; });
    m_Client->Disconnect();
    StepUntil([&] { return seen.size() == 2; });
    EXPECT_EQ(seen.back(), "33 ");

    auto other = std::make_shared<MessageClient>();
    bool called = false;
    other->RegisterHandler(MessageClient::kError, [&](const NetMessage&) { called = true; });
    other->Connect("127.0.0.1", 1);
    // Drops the client with its attempt just begun; the steps that follow give a stray error event
    // time to show up.
    other.reset();
    Step(3);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine
