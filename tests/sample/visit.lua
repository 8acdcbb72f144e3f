-- What every walk through the sample does first: start it as the launcher would, and log in.
local shell = require("game.ui.shell")

local visit = {}

--- What the launcher does once the content is current.
function visit.start()
    local mixer = AudioManager.Init()
    TimerManager.AddCoroutine(mixer)
    waitUntil(function() return not mixer.isPending end)
    local shaders = XShader.InitShaders()
    waitUntil(function() return shaders:IsDone() end)
    assert(AudioManager.isInitSuccessful and XShader.isInitSuccessful)
    require("game.main").main()
end

--- Waits for the page `name` to show, takes a screenshot and returns the page.
function visit.awaitPage(name)
    waitUntil(function()
        local page = shell.current()
        return page and page.name == name
    end)
    step(2)
    Test.Screen.Capture()
    return shell.current()
end

--- Logs in as "Ann" from the login page, and returns the home page.
function visit.logIn()
    local login = visit.awaitPage("login")
    login.nameField.text = "Ann"
    click(login.enterButton)
    -- The services answer in real time, but the login gives up on them by the clock, which a test
    -- steps faster than that on a busy machine: it stands still until they have answered.
    waitUntil(function() return shell.current() ~= login or login.enterButton.interactable end, 0)
    return visit.awaitPage("home")
end

return visit
