std = "lua54"
max_line_length = 120
exclude_files = { "build/", "docs/xgame.d.lua" }

-- The classes and namespaces of the API reference, and what a game defines for the framework; and
-- the prelude's functions, which every game gets.
globals, read_globals = {}, {}
for line in io.lines("docs/xgame.d.lua") do
    globals[#globals + 1] = line:match("^([%w_]+) = {") or line:match("^([%w_]+) = nil")
    read_globals[#read_globals + 1] = line:match("^function ([%w_]+)%(")
end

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

-- What the benchmarks give their scripts.
files["bench/"] = { read_globals = { "instantiate", "largestCrowd" } }
