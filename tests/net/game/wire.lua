-- A game server's side of the protocol, written apart from the client's code.
local wire = {}

function wire.hex(text)
    return (text:gsub("%s", ""):gsub("..", function(pair) return string.char(tonumber(pair, 16)) end))
end

function wire.sized(bytes)
    return (#bytes < 255 and string.char(#bytes) or string.pack("<Bi4", 255, #bytes)) .. bytes
end

function wire.frame(...) return string.pack("<Bs4", 0x77, table.concat({ ... })) end

--- A push whose content is one text.
function wire.push(text) return wire.sized("\4" .. wire.sized(text)) end

function wire.reply(id, state, text)
    return wire.sized(string.pack("<Bi4B", 1, id, state) .. "?????" .. wire.sized(text))
end

--- Sets the manager's handlers, which write what they get to the list that is returned.
function wire.listen()
    local manager, heard = NetworkManager.Instance, {}
    local function note(...) heard[#heard + 1] = table.concat({ ... }, " ") end
    manager.onConnectEvent = function(kind, data) note("connect", kind, data.error) end
    manager.onDisconnectedEvent = function(kind, data) note("disconnect", kind, data.error) end
    manager.onMessage = function() note(LuaSerialization.ReadString()) end
    manager.onMessageInvoke = function(state, id) note(id, state, LuaSerialization.ReadString()) end
    return heard
end

--- Waits for that many entries, with the clocks standing still, and takes all there are.
function wire.take(heard, count)
    waitUntil(function() return #heard >= count end, 0)
    local taken = table.move(heard, 1, #heard, 1, {})
    for index = #heard, 1, -1 do heard[index] = nil end
    return taken
end

function wire.connect()
    local manager, peer, heard = NetworkManager.Instance, Test.Peer(), wire.listen()
    manager:ConnectLogin("127.0.0.1", peer.port)
    assertEqual(wire.take(heard, 1), { "connect 0 " })
    waitUntil(function() return peer:Accept() end, 0)
    return manager, peer, heard
end

function wire.write(peer, bytes)
    waitUntil(function()
        bytes = bytes:sub(peer:Write(bytes) + 1)
        return bytes == ""
    end, 0)
end

local unread = {}

--- Waits for a request and returns what follows its mask bytes, unmasked.
function wire.request(peer)
    local bytes = unread[peer] or ""
    waitUntil(function()
        bytes = bytes .. peer:Read()
        return #bytes >= 5 and #bytes >= 5 + string.unpack("<i4", bytes, 2)
    end, 0)
    local mark, block, rest = string.unpack("<Bs4", bytes)
    unread[peer] = bytes:sub(rest)
    local masks, plain = { block:byte(1, 3) }, {}
    assert(mark == 0x12 and math.max(table.unpack(masks)) < 200)
    for at = 4, #block do plain[at - 3] = string.char(block:byte(at) ~ masks[(at - 1) % 3 + 1]) end
    return table.concat(plain)
end

return wire
