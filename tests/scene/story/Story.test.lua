local story = require "story"
local Game = Test.StoryGame

test("a cut-scene loads and plays, and moves the player through the game interface", function()
    story.start(true)
    local component, reports = story.component()
    component:LoadAsset("intro.preset")
    assertEqual(reports.completes, 0)
    waitUntil(function() return reports.completes > 0 end)
    local instance = component.curObj
    assertEqual({ reports.completes, component.error, reports.progress[#reports.progress] }, { 1, nil, 1 })
    assertEqual({ instance.name, instance.transform.parent, instance.activeSelf },
        { "intro", component.sceneNode.transform, true })
    step()
    -- A number may stand between blanks, after a plus; a text that is only partly one counts as 0.
    assertEqual({ countLog("[Lua]: SetPosition player float 1.5 float 0.0 float 0.0"),
        countLog("[Lua]: SendPosToServer player"),
        countLog("[Lua]: SetRotationV centity integer 0 float 90.0 integer 0") },
        { 1, 1, 1 })
    -- Neither of the two with a wrong count of arguments called anything.
    assertEqual(countLog("[Lua]: Set"), 2)
    local Fog = Engine.Fog
    assertEqual({ Fog.color, Fog.startDistance, Fog.endDistance }, { Engine.Color(1, 0, 0), 5, 50 })

    -- The node outlives scene loads, and takes the cut-scene with it.
    assertEqual(Game.InstanceCount(), 1)
    component:Destroy()
    step()
    assertEqual({ EngineExtension.IsNull(instance), Game.InstanceCount(), Game.RawReferences("intro.preset") },
        { true, 0, 0 })
end)

test("without a game interface the cut-scene components stay passive", function()
    story.start(false)
    local component, reports = story.component()
    component:LoadAsset("intro.preset")
    waitUntil(function() return reports.completes > 0 end)
    step(2)
    assertEqual({ component.error, countLog("[Lua]: S") }, { nil, 0 })
    assertEqual(Engine.Fog.startDistance, 5)
end)

test("the player's functions are looked up on its tables, and their faults are only logged", function()
    story.start(true)
    local game = XSInterface.gameInterface
    local cases = {
        -- the game's player table, the function, its arguments and what the log shows
        { "FightRoleData = nil", "SetPosition", { 1, 2, 3 }, "FightRoleData.localPlayer null, funName=SetPosition" },
        { "", "Missing", {}, "FightRoleData.localPlayer:Missing is null" },
        { "", "Fails", {}, "FightRoleData.localPlayer:Fails  " },
        { "", "SetPosition", nil, "FightRoleData.localPlayer:SetPosition  args is null" },
    }
    for _, case in ipairs(cases) do
        local setUp, func, args, logged = table.unpack(case)
        if setUp ~= "" then Game.RunGameLua(setUp) end
        expectLog("XSInterfaceImpl::CallEntityFunction " .. logged)
        game:CallEntityFunction(func, args, false)
        if setUp ~= "" then Game.RunGameLua(story.main) end
    end
    assertEqual(countLog("[Lua]: "), 0)
    game:CallEntityFunction("SetRotationV", { 1, 2.5 }, true)
    assertEqual(countLog("[Lua]: SetRotationV centity integer 1 float 2.5"), 1)
end)

test("a failed load reports its error once, and a later load clears it", function()
    story.start(true)
    local component, reports = story.component()
    component:LoadAsset("")
    assertEqual({ reports.completes, reports.error, component.assetLoader }, { 1, "m_AssetName is null ", nil })
    expectLog("m_AssetBundleName IsNullOrEmpty <color=yellow>unknown.preset</color>")
    component:LoadAsset("unknown.preset")
    waitUntil(function() return reports.completes == 2 end)
    assertEqual({ reports.error, component.curObj },
        { "AssetInternalLoader::Update  m_AssetBundleName IsNullOrEmpty unknown.preset", nil })
    component:LoadAsset("plain.preset")
    waitUntil(function() return reports.completes == 3 end)
    assertEqual({ reports.error, component.error, component.curObj.name }, { nil, nil, "plain" })
    -- A failure after it leaves the cut-scene shown, which still goes with the component.
    expectLog("m_AssetBundleName IsNullOrEmpty <color=yellow>unknown.preset</color>")
    component:LoadAsset("unknown.preset")
    waitUntil(function() return reports.completes == 4 end)
    assertEqual({ reports.error ~= nil, component.curObj.name, Game.InstanceCount() }, { true, "plain", 1 })
    component:Destroy()
    step()
    assertEqual({ Game.InstanceCount(), Game.RawReferences("plain.preset") }, { 0, 0 })
end)

test("a preloaded cut-scene shows at once, and gives back the template it took", function()
    story.start(true)
    local first, firstReports = story.component()
    first:LoadAsset("plain.preset")
    waitUntil(function() return firstReports.completes > 0 end)
    local held = Game.RawReferences("plain.preset")

    local second, reports = story.component()
    second:LoadAsset("plain.preset")
    assertEqual({ reports.completes, reports.progress, second.curObj.name }, { 1, { 1 }, "plain" })
    assertEqual(Game.RawReferences("plain.preset"), held + 1)
    -- Loading again leaves the cut-scene shown before in place; both go, with what they took,
    -- when the component does.
    local before = second.curObj
    second:LoadAsset("plain.preset")
    step()
    local instance = second.curObj
    assertEqual({ reports.completes, Game.RawReferences("plain.preset"), EngineExtension.IsNull(before) },
        { 2, held + 2, false })
    assert(instance ~= before, "the new cut-scene is the one shown")
    second:Destroy()
    step()
    local IsNull = EngineExtension.IsNull
    assertEqual({ IsNull(before), IsNull(instance), Game.RawReferences("plain.preset") }, { true, true, held })
    first:Destroy()
    step()
    assertEqual(Game.RawReferences("plain.preset"), 0)
end)

test("a story component destroyed while it loads shows nothing and reports nothing", function()
    story.start(true)
    local component, reports = story.component()
    component:LoadAsset("intro.preset")
    local loader = component.assetLoader
    component:Destroy()
    waitUntil(function() return loader:IsDone() end)
    step(2)
    assertEqual({ reports.completes, Game.InstanceCount() }, { 0, 0 })
end)

test("a cut-scene's own sounds go through the story's group of the mixer", function()
    story.start(true)
    local routine = AudioManager.Init()
    TimerManager.AddCoroutine(routine)
    waitUntil(function() return not routine.isPending end)
    local component, reports = story.component()
    component:LoadAsset("voiced.preset")
    waitUntil(function() return reports.completes > 0 end)
    local instance = component.curObj
    local quiet = instance.transform:Find("Quiet"):GetComponent(Engine.AudioSource)
    assertEqual({ instance:GetComponent(Engine.AudioSource).outputAudioMixerGroup.name, quiet.outputAudioMixerGroup },
        { "Say_Story", nil })
end)
