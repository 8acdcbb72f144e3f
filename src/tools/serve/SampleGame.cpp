/*
 * Registers three handlers of a small sample game on one server. They read their fields from the
 * request's payload and return a reply, with pushes where the method has them; an empty name or id
 * throws. The login reply sends the client back to this same server for the gate.
 */
#include "tools/serve/SampleGame.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>

#include "tools/serve/GameFields.h"
#include "tools/serve/GameServer.h"

namespace xgame::serve {
namespace {

constexpr int kNoticePush = 1;
constexpr int kPositionPush = 2;
/// A patrol: its points, and their distance from home, in centimetres.
constexpr int kPatrolPoints = 6;
constexpr double kPatrolRadius = 300;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

std::string ReadName(const GameRequest& request) {
    const std::string_view name = FieldReader(request.payload).ReadString();
    if (name.empty()) throw std::runtime_error("the name is empty");
    return std::string(name);
}

/// Points round the home, a turn apart that depends on the id, so that monsters side by side walk
/// differently.
GameResponse Patrol(const GameRequest& request) {
    FieldReader reader(request.payload);
    const std::string id(reader.ReadString());
    if (id.empty()) throw std::runtime_error("the id is empty");
    const int32_t x = reader.ReadInt();
    const int32_t z = reader.ReadInt();
    GameResponse response{IntField(kPatrolPoints), {}};
    // Turns the hash into a whole degree from 0 to 359. std::hash gives equal ids equal values
    // within one run of the program, so a monster asked for again at the same home gets the same
    // walk.
    const double start =
        static_cast<double>(std::hash<std::string>{}(id) % 360) * kRadiansPerDegree;
    for (int point = 0; point < kPatrolPoints; ++point) {
        // The six points lie 60 degrees apart. With the home at (0, 0) and a start of 0, the first
        // two are (300, 0) and (150, 260), since 300 times the sine of 60 degrees is 259.8.
        const double angle = start + kTurn * point / kPatrolPoints;
        const auto along = [](int32_t home, double share) {
            return home + static_cast<int32_t>(std::lround(kPatrolRadius * share));
        };
        response.pushes.push_back({kPositionPush, StringField(id) +
                                                      IntField(along(x, std::cos(angle))) +
                                                      IntField(along(z, std::sin(angle)))});
    }
    return response;
}

}  // namespace

void ServeSampleGame(GameServer& server) {
    // The port is copied now, so the server must already have it when this is called.
    server.Route("ILogin", "login", [port = server.Port()](const GameRequest& request) {
        // Called for its check alone; the name is not used.
        ReadName(request);
        return GameResponse{StringField("127.0.0.1") + IntField(port), {}};
    });
    server.Route("IGate", "enter", [](const GameRequest& request) {
        const std::string name = ReadName(request);
        return GameResponse{StringField("Welcome, " + name + "!"),
                            {{kNoticePush, StringField(name + " has entered the world.")}}};
    });
    server.Route("IField", "patrol", Patrol);
}

}  // namespace xgame::serve
