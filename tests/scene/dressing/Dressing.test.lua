local V, C = Engine.Vector3, Engine.Color

local function materials()
    return openFiles({
        ["stone.mat"] = '{"shader": "Engine/Lit", "properties": {"_Color": [1, 1, 1, 1]}}',
        ["moss.mat"] = '{"shader": "Engine/Lit", "properties": {"_Color": [0, 1, 0, 1]}}',
    })
end

local function colorSet(duration)
    return instantiate(([[{"components": [{"type": "SceneColorSet", "colorItems": [
        {"newColor": [1, 0, 0, 1], "material": "stone.mat", "colorName": "_Color", "duration": %f}]}]}]])
        :format(duration))
        :GetComponent(SceneColorSet)
end

test("a colour set eases toward the new colour, ends on it exactly, and puts the old one back when it goes", function()
    local stone = materials():Load("stone.mat", Engine.Material)
    local set = colorSet(2)
    step()
    set:PlayColor(false)
    assertEqual(stone:GetColor("_Color"), C(1, 1, 1, 1))
    step()
    local first = stone:GetColor("_Color")
    assert(first.g < 1 and first.g > 0.99, "the first step moves a little")
    wait(1.9)
    assert(stone:GetColor("_Color") ~= C(1, 0, 0, 1), "still easing")
    wait(0.2)
    assertEqual(stone:GetColor("_Color"), C(1, 0, 0, 1))
    set:PlayColor(true)
    step(3)
    assert(stone:GetColor("_Color") ~= C(1, 0, 0, 1), "easing back")
    set.sceneNode:Destroy()
    step()
    assertEqual(stone:GetColor("_Color"), C(1, 1, 1, 1))
end)

test("a colour set already at its goal sets it once and ends", function()
    local stone = materials():Load("stone.mat", Engine.Material)
    local set = colorSet(2)
    step()
    stone:SetColor("_Color", C(1, 0, 0, 1))
    set:PlayColor(false)
    step()
    stone:SetColor("_Color", C(0, 0, 1, 1))
    step(5)
    assertEqual(stone:GetColor("_Color"), C(0, 0, 1, 1))
end)

test("a colour set that never started leaves the shared colours alone when it goes", function()
    local stone = materials():Load("stone.mat", Engine.Material)
    local node = instantiate([[{"active": false, "components": [{"type": "SceneColorSet", "colorItems": [
        {"newColor": [1, 0, 0, 1], "material": "stone.mat", "colorName": "_Color", "oldColor": [0, 0, 0, 1]}]}]}]])
    node:Destroy()
    step()
    assertEqual(stone:GetColor("_Color"), C(1, 1, 1, 1))
end)

test("a material set swaps its renderer's material and puts back the one it started with", function()
    local stone = materials():Load("stone.mat", Engine.Material)
    local node = instantiate([[{"components": [{"type": "MeshRenderer", "materials": ["stone.mat"]},
        {"type": "SceneMaterialSet", "newMaterial": "moss.mat"}]}]])
    step()
    local renderer = node:GetComponent(Engine.MeshRenderer)
    local own = renderer.sharedMaterial
    -- The renderer's own copy, not the shared asset.
    assert(own ~= stone and own:GetColor("_Color") == stone:GetColor("_Color"))
    node:GetComponent(SceneMaterialSet):SetMaterial(3)
    assertEqual(renderer.sharedMaterial.name, "moss")
    node:SendMessage("ResetMaterial")
    assertEqual(renderer.sharedMaterial, own)
end)

test("an object switch shows and hides its lists, and follows its own enabling when automatic", function()
    local root = instantiate([[{"children": [{"name": "Shown", "active": false}, {"name": "Hidden"},
        {"name": "Switch", "components": [{"type": "SceneObjActive", "showObjs": ["/Shown"], "hideObjs": ["/Hidden"],
            "playAutomatically": true}]}]}]])
    local shown, hidden = root.transform:Find("Shown").sceneNode, root.transform:Find("Hidden").sceneNode
    assertEqual({ shown.activeSelf, hidden.activeSelf }, { true, false })
    root.transform:Find("Switch"):GetComponent(SceneObjActive).enabled = false
    assertEqual({ shown.activeSelf, hidden.activeSelf }, { false, true })
end)

