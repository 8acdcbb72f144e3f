local Game = Test.DressingGame

local files = {
    ["ruins.preset"] = [[{"name": "Ruins", "position": [0, 1, 0], "children": [
        {"name": "static", "children": [{"name": "Rock"}]},
        {"name": "Wall", "children": [{"name": "static"}, {"name": "Static"}, {"name": "moving"}]}]}]],
    ["sparks.preset"] = [[{"name": "Sparks", "position": [0, 2, 0]}]],
}

local function cut(fields)
    return instantiate(([[{"name": "Cut", "position": [10, 0, 0], "components": [{"type": "SceneCut", %s}]}]])
        :format(fields))
end

test("a cut shows its piece where the piece stands, and only its grandchildren named static are batched", function()
    Game.Install(files)
    local node = cut([["assetName": "ruins"]])
    waitUntil(function() return node.transform.childCount == 1 end)
    local copy = node.transform:GetChild(0)
    assertEqual({ copy.position, Game.RawReferences("ruins.preset") }, { Engine.Vector3(0, 1, 0), 1 })
    step()
    local names = {}
    for i = 0, copy:Find("Wall").childCount - 1 do names[#names + 1] = copy:Find("Wall"):GetChild(i).sceneNode.name end
    assertEqual({ copy:GetChild(0).sceneNode.name, names },
        { "static", { "StaticBatching", "StaticBatching", "moving" } })
    node:Destroy()
    step()
    assertEqual(Game.RawReferences("ruins.preset"), 0)
end)

test("a low-memory cut loads only on a device with more memory than it asks", function()
    Game.Install(files)
    local frames = 0
    Engine.Device.memorySize = 3072
    local shown = cut([["assetName": "ruins.preset", "cutType": "LowMemory", "memorySize": 2048]])
    waitUntil(function()
        frames = frames + 1
        return shown.transform.childCount == 1
    end)
    Engine.Device.memorySize = 2048
    local hidden = cut([["assetName": "ruins.preset", "cutType": "LowMemory", "memorySize": 2048]])
    step(frames + 5)
    assertEqual({ hidden.transform.childCount, Game.RawReferences("ruins.preset") }, { 0, 1 })
end)

test("a cut destroyed before its piece arrives makes no copy and gives the piece back", function()
    Game.Install(files)
    local node = cut([["assetName": "ruins"]])
    node:Destroy()
    step(5)
    assertEqual(Game.RawReferences("ruins.preset"), 0)
end)

test("an effect load shows a copy at the template's own place under its node", function()
    Game.Install(files)
    local node = instantiate([[{"name": "Torch", "position": [5, 0, 0],
        "components": [{"type": "SceneEffectLoad", "presetName": "sparks"}]}]])
    waitUntil(function() return node.transform.childCount == 1 end)
    assertEqual({ node.transform:GetChild(0).localPosition, Game.RawReferences("sparks.preset") },
        { Engine.Vector3(0, 2, 0), 1 })
    node:Destroy()
    step()
    assertEqual(Game.RawReferences("sparks.preset"), 0)
end)

test("without the game interface nothing is loaded", function()
    Game.Install(files)
    XSInterface.gameInterface = nil
    local node = cut([["assetName": "ruins"]])
    local effect = instantiate([[{"components": [{"type": "SceneEffectLoad", "presetName": "sparks"}]}]])
    step(5)
    assertEqual({ node.transform.childCount, effect.transform.childCount }, { 0, 0 })
end)
