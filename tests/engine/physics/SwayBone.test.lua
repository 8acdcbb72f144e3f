local V = Engine.Vector3

--- A tail of three bones hanging back from a root, which sways.
local function makeTail()
    local root = Engine.SceneNode("Tail")
    local parent = root
    for index = 1, 3 do
        parent = Engine.SceneNode("Bone" .. index, parent.transform)
        parent.transform.localPosition = V(0, 0, -1)
    end
    return root:AddComponent(Engine.SwayBone), parent, parent.transform.parent
end

test("a swaying tail lags behind a move and comes back to its pose", function()
    local sway, tip, middle = makeTail()
    sway.elasticity = 0.2
    step()
    assertNear(tip.transform.position, V(0, 0, -3))
    sway.transform.position = V(2, 0, 0)
    step()
    assertEqual(tip.transform.position.x < 1.9, true)
    assertNear(Engine.Vector3.Distance(tip.transform.position, middle.position), 1, 0.01)
    step(120)
    assertNear(tip.transform.position, V(2, 0, -3), 0.05)
end)

test("switching it off puts the bones back in their pose", function()
    local sway, tip = makeTail()
    step()
    sway.transform.position = V(3, 0, 0)
    step()
    sway.enabled = false
    assertNear(tip.transform.position, V(3, 0, -3))
    sway.transform.position = V(0, 0, 0)
    sway.enabled = true
    step(3)
    assertNear(tip.transform.position, V(0, 0, -3))
end)

test("a tail that loses a bone or gains one sways on", function()
    local sway, tip, middle = makeTail()
    step()
    tip:Destroy()
    step(2)
    local extra = Engine.SceneNode("Extra", middle)
    extra.transform.localPosition = V(0, 0, -1)
    extra.transform.parent = nil
    sway.transform.position = V(1, 0, 0)
    step(2)
    assertNear(Engine.Vector3.Distance(middle.position, middle.parent.position), 1, 0.01)
end)
