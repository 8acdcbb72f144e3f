#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace xgame::serve {

/// A client's request, unmasked.
struct GameRequest {
    int sendId = 0;
    std::string identity;
    std::string operation;
    std::string payload;
};

/// A reply and the pushes that follow it. GameFields.h makes their fields.
struct GameResponse {
    struct Push {
        int id = 0;
        std::string fields;
    };

    std::string fields;
    std::vector<Push> pushes;
    bool isError = false;
};

/// A game server on 127.0.0.1 that runs while this object lives. It answers the heartbeat by
/// itself, and hangs up on a malformed frame. Any thread may use it.
class GameServer {
public:
    /// Runs on the client's own thread. An error that it throws is answered with the error state
    /// and its text, and so is a request without a route.
    using Handler = std::function<GameResponse(const GameRequest&)>;

    /// Port 0 takes a free one. Throws when the port cannot be had.
    explicit GameServer(int port = 0);
    ~GameServer();

    int Port() const { return m_Port; }
    void Route(const std::string& identity, const std::string& operation, Handler handler);

private:
    struct Client {
        ~Client();

        int socket = -1;
        std::atomic<bool> isDone = false;
        std::thread thread;
    };

    void Listen();
    void Talk(int socket);
    GameResponse Answer(const GameRequest& request);

    std::mutex m_Mutex;
    std::map<std::pair<std::string, std::string>, Handler> m_Routes;
    int m_Socket = -1;
    int m_Port = 0;
    std::thread m_Listener;
};

}  // namespace xgame::serve
