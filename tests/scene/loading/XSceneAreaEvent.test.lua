local Areas = XSceneAreaEvent

--- A watcher that looks every frame, and a walker for it to watch.
local function watch()
    local walker = Engine.SceneNode("Walker")
    local watcher = Areas.instance
    watcher.target = walker.transform
    Areas.s_TickFrameCount = 1
    return watcher, walker.transform
end

test("the watcher is one, kept across loads, and looks only every few frames", function()
    local xgame = Engine.SceneNode("xgame")
    local watcher = Areas.instance
    assertEqual({ watcher, watcher.sceneNode.name, watcher.transform.parent },
        { Areas.instance, "XSceneAreaEvent", xgame.transform })
    local walker = Engine.SceneNode("Walker")
    local calls = 0
    watcher:Add("Box", 0, 0, 0, 2, 2, 2, function() calls = calls + 1 end)
    step(10)
    assertEqual(calls, 0)
    watcher.target = walker.transform
    while Engine.Time.frameCount % 5 ~= 4 do step() end
    assertEqual(calls, 0)
    step()
    assertEqual(calls, 1)
    -- Less than one frame apart counts as every frame.
    Areas.s_TickFrameCount = 0
    watcher:Add("Other", 9, 0, 0, 1, 1, 1, function() calls = calls + 10 end)
    walker.transform.position = Engine.Vector3(9, 0, 0)
    step()
    assertEqual(calls, 12)
    -- A walker that is destroyed is no target.
    walker:Destroy()
    step(2)
    assertEqual({ calls, watcher.target }, { 12, nil })
end)

test("a walker enters on the faces, and entering the next box comes before leaving the last", function()
    local watcher, walker = watch()
    local seen = {}
    local function note(name)
        return function(isEnter) seen[#seen + 1] = (isEnter and "enter " or "leave ") .. name end
    end
    local a = watcher:Add("A", 0, 0, 0, 2, 2, 2, note("A"))
    watcher:Add("B", 3, 0, 0, 4, 2, 2, note("B"))
    assertEqual({ a.name, a.bounds.center, a.bounds.size }, { "A", Engine.Vector3(0, 0, 0), Engine.Vector3(2, 2, 2) })
    step()
    assertEqual(seen, { "enter A" })
    walker.position = Engine.Vector3(1, 1, 1)
    step()
    assertEqual(seen, { "enter A", "enter B" })
    walker.position = Engine.Vector3(2, 0, 0)
    step(2)
    assertEqual(seen, { "enter A", "enter B", "leave A" })
    walker.position = Engine.Vector3(9, 0, 0)
    step()
    assertEqual(seen[4], "leave B")
end)

test("callbacks may add, remove and clear areas, and one that fails stops no other", function()
    local watcher, walker = watch()
    local seen, areas = {}, {}
    expectLog("the first fails")
    areas.first = watcher:Add("First", 0, 0, 0, 2, 2, 2, function(isEnter)
        seen[#seen + 1] = "first"
        if isEnter then
            watcher:Remove(areas.second)
            areas.added = watcher:Add("Added", 0, 0, 0, 1, 1, 1, function() seen[#seen + 1] = "added" end)
            error("the first fails")
        end
    end)
    areas.second = watcher:Add("Second", 0, 0, 0, 2, 2, 2, function()
        seen[#seen + 1] = "second"
        areas.second.onChange = nil
    end)
    watcher:Add("Third", 0, 0, 0, 2, 2, 2, function(isEnter)
        seen[#seen + 1] = isEnter and "third" or "third leaves"
        if isEnter then watcher:Remove(areas.first) end
    end)
    step()
    -- The removals take effect at the next look, without leave callbacks; the addition joins then.
    assertEqual(seen, { "first", "second", "third" })
    step()
    assertEqual(seen, { "first", "second", "third", "added" })
    walker.position = Engine.Vector3(5, 0, 0)
    step()
    assertEqual(seen, { "first", "second", "third", "added", "third leaves", "added" })

    -- Clearing from a callback forgets everything at once, calling nobody else.
    walker.position = Engine.Vector3(0, 0, 0)
    watcher:Add("Last", 0, 0, 0, 2, 2, 2, function() seen[#seen + 1] = "last" end)
    areas.clearing = watcher:Add("Clearing", 0, 0, 0, 2, 2, 2, function()
        seen = { "cleared" }
        watcher:Clear()
        -- Nobody is left, so nobody leaves.
        walker.position = Engine.Vector3(9, 0, 0)
    end)
    step(2)
    assertEqual(seen, { "cleared" })
    watcher:Add("After", 9, 0, 0, 2, 2, 2, function() seen[#seen + 1] = "after" end)
    step()
    assertEqual(seen, { "cleared", "after" })
end)

test("an area removed before it takes part never does, and removal by name reaches every one", function()
    local watcher, walker = watch()
    local calls = {}
    local function count(name) return function() calls[name] = (calls[name] or 0) + 1 end end
    local early = watcher:Add("Early", 0, 0, 0, 2, 2, 2, count("early"))
    watcher:Remove(early)
    watcher:Add("Pair", 0, 0, 0, 2, 2, 2, count("pair"))
    watcher:Add("Pair", 0, 0, 0, 4, 4, 4, count("pair"))
    watcher:Add("Late", 0, 0, 0, 2, 2, 2, count("late"))
    watcher:Remove("Late")
    step()
    assertEqual(calls, { pair = 2 })
    watcher:Remove("Pair")
    walker.position = Engine.Vector3(9, 0, 0)
    step(2)
    -- They left without a leave callback.
    assertEqual(calls, { pair = 2 })
    watcher:Add("Pair", 9, 0, 0, 1, 1, 1, count("pair"))
    step()
    assertEqual(calls, { pair = 3 })
end)
