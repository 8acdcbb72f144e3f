-- The toasts, bars, floating texts and gauges, each made busy under `canvas`; `never` is a callback
-- that must not be called once the widget has gone. Each entry returns the component to destroy.
local Color = Engine.Color

--- Calls `never` only once `target` has been destroyed: a widget at work reports until then.
local function afterwards(never, target)
    return function()
        if EngineExtension.IsNull(target()) then never() end
    end
end

local toast = [[{"name": "Toast", "active": false, "components": [{"type": "CanvasGroup"}, {"type": "XImage"}],
    "children": [{"name": "Text", "components": [{"type": "XText"}, {"type": "GradientEffect"}]}]}]]

local function alert(class, canvas, never)
    local node = instantiate(([[{"components": [{"type": "%s", "m_Template": "./Toast",
        "m_OffsetPos": [0, 30, 0]}], "children": [%s]}]]):format(class, toast), canvas.transform)
    local component = node:GetComponent(XGUI[class])
    component.onCloseFunLua:Add(never)
    return component
end

local function bar(canvas, class, never)
    local component = makeBox(canvas, "Bar", 0, 0, 100, 10):AddComponent(class)
    component.maxValue = 100
    component.onProgress = afterwards(never, function() return component end)
    component.onProgressEnd = afterwards(never, function() return component end)
    return component
end

