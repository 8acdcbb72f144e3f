-- Plays with the toasts page as a player would: toasts of each kind, floating texts, and a
-- power-up that fills the bars and earns a star.
local menu = require("game.menu")
local shell = require("game.ui.shell")
local visit = require("visit")

local function openToastsPage(home)
    for index, entry in ipairs(menu) do
        if entry.page == "toasts" then click(home.entries[index].button) end
    end
    return visit.awaitPage("toasts")
end

--- The texts of the alert's toasts on show.
local function shownToasts(alert)
    local texts = {}
    for i = 0, alert.transform.childCount - 1 do
        local toast = alert.transform:GetChild(i)
        if toast.sceneNode.activeSelf and toast.localPosition.y > -999 then
            texts[#texts + 1] = toast:Find("Text"):GetComponent(XGUI.XText).text
        end
    end
    return texts
end

return function()
    visit.start()
    local page = openToastsPage(visit.logIn())
    assertEqual({ page.title.text, page.stars.starNum }, { "提示与进度", 2 })

    click(page.toastButton)
    click(page.toastButton)
    click(page.itemToastButton)
    click(page.itemToastButton)
    click(page.popButton)
    click(page.sideButton)
    click(page.floatButton)
    click(page.customButton)
    waitUntil(function() return #shownToasts(page.alert) == 3 end)
    local item = page.alert.transform:GetChild(page.alert.transform.childCount - 1)
    assertEqual(item:Find("item/icon"):GetComponent(XGUI.XImage).spriteAssetName, "avatar.png")

    click(page.powerButton)
    wait(0.9)
    Test.Screen.Capture()
    waitUntil(function() return page.progress:getValue() == 25 end)
    assertEqual({ page.stars.starNum, page.circle.fillAmount, page.capped.fillAmount }, { 3, 0.25, 0.25 })
    wait(0.7)
    assertEqual(page.level.sceneNode.transform:Find("Label"):GetComponent(Engine.Text).text, "25/100")
    Test.Screen.Capture()
    page.starsButton.onClick()
    assertEqual(page.stars.starNum, 0)
    step()
    Test.Screen.Capture()
    -- The time line follows a tap along it.
    local line = page.timeLine.transform
    click(screenPointOf(line) + Engine.Vector2(line.rect.width / 4, 0))
    assertEqual(line:Find("Value"):GetComponent(Engine.Text).text, "0.75")
    Test.Screen.Capture()
    shell.back()
    click(visit.awaitPage("home").logoutButton)
    visit.awaitPage("login")
end
