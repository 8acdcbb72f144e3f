-- The sample's scene shaders, installed as a game ships them, and a small lit stage to draw them on.
local quality = {}

local Vector3, Color = Engine.Vector3, Engine.Color
local Level = QualityManager.QualityLevel

local shaders = { "Default-Texture", "SceneLightBlinnPhong", "SceneLightBlinnPhongRSKY",
    "SceneLightBlinnPhongRSKYWeather", "SceneLightBlinnPhongRMC", "SceneLightBlinnPhongTerrain",
    "SceneLightBlinnPhongTerrainWeather", "SceneBuildingFullPBR", "SceneTerrainFullPBR", "SceneT4MTerrain01",
    "SceneWater" }

local function readFile(path)
    local file <close> = assert(io.open(path, "rb"))
    return file:read("a")
end

--- Installs the shaders, leaving out those named in `without`, and waits for their registry.
function quality.install(without)
    local files = {}
    for _, name in ipairs(shaders) do
        if not (without and without[name]) then
            files[name .. ".shader"] = readFile(testFolder .. "/../../../sample/assets/shaders/" .. name .. ".shader")
        end
    end
    Test.Game.Install(files)
    local loader = XShader.InitShaders()
    waitUntil(function() return loader:IsDone() end)
    assert(XShader.isInitSuccessful)
end

--- Sets the level without storing it, telling the components.
function quality.set(level)
    QualityManager.SetQuality(level, true, false)
end

--- The levels from the lowest to the highest, with their names.
quality.levels = { { "SLow", Level.SLow }, { "Low", Level.Low }, { "Middle", Level.Middle },
    { "High", Level.High }, { "Shigh", Level.Shigh } }

--- A camera tagged as the main one at `position`, looking at `target`.
function quality.camera(position, target)
    local camera = Engine.SceneNode("Main Camera"):AddComponent(Engine.Camera)
    camera.sceneNode.tag = "MainCamera"
    camera.backgroundColor = Color(0.2, 0.2, 0.25, 1)
    camera.transform.position = position or Vector3(0, 0, -5)
    camera.transform:LookAt(target or Vector3(0, 0, 0))
    return camera
end

--- A square of the given size at `position`, facing the camera, whose normals tilt up by `tilt`
--- (a fraction of a right angle), drawn with a material on the named shader.
function quality.panel(shaderName, position, size, tilt)
    local node = Engine.SceneNode(shaderName)
    node.transform.position = position
    local renderer = node:AddComponent(Engine.MeshRenderer)
    local half = size / 2
    local mesh = Engine.Mesh.MakeGrid(Engine.Rect(-half, -half, size, size))
    local angle = (tilt or 0) * math.pi / 2
    local normal = Vector3(0, math.sin(angle), -math.cos(angle))
    mesh:SetNormals({ normal, normal, normal, normal })
    renderer.mesh = mesh
    local material = Engine.Material((assert(XShader.GetShader(shaderName), shaderName)))
    material:SetColor("_Color", Color(0.55, 0.5, 0.45, 1))
    renderer.sharedMaterial = material
    return renderer
end

--- A soft sun high behind a camera at -z, and a dim ambient light.
function quality.sun()
    Engine.Lighting.ambientColor = Color(0.25, 0.25, 0.25, 1)
    local sun = Engine.SceneNode("Sun"):AddComponent(Engine.Light)
    sun.intensity = 0.6
    sun.transform.eulerAngles = Vector3(70, 10, 0)
    return sun
end

return quality
