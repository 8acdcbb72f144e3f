local Tweens, Vector2, Vector3 = Engine.Tweens, Engine.Vector2, Engine.Vector3

test("runs on an inactive node, leaves other axes free and dies silently with the node", function()
    local node = Engine.SceneNode("Coin")
    node:SetActive(false)
    local tween = Tweens.LocalMoveX(node.transform, 8, 2):OnComplete(error)
    Tweens.LocalMoveY(node.transform, 3, 0)
    wait(1)
    assertNear(node.transform.localPosition, Vector3(6, 3, 0))
    node:Destroy()
    wait(2)
    assertEqual(tween.isActive, false)
end)

test("additive rotations sum, and a plain one takes the short way", function()
    local wheel, dial = Engine.SceneNode("Wheel").transform, Engine.SceneNode("Dial").transform
    Tweens.LocalRotate(wheel, Vector3(0, 0, 400), 1, Engine.RotateMode.Additive)
    Tweens.LocalRotate(dial, Vector3(0, 0, 340), 1):SetEase(Engine.Ease.Linear)
    wait(0.5)
    assertNear(dial.localEulerAngles.z, 350, 0.01)
    Tweens.LocalRotate(wheel, Vector3(0, 0, 30), 1, Engine.RotateMode.Additive)
    wait(1)
    assertNear(wheel.localEulerAngles.z, 70, 0.01)
end)

test("a shake strays and comes home", function()
    local box = Engine.SceneNode("Box").transform
    box.anchoredPosition = Vector2(5, 5)
    Tweens.ShakeAnchored(box, 1, Vector2(20, 20))
    step(2)
    assert(box.anchoredPosition ~= Vector2(5, 5))
    wait(1)
    assertEqual(box.anchoredPosition, Vector2(5, 5))
end)

test("an unscaled sequence runs while time stands still, and an error ends one tween", function()
    Engine.Time.scale = 0
    local value, isDone
    expectLog("broken setter")
    Tweens.To(nil, 0, 1, 1, function() error("broken setter") end):SetUnscaled()
    Engine.Sequence():AppendInterval(1):Append(Tweens.To(nil, 2, 7, 1, function(v) value = v end))
        :SetUnscaled():OnComplete(function() isDone = true end)
    wait(2)
    assertEqual({ value, isDone }, { 7, true })
end)
