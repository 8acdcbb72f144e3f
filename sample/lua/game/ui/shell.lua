--- Shows the game's pages, one at a time, on one canvas. A page NAME is the module game.pages.NAME
--- and the template NAME.preset, whose XView binds the parts that the module uses.
---
--- A page module may define, each called with the page itself (`self`, which holds the bindings):
--- `Open(...)` with what `shell.open` was given, `Relabel()` when the language changes, and
--- `Close()` before its node goes.
local shell = {}

local Assets = AssetManagement.AssetUtility

local root       -- The canvas' transform.
local current    -- The page shown: its module's instance, with `node`.
local opening    -- The name of the page being loaded, if any.
local previous   -- How to open the page shown before: { name, arguments }.

local function close()
    if not current then return end
    if current.Close then current:Close() end
    Assets.DestroyAsset(current.node)
    current = nil
end

--- Makes the canvas. The loading screen stays until the first page is up.
function shell.start(done)
    local loader = Assets.LoadAsset("ui_root.preset", Engine.SceneNode, true)
    loader.onComplete:Add(function()
        if loader.Error then return XLogger.ERROR("shell: " .. loader.Error) end
        root = loader:Instantiate().transform
        -- Pages outlive the switches between scenes that the world page makes.
        root.sceneNode:KeepAcrossLoads()
        -- A page closes when the app quits too, so that it lets go of what it gave the framework.
        local function quit()
            Engine.Application.onQuit:Remove(quit)
            close()
        end
        Engine.Application.onQuit:Add(quit)
        done()
    end)
end


--- Replaces the page shown by the page `name`, once its template has loaded (and downloaded, when
--- it comes only from the server). Asking again while one loads changes nothing.
function shell.open(name, ...)
    if opening then return end
    opening = name
    local module, arguments = require("game.pages." .. name), table.pack(...)
    local loader = Assets.LoadAsset(name .. ".preset", Engine.SceneNode, true)
    loader.onComplete:Add(function()
        opening = nil
        if loader.Error then return XLogger.ERROR("shell: page " .. name .. ": " .. loader.Error) end
        if current then previous = { current.name, current.arguments } end
        close()
        local node = loader:Instantiate(root)
        local page = setmetatable({ name = name, node = node, arguments = arguments }, { __index = module })
        node:GetComponent(XGUI.XView):InitInject(page)
        current = page
        if page.Open then page:Open(table.unpack(arguments, 1, arguments.n)) end
        shell.onOpen(name)
    end)
end

--- Returns to the page shown before this one, as it was opened.
function shell.back()
    if previous then shell.open(previous[1], table.unpack(previous[2], 1, previous[2].n)) end
end

--- The page shown, or nil.
function shell.current()
    return current
end

--- Has every part of the page shown take the current language.
function shell.relabel()
    if current and current.Relabel then current:Relabel() end
end

--- Called with the name of each page once it is shown.
function shell.onOpen(_) end

return shell
