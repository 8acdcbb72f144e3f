--- The player's way into the world: the account service vouches for the name, the login server
--- names a gate, and the gate lets the hero in. One hero at a time.
local world = {}

local Wire, InterfaceType = LuaSerialization, NetworkManager.InterfaceType

local ACCEPTED = 1000
local ACCOUNT_TIMEOUT_MS = 3000
local NOTICE_PUSH = 1

--- Called with each notice that the server pushes; `world.notices` keeps them all.
world.onNotice = nil
--- Called when the connection to the gate is lost after entering.
world.onLost = nil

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
        if Wire.ReadSize() ~= NOTICE_PUSH then return end
        local notice = Wire.ReadString()
        world.notices[#world.notices + 1] = notice
        if world.onNotice then world.onNotice(notice) end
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

--- Drops the connections without telling anyone, and forgets the notices.
function world.leave()
    local manager = NetworkManager.Instance
    manager.onConnectEvent, manager.onDisconnectedEvent, manager.onMessage = nil, nil, nil
    manager:Reset()
    world.notices = {}
end

return world
