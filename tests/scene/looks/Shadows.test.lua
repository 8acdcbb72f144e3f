local looks, screen = require "looks", require "drawing.screen"

local Color, Rect, Vector3 = Engine.Color, Engine.Rect, Engine.Vector3
local castLayer, receiveLayer, entityLayer = 12, 13, 10

--- A renderer whose world box is `size`, standing at `position`.
local function block(name, position, size, parent)
    local node = Engine.SceneNode(name, parent)
    node.transform.position = position
    local mesh = Engine.Mesh()
    local x, y, z = size.x / 2, size.y / 2, size.z / 2
    mesh:SetTriangles({ Vector3(-x, -y, -z), Vector3(x, y, z) }, { 0, 1, 0 })
    local renderer = node:AddComponent(Engine.MeshRenderer)
    renderer.mesh = mesh
    return renderer
end

test("casters register once and switch the shadow on and off", function()
    looks.install()
    local shadow = XProjShadow.scene
    assert(shadow ~= XProjShadow.gui)
    assertEqual({ shadow.sceneNode.name, shadow.sceneNode.activeSelf, shadow.transform.parent.sceneNode.name },
        { "XProjShadow-scene", false, "XProjShadow" })
    local hero = looks.hero()
    local body, head = looks.part(hero, "Body"), looks.part(hero, "Head")
    shadow:AddCast(body)
    shadow:AddCast(body)
    step()
    assertEqual({ shadow.rendererCount, body.sceneNode.layer, shadow.sceneNode.activeSelf }, { 1, castLayer, true })
    shadow:RemoveCast(head)
    assertEqual({ shadow.rendererCount, head.sceneNode.layer }, { 1, 0 })
    shadow:RemoveCast(body)
    assertEqual({ shadow:Contains(body), body.sceneNode.layer, shadow.sceneNode.activeSelf },
        { false, entityLayer, false })

    -- Hidden, it still takes every skinned part of the hero, but stays off until shown again.
    shadow.shadowVisible = false
    shadow:AddCast(hero)
    assertEqual({ shadow:Contains(body), shadow:Contains(head), head.sceneNode.layer, shadow.sceneNode.activeSelf },
        { true, true, castLayer, false })
    shadow.shadowVisible = true
    assert(shadow.sceneNode.activeSelf)
    shadow:Clear()
    assertEqual({ shadow:Contains(body), body.sceneNode.layer, shadow.sceneNode.activeSelf },
        { false, castLayer, false })
end)

test("the covered box is fitted around the casters within reach of the centre", function()
    looks.install()
    local shadow = XProjShadow.scene
    shadow:AddCast(block("Lone", Vector3(3, 0, 0), Vector3(2, 4, 2)))
    step()
    -- Extents (1, 2, 1) and the margin of 2.5 give a half height of |(3.5, 2.25, 3.5)|.
    assertNear(shadow.bounds.center, Vector3(3, 0, 0))
    assertNear(shadow.bounds.extents, Vector3(3.5, 4.5, 3.5))
    assertNear(shadow.camera.orthographicSize, 5.4371, 1e-3)
    assertEqual(shadow.projector.orthographicSize, shadow.camera.orthographicSize)
    -- The shadow looks straight down, from half its depth above the box.
    assertNear(shadow.transform.position, Vector3(3, 250, 0), 1e-3)
    shadow:Clear()

    local centre = Engine.SceneNode("Centre")
    shadow.centerTransform = centre.transform
    local near = block("Near", Vector3(20, 0, 0), Vector3(1, 1, 1))
    local far = block("Far", Vector3(0, 0, 20.01), Vector3(1, 1, 1))
    local mine = block("Mine", Vector3(1, 0, 0), Vector3(1, 1, 1), centre.transform)
    for _, renderer in ipairs({ near, far, mine }) do shadow:AddCast(renderer) end
    step()
    local function layers() return { near.sceneNode.layer, far.sceneNode.layer, mine.sceneNode.layer } end
    assertEqual(layers(), { castLayer, entityLayer, castLayer })
    assert(shadow.bounds:Contains(Vector3(0, 5, 0)))
    assert(shadow.bounds:Contains(Vector3(20, 0, 0)))
    -- Only the centre's own parts, when asked; one that comes back in reach casts again.
    shadow.onlyShowMain = true
    far.transform.position = Vector3(0, 0, 5)
    step()
    assertEqual(layers(), { entityLayer, entityLayer, castLayer })
    shadow.onlyShowMain = false
    step()
    assertEqual(layers(), { castLayer, castLayer, castLayer })
end)

test("a new texture size replaces the texture of camera and projection", function()
    looks.install()
    local shadow = XProjShadow.gui
    shadow:AddCast(block("Caster", Vector3(0, 0, 0), Vector3(1, 1, 1)))
    step()
    local first = shadow.renderTexture
    local material = shadow.projector.material
    assertEqual({ first.width, shadow.camera.target, material:GetTexture("_ShadowTex") },
        { shadow.textureSize, first, first })
    shadow.textureSize = 256
    step()
    local second = shadow.renderTexture
    assertEqual({ second.width, second.height, shadow.camera.target, material:GetTexture("_ShadowTex") },
        { 256, 256, second, second })
    assert(EngineExtension.IsNull(first))
    assertEqual(second.name, "XProjShadow-gui RenderTexture")
end)

test("the hero's shadow falls on the receiving ground only", function()
    looks.install()
    screen.start(320, 240)
    local camera = Engine.SceneNode("Camera"):AddComponent(Engine.Camera)
    camera.backgroundColor = Color(0.55, 0.74, 0.92, 1)
    camera.transform.position = Vector3(0, 3.2, -5)
    camera.transform:LookAt(Vector3(0, 0.6, -0.5))
    Engine.Lighting.ambientColor = Color(0.45, 0.45, 0.5, 1)
    local sun = Engine.SceneNode("Sun"):AddComponent(Engine.Light)
    sun.transform.eulerAngles = Vector3(50, 200, 0)
    sun.shadowStrength = 1

    local function ground(name, area, layer)
        local node = Engine.SceneNode(name)
        local renderer = node:AddComponent(Engine.MeshRenderer)
        renderer.mesh = Engine.Mesh.MakeGrid(area)
        local material = Engine.Material(Engine.Shader.FindBuiltIn("Engine/Lit"))
        material.mainColor = Color(0.45, 0.62, 0.32, 1)
        renderer.sharedMaterial = material
        node.transform.eulerAngles = Vector3(90, 0, 0)
        node.layer = layer
        return node
    end
    ground("Ground", Rect(-4, -4, 8, 3.5), receiveLayer)
    -- Beyond the hero the ground does not receive.
    ground("Path", Rect(-4, -0.5, 8, 4.5), 0)

    local hero = looks.hero()
    local shadow = XProjShadow.scene
    shadow.centerTransform = hero.transform
    shadow:SetLight(sun)
    shadow:AddCast(hero)
    step(3)
    local picture = screen.capture()
    local function brightness(world)
        local at = camera:WorldToScreenPoint(world)
        local c = picture:GetPixel(math.floor(at.x), math.floor(at.y))
        return c.r + c.g + c.b
    end
    -- The light comes from behind the hero's left, so the shadow lies before the hero's right foot.
    local shaded, bare = brightness(Vector3(-0.35, 0, -0.9)), brightness(Vector3(-2.2, 0, -0.9))
    assert(shaded < 0.7 * bare, ("shaded %.2f, bare %.2f"):format(shaded, bare))
    assertEqual(hero.transform:Find("Body").sceneNode.layer, castLayer)
end)
