local story = require "story"
local V = Engine.Vector3

local function rig(extra)
    return { ["rig.preset"] = ([[{"name": "Rig", "children": [{"name": "Eye", "tag": "MainCamera", "components": [
        {"type": "Camera"}, {"type": "AudioListener"}%s]}]}]]):format(extra or "") }
end

test("a cut-scene camera hides the game's layers, lets go of the listener and raises the detail until it goes", function()
    openFiles(rig())
    local gameLayers = (1 << 10) | (1 << 11) | (1 << 12)
    local cases = {
        -- node name, stored mask, with the interface; then tag, mask, listeners, LOD bias while shown
        { "camera_01", 0, true, "Untagged", -1 & ~gameLayers, 0, 999 },
        { "story_sxj", 1 << 3, true, "Untagged", 1 << 3, 0, 999 },
        { "camera_02", 0, false, "Untagged", -1, 0, 999 },
        { "Backdrop", 0, true, "MainCamera", -1, 1, 1 },
    }
    for _, case in ipairs(cases) do
        local name, mask, withInterface, tag, culling, listeners, bias = table.unpack(case)
        XSInterface.gameInterface = withInterface and XSInterfaceImpl() or nil
        Engine.QualitySettings.lodBias = 1
        local node = instantiate(([[{"name": "%s", "components": [
            {"type": "XSCreatePreset", "m_RawSceneNode": "rig.preset", "m_CameraLayerMask": %d}]}]]):format(name, mask))
        step()
        local eye = node.transform:Find("Rig(Clone)/Eye")
        assert(eye and eye.sceneNode.activeInHierarchy, name .. " shows its instance")
        local camera = eye.sceneNode:GetComponent(Engine.Camera)
        assertEqual({ eye.sceneNode.tag, camera.cullingMask, #eye.sceneNode:GetComponents(Engine.AudioListener),
            Engine.QualitySettings.lodBias }, { tag, culling, listeners, bias }, name)
        node:Destroy()
        step()
        assertEqual({ Engine.QualitySettings.lodBias, EngineExtension.IsNull(eye) }, { 1, true }, name)
    end
end)

test("a bias that another cut-scene camera left is never put back", function()
    openFiles(rig())
    Engine.QualitySettings.lodBias = 2
    local first = instantiate([[{"name": "camera_a", "components": [{"type": "XSCreatePreset", "m_RawSceneNode": "rig.preset"}]}]])
    local second = instantiate([[{"name": "camera_b", "components": [{"type": "XSCreatePreset", "m_RawSceneNode": "rig.preset"}]}]])
    first:Destroy()
    step()
    assertEqual(Engine.QualitySettings.lodBias, 2)
    Engine.QualitySettings.lodBias = 999
    second:Destroy()
    step()
    assertEqual(Engine.QualitySettings.lodBias, 999)
end)

test("a follower finds the first active node of its name once, and keeps to it every late frame", function()
    local root = instantiate([[{"name": "Stage", "children": [
        {"name": "Follower", "components": [{"type": "XSFollowTransform", "m_TargetObject": "/Actor", "m_NodeName": "Hand"}]},
        {"name": "Actor", "position": [1, 0, 0], "children": [
            {"name": "Hand", "active": false, "position": [5, 0, 0]},
            {"name": "Arm", "children": [{"name": "Hand", "position": [0, 2, 0], "rotation": [0, 90, 0]}]}]}]}]])
    local follower = root.transform:Find("Follower")
    local hand = root.transform:Find("Actor/Arm/Hand")
    step()
    -- The first late frame only looks.
    assertNear(follower.position, V(0, 0, 0))
    step()
    assertNear(follower.position, V(1, 2, 0))
    assertNear(follower.eulerAngles, V(0, 90, 0))
    hand.position = V(3, 3, 3)
    step()
    assertNear(follower.position, V(3, 3, 3))
    -- An earlier node of the name that turns active later is never looked for.
    root.transform:Find("Actor/Hand").sceneNode:SetActive(true)
    step()
    assertNear(follower.position, V(3, 3, 3))
end)

test("with the game interface the scene's switches and clips are found below the active scene's root", function()
    story.start(true)
    local gate, door = story.loadYard()
    local function switch(kind)
        return instantiate(([[{"components": [{"type": "XSSceneObjectActive", "objectRelative": "Gate", "activeType": "%s"}]}]])
            :format(kind))
    end
    switch("Inactive")
    assertEqual(gate.activeSelf, false)
    switch("Active")
    assertEqual(gate.activeSelf, true)
    door:Play("open")
    step(10)
    local before = door:GetState("open").time
    switch("Revert")
    assertEqual({ gate.activeSelf, door.isPlaying }, { true, false })
    assert(before > 0)

    instantiate([[{"components": [{"type": "XSScenePlayAnimation", "animClipName": "open", "objectRelative": "Gate/Door"}]}]])
    assertEqual(door:IsPlaying("open"), true)
end)

test("without the game interface switches do nothing, and clips are found below the node named XScene", function()
    story.start(false)
    local gate, door = story.loadYard()
    instantiate([[{"components": [{"type": "XSSceneObjectActive", "objectRelative": "Gate", "activeType": "Inactive"}]}]])
    assertEqual(gate.activeSelf, true)
    instantiate([[{"components": [{"type": "XSScenePlayAnimation", "animClipName": "open", "objectRelative": "Gate/Door"}]}]])
    assertEqual(door:IsPlaying("open"), true)
    -- A path that leads nowhere plays nothing.
    instantiate([[{"components": [{"type": "XSScenePlayAnimation", "animClipName": "open", "objectRelative": "Gate/Nowhere"}]}]])
end)

test("a video shows in its raw image through a texture of the image's size, or 1280 x 720 for none", function()
    local canvas = makeCanvas()
    local cases = { { 0, 0, 1280, 720 }, { 320, 0, 320, 720 }, { 320.7, 200, 320, 200 } }
    for _, case in ipairs(cases) do
        local width, height, textureWidth, textureHeight = table.unpack(case)
        local node = instantiate(([[{"name": "Screen", "rect": {"sizeDelta": [%f, %f]}, "components": [{"type": "RawImage"},
            {"type": "VideoPlayer", "playOnAwake": false}, {"type": "XSVideoPlayer", "rawImage": "."}]}]])
            :format(width, height), canvas.transform)
        local image = node:GetComponent(Engine.RawImage)
        local player = node:GetComponent(Engine.VideoPlayer)
        local texture = image.texture
        assertEqual({ texture.width, texture.height, texture.format, player.targetTexture },
            { textureWidth, textureHeight, Engine.RenderTextureFormat.RGB565, texture })
        node:Destroy()
        step()
        assertEqual({ EngineExtension.IsNull(texture) }, { true })
    end
    -- Without an image the player keeps to its own texture.
    local alone = instantiate([[{"components": [{"type": "VideoPlayer", "playOnAwake": false}, {"type": "XSVideoPlayer"}]}]])
    assertEqual(alone:GetComponent(Engine.VideoPlayer).targetTexture, nil)
end)
