local function makeBlinker()
    local node = Engine.SceneNode("Sign")
    local blinker = node:AddComponent(Test.Blinker)
    blinker.target = Engine.SceneNode("Lamp", node.transform)
    return blinker
end

test("blinks on the scaled clock and then reports", function()
    local blinker, finished = makeBlinker(), 0
    blinker.onFinish = function() finished = finished + 1 end
    Engine.Time.scale = 0.5
    local routine = blinker:Play()
    assertEqual(blinker.target.activeSelf, false)
    wait(1)
    assertEqual({ blinker.target.activeSelf, finished, routine.isPending }, { true, 0, true })
    wait(1)
    assertEqual({ finished, routine.isPending }, { 1, false })
end)

test("stops for good when its node is deactivated", function()
    local blinker = makeBlinker()
    blinker.onFinish = error
    blinker:Play(2)
    blinker.sceneNode:SetActive(false)
    blinker.sceneNode:SetActive(true)
    assertEqual(blinker.isPlaying, false)
    wait(3)
end)

test("outlives its target, and may be destroyed by its listener", function()
    local blinker = makeBlinker()
    blinker.onFinish = function() blinker.sceneNode:Destroy() end
    blinker:Play()
    blinker.target:Destroy()
    wait(1)
    assertRaises("Test.Blinker.Play: bad self: the Test.Blinker has been destroyed", blinker.Play, blinker)
end)

test("a clone blinks its own lamp", function()
    local blinker = makeBlinker()
    blinker.interval = 2
    local copy = blinker.sceneNode:Clone():GetComponent(Test.Blinker)
    assertEqual({ copy.name, copy.interval }, { "Sign(Clone)", 2 })
    assertEqual(copy.target, copy.transform:Find("Lamp").sceneNode)
end)
