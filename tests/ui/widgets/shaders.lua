-- Registers the sample's shaders, as the client does at its start.
local shaders = {}

local function read(name)
    local file = assert(io.open(testFolder .. "/../../sample/assets/shaders/" .. name, "rb"))
    local text = file:read("a")
    file:close()
    return text
end

--- Installs a game that ships the named shaders beside the default one, and registers them all.
function shaders.install(names)
    local files = { ["Default-Texture.shader"] = read("Default-Texture.shader") }
    for _, name in ipairs(names) do files[name] = read(name) end
    Test.Game.Install(files)
    local loader = XShader.InitShaders()
    waitUntil(function() return not loader.isPending end, 0)
end

return shaders