test("a scene sound plays when woken, and is placed in the world with a linear fade unless told otherwise", function()
    local modes = Engine.AudioRolloffMode
    local cases = { { true, 1, modes.Linear }, { false, 0, modes.Inverse } }
    for _, case in ipairs(cases) do
        local is3D, blend, rolloff = table.unpack(case)
        local node = instantiate(([[{"components": [{"type": "AudioSource", "playOnAwake": false, "spatialBlend": 0},
            {"type": "SceneAudioSource", "is3D": %s}]}]]):format(tostring(is3D)))
        step()
        local source = node:GetComponent(Engine.AudioSource)
        assertEqual({ source.playOnAwake, source.spatialBlend, source.rolloffMode }, { true, blend, rolloff })
    end
end)

test("an animation player plays each default clip after its own delay, afresh each time it is enabled", function()
    openFiles({ ["spin.anim"] = [[{ "length": 1, "wrapMode": "Loop", "curves": [{ "path": "", "property": "translation",
        "interpolation": "linear", "times": [0, 1], "values": [0, 0, 0, 1, 0, 0] }] }]] })
    local root = instantiate([[{"children": [
        {"name": "Now", "components": [{"type": "Animation", "clip": "spin.anim", "playAutomatically": false}]},
        {"name": "Later", "components": [{"type": "Animation", "clip": "spin.anim", "playAutomatically": false}]},
        {"name": "Player", "components": [{"type": "AnimPlay", "playAutomatically": true,
            "playAnims": [{"anim": "/Now", "playTime": 0}, {"anim": "/Later", "playTime": 0.5}]}]}]}]])
    local now = root.transform:Find("Now"):GetComponent(Engine.Animation)
    local later = root.transform:Find("Later"):GetComponent(Engine.Animation)
    assertEqual({ now.isPlaying, later.isPlaying }, { true, false })
    wait(0.4)
    -- Enabling again stops the pending delay and starts it anew.
    local player = root.transform:Find("Player"):GetComponent(AnimPlay)
    player.enabled = false
    player.enabled = true
    wait(0.3)
    assertEqual(later.isPlaying, false)
    wait(0.3)
    assertEqual(later.isPlaying, true)
end)

test("a delay hides its node when it starts and shows it once, a while later", function()
    local node = instantiate([[{"components": [{"type": "Delay", "delayTime": 0.5}]}]])
    step()
    assertEqual(node.activeSelf, false)
    wait(0.4)
    assertEqual(node.activeSelf, false)
    wait(0.2)
    assertEqual(node.activeSelf, true)
end)

test("a rotator turns steadily and, when it moves, goes back and forth between its start and its end", function()
    local turner = instantiate([[{"components": [{"type": "GameObjRotate", "axis": [0, 90, 0], "rate": 2}]}]])
    local mover = instantiate([[{"position": [1, 0, 0], "components": [{"type": "GameObjRotate", "isMove": true,
        "endPos": [3, 0, 0], "moveSpeed": 3}]}]])
    step()
    wait(0.5)
    assertNear(turner.transform.localEulerAngles, V(0, 90, 0), 7)
    assertNear(mover.transform.localPosition, V(2.5, 0, 0), 0.11)
    wait(0.5)
    -- It reached the end and turned back.
    assertNear(mover.transform.localPosition, V(1.9, 0, 0), 0.2)
    wait(0.3)
    assertNear(mover.transform.localPosition, V(1, 0, 0), 0.2)
    assertEqual(turner.transform.position, V(0, 0, 0))
end)

test("a line control moves a point of every line below it, inactive ones too, and sets their space", function()
    local root = instantiate([[{"components": [{"type": "LineRenersCtrl"}, {"type": "LineRenderer"}],
        "children": [{"name": "Off", "active": false, "components": [{"type": "LineRenderer"}]}]}]])
    root:GetComponent(Engine.LineRenderer).positionCount = 2
    root.transform:Find("Off"):GetComponent(Engine.LineRenderer).positionCount = 3
    local control = root:GetComponent(LineRenersCtrl)
    assertEqual(#control.lineRenders, 2)
    control:SetPosition(1, 4, 5, 6)
    control:SetPosition(2, 7, 8, 9)
    control.useWorldSpace = false
    local lines = control.lineRenders
    assertEqual({ lines[1]:GetPosition(1), lines[2]:GetPosition(1), lines[2]:GetPosition(2) },
        { V(4, 5, 6), V(4, 5, 6), V(7, 8, 9) })
    assertEqual({ lines[1].useWorldSpace, lines[2].useWorldSpace, control.useWorldSpace }, { false, false, false })
    -- The list is kept until its destroy step, which scripts may call: then a new line counts too.
    Engine.SceneNode("More", root.transform):AddComponent(Engine.LineRenderer)
    assertEqual(#control.lineRenders, 2)
    control:OnDestroy()
    assertEqual(#control.lineRenders, 3)
end)
