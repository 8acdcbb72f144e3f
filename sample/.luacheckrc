-- luacheck settings for an xgame game: run `luacheck .` in the game's folder. The names that the
-- framework gives scripts come from its Lua reference, xgame.d.lua: set XGAME_REFERENCE to that
-- file when the game does not sit beside the framework's docs/.
std = "lua54"
max_line_length = 120

local reference = os.getenv("XGAME_REFERENCE") or "../docs/xgame.d.lua"
local found = io.open(reference)
if not found then error("luacheck: no Lua reference at " .. reference .. "; set XGAME_REFERENCE") end
found:close()

-- Classes and namespaces, and the prelude's functions, are not replaced, but their fields may be
-- set; what the game itself is asked to define (declared "name = nil" there) may be set too.
read_globals, globals = {}, {}
for line in io.lines(reference) do
    local name = line:match("^([%w_]+) = {") or line:match("^function ([%w_]+)%(")
    if name then read_globals[name] = { other_fields = true, read_only = false } end
    local defined = line:match("^([%w_]+) = nil")
    if defined then globals[#globals + 1] = defined end
end
