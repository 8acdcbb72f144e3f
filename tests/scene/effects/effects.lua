-- The sample's post-effect shaders, registered as a game registers them, and a stage to try them on:
-- a 100 x 100 screen, black, with a white square in its middle.
local screen = require "drawing.screen"

local effects = {}

local Color, Vector3 = Engine.Color, Engine.Vector3

local shaders = { "Default-Texture", "RadialBlurShader2", "SimpleBlurEffect", "Distort", "FastBloom",
    "ColorCorrectionEffect", "FastBlur", "ColorCorrectionLookup", "BrightPassFilter2", "BlurAndFlares",
    "LensFlareCreate", "BlendForBloom" }

local function readFile(path)
    local file <close> = assert(io.open(path, "rb"))
    return file:read("a")
end

--- A picture of that size, of one colour or of what `paint(x, y)` gives.
function effects.texture(width, height, paint)
    local texture = Engine.Texture2D(width, height)
    for x = 0, width - 1 do
        for y = 0, height - 1 do
            texture:SetPixel(x, y, type(paint) == "function" and paint(x, y) or paint)
        end
    end
    return texture
end

--- A ramp that sends every channel to `low` at 0 and `high` at 1.
function effects.ramp(low, high)
    return effects.texture(16, 4, function(x)
        return Color.Lerp(low, high, x / 15)
    end)
end

--- Installs the shaders and the extra files (name -> bytes), waits for the registry, and sets
--- the stage. Gives its camera.
function effects.start(files)
    files = files or {}
    for _, name in ipairs(shaders) do
        files[name .. ".shader"] = readFile(testFolder .. "/../../../sample/assets/shaders/" .. name .. ".shader")
    end
    Test.Game.Install(files)
    local loader = XShader.InitShaders()
    waitUntil(function() return loader:IsDone() end)

    screen.start(100, 100)
    local camera = Engine.SceneNode("Camera"):AddComponent(Engine.Camera)
    camera.orthographic, camera.orthographicSize = true, 50
    camera.backgroundColor = Color.black
    camera.transform.position = Vector3(50, 50, -10)
    local square = Engine.SceneNode("Square"):AddComponent(Engine.SpriteRenderer)
    square.sprite = Engine.Sprite(Engine.Texture2D.white, Engine.Rect(0, 0, 1, 1), Engine.Vector2.zero, 1)
    square.transform.position = Vector3(30, 30, 0)
    square.transform.localScale = Vector3(40, 40, 1)
    return camera
end

--- The brightness of a pixel, from 0 to 1.
function effects.at(picture, x, y)
    local c = picture:GetPixel(x, y)
    return (c.r + c.g + c.b) / 3
end

return effects
