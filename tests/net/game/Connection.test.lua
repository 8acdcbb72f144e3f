local wire = require("game.wire")
local frame, push = wire.frame, wire.push

local function waitForReceived(count)
    waitUntil(function() return Network.NetworkProfiler.totalReceiverBytes >= count end, 0)
end

local function assertHas(text, part)
    assert(text:find(part, 1, true), text)
end

test("frames arrive a byte at a time, many at once, and larger than the ring", function()
    local manager, peer, heard = wire.connect()
    local bytes = frame(push("slow"))
    for at = 1, #bytes do
        assertEqual(heard, {})
        wire.write(peer, bytes:sub(at, at))
        waitForReceived(at)
    end
    assertEqual(wire.take(heard, 1), { "slow" })

    local texts, frames = {}, {}
    for index = 1, 500 do texts[index] = "push " .. index end
    texts[250] = table.concat(texts):rep(30)
    for index, text in ipairs(texts) do frames[index] = frame(push(text)) end
    wire.write(peer, table.concat(frames))
    assertEqual(wire.take(heard, #texts), texts)
    assertEqual(#manager.activeNetworkInterface.networkReceiver.messageReader.byteStream.buffer, 5840)
end)

test("requests go round the send ring in order, and one that never fits ends the connection", function()
    local _, peer, heard = wire.connect()
    for round = 1, 20 do
        for size = 1, 3 do
            LuaSerialization.WriteString(string.char(round):rep(size * 300))
            LuaSerialization.Send("I", "o")
        end
        for size = 1, 3 do assertEqual(wire.request(peer):sub(26), string.char(round):rep(size * 300)) end
    end
    LuaSerialization.WriteString(("x"):rep(8192 - 33))
    LuaSerialization.Send("I", "o")
    assertEqual(wire.take(heard, 1), { "disconnect 0 " })
end)

test("a kick message comes before the disconnect", function()
    expectLog("receive 0 bytes")
    local manager, peer, heard = wire.connect()
    manager.onMessage:Add(function() assert(manager:IsConnecting()) end)
    wire.write(peer, frame(push("kicked")))
    peer:Close()
    -- No frame runs until the receive thread has met the end.
    repeat until countLog("receive 0 bytes") > 0
    local events = wire.take(heard, 2)
    assertEqual(events[1], "kicked")
    assertHas(events[2], "disconnect 0 NetworkReceiver::OnAsyncReceive(): receive 0 bytes")
end)

test("a kick message survives a write that meets the end first", function()
    allowLog("NetworkReceiver::OnAsyncReceive()")
    expectLog("send data error")
    local manager, peer, heard = wire.connect()
    local receiver = manager.activeNetworkInterface.networkReceiver
    receiver.isPause = true
    wire.write(peer, frame(push("kicked")))
    peer:Close()
    waitUntil(function()
        LuaSerialization.Send("I", "o")
        return countLog("send data error") > 0
    end, 0)
    receiver.isPause = false
    assertEqual(wire.take(heard, 2)[1], "kicked")
end)

test("a receive ring that stays full for five seconds ends the connection", function()
    expectLog("no space!")
    NetworkDefine.RecvBufferSize = 64
    local _, peer, heard = wire.connect()
    assert(peer:Write(frame(push(("x"):rep(4000)))) > 512)
    -- No frame runs, so nothing drains the ring.
    local start = os.time()
    repeat until countLog("no space!") > 0
    assert(os.time() - start >= 4)
    assertEqual(wire.take(heard, 1), { "disconnect 0 " })
end)

test("a peer that resets in the middle of a frame is one disconnect", function()
    expectLog("receive error")
    local manager, peer, heard = wire.connect()
    wire.write(peer, frame(push("cut short")):sub(1, 9))
    waitForReceived(9)
    peer:Abort()
    assertHas(wire.take(heard, 1)[1], "disconnect 0 NetworkReceiver::OnAsyncReceive(): receive error")
    step(5)
    assertEqual({ heard, manager.activeNetworkInterface.isDispose }, { {}, true })
end)

test("a protocol error ends the connection with its reason", function()
    for bytes, reason in pairs({
        ["\0\255\255\255\255" .. frame(push("out of step"))] = "invalid body length -1",
        ["\0\255\255\255\127"] = "invalid body length 2147483647",
        [frame("\1\3")] = "msgType=3 ",
    }) do
        expectLog(reason)
        local _, peer, heard = wire.connect()
        wire.write(peer, bytes)
        assertHas(wire.take(heard, 1)[1], reason)
    end
end)

test("a connect that fails is an event, and one that makes no sense an error", function()
    expectLog("fault!")
    local manager, peer, heard = wire.connect()
    local connection = manager.activeNetworkInterface
    assertRaises("Have already connected!", connection.Connect, connection, "127.0.0.1", peer.port)

    manager:ConnectLogin("127.0.0.1", 0)
    assertEqual(wire.take(heard, 1), { "connect 0 Connection refused" })
    manager:ConnectLogin("127.0.0.1 and more", peer.port)
    assertEqual(wire.take(heard, 1), { "connect 0 Invalid argument" })

    for _, host in ipairs({ "", "a b", "a..b", "a\0b", 1, 0.5, math.huge, 0 / 0, -(0 / 0) }) do
        assertRaises("nor a host name", manager.ConnectLogin, manager, host, peer.port)
    end
    assertRaises("port", manager.ConnectLogin, manager, "127.0.0.1", 65536)
    NetworkDefine.SendBufferSize = 0
    assertRaises("SendBufferSize", manager.ConnectLogin, manager, "127.0.0.1", peer.port)
end)

test("a thousand connections leave no thread or descriptor behind", function()
    local manager, peer, heard = wire.connect()
    local descriptors, threads = Test.Peer.CountDescriptors(), Test.Peer.CountThreads()
    for round = 1, 1000 do
        manager:ConnectGate("127.0.0.1", peer.port)
        if round % 4 > 0 then
            assertEqual(wire.take(heard, 1), { "connect 1 " })
            manager:CloseConnections()
            assertEqual(wire.take(heard, 1), { "disconnect 1 " })
        end
        manager:Reset()
        peer:Accept()
    end
    while peer:Accept() do peer:Close() end
    peer:Close()
    local poolThreads = 16
    waitUntil(function()
        return Test.Peer.CountDescriptors() <= descriptors - 2 and Test.Peer.CountThreads() < threads + poolThreads
    end)
    assertEqual(heard, {})
end)
