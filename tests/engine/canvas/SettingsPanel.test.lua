local screen = require "drawing.screen"
local Color, Vector2 = Engine.Color, Engine.Vector2

--- Shows the hand-written panel, and gives a way to find its controls.
local function openPanel()
    screen.start(960, 720)
    local root = openFolder(testFolder .. "/settings"):Load("settings.preset"):Clone()
    step()
    return function(path, type)
        return root.transform:Find("Panel/" .. path).sceneNode:GetComponent(type)
    end
end

local function assertShows(target, color)
    local point = screenPointOf(target)
    screen.assertShows({ { math.floor(point.x), math.floor(point.y), color } })
end

test("every control of a hand-written panel answers the player", function()
    local find, clicks = openPanel(), 0
    find("Done", Engine.Button).onClick = function() clicks = clicks + 1 end
    assertShows(find("Music/Mark", Engine.Image), Color(1, 1, 1, 1))

    for _, name in ipairs({ "Done", "Music", "Name" }) do
        click(find(name, Engine.Image))
    end
    Engine.Input.InjectText("李逍遥 Li")
    drag(find("Volume/Handle", Engine.Image), Vector2(405, 0))
    drag(find("Notice", Engine.Image), Vector2(0, 400))
    wait(2)

    assertEqual(clicks, 1)
    assertEqual(find("Name/Text", Engine.Text).text, "李逍遥 Li")
    assertEqual(find("Volume", Engine.Slider).value, 75)
    assertNear(find("Notice", Engine.ScrollRect).verticalNormalizedPosition, 0)
    assertShows(find("Music/Mark", Engine.Image), Color(0, 0.6, 0, 1))
end)

test("a long drop-down list opens on the chosen option", function()
    local find = openPanel()
    local quality = find("Quality", Engine.Dropdown)
    click(quality)
    assertShows(find("Quality/Dropdown List/Items/Item 5/Mark", Engine.Image), Color(0, 0.6, 0, 1))
    click(find("Quality/Dropdown List/Items/Item 4", Engine.Toggle))
    assertEqual({ quality.captionText.text, quality.isExpanded }, { "超清", false })
end)

test("a drop-down refuses a template that a listener empties while it opens", function()
    local find = openPanel()
    local quality, field = find("Quality", Engine.Dropdown), find("Name", Engine.InputField)
    local list = quality.listTemplate
    list.sceneNode:SetActive(true)
    field.transform:SetParent(list, false)
    field:Focus()
    field.onEndEdit = function() list:Find("Items"):SetParent(quality.transform, false) end
    assertRaises("needs a listTemplate", quality.Show, quality)
    assertEqual(quality.isExpanded, false)
end)

test("a stored button swaps its sliced sprite while it is pressed", function()
    screen.start(200, 100)
    local function picture(center)
        local texture = Engine.Texture2D(12, 12)
        for i = 0, 12 * 12 - 1 do
            local x, y = i % 12, i // 12
            local isRim = math.min(x, y) < 3 or math.max(x, y) > 8
            texture:SetPixel(x, y, isRim and Color(1, 1, 1, 1) or center)
        end
        return texture:EncodePng()
    end
    local up, down, border = Color(0, 0, 1, 1), Color(1, 0, 0, 1), [[{"border": [4, 4, 4, 4]}]]
    local button = openFiles({
        ["up.png"] = picture(up), ["up.png.import"] = border,
        ["down.png"] = picture(down), ["down.png.import"] = border,
        ["button.preset"] = [[{"rect": {"sizeDelta": [160, 60]}, "components": [
            {"type": "Image", "sprite": "up.png", "imageType": "Sliced"},
            {"type": "Button", "transition": "SpriteSwap", "sprites": {"pressed": "down.png"}}]}]],
    }):Load("button.preset"):Clone(makeCanvas().transform)

    pull(button, Vector2(0, 0))
    screen.assertShows({ { 21, 50, Color(1, 1, 1, 1) }, { 26, 50, down } })
    release()
    assertShows(button, up)
end)
