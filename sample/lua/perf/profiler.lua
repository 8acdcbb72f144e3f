--- The Lua profiler that a debug build's profiler page starts and stops: while it runs, it counts
--- the calls of every Lua function and the time spent in each, callees included; `save` stops it
--- and writes the busiest functions to a report in the private storage, whose path it logs.
local profiler = {}

--- How many functions the report lists, busiest first.
local LISTED = 40

local records   -- By "file:line": { calls, seconds }.
local started   -- Function -> clock at its entry, for the calls under way (innermost last).
local begun     -- The clock when the profiler started.

local function where(info)
    return info.short_src .. ":" .. info.linedefined
end

local function hook(event)
    local info = debug.getinfo(2, "fS")
    if not info or info.what == "C" then return end
    local now = os.clock()
    if event == "call" or event == "tail call" then
        local record = records[where(info)]
        if not record then
            record = { calls = 0, seconds = 0 }
            records[where(info)] = record
        end
        record.calls = record.calls + 1
        local entries = started[info.func] or {}
        entries[#entries + 1] = now
        started[info.func] = entries
    else
        local entries = started[info.func]
        local since = entries and table.remove(entries)
        if since then
            local record = records[where(info)]
            record.seconds = record.seconds + (now - since)
        end
    end
end

function profiler.isRunning()
    return records ~= nil
end

--- Starts counting afresh; starting it again while it runs starts over.
function profiler.start()
    records, started, begun = {}, setmetatable({}, { __mode = "k" }), os.clock()
    debug.sethook(hook, "cr")
    XLogger.INFO("perf.profiler: started")
end

--- The report's lines, busiest first.
local function report()
    local rows = {}
    for place, record in pairs(records) do
        rows[#rows + 1] = { place = place, calls = record.calls, seconds = record.seconds }
    end
    table.sort(rows, function(a, b)
        if a.seconds ~= b.seconds then return a.seconds > b.seconds end
        return a.place < b.place
    end)
    local lines = { ("Lua profile of %.3f s of processor time"):format(os.clock() - begun),
                    ("%10s %10s  %s"):format("ms", "calls", "function") }
    for index = 1, math.min(LISTED, #rows) do
        local row = rows[index]
        lines[#lines + 1] = ("%10.2f %10d  %s"):format(row.seconds * 1000, row.calls, row.place)
    end
    return table.concat(lines, "\n") .. "\n"
end

--- Stops counting and writes the report; returns its path, or nil when it was not running.
function profiler.save()
    if not records then return nil end
    debug.sethook()
    local path = AssetManagement.AssetDefine.persistentDataPath .. "/LuaProfiler.txt"
    XFileUtility.WriteText(path, report())
    records, started = nil, nil
    XLogger.INFO("perf.profiler: saved " .. path)
    return path
end

return profiler
