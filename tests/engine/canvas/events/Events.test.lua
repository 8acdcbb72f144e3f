local EventSystem, Input, Vector2 = Engine.EventSystem, Engine.Input, Engine.Vector2

--- Returns a function that takes what the node has heard since it was last called.
local function listen(node)
    local heard = {}
    node:AddComponent(Test.PointerProbe).onEvent = function(name) heard[#heard + 1] = name end
    return function()
        local text = table.concat(heard, " ")
        heard = {}
        return text
    end
end

test("bubbles to every handler of the nearest node that has one", function()
    local outer = makeBox(makeCanvas(), "Outer", 0, 0, 400, 400)
    local inner = makeBox(outer, "Inner", 0, 0, 200, 200)
    local far, first, second = listen(outer), listen(inner), listen(inner)
    click(makeBox(inner, "Icon", 0, 0, 50, 50))
    assertEqual({ far(), first(), second() }, { "enter", "enter down up click", "enter down up click" })
    Input.InjectMouseMove(screenPointOf(outer) + Vector2(150, 0))
    step()
    assertEqual({ far(), first(), EventSystem.IsPointerOverNode() }, { "", "exit", true })
end)

test("a drag cancels the click unless one node handles both", function()
    local panel = makeBox(makeCanvas(), "Panel", 0, 0, 600, 400)
    local heard, clicks = listen(panel), 0
    drag(panel, Vector2(50, 0))
    assertEqual(heard(), "enter down begin up click end")

    local button = makeBox(panel, "Button", 0, 0, 200, 200):AddComponent(Engine.Button)
    button.onClick = function() clicks = clicks + 1 end
    drag(button, Vector2(5, 0))
    assertEqual({ heard(), clicks }, { "", 1 })
    pull(button, Vector2(50, 0))
    assertEqual(button.state, Engine.Selectable.State.Selected)
    release()
    assertEqual({ heard(), clicks }, { "begin end", 1 })
end)

test("hits come topmost first, and a nested canvas needs its own raycaster", function()
    local canvas = makeCanvas()
    local raised = makeBox(canvas, "Raised", 0, 0, 100, 100)
    makeBox(canvas, "Back", 0, 0, 100, 100)
    makeBox(canvas, "Front", 0, 0, 100, 100)
    local function names()
        local found = {}
        for i, hit in pairs(EventSystem.RaycastAll(screenPointOf(raised))) do found[i] = hit.sceneNode.name end
        return found
    end
    assertEqual(names(), { "Front", "Back", "Raised" })
    local nested = raised:AddComponent(Engine.Canvas)
    nested.overrideSorting, nested.sortingOrder = true, 1
    assertEqual(names(), { "Front", "Back" })
    raised:AddComponent(Engine.GraphicRaycaster)
    assertEqual(names(), { "Raised", "Front", "Back" })
end)

test("fingers are followed apart, and a cancelled one does not click", function()
    local canvas, Phase = makeCanvas(), Engine.TouchPhase
    local left, right = makeBox(canvas, "L", -200, 0, 99, 99), makeBox(canvas, "R", 200, 0, 99, 99)
    local heardLeft, heardRight = listen(left), listen(right)
    Input.InjectTouch(0, Phase.Began, screenPointOf(left))
    Input.InjectTouch(1, Phase.Began, screenPointOf(right))
    step(2)
    assertEqual({ EventSystem.IsPointerOverNode(1), EventSystem.IsPointerOverNode(2) }, { true, false })
    Input.InjectTouch(0, Phase.Canceled, screenPointOf(left))
    Input.InjectTouch(1, Phase.Ended, screenPointOf(right))
    step(4)
    assertEqual({ heardLeft(), heardRight() }, { "enter down up exit", "enter down up click exit" })
end)

test("counts quick clicks, and survives handlers that fail or destroy their node", function()
    local box, counts = makeBox(makeCanvas(), "Box", 0, 0, 100, 100), {}
    local probe = box:AddComponent(Test.PointerProbe)
    probe.onEvent = function(name, event)
        if name == "click" then counts[#counts + 1] = event.clickCount end
    end
    click(box)
    click(box)
    wait(1)
    click(box)
    assert(EventSystem.Execute(box, Engine.EventKind.PointerClick, Engine.PointerEvent()))
    assertEqual(counts, { 1, 2, 1, 0 })

    expectLog("handler broke")
    probe.onEvent = function()
        box:Destroy()
        error("handler broke")
    end
    drag(box, Vector2(30, 0))
end)

test("a scaled camera canvas is hit through its camera, beneath any overlay", function()
    local node = makeCanvas()
    local canvas = node:GetComponent(Engine.Canvas)
    canvas.worldCamera = Engine.SceneNode("Eye"):AddComponent(Engine.Camera)
    canvas.mode, canvas.scaleFactor, canvas.sortingOrder = Engine.CanvasMode.Camera, 2, 9
    local slider = makeBox(node, "Slider", 100, 50, 200, 20):AddComponent(Engine.Slider)
    drag(slider, Vector2(100, 0))
    assertNear(slider.value, 0.75)
    makeBox(makeCanvas(), "Cover", 0, 0, 2000, 2000)
    click(slider)
    assertNear(slider.value, 0.75)
end)
