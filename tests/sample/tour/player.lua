-- Plays a tour frame by frame, as a person at the screen would. The tour is a function that calls
-- the functions below; the client quits with 0 once it returns, and with 1 after logging why it
-- failed.
local player = {}

local TIMEOUT_SECONDS = 20

--- Runs frames.
function player.step(frames)
    for _ = 1, frames or 1 do coroutine.yield() end
end

--- Runs frames until the condition holds, for at most TIMEOUT_SECONDS of real time.
function player.waitUntil(condition)
    local deadline = os.time() + TIMEOUT_SECONDS
    while not condition() do
        if os.time() > deadline then error("waited in vain", 2) end
        coroutine.yield()
    end
end

--- Where a point of a component's own space, by default the middle of its rectangle, is on screen.
local function screenPointOf(component, point)
    Engine.Canvas.ForceUpdate()
    local transform = component.transform
    point = point or transform.rect.center
    local camera = transform.sceneNode:GetComponentInParent(Engine.Canvas).eventCamera
    local world = transform:TransformPoint(Engine.Vector3(point.x, point.y, 0))
    return Engine.ScreenSpace.FromWorldPoint(world, camera)
end

--- Presses and releases the mouse on a component: on the middle of its rectangle, or on `point`
--- of its own space.
function player.click(component, point)
    Engine.Input.InjectClick(screenPointOf(component, point))
    player.step(2)
end

--- Presses the mouse on the middle of a component, moves it by `offset` over `frames` frames, and
--- lets go: a flick, when the frames are few.
function player.drag(component, offset, frames)
    local start = screenPointOf(component)
    frames = frames or 5
    Engine.Input.InjectMouseMove(start)
    Engine.Input.InjectMouseButton(0, true)
    player.step()
    for frame = 1, frames do
        Engine.Input.InjectMouseMove(start + offset * (frame / frames))
        player.step()
    end
    Engine.Input.InjectMouseButton(0, false)
    player.step(2)
end

function player.assertEqual(actual, expected)
    local function same(a, b)
        if type(a) ~= "table" or type(b) ~= "table" then return a == b end
        for key, value in pairs(a) do
            if not same(value, b[key]) then return false end
        end
        for key in pairs(b) do
            if a[key] == nil then return false end
        end
        return true
    end
    if not same(actual, expected) then
        local function show(value)
            if type(value) ~= "table" then return ("%q"):format(tostring(value)) end
            local parts = {}
            for _, element in ipairs(value) do parts[#parts + 1] = show(element) end
            return "{" .. table.concat(parts, ", ") .. "}"
        end
        error(("expected %s, got %s"):format(show(expected), show(actual)), 2)
    end
end

local shots = 0

--- Saves the screen as NAME-N.png in the folder that XGAME_SCREENSHOTS names, if it is set.
function player.look(name)
    local folder = os.getenv("XGAME_SCREENSHOTS")
    if not folder then return end
    shots = shots + 1
    local path = ("%s/%s-%d.png"):format(folder, name, shots)
    XFileUtility.WriteBytes(path, Engine.Graphics.CaptureScreen():EncodePng())
end

function player.play(tour)
    local walk = coroutine.create(tour)
    local timer
    timer = TimerManager.AddFrame(function()
        local succeeded, problem = coroutine.resume(walk)
        if succeeded and coroutine.status(walk) ~= "dead" then return end
        TimerManager.DelTimer(timer)
        if succeeded then
            XLogger.INFO("tour: done")
            Engine.Application.Quit(0)
        else
            XLogger.ERROR("tour: " .. debug.traceback(walk, tostring(problem)))
            Engine.Application.Quit(1)
        end
    end, 1)
end

return player
