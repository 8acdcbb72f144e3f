-- The sample's interface shaders, registered as a game registers them, and pictures to try them on.
local effects = {}

local Color = Engine.Color

local shaders = { "Default-Texture", "Gray", "MaskGray", "MaskRotate", "GaussianBlur", "Dissovle", "FlowLight",
    "SimpleTween", "PageTurn", "GuideMask" }

local function readFile(path)
    local file <close> = assert(io.open(path, "rb"))
    return file:read("a")
end

--- Installs a game with the shaders (all of them, or those named) and the extra files, and waits
--- for the registry.
function effects.install(files, shaderNames)
    files = files or {}
    for _, name in ipairs(shaderNames or shaders) do
        files[name .. ".shader"] = readFile(testFolder .. "/../../sample/assets/shaders/" .. name .. ".shader")
    end
    Test.Game.Install(files)
    local loader = XShader.InitShaders()
    waitUntil(function() return loader:IsDone() end)
end

--- A sprite of one colour, or of what `paint(x, y)` gives for each pixel.
function effects.sprite(width, height, paint)
    local texture = Engine.Texture2D(width, height)
    for x = 0, width - 1 do
        for y = 0, height - 1 do
            texture:SetPixel(x, y, type(paint) == "function" and paint(x, y) or paint or Color.white)
        end
    end
    return Engine.Sprite(texture)
end

--- An image of that colour on a new canvas.
function effects.image(name, x, y, width, height, color, class)
    local node = makeBox(effects.canvas or makeCanvas(), name, x, y, width, height, class)
    local image = node:GetComponent(class or Engine.Image)
    image.color = color or Color.white
    return image
end

return effects
