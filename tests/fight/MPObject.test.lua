local Mover = Test.Mover

local function startFight()
    XGame.Mapfting.MapFtingPro.instance:AwakeFight()
end

test("an object that only the frame list holds lives and moves until it is dead", function()
    startFight()
    local node = Engine.SceneNode("Mover")
    do
        local mover = Mover(node.transform)
        mover.speed = 3
        mover:Live(true)
        mover:Live(true)
        assertEqual(mover.updateNum, 2)
        mover.onUpdate = function()
            if mover.frames < 30 then return end
            mover:Dead()
            mover.onUpdate = nil
        end
    end
    collectgarbage()
    collectgarbage()
    step(40)
    assertNear(node.transform.position.x, 3, 1e-3)
    collectgarbage()
    collectgarbage()
    assertEqual(Mover.alive, 0)
end)

test("an object that leaves the list from its own frame does not cut the pass short", function()
    startFight()
    local first = Mover(Engine.SceneNode("A").transform)
    local second = Mover(Engine.SceneNode("B").transform)
    first.onUpdate = function() first:Dispose() end
    first:Live(true)
    second:Live(true)
    step(3)
    assertEqual({ first.frames, first.updateNum, second.frames }, { 1, 0, 2 })
end)

test("the transform helpers pass vectors as numbers", function()
    local node = Engine.SceneNode("Mover")
    local mover = Mover(node.transform)
    mover:SetPosition(1, 2, 3, false)
    assertEqual({ mover:GetPosition() }, { 1, 2, 3 })
    mover:OffSetPos(1, 0, -1)
    assertEqual({ mover:GetPosition() }, { 2, 2, 2 })
    mover:SetRotationV(0, 90, 0, false)
    assertNear(mover:EulerAnglesY(), 90)
    local x, y, z = mover:GetForward()
    assertNear(Engine.Vector3(x, y, z), Engine.Vector3(1, 0, 0))
    x, y, z = mover:TransformPoint(0, 0, 1)
    assertNear(Engine.Vector3(x, y, z), Engine.Vector3(3, 2, 2))
    mover:LookAt(2, 50, 10, true)
    assertNear(mover:EulerAnglesY(), 0)
    assertNear(mover.point1, Engine.Vector3(2, 2, 10))
    mover:SetScale(2, 2, 2)
    assertEqual(node.transform.localScale, Engine.Vector3(2, 2, 2))
end)

test("an operation on a cleared or destroyed transform raises an error", function()
    local node = Engine.SceneNode("Mover")
    local mover = Mover(node.transform)
    node:Destroy()
    step()
    local gone = "the object's transform has been cleared or destroyed"
    assertRaises(gone, mover.SetPosition, mover, 1, 2, 3, false)
    mover.mtransfrom = nil
    assertRaises(gone, mover.GetPosition, mover)
    assertRaises(gone, mover.LookAtForward, mover)
end)
