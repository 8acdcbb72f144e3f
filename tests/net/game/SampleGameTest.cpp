#include "support/GameTest.h"
#include "tools/serve/GameServer.h"
#include "tools/serve/SampleGame.h"

namespace {

using SampleGameTest = test::GameTest;

TEST_F(SampleGameTest, LogsInEntersTheGateAndGetsAPush) {
    xgame::serve::GameServer server;
    xgame::serve::ServeSampleGame(server);
    Lua().Globals().Set("port", server.Port());
    RunLua(R"(
        local wire, io, manager = require("game.wire"), LuaSerialization, NetworkManager.Instance
        local heard = wire.listen()
        manager.onMessage = function() heard[#heard + 1] = io.ReadSize() .. io.ReadString() end
        manager:ConnectLogin("127.0.0.1", port)
        wire.take(heard, 1)

        io.Send("ILogin", "dance")
        io.WriteString(("long name "):rep(30))
        manager:NetworkInvoke("ILogin", "login", function()
            manager:ConnectGate(io.ReadString(), io.ReadInt())
        end)
        assertEqual(wire.take(heard, 2), { "1001 2 no operation ILogin::dance", "connect 1 " })

        io.WriteString("Ann")
        io.Send("IGate", "enter")
        assertEqual(wire.take(heard, 2), { "1003 0 Welcome, Ann!", "1Ann has entered the world." })
        manager:Reset()
    )");
}

}  // namespace
