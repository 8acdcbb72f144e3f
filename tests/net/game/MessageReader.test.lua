local wire = require("game.wire")
local frame, push, reply, hex = wire.frame, wire.push, wire.reply, wire.hex

local function feed(bytes, reader)
    reader = reader or MessageReader(Test.Connections.Managed())
    reader:Process(bytes, 0, #bytes)
end

test("frames may be cut anywhere", function()
    local heard = wire.listen()
    local bytes = hex("00 11 00 00 00  03 04 01 61  0C 01 E9 03 00 00 02 09 09 09 09 09 00") .. frame()
        .. frame(push(("b"):rep(300)))
    for cut = 0, #bytes do
        local reader = MessageReader(Test.Connections.Managed())
        reader:Process(bytes, 0, cut)
        reader:Process(bytes, cut, #bytes - cut)
        assertEqual(wire.take(heard, 0), { "a", "1001 2 ", ("b"):rep(300) }, cut)
    end
end)

test("a bad message reaches no handler and spares the next frame", function()
    local heard = wire.listen()
    for _, case in ipairs({
        { "\0", "empty message", true },
        { wire.sized("\1" .. ("\0"):rep(9)), "reply of 10 bytes", true },
        { reply(7, 1, "x"), "状态不存在 state=1 ", true },
        { "\200", "readpos=1  writepos=5 msgSize=200 Length=4" },
        { hex("FF FF FF FF FF"), "invalid message size -1" },
        { wire.sized("\3"), "类型不存在 msgType=3 " },
    }) do
        expectLog(case[2])
        feed(frame(case[1], push("a")) .. frame(push("b")))
        assertEqual(wire.take(heard, 0), case[3] and { "a", "b" } or { "b" }, case[2])
    end
end)

test("the reader goes on at the end, whatever a handler does", function()
    local heard = wire.listen()
    expectLog("下推消息序列化异常 msgId=7 msgSize=5 handleSize=3")
    feed(frame(wire.sized("\4\1a?"), reply(7, 0, "b"), wire.sized("\4\1c??"), push("d")))
    assertEqual(wire.take(heard, 0), { "a", "7 0 b", "c", "d" })

    expectLog("broken handler")
    expectLog("回调消息序列化异常 msgId=8 msgSize=13 handleSize=11")
    NetworkManager.Instance.onMessageInvoke = function() error("broken handler") end
    feed(frame(reply(8, 0, "x"), push("e")))
    assertEqual(wire.take(heard, 0), { "e" })
end)

test("what a push handler does to the handlers counts from the next push", function()
    local manager, heard = NetworkManager.Instance, wire.listen()
    local function note(text) heard[#heard + 1] = text end
    local function broken()
        manager.onMessage = nil
        error("broken push handler")
    end
    local function loud()
        local text = LuaSerialization.ReadString()
        note(text:upper())
        if text == "b" then manager.onMessage:Add(broken) end
    end
    manager.onMessage = function()
        note(LuaSerialization.ReadString())
        manager.onMessage = loud
    end
    expectLog("broken push handler")
    feed(frame(push("a"), push("b"), push("c"), push("")))
    assertEqual(wire.take(heard, 0), { "a", "B", "C" })

    manager.onMessage = function()
        local text = LuaSerialization.ReadString()
        note(text)
        -- Another reader, fed from inside, hands its pushes to the same handlers.
        if text == "e" then feed(frame(push("f"), push("g"))) end
    end
    feed(frame(push("e"), push("h")))
    assertEqual(wire.take(heard, 0), { "e", "f", "g", "h" })
end)

test("a reset from inside a handler ends the body quietly", function()
    local manager, peer, heard = wire.connect()
    manager.onMessage:Add(function() manager:Reset() end)
    wire.write(peer, frame(push("a"), push("b")))
    assertEqual(wire.take(heard, 1), { "a" })
    step(5)
    assertEqual({ heard, manager:IsConnecting() }, { {}, false })
end)

test("the profiler counts requests and pushes", function()
    local profiler = Network.NetworkProfiler
    local manager, peer, heard = wire.connect()
    profiler.Enabled = true
    manager:NetworkInvoke("IKeepActive", "keepActive")
    wire.request(peer)
    step(1, 0.25)
    manager.onMessage = function() LuaSerialization.ReadPosMove(3) end
    wire.write(peer, frame(hex("05 04 2A 00 00 00"), reply(1001, 0, "")))
    wire.take(heard, 1)

    local request, pushed = profiler.allInvokeInfo["IKeepActive::keepActive"], profiler.allCallInfo[42]
    assertEqual({ request.p_CallNum, request.p_ReqSize, request.p_ReceiverSize }, { 1, 43, 18 })
    assertEqual({ pushed.p_CallNum, pushed.p_TotalReceiverSize }, { 1, 7 })
    assertEqual({ profiler.currentNetWorkDelayTime, profiler.totalReceiverBytes }, { 250, 24 })
    waitUntil(function() return profiler.totalSenderBytes == 43 end, 0)

    local function row(...) return ("|     %-30s|   %-30s|   %-30s|   %-30s|\n"):format(...) end
    local line = " " .. ("- "):rep(69) .. "\n"
    local head = line .. row("MsgName", "TotalCount", "TotalNetTime/Avg", "TotalLogicTime/Avg")
    assertEqual(profiler.ToOutinptString(), head .. row("IKeepActive::keepActive", 1, "0.25/0.25", "0/0") .. line
        .. "\n" .. head .. row(42, 1, "0/0", "0/0") .. line)
end)
