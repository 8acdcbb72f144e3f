/*
 * Plays one session against the sample game server from a Lua script: login, gate, greeting, push
 * and a timed patrol. Arguments are written to the stream before the Send or NetworkInvoke that
 * carries them. Until the patrol, `onMessage` collects messages in `heard` as size plus text; it
 * is then swapped for one that reads points.
 */
#include "support/GameTest.h"
#include "tools/serve/GameServer.h"
#include "tools/serve/SampleGame.h"

namespace {

using SampleGameTest = test::GameTest;

TEST_F(SampleGameTest, LogsInEntersTheGateAndGetsAPush) {
    xgame::serve::GameServer server;
    xgame::serve::ServeSampleGame(server);
    // The script reads this global when it connects, so it is set before RunLua.
    Lua().Globals().Set("port", server.Port());
    // Coordinates are hundredths of a metre, so 300 is the three metres. The slack of 1.5 leaves
    // room for cutting both to whole numbers, which moves a point by less than 1.42.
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

        -- A patrol: six points three metres round the home, each pushed with the monster's id.
        io.WriteString("boar-1")
        io.WriteInt(500)
        io.WriteInt(-200)
        local count
        manager:NetworkInvoke("IField", "patrol", function() count = io.ReadInt() end)
        local points = {}
        manager.onMessage = function()
            assertEqual(io.ReadSize(), 2)
            points[#points + 1] = { io.ReadString(), io.ReadInt(), io.ReadInt() }
        end
        waitUntil(function() return #points == 6 end)
        assertEqual(count, 6)
        for _, point in ipairs(points) do
            local id, x, z = table.unpack(point)
            assertEqual(id, "boar-1")
            assertNear(math.sqrt((x - 500) ^ 2 + (z + 200) ^ 2), 300, 1.5)
        end
        manager:Reset()
    )");
}

}  // namespace
