local screen = require "drawing.screen"
local Host, Screen, Vector2, Key = Test.DevHost, Engine.Screen, Engine.Vector2, Engine.KeyCode
local Assets, Detail = AssetManagement.AssetUtility, AssetProfilerDetail

local kMain = "return { main = function() end }"
local kProfiler = [[return {
    start = function() print_info("profiler started") end,
    save = function() print_info("profiler saved") end,
}]]

local function openPage()
    local page = Engine.Resources.Load("DebugPage", Engine.SceneNode):Clone(makeCanvas().transform)
    step()
    local function find(path, class)
        return page.transform:Find(path).sceneNode:GetComponent(class)
    end
    return page, find
end

local function typeInto(field, text)
    field.text = ""
    click(field)
    Engine.Input.InjectText(text)
    pressKey(Key.Return)
end

local function inject(script, digest)
    local host = Host(script)
    if digest then Host.Trust(digest) end
    Host.StartLua({ ["game.main"] = kMain })
    step()
    local _, find = openPage()
    find("InjectBtn/InputField", Engine.InputField).text = host.host
    click(find("InjectBtn/Label", Engine.Text))
    return host
end

local function awaitLog(text)
    waitUntil(function() return countLog(text) == 1 end)
end

local kScript = 'print_info("injected " .. 6 * 7)'

test("a fetched script runs when its digest is the one the build trusts, and the host is kept", function()
    local host = inject(kScript, Host.Sha256(kScript))
    awaitLog("[Lua]: injected 42")
    assertEqual(LocalCacheUtility.GetString("XProfilerDebugPage.INjectCacheKey"), host.host)
    local _, find = openPage()
    assertEqual(find("InjectBtn/InputField", Engine.InputField).text, host.host)
end)

test("a fetched script whose digest differs from the trusted one is refused", function()
    local refusal = "the script's digest is not the trusted one"
    expectLog(refusal)
    local host = inject(kScript, Host.Sha256(kScript .. " "))
    awaitLog(refusal)
    assertEqual({ countLog("injected"), host:CountRequests() }, { 0, 1 })
end)

test("without a configured digest no fetched script runs", function()
    local refusal = "no digest of a trusted script is configured"
    expectLog(refusal)
    inject(kScript, nil)
    awaitLog(refusal)
    assertEqual(countLog("injected"), 0)
end)

test("an answer longer than a script may be is refused before it is checked", function()
    local script = ("-"):rep(1024 * 1024 + 1)
    local refusal = "the reply is longer than 1048576 bytes"
    expectLog(refusal)
    inject(script, Host.Sha256(script))
    awaitLog(refusal)
    assertEqual(countLog("digest"), 0)
end)

test("the profiler button starts the scripts' profiler and then saves it", function()
    local _, find = openPage()
    local caption = find("SProfiler/Text", Engine.Text)
    click(caption)
    assertEqual(caption.text, "LuaProfiler", "nothing happens without a Lua environment")

    Host.StartLua({ ["game.main"] = kMain, ["perf.profiler"] = kProfiler })
    step()
    click(caption)
    assertEqual({ caption.text, countLog("[Lua]: profiler started") }, { "StopSave", 1 })
    click(caption)
    assertEqual({ caption.text, countLog("[Lua]: profiler saved") }, { "LuaProfiler", 1 })
end)

local function readBytes(path)
    local file = assert(io.open(path, "rb"))
    local bytes = file:read("a")
    file:close()
    return bytes
end

local function writeBytes(path, bytes)
    local file = assert(io.open(path, "wb"))
    file:write(bytes)
    file:close()
end

local function loadBoxes()
    Test.Game.Install({ ["box.preset"] = '{"name": "Box"}', ["note.txt"] = "a note" })
    local box = Assets.LoadAsset("box.preset", Engine.SceneNode)
    local note = Assets.LoadAsset("note.txt", Engine.TextAsset)
    waitUntil(function() return not box.isPending and not note.isPending end, 0)
    note:Instantiate()
    return { box:Instantiate(), box:Instantiate(), box:Instantiate() }
end

local function recordOf(detail, assetName)
    for _, record in ipairs(detail.p_XRawObjectInfos) do
        if record.assetName == assetName then return record end
    end
end

