#include "tools/serve/SampleGame.h"

#include <stdexcept>

#include "tools/serve/GameFields.h"
#include "tools/serve/GameServer.h"

namespace xgame::serve {
namespace {

constexpr int kNoticePush = 1;

std::string ReadName(const GameRequest& request) {
    const std::string_view name = FieldReader(request.payload).ReadString();
    if (name.empty()) throw std::runtime_error("the name is empty");
    return std::string(name);
}

}  // namespace

void ServeSampleGame(GameServer& server) {
    server.Route("ILogin", "login", [port = server.Port()](const GameRequest& request) {
        ReadName(request);
        return GameResponse{StringField("127.0.0.1") + IntField(port), {}};
    });
    server.Route("IGate", "enter", [](const GameRequest& request) {
        const std::string name = ReadName(request);
        return GameResponse{StringField("Welcome, " + name + "!"),
                            {{kNoticePush, StringField(name + " has entered the world.")}}};
    });
}

}  // namespace xgame::serve
