-- Plays with the page of tweens as a player would: every button, the fold, and the way back.
local menu = require("game.menu")
local visit = require("visit")

local function openTweensPage(home)
    for index, entry in ipairs(menu) do
        if entry.page == "tweens" then click(home.entries[index].button) end
    end
    return visit.awaitPage("tweens")
end

return function()
    visit.start()
    local page = openTweensPage(visit.logIn())
    wait(1)

    click(page.shakeButton)
    click(page.countButton)
    click(page.flyButton)
    click(page.throwButton)
    click(page.rollButton)
    assertEqual(page.face.text, "?")
    wait(0.3)
    Test.Screen.Capture()
    wait(1.5)
    assertEqual({ page.landed.text, page.throwButton.interactable, page.rollButton.interactable },
        { "5", true, true })
    assert(page.number.text:match("^%d+$"), page.number.text)
    assert(page.face.text:match("^[1-6]$"), page.face.text)
    Test.Screen.Capture()

    local panel = page.node.transform:Find("Panel")
    click(page.foldButton)
    wait(0.2)
    assertEqual({ panel.anchoredPosition, page.foldButton.label }, { Engine.Vector2(0, -700), "展开" })
    Test.Screen.Capture()
    click(page.foldButton)
    wait(0.2)
    assertEqual(panel.anchoredPosition, Engine.Vector2(0, -45))

    click(page.backButton)
    click(visit.awaitPage("home").logoutButton)
    visit.awaitPage("login")
end
