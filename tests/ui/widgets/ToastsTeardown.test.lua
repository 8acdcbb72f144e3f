-- The toasts, bars, floating texts and gauges, each destroyed in the middle of what it animates:
-- nothing that it started may call back or touch its objects afterwards.
local Color = Engine.Color

local current, destroyed

--- Widgets may call it while they live; not once they are destroyed.
local function never()
    if destroyed then error(("%s called back after it was destroyed"):format(current)) end
end

local toast = [[{"name": "Toast", "active": false, "components": [{"type": "CanvasGroup"}, {"type": "XImage"}],
    "children": [{"name": "Text", "components": [{"type": "XText"}, {"type": "GradientEffect"}]}]}]]

local function alert(class, canvas)
    local node = instantiate(([[{"components": [{"type": "%s", "m_Template": "./Toast",
        "m_OffsetPos": [0, 30, 0]}], "children": [%s]}]]):format(class, toast), canvas.transform)
    local component = node:GetComponent(XGUI[class])
    component.onCloseFunLua:Add(never)
    return component
end

--- Each entry makes the widget under `canvas`, starts it and returns the component.
local widgets = {
    ["XGUI.XAlert"] = function(canvas)
        local component = alert("XAlert", canvas)
        for i = 1, 3 do component:ShowAlert("toast" .. i, i == 1, 0) end
        return component
    end,
    ["XGUI.XMagicalAlert"] = function(canvas)
        local component = alert("XMagicalAlert", canvas)
        component:ShowAlert("pop")
        component:ShowAlert("pop again")
        return component
    end,
    ["XGUI.XSideAlert"] = function(canvas)
        local component = alert("XSideAlert", canvas)
        component:ShowAlert("side", Color.red, Color.blue, Color.white, Color.black)
        return component
    end,
    ["XGUI.XProgress"] = function(canvas)
        local bar = makeBox(canvas, "Bar", 0, 0, 100, 10):AddComponent(XGUI.XProgress)
        bar.maxValue = 100
        bar.onProgress, bar.onProgressEnd = never, never
        bar:runProgress2(50, 1)
        bar:runProgress2(80, 1)
        bar:startProgress(90, 0.1)
        return bar
    end,
    ["XGUI.XProgressEffect"] = function(canvas)
        local bar = makeBox(canvas, "Bar", 0, 0, 100, 10):AddComponent(XGUI.XProgressEffect)
        bar.maxValue, bar.effect = 100, makeBox(canvas, "Marker", 0, 0, 5, 5).transform
        bar.onProgress = never
        bar:runProgress(50, 1)
        return bar
    end,
    ["XGUI.XProgressSize"] = function(canvas)
        local node = instantiate([[{"rect": {"sizeDelta": [100, 10]},
            "components": [{"type": "XProgressSize", "progress_img": "./Fill"}],
            "children": [{"name": "Fill", "components": [{"type": "Image"}]}]}]], canvas.transform)
        local bar = node:GetComponent(XGUI.XProgressSize)
        bar.onProgress, bar.onProgressEnd, bar.onProgressDone = never, never, never
        bar:SetValue(40, 100, 1, true)
        bar:SetValue(80, 100, 1, true)
        step()
        return bar
    end,
    ["XGUI.XCstomAlert"] = function(canvas)
        local node = instantiate([[{"components": [{"type": "XCstomAlert", "m_Content": ".", "m_Cell": "./Cell"}],
            "children": [{"name": "Cell", "children": [{"name": "Text", "components": [{"type": "XText"}]}]}]}]],
            canvas.transform)
        local component = node:GetComponent(XGUI.XCstomAlert)
        component:Show("one")
        component:Show("two")
        return component
    end,
    ["XGUI.XFloatTexts"] = function(canvas)
        local node = instantiate([[{"components": [{"type": "XFloatTexts", "template": "./Line"}],
            "children": [{"name": "Line", "components": [{"type": "Text"}]}]}]], canvas.transform)
        local component = node:GetComponent(XGUI.XFloatTexts)
        component:Show("+1")
        component:Show("+2")
        step()
        return component
    end,
    ["XGUI.XFightPromote"] = function(canvas)
        local node = instantiate([[{"components": [{"type": "CanvasGroup"}, {"type": "XFightPromote",
            "rootGroup": ".", "tweenText": "./Number", "point": "./Goal", "startTans": "./Marker"}],
            "children": [{"name": "Number", "components": [{"type": "Text"}]}, {"name": "Goal"},
                {"name": "Marker"}]}]], canvas.transform)
        local component = node:GetComponent(XGUI.XFightPromote)
        component:PromoteAnim(50, never)
        wait(0.5)
        return component
    end,
    SectorProgressBar = function(canvas)
        local node = Engine.SceneNode("Fan", canvas.transform)
        node:AddComponent(Engine.MeshRenderer)
        local component = node:AddComponent(SectorProgressBar)
        step()
        component.angleDegree = 200
        return component
    end,
    ["XGUI.XStarsGroup"] = function(canvas)
        local node = instantiate([[{"components": [{"type": "XStarsGroup", "template": "./Star",
            "points": [{"Array": ["./Star"]}]}], "children": [{"name": "Star"}]}]], canvas.transform)
        local component = node:GetComponent(XGUI.XStarsGroup)
        step()
        component.starNum = 1
        return component
    end,
}

test("each widget can be destroyed in the middle of its work, alone or with its node", function()
    for name, make in pairs(widgets) do
        for _, withNode in ipairs({ false, true }) do
            current = name .. (withNode and " with its node" or " alone")
            local canvas = makeCanvas()
            destroyed = false
            local component = make(canvas)
            step()
            component:Destroy()
            if withNode then canvas:Destroy() end
            -- Destruction takes place at the end of the frame.
            step()
            destroyed = true
            wait(3)
            if not withNode then canvas:Destroy() end
            step()
        end
    end
end)

test("an alert can be torn down twice, by a script and then by its node", function()
    local component = alert("XAlert", makeCanvas())
    component:ShowAlert("one", false, 0)
    component:OnDestroy()
    component:OnDestroy()
    component:ShowAlert("two", false, 0)
    component.sceneNode:Destroy()
    wait(3)
end)
