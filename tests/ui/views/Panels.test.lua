local Vector3 = Engine.Vector3

local function installViews(...)
    local files = {}
    for _, name in ipairs({ ... }) do
        files[name .. ".preset"] = [[{"rect": {"sizeDelta": [100, 100]}, "components": [{"type": "Image"}]}]]
    end
    Test.Game.Install(files)
end

local function makeViewport(fields)
    local node = instantiate(([[{"rect": {"sizeDelta": [300, 300]}, "components": [{"type": "XViewport"%s}]}]])
        :format(fields or ""), makeCanvas().transform)
    local viewport, heard = node:GetComponent(XGUI.XViewport), {}
    viewport.onChange:Add(function(name, instance) heard[#heard + 1] = { name, instance } end)
    return viewport, heard
end

local function placeOf(viewport, name)
    return viewport:GetViewInfo(name).SceneNode.transform.localPosition
end

test("a viewport switches between views that it loads once", function()
    installViews("a", "b")
    local viewport, heard = makeViewport([[, "m_FadeTween": false]])
    viewport.activeView = "a.preset"
    assertEqual(viewport:GetViewInfo("b.preset"), nil)
    waitUntil(function() return #heard == 1 end)
    local a = viewport:GetViewInfo("a.preset").SceneNode
    assertEqual({ heard[1], a.transform.parent, viewport.loading }, { { "a.preset", a }, viewport.transform, false })

    viewport.activeView = "b.preset"
    waitUntil(function() return #heard == 2 end)
    assertEqual({ placeOf(viewport, "a.preset"), placeOf(viewport, "b.preset") },
        { Vector3(-5000, -5000, 0), Vector3(0, 0, 0) })
    viewport.activeView = "a.preset"
    assertEqual({ #heard, viewport.lastView, placeOf(viewport, "a.preset") }, { 3, "b.preset", Vector3(0, 0, 0) })
    assertEqual({ Test.Game.CountReferences("a.preset"), Test.Game.CountReferences("b.preset") }, { 1, 1 })

    expectLog("XViewport:activeView  value IsNullOrEmpty ")
    viewport.activeView = ""
    assertEqual(viewport.activeView, "a.preset")
    viewport.sceneNode:Destroy()
    step()
    assertEqual({ Test.Game.CountReferences("a.preset"), Test.Game.CountReferences("b.preset") }, { 0, 0 })
end)

test("a viewport abandons a load that another switch overtakes", function()
    installViews("a", "b", "c")
    local viewport, heard = makeViewport([[, "m_FadeTween": false]])
    viewport.activeView = "a.preset"
    waitUntil(function() return #heard == 1 end)
    viewport.activeView = "b.preset"
    viewport.activeView = "c.preset"
    assertEqual(viewport.lastView, "a.preset")
    waitUntil(function() return #heard == 2 end)
    step(5)
    assertEqual({ heard[2][1], viewport:GetViewInfo("b.preset").SceneNode, placeOf(viewport, "a.preset") },
        { "c.preset", nil, Vector3(-5000, -5000, 0) })

    expectLog("missing.preset")
    viewport.activeView = "missing.preset"
    step(3)
    assertEqual({ #heard, viewport.loading, viewport.lastView }, { 2, false, "c.preset" })
end)

test("a viewport reports the change when the fade ends, or at once", function()
    installViews("a", "b")
    local viewport, heard = makeViewport([[, "m_TweenTime": 0.5]])
    viewport.activeView = "a.preset"
    waitUntil(function() return viewport:GetViewInfo("a.preset").SceneNode end)
    assertEqual(#heard, 0)
    wait(0.6)
    assertEqual({ #heard, placeOf(viewport, "a.preset") }, { 1, Vector3(0, 0, 0) })

    viewport.waitComplete = false
    viewport.activeView = "b.preset"
    waitUntil(function() return #heard == 2 end)
    local a = viewport:GetViewInfo("a.preset")
    assert(a.CanvasGroup.alpha > 0, "a fades out over time")
    wait(0.6)
    assertEqual({ a.CanvasGroup.alpha, placeOf(viewport, "a.preset"), #heard }, { 0, Vector3(-5000, -5000, 0), 2 })
end)

test("panels load when their set is enabled, once each", function()
    installViews("bag", "map")
    local root = makeBox(makeCanvas(), "Root", 0, 0, 300, 300)
    local left, right = makeBox(root, "Left", -100, 0, 100, 100), makeBox(root, "Right", 100, 0, 100, 100)
    local panels = root:AddComponent(XGUI.XViewPanels)
    local heard = {}
    panels.onPanelInit:Add(function(name, node) heard[#heard + 1] = { name, node.transform.parent } end)
    assert(panels:AddPanel("bag", "bag.preset", left.transform))
    assert(panels:AddPanel("map", "map.preset", right.transform))
    expectLog("XViewPanels.AddPanel  重复增加面板 name=bag assetName=other.preset parent=Right")
    assertEqual(panels:AddPanel("bag", "other.preset", right.transform), false)

    panels:EnabledDisablePanel(true)
    panels:EnabledDisablePanel(false)
    panels:EnabledDisablePanel(true)
    panels:EnabledDisablePanel(true)
    waitUntil(function() return #heard == 2 end)
    step(5)
    assertEqual(heard, { { "bag", left.transform }, { "map", right.transform } })
    assertEqual(Test.Game.CountReferences("bag.preset"), 1)

    panels:Clear()
    step()
    assertEqual({ Test.Game.CountReferences("bag.preset"), left.transform.childCount }, { 0, 0 })
    assert(panels:AddPanel("bag", "bag.preset", left.transform))
end)

test("a viewport can take its views from the built-in resources", function()
    os.execute(("mkdir -p %q"):format(appFolder .. "/resources/views"))
    local file = assert(io.open(appFolder .. "/resources/views/help.preset", "w"))
    file:write([[{"rect": {"sizeDelta": [50, 50]}}]])
    file:close()
    local viewport, heard = makeViewport([[, "m_FadeTween": false, "m_LoadType": "Resources"]])
    viewport.activeView = "views/help"
    waitUntil(function() return #heard == 1 end)
    assertEqual({ heard[1][1], heard[1][2].transform.parent }, { "views/help", viewport.transform })
    viewport.sceneNode:Destroy()
    step()
    assert(EngineExtension.IsNull(heard[1][2]))
end)
