local Vector2, Vector3 = Engine.Vector2, Engine.Vector3

local function linkOf(node, path)
    return node.transform:Find(path or "").sceneNode:GetComponent(Test.Link)
end

test("gives nodes their settings", function()
    local root = instantiate([[{"layer": "UI", "rect": {"sizeDelta": [200, 100], "pivot": [0, 0]}, "children": [
        {"name": "A", "active": false, "tag": "Enemy", "position": [1, 2, 3], "rotation": [0, 90, 0],
         "scale": [2, 2, 2]},
        {"name": "B", "layer": 3, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, 0]}}]}]])
    local a, b = root.transform:Find("A"), root.transform:Find("B")
    assertEqual({ a.sceneNode.activeSelf, a.sceneNode.tag }, { false, "Enemy" })
    assertEqual({ a.sceneNode.layer, b.sceneNode.layer }, { 5, 3 })
    assertEqual({ a.localPosition, a.localScale }, { Vector3(1, 2, 3), Vector3(2, 2, 2) })
    assertNear(a.localEulerAngles, Vector3(0, 90, 0))
    assertEqual({ b.rect.width, b.anchoredPosition }, { 180, Vector2(0, 0) })
end)

test("refers to nodes, components and assets", function()
    openFiles({ ["a.txt"] = "first" })
    local root = instantiate([[{
        "components": [{"type": "Link", "target": "./A/B", "next": "./A:Link[1]", "texts": ["a.txt", null]}],
        "children": [{"name": "A", "children": [{"name": "B"}], "components": [
            {"type": "Test.Link", "target": "..", "next": "/"}, {"type": "Link", "count": 2, "enabled": false}]}]}]])
    local top, below = linkOf(root), linkOf(root, "A")
    assertEqual(top.target, root.transform:Find("A/B").sceneNode)
    assertEqual({ top.next.count, top.next.enabled, top.texts[1].text }, { 2, false, "first" })
    assertEqual({ below.target, below.next }, { root, top })
end)

test("changes a copy and leaves the original alone", function()
    local bundle = openFiles({ ["soldier.preset"] = [[{
        "components": [{"type": "Link", "count": 1, "target": "./Helmet"}], "children": [{"name": "Helmet"}]}]] })
    local root = instantiate([[{"layer": "UI", "children": [{"name": "Guard", "from": "soldier.preset",
        "components": [{"type": "Link", "count": 7}],
        "children": [{"name": "Helmet", "active": false}, {"name": "Spear"}]}]}]])
    local guard = linkOf(root, "Guard")
    assertEqual({ guard.count, #guard.sceneNode:GetComponents(Test.Link), guard.transform.childCount }, { 7, 1, 2 })
    assertEqual({ guard.target.activeSelf, guard.target.layer }, { false, 5 })
    local original = bundle:Load("soldier.preset", Test.Link)
    assertEqual({ original.count, original.target.activeSelf, original.target.activeInHierarchy }, { 1, true, false })
end)

test("names every mistake at once", function()
    local json = [[{"colour": 1, "children": [3, {"name": "A", "layer": "Sky", "from": "gone.preset", "children": [
        {"name": "B", "position": [1, 2, 3, 4], "children": {}, "components": [{"type": "Lnk"}, {"type": "Recipe"}, {},
            {"type": "Link", "cuont": 1, "count": "x", "target": "../C", "next": "..", "texts": ["gone.txt"]}]}]}]}]]
    for _, line in ipairs({
        "colour: a node has no such key",
        "SceneNode: expected an object",
        'A: layer: there is no layer "Sky"',
        'A: from: there is no asset "gone.preset"',
        "A/B: position: expected 3 values, got 4",
        "A/B: children: expected an array",
        'A/B: components: there is no type "Lnk"',
        "A/B: components: Test.Recipe is no Component",
        'A/B: components: expected an object with a "type"',
        "A/B: Link: cuont: Test.Link has no such field",
        "A/B: Link: count: expected",
        'A/B: Link: target: there is no node "../C"',
        'A/B: Link: next: the node "A" has no Test.Link',
        'A/B: Link: texts[0]: there is no asset "gone.txt"',
    }) do
        assertRaises(line, instantiate, json)
    end
end)

test("refuses circles, deep nesting, huge files and copies that multiply", function()
    local files = {
        ["a.preset"] = '{"from": "b.preset"}',
        ["b.preset"] = '{"from": "a.preset"}',
        ["deep.preset"] = ('{"children": ['):rep(5000),
        ["big.preset"] = "{}" .. (" "):rep(8 << 20),
        ["0.preset"] = "{}",
    }
    for level = 1, 4 do
        local child = ('{"from": "%d.preset"}'):format(level - 1)
        files[level .. ".preset"] = '{"children": [' .. child:rep(40, ",") .. "]}"
    end
    local bundle = openFiles(files)
    local reasons = { a = "in a circle", deep = "200 levels", big = "may hold 8 MB", ["4"] = "may make 100000" }
    for name, reason in pairs(reasons) do
        expectLog("test: " .. name .. ".preset: ")
        expectLog(reason)
        assertEqual(bundle:Load(name .. ".preset"), nil)
    end
end)
