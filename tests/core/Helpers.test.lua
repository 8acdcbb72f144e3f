local StringUtils = XGame.Utils.StringUtils

-- Each case lists the arguments and then the result.
local function check(call, cases)
    for _, case in ipairs(cases) do
        assertEqual(call(table.unpack(case, 1, #case - 1)), case[#case])
    end
end

local function joined(parse)
    return function(text)
        local rows = parse(text)
        for i, row in ipairs(rows) do rows[i] = table.concat(row, ":") end
        return table.concat(rows, " ")
    end
end

test("sizes and numbers are shortened", function()
    check(XUtility.FormatBytes, {
        { 1023.9, "1023 B" }, { 1024, "1.00 KB" }, { 1048575, "1024.00 KB" },
        { 1.5 * 2 ^ 20, "1.50 MB" }, { 5 << 30, "5120.00 MB" },
    })
    check(StringUtils.FormattingNumber, {
        { 99999, "99999" }, { 100000, "10万" }, { 123456789, "1亿" }, { -500000, "-500000" },
    })
    check(StringUtils.FormattingFloat, { { 1234, "1234" }, { 1234.56, "1,234.6" } })
end)

test("layer numbers wrap at 32", function()
    assertEqual(XUtility.AddMask(0, { 0, 5, 37 }), 33)
    assertEqual(XUtility.SubMask(-1, { 31 }), 2147483647)
end)

test("either text may be the prefix or the suffix", function()
    check(XStringUtility.StartsWithEx, { { "ab", "abc", true }, { "abc", "", true }, { "abc", "abd", false } })
    check(XStringUtility.EndsWithEx, { { "lua", "a.lua", true }, { "a.lua", "a.lu", false } })
end)

test("typed text is cleaned", function()
    check(StringUtils.VldString, {
        { " \u{3000}\t", "" }, { "\u{3000}a   b ", "a b" }, { "a<br/><BR>b<p\nx>c", "a\nb\nc" },
        { "a &nbsp;&NBSP; b", "a b" }, { "<b>it's</b>", "it''s" },
    })
    check(StringUtils.InputText, { { " 一二三 ", 2, "一二" }, { "a<b>c", 4, "a" }, { "abc", -1, "" } })
    check(StringUtils.GetHtmlEditReplace, { { "'a,&nbsp;5%script.js", "''a， 5％" } })
    check(StringUtils.VldInt, { { " -12 ", true }, { "2147483648", false }, { "1.0", false }, { "", false } })
    check(StringUtils.IsChina, { { "a中", true }, { "中a", false }, { "", false } })
end)

test("widths count wide characters twice", function()
    check(StringUtils.GetSubString, {
        { "abcdef", 3, true, "abcd..." }, { "a??b", 2, false, "a?" },
        { "中文", 4, true, "中文..." }, { "abc", 3, true, "abc" },
    })
    check(StringUtils.GetQuanJiao, { { "A1中", "Ａ１中" } })
    check(StringUtils.GetBanJiao, { { "Ａ１中", "A1中" } })
end)

test("brackets are parsed", function()
    check(joined(StringUtils.AnalysisToArray), { { "[1,2][3]", "1:2 3" }, { "][4,]x[", "4:" }, { "", "" } })
    check(joined(StringUtils.AnalysisRtf), {
        { "a{b}[c]", "normal:a item:b param:c" }, { "{}{}", "" }, { "{a[b]c", "normal:{a param:b normal:c" },
    })
end)

test("the network's state follows the device", function()
    assert(XUtility.IsNetworkValid() and XUtility.IsNetworkWifi())
    Engine.Device.reachability = Engine.Reachability.CarrierData
    assert(XUtility.IsNetwork4G() and not XUtility.IsNetworkWifi())
    Engine.Device.reachability = Engine.Reachability.None
    assert(not XUtility.IsNetworkValid())
end)

test("a point of the interface's screen casts through the main camera into the named layers", function()
    local V = Engine.Vector3
    local gui = Engine.SceneNode("GUICamera")
    gui.tag = "GUICamera"
    gui:AddComponent(Engine.Camera)
    -- The main camera draws on the right half, so the interface's centre is the left quarter there.
    local main = Engine.SceneNode("MainCamera")
    main.tag = "MainCamera"
    main:AddComponent(Engine.Camera).viewport = Engine.Rect(0.5, 0, 0.5, 1)
    local box = Engine.SceneNode("Box")
    box.transform.position = V(0, 0, 10)
    local collider = box:AddComponent(Engine.BoxCollider)
    step()
    local centre = V(Engine.Screen.width / 2, Engine.Screen.height / 2, 0)
    local hit, info = XUtility.ScreenPointToScene(centre, { "Nope", "Default" })
    assertEqual({ hit, info.collider }, { true, collider })
    assertNear(info.point, V(0, 0, 9.5))
    assertEqual(XUtility.ScreenPointToScene(centre, { "UI" }), false)
    assertEqual(XUtility.ScreenPointToScene(centre, {}), false)
    assertEqual(XUtility.ScreenPointToScene(V(1, Engine.Screen.height / 2, 0), { "Default" }), false)
    -- An interface drawn over the screen, without a camera of its own, points at the screen itself:
    -- its centre is the left edge of the main camera's half.
    gui:Destroy()
    step()
    allowLog("XCamera::guiCamera() is null")
    assertEqual(XUtility.ScreenPointToScene(centre, { "Default" }), false)
    hit = XUtility.ScreenPointToScene(V(Engine.Screen.width * 0.75, Engine.Screen.height / 2, 0), { "Default" })
    assertEqual(hit, true)
end)
