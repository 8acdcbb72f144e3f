-- The pointer-input, swipe and service widgets, each made busy under `canvas`; `never` is a
-- callback that must not be called. Each entry returns the node to destroy and, optionally, what
-- must hold once it has gone.
local Vector2 = Engine.Vector2

local function box(canvas, name, width, height)
    return makeBox(canvas, name, 0, 0, width or 100, height or 100)
end

return {
    ["XGUI.XJoystick, held"] = function(canvas, never)
        local stick = instantiate([[{"rect": {"sizeDelta": [200, 200]}, "components": [{"type": "Image"},
            {"type": "XJoystick", "fadeUp": 2}], "children": [{"name": "Background", "rect": {"sizeDelta": [100, 100]},
            "components": [{"type": "Image"}], "children": [{"name": "Pivot", "rect": {}}]}]}]], canvas.transform)
        local joystick = stick:GetComponent(XGUI.XJoystick)
        joystick.onDoubleCall = never
        pull(stick, Vector2(30, 0))
        return joystick, function() assert(not Engine.Input.HasAxis("Horizontal")) end
    end,
    ["XPassEvent, with a click on its way"] = function(canvas)
        local button = box(canvas, "Button")
        button:AddComponent(XGUI.XButton)
        local layer = box(canvas, "Layer", 300, 300)
        layer:AddComponent(XPassEvent).onClick = function()
            layer:Destroy()
            button:Destroy()
        end
        click(layer)
        return layer
    end,
    ["XGuidePass, nested"] = function(canvas)
        local node = box(canvas, "Button")
        local overlay = box(canvas, "Overlay", 300, 300)
        node:AddComponent(XGUI.XButton).onClick = function()
            overlay:Destroy()
            node:Destroy()
        end
        node:AddComponent(XGuidePass)
        overlay:AddComponent(XGuidePass).passCount = 2
        click(overlay)
        return overlay
    end,
    XGuideMask = function(canvas)
        local mask = box(canvas, "Mask"):AddComponent(XGuideMask)
        mask:SetMaterial(1, 100, Engine.Vector4(1, 2, 3, 4))
        step()
        return mask
    end,
    ["XGUI.XDoubleClick, counting"] = function(canvas, never)
        local double = box(canvas, "Double"):AddComponent(XGUI.XDoubleClick)
        double.onClickCount = never
        click(double)
        return double
    end,
    ["XGUI.XClickComponent, closing itself"] = function(canvas)
        local node = box(canvas, "Popup")
        local closer = node:AddComponent(XGUI.XClickComponent)
        closer.IsEnable = true
        closer:AddIngoreList(canvas)
        closer:AddIngoreList(box(canvas, "Gone"))
        canvas.transform:Find("Gone").sceneNode:Destroy()
        closer.closeFunc:Add(function() node:Destroy() end)
        click(Vector2(1, 1))
        return node
    end,
    ["XGUI.XTouchDrag, mid-drag"] = function(canvas, never)
        local node = box(canvas, "Pad")
        local drag = node:AddComponent(XGUI.XTouchDrag)
        drag.onDrag = function() node:Destroy() end
        drag.onEndDrag = never
        pull(drag, Vector2(0, 40))
        return node, release
    end,
    ["XGUI.XTouchClick"] = function(canvas)
        local node = box(canvas, "Touch")
        node:AddComponent(XGUI.XTouchClick).onClick = function() node:Destroy() end
        click(node)
        return node
    end,
    ["XGUI.XTouchRotTarget, turning"] = function(canvas)
        local turner = box(canvas, "Pad"):AddComponent(XGUI.XTouchRotTarget)
        turner.target = Engine.SceneNode("Model", canvas.transform).transform
        drag(turner, Vector2(-40, 0))
        return turner
    end,
    ["XGUI.XVideoHelper, loading"] = function(canvas)
        local node = box(canvas, "Video")
        local helper = node:AddComponent(XGUI.XVideoHelper)
        helper.videoPlayer = node:AddComponent(Engine.VideoPlayer)
        helper.assetName = "a.mp4"
        step()
        return helper, function() assertEqual(Test.Game.CountReferences("a.mp4"), 0) end
    end,
    ["XGUI.XVideoHelper, playing"] = function(canvas, never)
        local node = makeBox(canvas, "Video", 0, 0, 64, 32, Engine.RawImage)
        local helper = node:AddComponent(XGUI.XVideoHelper)
        helper.videoPlayer, helper.rawImage = node:AddComponent(Engine.VideoPlayer), node:GetComponent(Engine.RawImage)
        local loaded = false
        helper.onComplete = function() loaded = true end
        helper:LoadAsset("a.mp4")
        waitUntil(function() return loaded end)
        helper.videoCompleted = never
        helper:Play()
        step(5)
        return helper, function() assertEqual(Test.Game.CountReferences("a.mp4"), 0) end
    end,
    ["XGUI.XDeviveSignal, pinging"] = function(canvas, never)
        NetworkManager.Instance:ConnectLogin("127.0.0.1", 9)
        Engine.Device.ping = 500
        local signal = Engine.SceneNode("Signal", canvas.transform):AddComponent(XGUI.XDeviveSignal)
        signal:CreatePing(never)
        signal:StartPing()
        step()
        return signal
    end,
    ["XSlideRotate, turning"] = function(canvas, never)
        local ring = box(canvas, "Ring", 300, 300):AddComponent(XSlideRotate)
        for angle = 0, 270, 90 do
            ring:AddCell(box(ring.sceneNode, "Cell", 10, 10).transform)
            ring:AddAngles(angle)
        end
        ring.onEndDragHandler = never
        ring:RightTurnEx()
        wait(0.3)
        return ring
    end,
    ["XSlipTurn, snapping"] = function(canvas, never)
        local wheel = box(canvas, "Wheel", 300, 300):AddComponent(XSlipTurn)
        wheel._turn = box(wheel.sceneNode, "Turn", 300, 300).transform
        wheel._turn.localEulerAngles = Engine.Vector3(0, 0, 100)
        wheel.onEndTurn = function() end
        wheel.onMiddleIndex = never
        wheel:onClicks()
        step(3)
        return wheel
    end,
    XSlipTurnCell = function(canvas)
        local cell = box(canvas, "Cell", 10, 10):AddComponent(XSlipTurnCell)
        cell._Turn = box(canvas, "Turn").transform
        cell._Turn.sceneNode:Destroy()
        step(2)
        return cell
    end,
    ["XScroRectAid, in a list"] = function(canvas)
        local list = instantiate([[{"rect": {"sizeDelta": [300, 100]}, "components": [{"type": "Image"},
            {"type": "XScrollRect", "content": "./Content", "viewport": "."},
            {"type": "XListView", "m_Template": "./Content/Item", "m_ListLayout": 0, "m_DataCount": 5},
            {"type": "XScroRectAid", "Target": "Icon", "mulriple": 1.5, "IsBuffer": true, "IsOverlay": true}],
            "children": [{"name": "Content", "rect": {},
            "children": [{"name": "Item", "rect": {"sizeDelta": [100, 100]},
            "children": [{"name": "Icon", "rect": {}}]}]}]}]], canvas.transform)
        local aid = list:GetComponent(XScroRectAid)
        aid.onEndDragHandler = function() list:Destroy() end
        drag(list, Vector2(-60, 0))
        return list
    end,
}
