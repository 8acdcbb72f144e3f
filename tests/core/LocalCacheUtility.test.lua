local Cache = LocalCacheUtility
local DAY = 86400

test("values keep their type", function()
    Cache.SaveInt("level", 3)
    Cache.SaveFloat("volume", 0.5)
    assertEqual(Cache.GetInt("level"), 3)
    assertEqual(Cache.GetString("level"), "")
    assertEqual(Cache.GetFloat("volume"), 0.5)
    Cache.DeleteKey("level")
    assert(not Cache.HasKey("level") and Cache.HasKey("volume"))
    Cache.DeleteAll()
    assertEqual(Cache.GetFloat("volume"), 0)
end)

test("an entry of n days lasts n - 1", function()
    for days, lasting in pairs({ [-4] = 0, [0] = 0, [1] = 0, [3] = 2 }) do
        local before = Cache.GetTimeStamp()
        Cache.SaveDay("flag", days)
        local saved = Cache.GetTimeData("flag").time - lasting * DAY
        assert(before <= saved and saved <= Cache.GetTimeStamp())
        assertEqual(Cache.GetDay("flag"), lasting > 0)
        assertEqual(Cache.GetSameDay("flag"), lasting == 0)
    end
    Cache.SaveDay("flag", 2 ^ 31 - 1)
    assertEqual(Cache.GetString("flag"), '{"time":2147483647,"data":""}')
end)

test("the same day of another month or year is another day", function()
    for days = 1, 370 do
        Cache.SaveTimeData("flag", "", -days * DAY - 7200)
        assertEqual(Cache.GetSameDay("flag"), false)
    end
end)

test("a damaged entry is logged and counts as missing", function()
    Cache.SaveString("flag", "not json")
    expectLog("LocalCacheUtility::GetTimeData() ")
    assertEqual(Cache.GetSameDay("flag"), false)
    assertEqual(Cache.GetTimeData("absent"), nil)
end)
