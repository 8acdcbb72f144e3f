local SceneNode, Vector2, Vector3 = Engine.SceneNode, Engine.Vector2, Engine.Vector3

local function make(name, parent)
    return SceneNode(name, parent).transform
end

test("re-parenting keeps the world placement or the local values", function()
    local parent, child = make("Parent"), make("Child")
    parent.position, parent.eulerAngles, parent.localScale = Vector3(1, 0, 0), Vector3(0, 90, 0), Vector3.one * 2
    child.position = Vector3(5, 0, 0)
    child:SetParent(parent)
    assertNear(child.localPosition, Vector3(0, 0, 2))
    assertNear(child.localEulerAngles, Vector3(0, 270, 0))
    assertNear(child.worldScale, Vector3.one)
    child:SetParent(nil, false)
    assertNear(child.position, Vector3(0, 0, 2))
end)

test("cycles and endless depth are refused", function()
    local top = make("Top")
    assertRaises("its own child", top.SetParent, top, make("Child", top))
    assertRaises("too deep", function()
        while true do top = make("Level", top) end
    end)
end)

test("searches go depth first, and paths find inactive children", function()
    local root = make("Root")
    local a, b = make("A", root), make("B", root)
    local deep, shallow = make("Deep", a).sceneNode:AddComponent(Test.Blinker), b.sceneNode:AddComponent(Test.Blinker)
    assertEqual(root.sceneNode:GetComponentsInChildren(Test.Blinker), { deep, shallow })
    a.sceneNode:SetActive(false)
    assertEqual(root.sceneNode:GetComponentInChildren(Test.Blinker), shallow)
    assertEqual(root.sceneNode:GetComponentInChildren(Test.Blinker, true), deep)
    assertEqual({ root:Find("A/Deep"), SceneNode.Find("Deep") }, { deep.transform })
    a:SetSiblingIndex(99)
    assertEqual(root:GetChildren(), { b, a })
end)

test("a rectangle follows its parent and agrees with the local position", function()
    local parent = make("Parent")
    local child = make("Child", parent)
    parent.sizeDelta = Vector2(200, 100)
    child.anchorMin, child.anchorMax = Vector2(0, 1), Vector2(1, 1)
    child.offsetMin, child.offsetMax = Vector2(10, -30), Vector2(-10, 0)
    parent.sizeDelta = Vector2(400, 100)
    assertEqual(child:GetWorldCorners(),
        { Vector3(-190, 20, 0), Vector3(-190, 50, 0), Vector3(190, 50, 0), Vector3(190, 20, 0) })

    child.pivot = Vector2(0, 1)
    assertEqual({ child.anchoredPosition, child.localPosition }, { Vector2(0, -15), Vector3(-200, 35, 0) })
    child.localPosition = Vector3(-195, 50, 0)
    assertEqual(child.anchoredPosition, Vector2(5, 0))
    assertEqual(parent.sceneNode:Clone().transform:GetChild(0):GetWorldCorners(), child:GetWorldCorners())
end)
