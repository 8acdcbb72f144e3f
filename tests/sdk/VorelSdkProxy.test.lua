local recorder = require "recorder"

--- Frames take no time here, so that a busy machine cannot make a request time out.
local function await(list, count)
    waitUntil(function() return #list >= count end, 0)
end

local function send(method, text)
    Engine.Host.SendMessage("SDKSceneNode", method, text or "")
    step(1, 0)
end

local ORDER = [[{"product_name": "Gem bag", "unit_server_id": 3, "player_id": "77", "count": 1, "money_num": 6.5}]]

test("calls the activity by its own names, and falls back where it may", function()
    local sdk = VorelSdkProxy.instance
    assertEqual({ sdk:IsScerrnAdaptation(), sdk:CheckNecessaryPermission(), sdk:IsSimulator() }, { false, true, true })
    assertEqual(sdk:GetRequestPermissions(), true)
    sdk:uploadRoleInfo("{}")
    assertRaises("ReqLogin", sdk.ReqLogin, sdk)

    local host = Engine.ScriptedHost.Install([[{"answers": {"IsSimulator": false, "GetVoicePermissions": false}}]])
    sdk:ReqLogout()
    sdk:UploadUnzip(2)
    sdk:UploadRole(1, "7", "Ann", 30, "3", "East", "now")
    send("onBackPressed")
    assertEqual(host.calls, { "activity.logutSDK()", "activity.CheckUnzip(2)",
        'activity.uploadRoleMsg(1, "7", "Ann", 30, "3", "East", "now")', "activity.isBackPressed()" })
    assertEqual({ sdk:IsSimulator(), sdk:GetRequestPermissions() }, { false, false })
end)

test("reads key-value messages, and rejects one with a repeated key whole", function()
    assertEqual(VorelSdkProxy.ToHashTable("a=1&&b=&c&d=x=%20"), { a = "1", b = "", d = "x=%20" })
    local sdk, inits, record = VorelSdkProxy.instance, recorder()
    sdk.onInitSdkEvent = record
    expectLog("occurs twice")
    send("RecInitMsg", "failure")
    send("RecInitMsg", "partner_id=1&game_id=2&game_id=3")
    assertEqual({ sdk.partnerId, sdk.ServiceFlag, sdk.gameId }, { "none", "6001" })
    send("RecInitMsg", "game_id=5")
    assertEqual({ sdk.gameId, sdk.partnerId }, { "5" })
    assertEqual(inits, { { false }, { true } })
end)

test("reports each accepted login with the credentials that were checked", function()
    local mode, sdk, logins, record = Test.SdkMode(), VorelSdkProxy.instance, recorder()
    Engine.Device.platform, Engine.Device.uniqueIdentifier = Engine.Platform.Android, "u1"
    sdk.onLoginEvent = record
    sdk:RecLoginMsg("passport=ann&t=hush1&ck=hush2&siteCode=s")
    sdk:RecSwitchAcount("user_id=eve&token=hush3")
    await(logins, 1)
    assertEqual(mode.targets, { "/login/shop?ck=hush2&identifier=u1&os_code=2&passport=ann&platform=vesk01"
        .. "&sitecode=s&t=hush1&sign=02a87300cf716acc5bf5b31ed2d26e65" })

    mode:Reply("/login/", '{"code": "1000", "t": "hu\\u0073h4", "token": "hush6"}')
    send("RecLoginMsg", "passport=bob&t=hush4")
    await(logins, 2)
    mode:Reply("/login/", '{"code": 1001}')
    send("RecLoginMsg", "passport=eve&t=hush5")
    waitUntil(function() return countLog("返回结果失败！ 1001") == 1 end, 0)
    send("RecLoginMsg", "failure")
    assertEqual(logins, { { "ann", "hush1" }, { "bob", "hush4" }, { "failure", "failure" } })
    assertEqual({ countLog("hush"), countLog("u0073") }, { 0, 0 })
end)

test("logs what the host sends without its tokens and signatures", function()
    local sdk = VorelSdkProxy.instance
    send("RecPayResult", "order=9&sign=hush7")
    send("RecLoginOut", '{"code": 1, "token": "hush8"}')
    send("RecInitMsg", "game_id=5&ck=hush9")
    assertEqual({ countLog("hush"), countLog("recive pay result order=9&sign=***") }, { 0, 1 })
    assertEqual(sdk.gameId, "5")
end)

test("retries a login, behind an alert while there is no network", function()
    local mode, sdk, events, record = Test.SdkMode(), VorelSdkProxy.instance, recorder()
    sdk.onLoginEvent, Test.SdkMode.openAlert, Test.SdkMode.closeAlert = record, record, record
    mode:Reply("/login/", "", 503)
    send("RecLoginMsg", "passport=ann&t=1")
    waitUntil(function() return countLog("1秒后重试") == 1 end, 0)
    Engine.Device.reachability = Engine.Reachability.None
    wait(3)
    assertEqual({ #events, #mode.targets }, { 1, 1 })
    mode:Reply("/login/", '{"code": 1000}')
    Engine.Device.reachability = Engine.Reachability.CarrierData
    await(events, 3)
    assertEqual(events, { { UpdateConst.GetLanguage(11301), UpdateConst.GetLanguage(11302) }, {}, { "ann", "1" } })
    assertEqual(mode.targets[2], mode.targets[1])
end)

test("hands a placed order to the host", function()
    local mode, host, sdk = Test.SdkMode(), Engine.ScriptedHost.Install(), VorelSdkProxy.instance
    Engine.Device.uniqueIdentifier, Engine.Device.model, Engine.Device.operatingSystem = "u1", "P 1", "OS/9"
    sdk:ReqPay(ORDER, "gems", 30, "East", "Shiny")
    await(host.calls, 1)
    assertEqual(mode.targets[1]:match("^.*/sign/"), "/order/vesk01/count/1/identity/u1/mac/u1/money_num/6.5"
        .. "/phone_system/OS9/phone_type/P1/player_id/77/product_name/Gembag/unit_server_id/3/sign/")
    assertEqual(host.calls[1]:gsub("\\", ""), 'activity.payment("{"productId":"gems","productName":"Gem bag",'
        .. '"productDesc":"Shiny","serverId":3,"serverName":"East","roleId":"77","roleName":null,"count":1,'
        .. '"roleLv":30,"price":6.5,"orderId":"1","exStr":"1"}")')
    assertRaises("may not set mac", sdk.ReqPay, sdk, '{"mac": 1}', "", 1, "", "")
    assertRaises("object", sdk.ReqPay, sdk, "[]", "", 1, "", "")
end)

test("reports every failed order", function()
    local mode, host, sdk = Test.SdkMode(), Engine.ScriptedHost.Install(), VorelSdkProxy.instance
    local results, record = recorder()
    sdk.onPayEvent = record
    for index, reply in ipairs({ { "" }, { "<html>" }, { '{"code": 1000, "data": {}}' }, { "", 500 },
        { '{"code": 7, "data": {"order_id": 1}}' } }) do
        mode:Reply("/order/", table.unpack(reply))
        sdk:ReqPay(ORDER, "gems", 30, "East", "Shiny")
        await(results, index)
        assertEqual(results[index], { "5" })
    end
    assertEqual({ host.calls, countLog("order_id"), countLog("html") }, { {}, 0, 0 })
end)

test("asks to exit once a second while the back key is held in SDK mode", function()
    local host, _ = Engine.ScriptedHost.Install(), VorelSdkProxy.instance
    Engine.Input.InjectKey(Engine.KeyCode.Escape, true)
    wait(2)
    assertEqual(host.calls, {})
    Test.SdkMode()
    wait(1.5)
    assertEqual(host.calls, { "activity.cpReqExitGame()", "activity.cpReqExitGame()" })
end)

test("the local web service checks signatures and keeps pictures", function()
    local _, replies, record = Test.SdkMode(), recorder()
    WebSCRequest.NGet({}, "client", "get_version", record, error)
    await(replies, 1)
    assert(replies[1][1]:find('^{"code":1000,.*"resUrl":"http%%3A'), replies[1][1])
    WebSCRequest.LGet({}, "client", "report", record, error)
    await(replies, 2)
    WebSCRequest.PostImage({ id = 1 }, "picture", record, error)
    await(replies, 3)
    WebSCRequest.GetImage({ id = 1 }, record, error)
    await(replies, 4)
    assertEqual({ replies[2], replies[4] }, { { '{"code":1000,"data":{}}' }, { "picture" } })

    local forged = Engine.WebRequest.Get(XConfig.ReadConfigAtFile().imageUrl .. "downImage.php?id=1&sign=0")
    forged:Wait()
    assertEqual(forged.status, 400)
end)

test("finds the public address, or else the device's own, until the next login", function()
    local sdk, service = VorelSdkProxy.instance, Test.SdkMode()
    local echo, own = XConfig.ReadConfigAtFile().imageUrl .. "ip", SdkPhpUtil.GetAddressIP()
    local function lookUp(url, frameTime)
        local routine = sdk:GetNetworkIp(url)
        waitUntil(function() return not routine.isPending end, frameTime)
        return sdk.webIp
    end
    assertEqual(lookUp(echo, 0), "127.0.0.1")
    send("RecLoginMsg", "passport=7&t=x")
    assertEqual(sdk.webIp, "")

    assertEqual(lookUp("http://127.0.0.1:1/ip", 0), own)
    service:Reply("/ip", "no address")
    assertEqual(lookUp(echo, 0), "")
    service:Stall("/ip")
    assertEqual(lookUp(echo), own)
    assertEqual(countLog("wifi ip 获取错误"), 2)
end)

test("helpers filter addresses, convert encodings and read the telephone's ids", function()
    for text, quad in pairs({ ["10.0.0.255\n"] = "10.0.0.255", ["1.2.3.256"] = "", ["1.2.3"] = "", ["01.2.3.4"] = "",
        [" 1.2.3.4"] = "", ["1.2.3.4\n\n"] = "" }) do
        assertEqual(SdkPhpUtil.PickIPAddress(text), quad, text)
    end
    assertEqual(SdkPhpUtil.PickIPAddress(SdkPhpUtil.GetAddressIP()), SdkPhpUtil.GetAddressIP())
    for encoding, code in pairs({ ["utf-8"] = "5Lit", gb2312 = "1tA=", unicode = "LU4=" }) do
        assertEqual({ SdkPhpUtil.EncodeBase64(encoding, "中"), SdkPhpUtil.DecodeBase64(encoding, code) }, { code, "中" })
    end
    assertEqual(SdkPhpUtil.DecodeBase64("runes", "5Lit"), "5Lit")
    assertRaises("runes", SdkPhpUtil.EncodeBase64, "runes", "a")

    Engine.ScriptedHost.Install([[{"answers":
        {"checkSelfPermission": [-1, 0], "getImei": ["a", "b"], "getMeid": {"error": "none"}}}]])
    assertEqual({ SdkPhpUtil.GetDeviceIMEI() }, { "", "", "" })
    assertEqual({ SdkPhpUtil.GetDeviceIMEI() }, { "a", "b", "" })
end)
