--- What the game tells the framework's developer tools about itself: `__allView` holds one key per
--- page that the home screen's menu opens, which the profiler lists as the game's views.
local menu = require("game.menu")

local Context = { __allView = {} }

for _, entry in ipairs(menu) do
    Context.__allView[entry.page] = entry.caption
end

return Context
