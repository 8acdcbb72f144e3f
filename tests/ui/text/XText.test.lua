test("a fixed text comes from its id, or keeps the template's", function()
    _G.get_static = function(id) return id == 7 and "确定 取消" or "" end
    HostLuaInterface.InitAllInterface(_G)
    local function make(id)
        return instantiate(([[{"components": [{"type": "XText", "isStatic": true, "languageId": %d,
            "text": "OK"}]}]]):format(id), makeCanvas().transform):GetComponent(XGUI.XText)
    end
    assertEqual({ make(7).text, make(8).text }, { "确定\u{A0}取消", "OK" })
end)

test("a rectangular mask clips a text across a sorting canvas only when it may", function()
    for _, isAllowed in ipairs({ false, true }) do
        local text = instantiate(([[{"rect": {"sizeDelta": [50, 50]}, "components": [{"type": "RectMask"}],
            "children": [{"name": "Nested", "components": [{"type": "Canvas", "overrideSorting": true}],
                "children": [{"name": "Text", "rect": {"anchoredPosition": [300, 0], "sizeDelta": [40, 20]},
                    "components": [{"type": "XText", "text": "远", "m_IsCanSortingMask": %s}]}]}]}]]):format(
            tostring(isAllowed)), makeCanvas().transform):GetComponentInChildren(XGUI.XText)
        step()
        assertEqual(text.isCulled, isAllowed)
    end
end)
