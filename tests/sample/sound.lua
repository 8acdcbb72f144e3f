-- Plays with the sound page as a player would: music, a click, the volumes, and a voice message
-- through the local voice service.
local menu = require("game.menu")
local shell = require("game.ui.shell")
local visit = require("visit")

local function openSoundPage(home)
    for index, entry in ipairs(menu) do
        if entry.page == "sound" then click(home.entries[index].button) end
    end
    return visit.awaitPage("sound")
end

local function hold(target, seconds)
    Engine.Input.InjectMouseMove(screenPointOf(target))
    Engine.Input.InjectMouseButton(0, true)
    step()
    wait(seconds)
    Engine.Input.InjectMouseButton(0, false)
    step()
end

return function()
    local microphone = storageFolder .. "/microphone.wav"
    assert(io.open(microphone, "wb")):write(toneFile("wav", 440, 3)):close()
    Engine.Device.microphone = microphone
    visit.start()
    local page = openSoundPage(visit.logIn())

    click(page.musicButton)
    assertEqual(page.musicButton.label, "停止音乐")
    -- The music loads first.
    waitUntil(function() return listen(0.2).left > 0.05 end)
    click(page.musicButton)
    listen(0.1)
    assertEqual(listen(0.2).left, 0)
    click(page.clickButton)
    waitUntil(function() return listen(0.04).left > 0.05 end)

    local master, music = page.rows[1], page.rows[2]
    music.slider.value = 0.5
    assertEqual(music.value.text, "-6 dB")
    pull(master.slider, Engine.Vector2(-2000, 0))
    Engine.Input.InjectMouseButton(0, false)
    step()
    assertEqual({ master.slider.value, master.value.text }, { 0, "静音" })
    shell.back()
    page = openSoundPage(visit.awaitPage("home"))
    assertEqual({ page.rows[1].slider.value, page.rows[1].value.text }, { 0, "静音" })
    assertNear(AudioManager.GetSaveVolume("MusicVolume"), -6.02, 0.01)
    page.rows[1].slider.value = 1

    hold(page.talkButton, 1.5)
    -- On a busy machine the voice service may have answered by the time the button is let go.
    if countLog("PostVoice response") == 0 then assertEqual(page.status.text, "正在发送…") end
    waitUntil(function() return countLog("PlayVoice") > 0 end)
    assertEqual(page.status.text, "正在播放 1.5 秒的语音")
    assertNear(listen(0.5).pitch, 440, 5)
    waitUntil(function() return page.status.text == "播放完毕" end)
    Test.Screen.Capture()
    shell.back()
    click(visit.awaitPage("home").logoutButton)
    visit.awaitPage("login")
end
