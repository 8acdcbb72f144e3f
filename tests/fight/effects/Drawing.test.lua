local screen = require "drawing.screen"
local Color, Vector3 = Engine.Color, Engine.Vector3

test("a line link is drawn from its start to its end, and follows them", function()
    Test.EffectGame.Install()
    XGame.Mapfting.MapFtingPro.instance:AwakeFight()
    screen.start(100, 100)
    local camera = Engine.SceneNode("Camera"):AddComponent(Engine.Camera)
    camera.orthographic, camera.orthographicSize = true, 50
    camera.backgroundColor = Color.black
    camera.transform.position = Vector3(50, 50, -10)
    local from, to = Engine.SceneNode("From"), Engine.SceneNode("To")
    from.transform.position, to.transform.position = Vector3(10, 20, 0), Vector3(90, 20, 0)

    local key = MapftingEffectsAssets.instance:PlayLinkEffect("tether.preset", from.transform, to.transform, 3, 0, -1)
    waitUntil(function() return MapftingEffectsAssets.instance:GetEffect(key) end)
    step()
    screen.assertShows({ { 50, 20, Color(1, 0.5, 0.2) }, { 50, 30, Color.black }, { 50, 80, Color.black } })

    to.transform.position = Vector3(90, 80, 0)
    step()
    screen.assertShows({ { 50, 50, Color(1, 0.5, 0.2) }, { 88, 20, Color.black }, { 50, 20, Color.black } })
end)

test("in a debug build a flying effect can draw its path", function()
    Test.EffectGame.Install()
    XGame.Mapfting.MapFtingPro.instance:AwakeFight()
    Engine.Device.isDebugBuild = true
    XGame.Mapfting.MapFtingPro.instance.fightProgram.showEffectLine = true
    screen.start(100, 100)
    local camera = Engine.SceneNode("Camera"):AddComponent(Engine.Camera)
    camera.orthographic, camera.orthographicSize = true, 5
    camera.backgroundColor = Color.black
    camera.transform.position = Vector3(0, 0, -10)

    local fly = XGame.Fight.BezierFlyEffect()
    fly:LoadRes("beam.preset", nil)
    fly.transfrom.position = Vector3(-4, -2, 0)
    fly:SetBezierOffsetPos(nil, { Vector3(0, 4, 0) })
    fly:SetBezierCorner2(Vector3(-4, -2, 0), Vector3(4, -2, 0))
    step()
    -- The curve over (-4, -2), (0, 2) and (4, -2) passes through (0, 0), the middle of the screen.
    screen.assertShows({ { 50, 50, Color.white }, { 50, 56, Color.black }, { 50, 44, Color.black },
        { 50, 80, Color.black } })
end)
