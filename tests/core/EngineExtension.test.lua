local Extension, Vector3 = EngineExtension, Engine.Vector3

local function make(name, parent)
    local transform = Engine.SceneNode(name).transform
    transform:SetParent(parent)
    return transform
end

local function family()
    local root = make("Root")
    local a = make("A", root)
    return root, a, make("A1", a), make("B", root)
end

test("children are walked parents first, whatever the action does to them", function()
    local root, _, a1 = family()
    Extension.SetLayer(root, "UI", false)
    assertEqual({ root.sceneNode.layer, a1.sceneNode.layer }, { 5, 0 })
    Extension.SetLayer(root, 7, true)
    assertEqual(a1.sceneNode.layer, 7)

    local seen = {}
    Extension.IteratorChild(root, function(child)
        seen[#seen + 1] = child.name
        child:SetParent(nil)
    end, true)
    assertEqual(seen, { "A", "A1", "B" })
end)

test("components are found by path, type and name, and added only once", function()
    local root, a, a1 = family()
    local added = Extension.TryGetComponent(a1, InputAuxiliary)
    assertEqual(Extension.TryGetComponent(a1.sceneNode, "InputAuxiliary"), added)
    assertEqual(Extension.FindComponent(root, "InputAuxiliary", "A/A1"), added)
    assertEqual(Extension.FindComponent(root, Engine.SceneNode, ""), root.sceneNode)
    assertEqual(Extension.FindComponent(root, nil, "A"), a)
    assertEqual(Extension.FindComponent(root, Engine.SceneNode, "Absent"), nil)
    assertEqual(Extension.FindComponent(root, "Unknown"), nil)
    assertEqual(Extension.GetComponentInChildrenDepth(root.sceneNode, InputAuxiliary, false), nil)
    assertEqual(Extension.GetComponentInChildrenDepth(root.sceneNode, InputAuxiliary, true), added)
    assertEqual(Extension.FindAllChilds(root, true), { root })

    added:Destroy()
    step()
    assert(Extension.IsNull(added) and Extension.IsNull(nil) and not Extension.IsNull(root))
end)

test("re-parenting keeps or resets the local placement", function()
    local _, a, _, b = family()
    Extension.PositionEx(a, 3, 9, 4)
    Extension.LocalPositionEx(b, 1, 2, 3)
    Extension.SetParentEx(b, a)
    assertEqual({ Extension.GetPosition(b) }, { 4, 11, 7 })
    MathTool.FacingLeft(b)
    assert(not MathTool.IsFacingRight(b))
    Extension.SetParentOEx(b, nil)
    assertEqual(b.position, Vector3(0, 0, 0))
    assert(MathTool.IsFacingRight(b))
    assertNear(MathTool.GetDistance(a, b), 5)
end)
