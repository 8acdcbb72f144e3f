local wire = require("game.wire")
local frame, push, reply, hex = wire.frame, wire.push, wire.reply, wire.hex

test("requests have their bytes on the wire", function()
    local _, peer = wire.connect()
    wait(1.1)
    assertEqual(wire.request(peer), hex("22  00 E9 03 00 00 01") .. "\11IKeepActive\10keepActive\0\0\0\0\0")

    local write = LuaSerialization
    write.WriteBool(true)
    write.WriteShort(-2)
    write.WriteLong(1 << 40)
    write.WriteFloat(1.5)
    write.WriteString(("x"):rep(255))
    write.Send("I", "o")
    assertEqual(wire.request(peer), hex([[FF 22 01 00 00  00 EA 03 00 00 01 01 49 01 6F 00 00 00 00 00
        01  FE FF  00 00 00 00 00 01 00 00  00 00 C0 3F  FF FF 00 00 00]]) .. ("x"):rep(255))
end)

test("a reply goes once to the action for its state, and otherwise to the reply handler", function()
    local manager, peer, heard = wire.connect()
    local function action(name)
        return function() heard[#heard + 1] = name .. " " .. LuaSerialization.ReadString() end
    end
    manager:NetworkInvoke("I", "o", action("normal"), action("error"))
    manager:NetworkInvoke("I", "o", action("normal"), action("error"))
    manager:NetworkInvoke("I", "o", action("normal"))
    wire.write(peer, frame(reply(1002, 2, "a"), reply(1001, 0, "b"), reply(1001, 2, "c"), reply(1003, 2, "d")))
    assertEqual(wire.take(heard, 4), { "error a", "normal b", "1001 2 c", "1003 2 d" })
end)

test("a handler may switch from the login to the gate server", function()
    local manager, login, heard = wire.connect()
    local gate = Test.Peer()
    manager:NetworkInvoke("ILogin", "login", function()
        manager:ConnectGate("localhost", tonumber(LuaSerialization.ReadString()))
        collectgarbage()
    end)
    manager.onConnectEvent:Add(function() LuaSerialization.Send("IGate", "enter") end)
    wire.write(login, frame(reply(1001, 0, tostring(gate.port)), push("farewell")))
    assertEqual(wire.take(heard, 2), { "farewell", "connect 1 " })
    waitUntil(function() return gate:Accept() end, 0)
    assertEqual(wire.request(gate):sub(9, 19), "IGate\5enter")
    wire.write(gate, frame(reply(1002, 0, "welcome")))
    assertEqual(wire.take(heard, 1), { "1002 0 welcome" })
    assertEqual({ manager.loginNetworkInterface, manager.activeNetworkInterface.remoteAddress }, { nil, "127.0.0.1" })
end)

test("a server that stops replying is reported, and stays connected", function()
    local manager, peer, heard = wire.connect()
    wait(10)
    wire.write(peer, frame(reply(1, 2, "alive")))
    wire.take(heard, 1)
    wait(15.5)
    assertEqual(heard, {})
    expectLog("NetworkHeartbeat::NetSend() timeout=15  out=16")
    wait(2)
    local sendId = LuaSerialization.messageSendId
    wait(3)
    assertEqual(heard, { "disconnect 0 HeartbeatTimeOut" })
    assertEqual({ LuaSerialization.messageSendId, manager:IsConnecting() }, { sendId, true })
end)

test("a request without a connection is dropped, and seldom reported", function()
    expectLog("activeNetworkInterface null")
    local reports = 0
    NetworkManager.Instance.onSendInvalid = function() reports = reports + 1 end
    for _ = 1, 14 do
        LuaSerialization.Send("I", "o")
        wait(1)
    end
    assertEqual({ reports, LuaSerialization.messageSendId }, { 2, 1015 })
end)

test("nothing is read during a pause, and silence counts from its end", function()
    local manager, peer, heard = wire.connect()
    manager.onApplicationPause = function(paused) heard[#heard + 1] = tostring(paused) end
    Test.Peer.PauseApp(true)
    wire.write(peer, frame(push("held")))
    wait(14)
    assertEqual(wire.take(heard, 0), { "true" })
    Test.Peer.PauseApp(false)
    assertEqual(wire.take(heard, 1), { "held" })
    wait(14)
    assertEqual(heard, { "false" })
end)