test("the snapshot button writes the asset cache to a dated file that reads back with shared records", function()
    loadBoxes()
    local _, find = openPage()
    local before = os.time()
    click(find("AssetProfiler/Text", Engine.Text))
    -- The file is named by the second in which it was written, however many the click took.
    local path
    for second = before, os.time() do
        local named = storageFolder .. "/AssetCacheProfiler/" .. os.date("%Y%m%d%H%M%S", second) .. ".assetcache"
        local file = io.open(named)
        if file then
            file:close()
            path = named
        end
    end
    assert(path, "the snapshot is in its folder")
    assertEqual(countLog("sava path: " .. path), 1)

    local detail = Detail.Deserialize(path)
    local box, note = recordOf(detail, "box.preset"), recordOf(detail, "note.txt")
    assertEqual({ #detail.p_XRawObjectInfos, box.instanceObjectNames, note.instanceObjectNames },
        { 2, { "Box(Clone)", "Box(Clone)", "Box(Clone)" }, nil })
    assertEqual({ box.rawObject, #box.instanceObjects }, { nil, 0 })
    local bundle = detail:FindXAssetBundleInfoByRawInfo(box)
    assert(bundle, "the bundle lists the box's record")
    assert(bundle == detail:FindXAssetBundleInfoByRawInfo(note))
    assert(rawequal(bundle.rawObjects[1], box) or rawequal(bundle.rawObjects[2], box),
        "the bundle holds the very record that the snapshot's list holds")
    assertEqual(bundle.referenceCount > 0, true)
end)

test("a snapshot writes over an older file's start and reads back its own stream only", function()
    loadBoxes()
    local path = storageFolder .. "/snapshot.assetcache"
    Detail.Serialize(path)
    local long = readBytes(path)
    Detail().CSerialize(Detail(), path)
    local bytes = readBytes(path)
    assertEqual(#bytes, #long)
    local empty = Detail.Deserialize(path)
    assertEqual({ #empty.p_XRawObjectInfos, #empty.p_XAssetBundleInfos }, { 0, 0 })
    Detail.Serialize(path)

    local class = string.char(34) .. "AssetProfilerDetail+XRawObjectInfo"
    local at = assert(long:find(class, 1, true))
    writeBytes(path, long:sub(1, at + #class - 2) .. "X" .. long:sub(at + #class))
    assertRaises("a class it may not: AssetProfilerDetail+XRawObjectInfX", Detail.Deserialize, path)
    for _, size in ipairs({ 0, 1, #long // 3, #long - 1 }) do
        writeBytes(path, long:sub(1, size))
        assertRaises("damaged", Detail.Deserialize, path)
    end
end)

local function openResolution()
    local _, find = openPage()
    return find("Resolution/InputField", Engine.InputField), find("Resolution/AddButton", Engine.Button),
        find("Resolution/AddButton_2", Engine.Button), find("Resolution/Text", Engine.Text)
end

test("the resolution steps scale the height from the base, and cameras follow", function()
    local camera = Engine.SceneNode("Camera"):AddComponent(Engine.Camera)
    local field, plus, minus, base = openResolution()
    assertEqual({ base.text, field.text, Screen.width, Screen.height }, { "1280 x 720", "1280 x 720", 1280, 720 })
    click(plus)
    click(plus)
    assertEqual({ field.text, Screen.width, Screen.height }, { "1282 x 721", 1282, 721 })
    click(minus)
    assertEqual(field.text, "1281 x 720")
    typeInto(field, " +640 ")
    assertEqual({ field.text, Screen.width, Screen.height }, { "640 x 360", 640, 360 })
    assertEqual(camera.pixelRect.size, Vector2(640, 360))
    typeInto(field, "1280 x 720")
    typeInto(field, "")
    assertEqual({ field.text, Screen.width }, { "640 x 360", 640 })
end)

test("impossible widths change the field but never the screen", function()
    expectLog("ignores the impossible size")
    local field, _, minus = openResolution()
    typeInto(field, "1")
    assertEqual({ field.text, Screen.width, Screen.height }, { "1 x 0", 1280, 720 }, "a height of 0")
    typeInto(field, "2")
    assertEqual({ Screen.width, Screen.height }, { 2, 1 })
    click(minus)
    click(minus)
    click(minus)
    assertEqual({ field.text, Screen.width, Screen.height }, { "-1 x 0", 2, 1 })
    typeInto(field, "2147483647")
    assertEqual({ field.text, Screen.width, Screen.height }, { "2.147484E+09 x 1.20796E+09", 2, 1 })
    typeInto(field, "99999999999")
    assertEqual({ field.text, Screen.width }, { "99999999999", 2 }, "a number beyond an integer is ignored")
    click(minus)
    assertEqual(field.text, "2.147484E+09 x 1.20796E+09", "the width is still the last whole number")
end)

test("holding a step button repeats after a moment, and by ten after three seconds", function()
    local field, plus = openResolution()
    local widths = {}
    pull(plus, Vector2(0, 0), 1)
    for _ = 1, 5 * 30 do
        step()
        widths[#widths + 1] = Screen.width
    end
    release()
    local steps = {}
    for i = 2, #widths do steps[#steps + 1] = widths[i] - widths[i - 1] end
    assertEqual({ steps[1], steps[4], steps[8], steps[80], steps[90], steps[#steps] }, { 0, 0, 1, 1, 10, 10 })
    for _, size in ipairs(steps) do assert(size == 0 or size == 1 or size == 10) end
    local last = Screen.width
    step(5)
    assertEqual(Screen.width, last, "letting go stops it")
    assertEqual(field.text:sub(1, #tostring(last)), tostring(last))
end)

test("the page draws its rows over the overlay's backdrop", function()
    screen.start(1280, 720)
    local field = openResolution()
    step()
    local snapshot = screen.capture()
    local blue, green = Engine.Color(0.22, 0.46, 0.78, 1), Engine.Color(0.3, 0.62, 0.34, 1)
    screen.assertShows({ { 1250, 668, blue }, { 1200, 480, green }, { 640, 100, Engine.Color(0.1, 0.12, 0.16, 1) } },
        snapshot)
    assertEqual(field.text, "1280 x 720")
end)
