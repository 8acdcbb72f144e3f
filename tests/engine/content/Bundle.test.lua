local Bundle, Scene = Engine.Bundle, Engine.Scene

local function finish(request)
    waitUntil(function() return request.isDone end)
    return request
end

test("gives each asset once, by name and type", function()
    local bundle = openFiles({
        ["game.main"] = "\xEF\xBB\xBFreturn 1",
        ["pie.asset"] = '{"type": "Recipe", "cost": 3, "story": "pie.txt"}',
        ["pie.txt"] = "Sweet",
    })
    assertEqual(bundle.assetNames, { "game.main", "pie.asset", "pie.txt" })
    local script, pie = bundle:Load("game.main"), bundle:Load("pie.asset")
    assertEqual({ script.name, script.text, #script.bytes }, { "game.main", "return 1", 11 })
    assertEqual({ pie.name, pie.cost, pie.story }, { "pie", 3, bundle:Load("pie.txt") })
    assertEqual(finish(bundle:LoadAsync("pie.asset")).asset, pie)
    assertEqual(#bundle:LoadAll(Engine.TextAsset), 2)
    assertEqual({ bundle:Load("Pie.txt"), bundle:Load("pie.txt", Test.Recipe) }, {})
end)

test("shrugs off odd names and types", function()
    local bundle = openFiles({ ["a.preset"] = "{}" })
    for _, name in ipairs({ "", "#", "a.preset#x", "../a.preset", "\xff\0{0}" }) do
        assertEqual({ bundle:Load(name), finish(bundle:LoadAsync(name)).asset }, {})
    end
    assertEqual({ bundle:Load("a.preset", Engine.Vector3), #bundle:LoadAll(Engine.Time) }, { nil, 0 })
    bundle:Load("a.preset"):Destroy()
    step()
    assertEqual(bundle:Load("a.preset"):IsDestroyed(), false)
    bundle:Destroy()
    step()
    assertRaises("Load: ", bundle.Load, bundle, "a.preset")
end)

test("opens and loads in the background", function()
    local request, completions = Bundle.OpenMemoryAsync("b", packFiles({ ["a.preset"] = "{}" })), 0
    request.onComplete = function() completions = completions + 1 end
    assertEqual({ request.isDone, request.bundle }, { false })
    finish(request)
    assertEqual({ request.progress, request.error, completions }, { 1, "", 1 })
    assertEqual(finish(request.bundle:LoadAsync("a.preset")).asset.name, "a")
end)

test("names the file that is damaged", function()
    local bytes = packFiles({ ["a.preset"] = "{" })
    for _, name in ipairs({ "cut.asset: ", "crc.asset: ", "gone.asset", "late.asset: ", "b: a.preset: " }) do
        expectLog(name)
    end
    assertEqual(Bundle.OpenMemory("cut.asset", bytes:sub(1, 40)), nil)
    assertEqual(Bundle.OpenMemory("crc.asset", bytes, 1), nil)
    assertEqual(Bundle.OpenFile(storageFolder .. "/gone.asset"), nil)
    assertEqual(finish(Bundle.OpenMemoryAsync("late.asset", "no zip")).bundle, nil)
    local request = finish(Bundle.OpenMemory("b", bytes):LoadAsync("a.preset"))
    assert(not request.asset and request.error:find("b: a.preset: ", 1, true))
end)

test("destroys what it gave only when told to", function()
    for _, destroy in ipairs({ false, true }) do
        local bundle = openFiles({ ["a.txt"] = "", ["a.preset"] = "{}", ["late.txt"] = "" })
        local text, template = bundle:Load("a.txt"), bundle:Load("a.preset")
        local copy, late = template:Clone(), bundle:LoadAsync("late.txt")
        bundle:Unload(destroy)
        expectLog("late.txt: it was unloaded")
        assertEqual(finish(late).asset, nil)
        assertEqual({ text:IsDestroyed(), template:IsDestroyed() }, { destroy, destroy })
        assertEqual({ bundle:IsDestroyed(), copy:IsDestroyed() }, { true, false })
    end
end)

test("loads scenes, and keeps the old one if the new one is bad", function()
    local bundle = openFiles({
        ["town.engine"] = [[{"nodes": [{"name": "Gate", "components": [{"type": "Link", "target": "/Well"}]},
                                       {"name": "Well"}]}]],
        ["bad.engine"] = '{"nodes": [{"name": "A", "size": 1}]}',
    })
    assertEqual({ bundle.sceneNames, bundle.assetNames }, { { "bad.engine", "town.engine" }, {} })
    local old = Engine.SceneNode("Old")
    expectLog("bad.engine: A: size: a node has no such key")
    expectLog("gone.engine: there is no such scene")
    finish(bundle:LoadSceneAsync("bad.engine"))
    finish(bundle:LoadSceneAsync("gone.engine"))
    finish(bundle:LoadSceneAsync("town.engine", Scene.LoadMode.Additive))
    assertEqual({ old:IsDestroyed(), #Scene.loaded }, { false, 2 })

    finish(bundle:LoadSceneAsync("town.engine"))
    assertEqual({ old:IsDestroyed(), #Scene.loaded, Scene.active.name }, { true, 1, "town" })
    assertEqual(Engine.SceneNode.Find("Gate"):GetComponent(Test.Link).target, Engine.SceneNode.Find("Well"))
end)