return {
    ["XGUI.XAlert, with toasts rising and waiting"] = function(canvas, never)
        local component = alert("XAlert", canvas, never)
        for i = 1, 3 do component:ShowAlert("toast" .. i, i == 1, 0) end
        return component
    end,
    ["XGUI.XMagicalAlert, popping in"] = function(canvas, never)
        local component = alert("XMagicalAlert", canvas, never)
        component:ShowAlert("pop")
        component:ShowAlert("pop again")
        return component
    end,
    ["XGUI.XSideAlert, bouncing"] = function(canvas, never)
        local component = alert("XSideAlert", canvas, never)
        component:ShowAlert("side", Color.red, Color.blue, Color.white, Color.black)
        return component
    end,
    ["XGUI.XProgress, running with runs waiting and stepping"] = function(canvas, never)
        local component = bar(canvas, XGUI.XProgress, never)
        component:runProgress2(50, 1)
        component:runProgress2(80, 1)
        component:startProgress(90, 0.1)
        return component
    end,
    ["XGUI.XProgressEffect, running"] = function(canvas, never)
        local component = bar(canvas, XGUI.XProgressEffect, never)
        component.effect = makeBox(canvas, "Marker", 0, 0, 5, 5).transform
        component:runProgress(50, 1)
        return component
    end,
    ["XGUI.XProgressSize, running with a run waiting"] = function(canvas, never)
        local node = instantiate([[{"rect": {"sizeDelta": [100, 10]},
            "components": [{"type": "XProgressSize", "progress_img": "./Fill"}],
            "children": [{"name": "Fill", "components": [{"type": "Image"}]}]}]], canvas.transform)
        local component = node:GetComponent(XGUI.XProgressSize)
        local gone = afterwards(never, function() return component end)
        component.onProgress, component.onProgressEnd, component.onProgressDone = gone, gone, gone
        component:SetValue(40, 100, 1, true)
        component:SetValue(80, 100, 1, true)
        return component
    end,
    ["XGUI.XCstomAlert, with cells fading"] = function(canvas)
        local node = instantiate([[{"components": [{"type": "XCstomAlert", "m_Content": ".", "m_Cell": "./Cell"}],
            "children": [{"name": "Cell", "children": [{"name": "Text", "components": [{"type": "XText"}]}]}]}]],
            canvas.transform)
        local component = node:GetComponent(XGUI.XCstomAlert)
        component:Show("one")
        component:Show("two")
        return component
    end,
    ["XGUI.XFloatTexts, with texts floating and waiting"] = function(canvas)
        local node = instantiate([[{"components": [{"type": "XFloatTexts", "template": "./Line"}],
            "children": [{"name": "Line", "components": [{"type": "Text"}]}]}]], canvas.transform)
        local component = node:GetComponent(XGUI.XFloatTexts)
        component:Show("+1")
        component:Show("+2")
        return component
    end,
    ["XGUI.XFightPromote, counting up"] = function(canvas, never)
        local node = instantiate([[{"components": [{"type": "CanvasGroup"}, {"type": "XFightPromote",
            "rootGroup": ".", "tweenText": "./Number", "point": "./Goal", "startTans": "./Marker"}],
            "children": [{"name": "Number", "components": [{"type": "Text"}]}, {"name": "Goal"},
                {"name": "Marker"}]}]], canvas.transform)
        local component = node:GetComponent(XGUI.XFightPromote)
        component:PromoteAnim(50, never)
        wait(0.5)
        return component
    end,
    ["SectorProgressBar, with a mesh just replaced"] = function(canvas)
        local node = Engine.SceneNode("Fan", canvas.transform)
        node:AddComponent(Engine.MeshRenderer)
        local component = node:AddComponent(SectorProgressBar)
        step()
        component.angleDegree = 200
        return component
    end,
    ["XGUI.XProgressImage, drawing a sliced bar"] = function(canvas)
        local texture = Engine.Texture2D(30, 4)
        local image = makeBox(canvas, "Bar", 0, 0, 100, 10, XGUI.XProgressImage):GetComponent(XGUI.XProgressImage)
        image.sprite = Engine.Sprite(texture, Engine.Rect(0, 0, 30, 4), Engine.Vector2(0.5, 0.5), 100,
            Engine.Vector4(10, 0, 10, 0))
        image.imageType, image.fillAmount = Engine.ImageType.Sliced, 0.5
        return image
    end,
    ["XGUI.XCircleFillAmount, with its marker placed"] = function(canvas)
        local node = instantiate([[{"rect": {"sizeDelta": [100, 100]},
            "components": [{"type": "Image"}, {"type": "XCircleFillAmount", "image": ".", "effect": "./Marker",
                "m_radius": 40, "m_fillAmount": 0.25}],
            "children": [{"name": "Marker", "components": [{"type": "XCircleEffect"}]}]}]], canvas.transform)
        local component = node:GetComponent(XGUI.XCircleFillAmount)
        component.fillAmount = 0.5
        return component
    end,
    ["XGUI.XCircleEffect, turning with its fill"] = function(canvas)
        local marker = Engine.SceneNode("Marker", canvas.transform):AddComponent(XGUI.XCircleEffect)
        marker:OnFillAmountChange(nil, 0.75, 20)
        return marker
    end,
    ["SliderHelper, listening to its slider"] = function(canvas)
        local node = instantiate([[{"components": [{"type": "Slider", "maxValue": 4},
            {"type": "SliderHelper", "targetText": "./Value"}],
            "children": [{"name": "Value", "components": [{"type": "Text"}]}]}]], canvas.transform)
        local slider = node:GetComponent(Engine.Slider)
        local value = node.transform:Find("Value").sceneNode:GetComponent(Engine.Text)
        step()
        slider.value = 1
        -- Once the helper has gone, its slider moves without it.
        return node:GetComponent(SliderHelper), function()
            if EngineExtension.IsNull(slider) then return end
            slider.value = 3
            assertEqual(value.text, "1.00")
        end
    end,
    ["TimeLineHelper, dragged"] = function(canvas)
        local node = instantiate([[{"rect": {"sizeDelta": [200, 20], "pivot": [0, 0.5]},
            "components": [{"type": "Image"}, {"type": "TimeLineHelper", "target": "./Marker", "text": "./Label"}],
            "children": [{"name": "Marker"}, {"name": "Label", "components": [{"type": "Text"}]}]}]],
            canvas.transform)
        local left = screenPointOf(node) - Engine.Vector2(100, 0)
        drag(left + Engine.Vector2(20, 0), Engine.Vector2(60, 0), 1)
        return node:GetComponent(TimeLineHelper)
    end,
    ["XGUI.XStarsGroup, showing its stars"] = function(canvas)
        local node = instantiate([[{"components": [{"type": "XStarsGroup", "template": "./Star",
            "points": [{"Array": ["./Star"]}]}], "children": [{"name": "Star"}]}]], canvas.transform)
        local component = node:GetComponent(XGUI.XStarsGroup)
        step()
        component.starNum = 1
        return component
    end,
}
