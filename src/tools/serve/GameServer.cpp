/*
 * Speaks a framed binary protocol over TCP, with one thread that accepts and one per client. A
 * client's thread reads a frame, unmasks it, runs the handler for its identity and operation, and
 * sends the reply before it reads the next. Routes are shared under a mutex. To stop, sockets are
 * shut down first, which wakes the threads blocked on them; the threads are then joined, and only
 * after that are the sockets closed.
 */
#include "tools/serve/GameServer.h"

#include <list>
#include <system_error>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "tools/serve/GameFields.h"
#include "tools/serve/Loopback.h"

namespace xgame::serve {
namespace {

constexpr char kMark = 0x12;
constexpr size_t kHeaderBytes = 5;
constexpr size_t kMaskBytes = 3;
constexpr uint32_t kMaxBlockBytes = 1 << 20;
/// In requests after the operation, and in replies after the state.
constexpr size_t kUnusedBytes = 5;
constexpr char kReplyKind = 1;
constexpr char kPushKind = 4;
constexpr char kSuccessState = 0;
constexpr char kErrorState = 2;

/// False when the client has gone.
bool Fill(int socket, std::string& bytes) {
    return recv(socket, bytes.data(), bytes.size(), MSG_WAITALL) == std::ssize(bytes);
}

size_t BlockLength(std::string_view header) {
    const uint32_t length = FieldReader(header.substr(1)).ReadInt();
    // The length counts the mask, so at least one byte must follow it. A negative one turns into a
    // large unsigned value and is refused as well, before a block is allocated.
    if (header[0] != kMark || length <= kMaskBytes || length > kMaxBlockBytes) {
        throw std::runtime_error("a game client sent a malformed frame");
    }
    return length;
}

GameRequest Decode(std::string block) {
    // The first three bytes are the mask and repeat over the rest: byte 3 is combined with byte 0,
    // byte 7 with byte 1.
    for (size_t at = kMaskBytes; at < block.size(); ++at) block[at] ^= block[at % kMaskBytes];
    FieldReader body(FieldReader(std::string_view(block).substr(kMaskBytes)).ReadString());
    GameRequest request;
    body.Take(1);
    request.sendId = body.ReadInt();
    body.Take(1);
    request.identity = body.ReadString();
    request.operation = body.ReadString();
    body.Take(kUnusedBytes);
    request.payload = body.Rest();
    return request;
}

std::string Encode(int sendId, const GameResponse& response) {
    const char state = response.isError ? kErrorState : kSuccessState;
    // Replies carry no mask. One without fields or pushes has 1 + 4 + 1 + 5 = 11 bytes after its
    // size byte, so the frame's length says 12.
    std::string body = StringField(kReplyKind + IntField(sendId) + state +
                                   std::string(kUnusedBytes, '\0') + response.fields);
    for (const auto& [id, fields] : response.pushes) {
        body += StringField(kPushKind + SizeField(id) + fields);
    }
    return kMark + IntField(static_cast<int32_t>(body.size())) + body;
}

}  // namespace

GameServer::GameServer(int port) {
    const LoopbackListener listener = ListenOnLoopback(port);
    m_Socket = listener.socket;
    m_Port = listener.port;
    Route("IKeepActive", "keepActive", [](const GameRequest&) { return GameResponse(); });
    m_Listener = std::thread(&GameServer::Listen, this);
}

GameServer::~GameServer() {
    shutdown(m_Socket, SHUT_RDWR);
    m_Listener.join();
    close(m_Socket);
}

GameServer::Client::~Client() {
    shutdown(socket, SHUT_RDWR);
    if (thread.joinable()) thread.join();
    close(socket);
}

void GameServer::Route(const std::string& identity, const std::string& operation, Handler handler) {
    const std::scoped_lock lock(m_Mutex);
    m_Routes[{identity, operation}] = std::move(handler);
}

void GameServer::Listen() {
    // A list, because each thread keeps a reference to its entry, which must not move. When this
    // method returns, the list's destructor hangs up on the clients and joins their threads.
    std::list<Client> clients;
    for (;;) {
        const int socket = accept4(m_Socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0 && (errno == EINTR || errno == ECONNABORTED)) continue;
        if (socket < 0) return;
        // Joins the threads that have ended and closes their sockets, which happens only when
        // another client connects.
        clients.remove_if([](const Client& client) { return client.isDone.load(); });
        Client& client = clients.emplace_back();
        client.socket = socket;
        client.thread = std::thread([this, &client] {
            engine::Guarded([&] { Talk(client.socket); });
            shutdown(client.socket, SHUT_RDWR);
            client.isDone = true;
        });
    }
}

void GameServer::Talk(int socket) {
    for (std::string header(kHeaderBytes, '\0'); Fill(socket, header);) {
        std::string block(BlockLength(header), '\0');
        if (!Fill(socket, block)) return;
        const GameRequest request = Decode(std::move(block));
        const std::string frame = Encode(request.sendId, Answer(request));
        // With MSG_NOSIGNAL a client that has left gives an error here instead of a SIGPIPE, which
        // would by default end the process.
        if (send(socket, frame.data(), frame.size(), MSG_NOSIGNAL) != std::ssize(frame)) return;
    }
}

GameResponse GameServer::Answer(const GameRequest& request) {
    try {
        std::unique_lock lock(m_Mutex);
        const auto route = m_Routes.find({request.identity, request.operation});
        if (route == m_Routes.end()) {
            throw std::runtime_error("no operation " + request.identity + "::" + request.operation);
        }
        // Copied so that the handler runs unlocked: it may then call `Route`, and a slow one does
        // not hold up other clients.
        const Handler handler = route->second;
        lock.unlock();
        return handler(request);
    } catch (const std::exception& error) {
        return {StringField(error.what()), {}, true};
    }
}

}  // namespace xgame::serve
