local screen, effects = require "drawing.screen", require "ui.widgets.effects"
local Color, Vector4 = Engine.Color, Engine.Vector4

local white, black = Color(1, 1, 1, 1), Color(0, 0, 0, 1)

-- A white screen under the tutorial's black overlay.
local function makeOverlay()
    local canvas = makeCanvas()
    makeBox(canvas, "Page", 0, 0, 400, 300)
    local overlay = makeBox(canvas, "Overlay", 0, 0, 400, 300)
    overlay:GetComponent(Engine.Image).color = black
    return overlay:AddComponent(XGuideMask)
end

test("the overlay leaves a round or square hole where the guide points", function()
    screen.start(400, 300)
    effects.install()
    local mask = makeOverlay()
    -- Given before the start, in the units of a screen twice as wide.
    mask:SetMaterial(1, 800, Vector4(200, 300, 80, 0))
    step()
    screen.assertShows({ { 100, 150, white }, { 130, 150, white }, { 150, 150, black }, { 300, 150, black } })
    mask:SetMaterial(2, 400, Vector4(300, 100, 40, 20))
    step()
    screen.assertShows({ { 300, 100, white }, { 335, 115, white }, { 345, 100, black }, { 300, 125, black },
        { 100, 150, black } })
    mask:SetMaterial(0, 400, Vector4(300, 100, 40, 20))
    step()
    screen.assertShows({ { 300, 100, black } })
end)

test("without its shader the overlay keeps its plain look", function()
    screen.start(400, 300)
    local mask = makeOverlay()
    mask:SetMaterial(1, 400, Vector4(200, 150, 50, 0))
    step()
    screen.assertShows({ { 200, 150, black } })
end)
