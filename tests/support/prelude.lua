-- The globals of Lua tests. GameTest adds appFolder, storageFolder, testFolder, expectLog, allowLog
-- and countLog, and those of Content.h: packFiles, openFiles, openFolder and instantiate.
local prelude = { tests = {} }

--- Declares a test. It must begin its line, and runs in a process of its own.
function _G.test(name, body)
    assert(not prelude.tests[name], "two tests are named " .. name)
    prelude.tests[name] = body
end

--- Runs frames, of 1/30 s unless told otherwise.
function _G.step(frames, frameTime)
    coroutine.yield({ frames = frames or 1, frameTime = frameTime })
end

--- Runs frames until that much unscaled time has passed.
function _G.wait(seconds)
    coroutine.yield({ seconds = seconds })
end

--- Runs frames until the condition holds, giving other threads time.
function _G.waitUntil(condition, frameTime)
    coroutine.yield({ condition = function() return not not condition() end, frameTime = frameTime })
end

local function isCollection(value)
    return getmetatable(value) == "Collection" or type(value) == "table" and not getmetatable(value)
end

local function show(value)
    if type(value) == "string" then return ("%q"):format(value) end
    if not isCollection(value) then return tostring(value) end
    local parts = {}
    for key, element in pairs(value) do
        parts[#parts + 1] = (key == #parts + 1 and "" or tostring(key) .. " = ") .. show(element)
    end
    return "{" .. table.concat(parts, ", ") .. "}"
end

local function same(a, b)
    if not (isCollection(a) and isCollection(b)) then return a == b end
    for key, element in pairs(a) do
        if not same(element, b[key]) then return false end
    end
    for key in pairs(b) do
        if a[key] == nil then return false end
    end
    return true
end

local function fail(label, expected, actual)
    error(("%sexpected %s, got %s"):format(label and label .. ": " or "", expected, show(actual)), 3)
end

--- Compares plain tables and live views by their contents.
function _G.assertEqual(actual, expected, label)
    if not same(actual, expected) then fail(label, show(expected), actual) end
end

--- For numbers and vectors.
function _G.assertNear(actual, expected, tolerance)
    local difference = actual - expected
    local distance = type(difference) == "number" and math.abs(difference) or difference.length
    local isNear = distance <= (tolerance or 1e-3)
    if not isNear then fail(nil, "about " .. show(expected), actual) end
end

--- Calls the function, whose error must contain the plain text.
function _G.assertRaises(text, action, ...)
    local succeeded, problem = pcall(action, ...)
    if succeeded or not tostring(problem):find(text, 1, true) then
        fail(nil, "an error with " .. show(text), succeeded and "none" or problem)
    end
end

--- A new overlay canvas that the pointer can hit.
function _G.makeCanvas()
    local node = Engine.SceneNode("Canvas")
    node:AddComponent(Engine.Canvas)
    node:AddComponent(Engine.GraphicRaycaster)
    return node
end

--- A node with a plain image, or another `graphic`, placed from the centre of its parent.
function _G.makeBox(parent, name, x, y, width, height, graphic)
    local node = Engine.SceneNode(name, parent.transform)
    node:AddComponent(graphic or Engine.Image)
    node.transform.sizeDelta = Engine.Vector2(width, height)
    node.transform.anchoredPosition = Engine.Vector2(x, y)
    return node
end

--- The screen point of a node's centre, or the point itself.
function _G.screenPointOf(target)
    if target.x then return target end
    Engine.Canvas.ForceUpdate()
    local transform = target.transform
    local center = transform.rect.center
    local camera = transform.sceneNode:GetComponentInParent(Engine.Canvas).eventCamera
    local world = transform:TransformPoint(Engine.Vector3(center.x, center.y, 0))
    return Engine.ScreenSpace.FromWorldPoint(world, camera)
end

--- Presses and releases the mouse on a node, a component or a screen point.
function _G.click(target)
    Engine.Input.InjectClick(screenPointOf(target))
    step(2)
end

--- Presses the mouse there and moves it by `offset` over some frames; `release` lets go.
function _G.pull(target, offset, frames)
    local start = screenPointOf(target)
    frames = frames or 5
    Engine.Input.InjectMouseMove(start)
    Engine.Input.InjectMouseButton(0, true)
    step()
    for frame = 1, frames do
        Engine.Input.InjectMouseMove(start + offset * (frame / frames))
        step()
    end
end

function _G.release()
    Engine.Input.InjectMouseButton(0, false)
    step()
end

function _G.drag(target, offset, frames)
    pull(target, offset, frames)
    release()
end

--- Presses and releases a key, while `modifier` is held if one is given.
function _G.pressKey(key, modifier)
    if modifier then Engine.Input.InjectKey(modifier, true) end
    Engine.Input.InjectKey(key, true)
    Engine.Input.InjectKey(key, false)
    if modifier then Engine.Input.InjectKey(modifier, false) end
    step(2)
end

--- Gives the function that resumes a test's body and returns what it waits for; nil at its end.
function prelude.start(body)
    local thread = coroutine.create(function() body() end)
    return function()
        local succeeded, result = coroutine.resume(thread)
        if not succeeded then error(debug.traceback(thread, tostring(result)), 0) end
        return result
    end
end

return prelude
