-- A fight on a small headless screen: a 3D camera on the scene and an interface camera that draws
-- a camera canvas over it, as a game sets them up.
local screen = require "drawing.screen"

local stage = {}

local SceneNode, Vector3, Color = Engine.SceneNode, Engine.Vector3, Engine.Color

stage.width, stage.height = 200, 150
local uiLayer = 5

--- Starts the fight and the screen; returns the 3D camera, the interface camera and the canvas.
function stage.start()
    Test.TextGame.Install()
    XGame.Mapfting.MapFtingPro.instance:AwakeFight()
    screen.start(stage.width, stage.height)
    local eye = SceneNode("Eye")
    eye.tag = "MainCamera"
    local camera = eye:AddComponent(Engine.Camera)
    camera.cullingMask, camera.backgroundColor = ~(1 << uiLayer), Color(0.1, 0.1, 0.15)
    eye.transform.position = Vector3(0, 0, -10)

    local uiEye = SceneNode("UiEye")
    uiEye.tag = "GUICamera"
    local ui = uiEye:AddComponent(Engine.Camera)
    ui.cullingMask, ui.depth, ui.clearMode = 1 << uiLayer, 1, Engine.ClearMode.Depth
    uiEye.transform.position = Vector3(0, -1000, 0)

    local canvasNode = makeCanvas()
    canvasNode.layer = uiLayer
    local canvas = canvasNode:GetComponent(Engine.Canvas)
    canvas.mode, canvas.worldCamera = Engine.CanvasMode.Camera, ui
    return { camera = camera, ui = ui, canvas = canvasNode }
end

--- How many pixels of the box (from the bottom left, ends included) are far from the background.
function stage.lit(picture, x0, y0, x1, y1)
    local count = 0
    for x = x0, x1 do
        for y = y0, y1 do
            local seen = picture:GetPixel(x, y)
            if seen.r + seen.g + seen.b > 1 then count = count + 1 end
        end
    end
    return count
end

--- The lit pixels' centre of the whole screen, or nil.
function stage.litCentre(picture)
    local sx, sy, count = 0, 0, 0
    for x = 0, stage.width - 1 do
        for y = 0, stage.height - 1 do
            local seen = picture:GetPixel(x, y)
            if seen.r + seen.g + seen.b > 1 then sx, sy, count = sx + x, sy + y, count + 1 end
        end
    end
    if count == 0 then return nil end
    return sx / count, sy / count, count
end

--- A node in the scene at that place.
function stage.node(name, x, y, z)
    local node = SceneNode(name)
    node.transform.position = Vector3(x, y, z)
    return node
end

return stage
