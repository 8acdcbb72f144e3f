local Level = XLogger.DebugLevel

test("a line begins with the time, the frame and the level", function()
    local time = "^%[%d%d%d%d%-%d%d%-%d%d %d%d:%d%d:%d%d %d%d%d "
    step(3)
    assert(XLogger.GetLoggerHead("TAG "):match(time .. "\u{3008}0\u{3009}%] TAG $"))
    XLogger.s_MainThreadId = XLogger.CurrentThreadId()
    expectLog("\u{3008}" .. Engine.Time.frameCount .. "\u{3009}] WARNING True")
    XLogger.WARNING(true)
end)

test("formats take arguments or a list of them", function()
    expectLog("ERROR 1.50 007 [] text")
    XLogger.ERROR_Format("{0:f2} {1:D3} [{2}] {3}", 1.5, 7, nil, "text")
    expectLog("ERROR b a")
    XLogger.ERROR_Format("{1} {0}", { "a", "b" })
    expectLog("ERROR {0} stays")
    XLogger.ERROR("{0} stays")
end)

test("a line below the level is not even formatted", function()
    assert(not pcall(XLogger.INFO_Format, "{3}"))
    XLogger.s_DebugLevel = Level.WARNING
    XLogger.INFO_Format("{3}")
    XLogger.s_DebugLevel = Level.NOLOG
    XLogger.ERROR("unheard")
end)

test("a log file gets its folder and its lines at any level", function()
    XLogger.s_DebugLevel = Level.NOLOG
    local path = Engine.AppFolders.storage .. "/new/launch.log"
    XLogger.RecordLog(path, "first", "Launch ")
    XLogger.RecordLog(path, nil, "Launch ")
    assert(XFileUtility.ReadStreamingFile(path):match("^%[.*%] Launch first\n\n$"))
end)
