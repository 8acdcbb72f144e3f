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
