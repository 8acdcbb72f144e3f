--- The player's way into the world: the account service vouches for the name, the login server
--- names a gate, and the gate lets the hero in. One hero at a time.
local world = {}

local Wire, InterfaceType = LuaSerialization, NetworkManager.InterfaceType

local ACCEPTED = 1000
local ACCOUNT_TIMEOUT_MS = 3000
local NOTICE_PUSH = 1
local POSITION_PUSH = 2
--- Places on the wire are in centimetres.
local CENTIMETRES = 100

--- Called with each notice that the server pushes; `world.notices` keeps them all.
world.onNotice = nil
--- Called when the connection to the gate is lost after entering.
world.onLost = nil
--- Called with `id, x, z` for each place that the server sends for a monster, in metres.
world.onPosition = nil
--- True from entering the gate until leaving it.
world.isInside = false

world.notices = {}

-- Read with patterns: the file is flat, and scripts have no JSON reader of their own.
local function readServers()
    local path = Engine.AppFolders.shipped .. "/servers.json"
    local json, problem = XFileUtility.ReadStreamingFile(path)
    local host, port = json:match('"host"%s*:%s*"([^"]+)"'), json:match('"port"%s*:%s*(%d+)')
    if not host or not port then error(problem ~= "" and problem or path .. " names no login server") end
    return host, math.tointeger(tonumber(port))
end

local function checkAccount(name, proceed, fail)
    local parameters = { passport = name, platform = VorelPHPData.GetLoginPlatform() }
    local function onReply(reply)
        local code = tonumber(reply:match('"code"%s*:%s*"?(%d+)') or 0)
        if code == ACCEPTED then return proceed() end
        fail("accountRefused", code)
    end
    local function onError() fail("serviceUnreachable") end
    WebSCRequest.NGet(parameters, "login", XConfig.defaultConfig.channelName, onReply, onError, ACCOUNT_TIMEOUT_MS)
end

local function listen(handlers)
    local manager = NetworkManager.Instance
    manager.onConnectEvent = function(kind, event)
        if event.error ~= "" then return handlers.fail("serverUnreachable", event.error) end
        if kind == InterfaceType.LOGIN then handlers.atLogin() else handlers.atGate() end
    end
    manager.onDisconnectedEvent = function()
        world.leave()
        handlers.lost()
    end
    manager.onMessage = function()
        local push = Wire.ReadSize()
        if push == NOTICE_PUSH then
            local notice = Wire.ReadString()
            world.notices[#world.notices + 1] = notice
            if world.onNotice then world.onNotice(notice) end
        elseif push == POSITION_PUSH then
            local id = Wire.ReadString()
            local x = Wire.ReadInt() / CENTIMETRES
            local z = Wire.ReadInt() / CENTIMETRES
            if world.onPosition then world.onPosition(id, x, z) end
        end
    end
end

--- Enters the world as `name`. `progress(captionKey)` tells each stage; then either
--- `entered(player)` or `failed(captionKey, detail)`, once.
function world.enter(name, progress, entered, failed)
    local manager = NetworkManager.Instance
    local function fail(key, detail)
        world.leave()
        failed(key, detail)
    end
    local function refused() fail("serverUnreachable", Wire.ReadString()) end
    local isInside = false

    listen({
        fail = fail,
        lost = function()
            if not isInside then return failed("disconnected") end
            if world.onLost then world.onLost() end
        end,
        atLogin = function()
            Wire.WriteString(name)
            manager:NetworkInvoke("ILogin", "login", function()
                local host, port = Wire.ReadString(), Wire.ReadInt()
                progress("entering")
                manager:ConnectGate(host, port)
            end, refused)
        end,
        atGate = function()
            Wire.WriteString(name)
            manager:NetworkInvoke("IGate", "enter", function()
                isInside = true
                world.isInside = true
                entered({ name = name, greeting = Wire.ReadString() })
            end, refused)
        end,
    })

    progress("checkingAccount")
    checkAccount(name, function()
        progress("connecting")
        local connected, problem = pcall(function() manager:ConnectLogin(readServers()) end)
        if not connected then fail("serverUnreachable", tostring(problem)) end
    end, fail)
end

--- Asks the server to walk the monster `id` round its home at (x, z); the places come to
--- `world.onPosition`. False when not in the world.
function world.patrol(id, x, z)
    if not world.isInside then return false end
    Wire.WriteString(id)
    Wire.WriteInt(math.floor(x * CENTIMETRES + 0.5))
    Wire.WriteInt(math.floor(z * CENTIMETRES + 0.5))
    -- The count of places to come; a server without patrols says why, and the monster wanders.
    NetworkManager.Instance:NetworkInvoke("IField", "patrol", function() Wire.ReadInt() end,
        function() Wire.ReadString() end)
    return true
end

--- Drops the connections without telling anyone, and forgets the notices.
function world.leave()
    world.isInside = false
    local manager = NetworkManager.Instance
    manager.onConnectEvent, manager.onDisconnectedEvent, manager.onMessage = nil, nil, nil
    manager:Reset()
    world.notices = {}
end

return world
