local recorder = require "recorder"

test("reads and sets the brightness, and checks permissions", function()
    local host = Engine.ScriptedHost.Install([[{"answers":
        {"getInt": 128, "getPackageName": "app", "PERMISSION_GRANTED": 0, "checkPermission": [0, -1]}}]])
    assertEqual({ XMobileUtility.CheckPermission(""), XMobileUtility.CheckPermission(), #host.calls },
        { false, false, 0 })
    assertEqual({ XMobileUtility.CheckPermission("mic"), XMobileUtility.CheckPermission("mic") }, { true, false })
    assertEqual(XMobileUtility.GetApplicationBrightness(), 0.5)
    XMobileUtility.SetApplicationBrightness(0.25)
    assertEqual(host.calls[#host.calls], "activity.runOnUiThread(task)")
    step()
    assertEqual(XMobileUtility.GetActivityBrightness(), 0.25)
end)

test("restarts by launching the app again before ending the process", function()
    local host = Engine.ScriptedHost.Install([[{"answers": {"myPid": 7}}]])
    local function takeMethods()
        local names = {}
        for _, call in pairs(host.calls) do names[#names + 1] = call:gsub("%b()", ""):match("%w+$") end
        host.calls = {}
        return table.concat(names, " ")
    end
    XMobileUtility.RestartApplication()
    step()
    assertEqual(takeMethods(), "getPackageName new start finish getPackageManager getLaunchIntentForPackage "
        .. "addFlags startActivity myPid killProcess")
    XMobileUtility.RestartApplicationFull()
    assertEqual(takeMethods(), "getPackageName getPackageManager getLaunchIntentForPackage getActivity "
        .. "getSystemService currentTimeMillis set finish myPid killProcess")
end)

test("tells the notch's side, again after each turn", function()
    Engine.ScriptedHost.Install()
    local reports, record = recorder()
    local function turn(orientation)
        Engine.Screen.orientation = Engine.ScreenOrientation[orientation]
        step(2)
    end
    VorelSdkProxy.instance:ScreenAdaptation(record)
    turn("LandscapeRight")
    turn("LandscapeLeft")
    for _, text in ipairs({ "44", "1|wide", "1|0", "1|44" }) do
        Engine.Host.SendMessage("ScreenAdapation", "ScreenAdaptation", text)
    end
    step()
    turn("Portrait")
    turn("LandscapeRight")
    assertEqual(reports, { { 80, 1 }, { 44, 1 }, { 44, -1 } })
end)

test("receives the temperature, which it asks for only in SDK mode", function()
    local host, manager, events, record = Engine.ScriptedHost.Install(), TemperatureManager.Instance, recorder()
    step()
    assertEqual(host.calls, {})
    Test.SdkMode()
    manager:StartGetTemperature(error)
    assertEqual(host.calls[2], "com.vorel.manager.SensorTemperatureManager.GetInstance().StartGetTemperature(activity)")

    manager.temperatureFunc, manager.isShowTemperature = record, true
    Engine.Host.SendMessage("Temperature", "TemperatureBroadcast", "345")
    Engine.Host.SendMessage("Temperature", "TemperatureBroadcast", "hot")
    step(2)
    host:Load([[{"answers": {"StopGetTemperature": {"error": "no sensor"}}}]])
    assertRaises("no sensor", manager.StopGetTemperature, manager, record)
    assertEqual({ events, manager.temperatureInt }, { { { 345 }, {} }, 345 })
end)

test("saves power while the user is idle", function()
    local states, record = recorder()
    Engine.SceneNode("Launcher"):AddComponent(DevicesComponent)
    DevicesComponent.onDoAction = record
    wait(9.9)
    assertEqual(states, {})
    wait(10)
    assertEqual(states, { { DevicesComponent.DevicesState.PowerSave1 } })
    wait(0.2)
    Engine.Input.InjectMouseButton(0, true)
    step()
    release()
    DevicesComponent.notPowerSave = true
    wait(11)
    assertEqual(states, { { 1 }, { 2 }, { 0 } })
end)

test("reports reachability and low memory until it is disabled", function()
    local watcher, events, record = Engine.SceneNode("Launcher"):AddComponent(DevicesComponent), recorder()
    DevicesComponent.onNetworkReachability, DevicesComponent.onLowMemory = record, record
    step(60)
    Engine.Device.reachability = Engine.Reachability.CarrierData
    step(120)
    assertEqual(#events, 1)
    Test.SdkMode.RunLowOnMemory()
    watcher.enabled = false
    Test.SdkMode.RunLowOnMemory()
    assertEqual(#events, 2)
end)
