-- Cut-scene content for the tests, and a game whose local player records what it is asked.
local story = {}

--- A clip that turns the node at `path` about y.
function story.clip(path)
    return ([[{ "length": 1, "wrapMode": "Loop", "curves": [{ "path": "%s", "property": "rotation",
        "interpolation": "linear", "times": [0, 1], "values": [0, 0, 0, 1, 0, 0.7071, 0, 0.7071] }] }]])
        :format(path)
end

story.files = {
    ["intro.preset"] = [[{"name": "Root", "components": [
            {"type": "XSCallEntityFunc", "func": "SetPositionToServer", "args": [" +1.5 ", "north", "3m"]}],
        "children": [
            {"name": "Turn", "components": [{"type": "XSCallEntityFunc", "func": "SetRotationV", "args": ["90"]}]},
            {"name": "Short", "components": [{"type": "XSCallEntityFunc", "args": ["1", "2"]}]},
            {"name": "Long", "components": [{"type": "XSCallEntityFunc", "func": "SetRotationV", "args": ["1", "2"]}]},
            {"name": "Fog", "components": [{"type": "XSRenderFog", "color": [1, 0, 0], "start": 5, "end": 50}]}]}]],
    ["plain.preset"] = [[{"name": "Plain"}]],
    ["voiced.preset"] = [[{"name": "Voiced", "components": [{"type": "AudioSource", "playOnAwake": false}],
        "children": [{"name": "Quiet", "active": false,
            "components": [{"type": "AudioSource", "playOnAwake": false}]}]}]],
    ["XGameAudioMixer.mixer"] = [[{"parameter": "All", "groups": [{"name": "Music"}, {"name": "Say_Story"}]}]],
    ["yard/yard.engine"] = [[{"nodes": [{"name": "XScene", "children": [{"name": "Gate", "children": [
        {"name": "Door", "components": [{"type": "Animation", "clips": ["open.anim"], "playAutomatically": false}],
         "children": [{"name": "Leaf"}]}]}]}]}]],
    ["yard/open.anim"] = story.clip("Leaf"),
}

--- The game's main module: a local player whose methods print what they got.
story.main = [[
FightRoleData = { localPlayer = { centity = {} } }
local player = FightRoleData.localPlayer
local function show(self, ...)
    local parts = { tostring(self) }
    for i = 1, select("#", ...) do
        local value = select(i, ...)
        parts[#parts + 1] = math.type(value) .. " " .. tostring(value)
    end
    return table.concat(parts, " ")
end
player.name, player.centity.name = "player", "centity"
setmetatable(player, { __tostring = function() return "player" end })
setmetatable(player.centity, { __tostring = function() return "centity" end })
function player:SetPosition(...) print_info("SetPosition " .. show(self, ...)) end
function player:SendPosToServer(...) print_info("SendPosToServer " .. show(self, ...)) end
function player.centity:SetRotationV(...) print_info("SetRotationV " .. show(self, ...)) end
function player:Fails() error("no way") end
return { main = function() end }
]]

--- Installs the cut-scenes and starts the game's Lua, with or without the game interface.
function story.start(withInterface)
    Test.StoryGame.Install(story.files)
    Test.StoryGame.StartLua(story.main)
    step()
    if withInterface then XSInterface.gameInterface = XSInterfaceImpl() end
end

--- Loads the yard, whose root holds the gate and its door, as the active scene.
function story.loadYard()
    XScene.LoadScene("yard.engine", Engine.Scene.LoadMode.Single)
    waitUntil(function()
        local scene = XScene.xScenes["yard.engine"]
        return scene and not scene.isLoading and scene.scene_load_done
    end)
    local Find = Engine.SceneNode.Find
    return Find("XScene/Gate"), Find("XScene/Gate/Door"):GetComponent(Engine.Animation)
end

--- A story component on a node of its own, which counts its reports.
function story.component()
    local component = Engine.SceneNode("Story"):AddComponent(StoryComponent)
    local reports = { progress = {}, completes = 0 }
    component.onProgress = function(progress) reports.progress[#reports.progress + 1] = progress end
    component.onComplete = function()
        reports.completes = reports.completes + 1
        reports.error = component.error
    end
    return component, reports
end

return story
