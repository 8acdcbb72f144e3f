std = "lua54"
max_line_length = 120
exclude_files = { "build/", "docs/xgame.d.lua" }

-- The classes and namespaces are those of the API reference.
globals = {}
for line in io.lines("docs/xgame.d.lua") do
    globals[#globals + 1] = line:match("^([%w_]+) = {")
end

-- What the Lua host's prelude gives every game.
read_globals = { "print_info", "print_err", "print_war", "reportException", "class" }

files["tests/"] = {
    globals = { "Test" },
    read_globals = {
        "test", "step", "wait", "waitUntil", "assertEqual", "assertNear", "assertRaises",
        "expectLog", "allowLog", "countLog", "appFolder", "storageFolder", "testFolder",
        "packFiles", "openFiles", "openFolder", "instantiate",
        "listen", "toneFile",
        "makeCanvas", "makeBox", "screenPointOf", "click", "pull", "release", "drag", "pressKey",
    },
}
