-- Pixels for Lua tests. The folder's Setup.cpp must call test::RegisterDrawingTypes.
local screen = {}

local tolerance = 3 / 255

--- Gives this test a headless screen of that size.
screen.start = Test.Screen.Start

--- Draws the current frame into a texture; Drawing.h says how to have it saved too.
screen.capture = Test.Screen.Capture

--- Each spot is { x, y, color }, counted from the bottom left. Without a picture, captures one.
function screen.assertShows(spots, picture)
    picture = picture or screen.capture()
    for _, spot in ipairs(spots) do
        local x, y, wanted = table.unpack(spot)
        local seen = picture:GetPixel(x, y)
        for _, channel in ipairs({ "r", "g", "b" }) do
            if math.abs(seen[channel] - wanted[channel]) > tolerance then
                error(("at (%d, %d): expected %s, got %s"):format(x, y, wanted, seen), 2)
            end
        end
    end
end

return screen
