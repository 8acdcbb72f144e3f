local function makeBrowser()
    local browser, events = Engine.SceneNode("Browser"):AddComponent(ThisWebView), {}
    browser.m_webView, browser.m_Content = Engine.SceneNode("Template"), browser.transform
    browser.m_webView:SetActive(false)
    browser.m_webView:AddComponent(PagoraWebView)
    browser.onFinishedView = function() events[#events + 1] = "finished" end
    browser.onCloseView = function() events[#events + 1] = "closed" end
    return browser, events
end

local function send(view, method, text)
    Engine.Host.SendMessage(view.name, method, text)
    step()
end

test("reports each event once, however often the view is fetched", function()
    local host, browser, events = Engine.ScriptedHost.Install(), makeBrowser()
    browser:LoadWebView("http://127.0.0.1/a b")
    local view = browser.thisPagora
    local function wasCalled(method, arguments)
        local call = ('ThisPagoraInterface.%s("%s"%s)'):format(method, view.name, arguments)
        for _, each in pairs(host.calls) do
            if each:find(call, 1, true) then return true end
        end
    end
    Engine.Screen.SetSize(600, 800)
    send(view, "PageFinished", "200|http://127.0.0.1/")
    send(view, "MessageReceived", "page://openweixin?from=shop")
    assert(wasCalled("thisInit", ", 0, 0, 1280, 720") and wasCalled("thisSetFrame", ", 0, 0, 600, 800"))
    assert(wasCalled("load", ', "http://127.0.0.1/a%20b"'))
    assert(host.calls[#host.calls]:find("^activity.startActivity.*weixin://"))
    assertEqual(events, { "finished" })

    for _, message in ipairs({ { "MessageReceived", "page://close" }, { "PageErrorReceived", "-2|lost" },
        { "ShouldClose", "" } }) do
        send(browser.thisPagora, table.unpack(message))
        assertEqual(browser.transform.childCount, 0)
    end
    browser:CloseWebView()
    assertEqual(events, { "finished", "closed", "closed", "closed" })
end)

test("a page loaded from onCloseView gets a new view", function()
    Engine.ScriptedHost.Install()
    local browser, events = makeBrowser()
    local first = browser.thisPagora
    browser.onCloseView = function() browser:LoadWebView("http://127.0.0.1/next") end
    browser:CloseWebView()
    step()
    assert(EngineExtension.IsNull(first) and browser.transform.childCount == 1)
    send(browser.thisPagora, "PageFinished", "200|")
    assertEqual(events, { "finished" })
end)

test("closes by itself where there is no host", function()
    local browser, events = makeBrowser()
    browser:LoadWebView("http://127.0.0.1/")
    step(2)
    assertEqual(events, { "closed" })
end)

test("logs its pages and their errors without tokens and signatures", function()
    Engine.ScriptedHost.Install()
    local browser = makeBrowser()
    browser:LoadWebView("http://127.0.0.1/pay?t=hush1")
    local view = browser.thisPagora
    send(view, "PageFinished", "200|http://127.0.0.1/pay?sign=hush2")
    send(view, "PageErrorReceived", "-2|no answer from http://127.0.0.1/pay?ck=hush4")
    assertEqual({ countLog("hush"), countLog("no answer from http://127.0.0.1/pay?ck=***") }, { 0, 1 })
end)
