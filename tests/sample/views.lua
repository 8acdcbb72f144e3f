-- The developer tools' list of views names the sample's pages, and opens and closes them.
local visit = require("visit")

return function()
    visit.start()
    visit.logIn()
    local views = require("game.framework.Context").__allView
    assertEqual({ views.bag ~= nil, views.world ~= nil, views.login }, { true, true, nil })
    local GUIManager = _G.GUIManager
    assertEqual(GUIManager.getView("home"), { is_open = true })
    GUIManager.openView("bag")
    visit.awaitPage("bag")
    assertEqual({ GUIManager.getView("bag"), GUIManager.getView("home") }, { { is_open = true }, nil })
    -- Closing a view that is not shown changes nothing; closing the one shown goes back.
    GUIManager.closeView("home")
    GUIManager.closeView("bag")
    click(visit.awaitPage("home").logoutButton)
    visit.awaitPage("login")
end
