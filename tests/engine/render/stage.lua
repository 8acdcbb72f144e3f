-- A screen of 100 x 100 pixels, and things to put on it.
local screen = require "drawing.screen"

local stage = {}

--- An orthographic camera for which a unit is a pixel, and the origin the bottom left corner.
function stage.camera()
    local camera = Engine.SceneNode("Camera"):AddComponent(Engine.Camera)
    camera.orthographic, camera.orthographicSize = true, 50
    camera.backgroundColor = Engine.Color.black
    camera.transform.position = Engine.Vector3(50, 50, -10)
    return camera
end

function stage.start()
    screen.start(100, 100)
    return stage.camera()
end

--- Adds a component that has a white sprite over the rectangle.
function stage.sprite(class, x, y, width, height)
    local component = Engine.SceneNode("Sprite"):AddComponent(class)
    component.sprite = Engine.Sprite(Engine.Texture2D.white, Engine.Rect(0, 0, 1, 1), Engine.Vector2.zero, 1)
    component.transform.position = Engine.Vector3(x, y, 0)
    component.transform.localScale = Engine.Vector3(width, height, 1)
    return component
end

function stage.patch(color, ...)
    local renderer = stage.sprite(Engine.SpriteRenderer, ...)
    renderer.color = color
    return renderer
end

--- An opaque mesh over the rectangle, at that depth.
function stage.wall(color, z, ...)
    local renderer = Engine.SceneNode("Wall"):AddComponent(Engine.MeshRenderer)
    renderer.mesh = Engine.Mesh.MakeGrid(Engine.Rect(...))
    renderer.sharedMaterial = Engine.Material(Engine.Shader.FindBuiltIn("Engine/Opaque"))
    renderer.sharedMaterial.mainColor = color
    renderer.transform.position = Engine.Vector3(0, 0, z)
    return renderer
end

return stage
