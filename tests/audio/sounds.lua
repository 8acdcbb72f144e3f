local sounds = { pitches = { a = 440, b = 660, c = 880, long = 550 } }

local MIXER = [[{"parameter": "All", "groups": [
    {"name": "Music", "parameter": "MusicVolume"}, {"name": "Effects", "parameter": "EffectsVolume"}]}]]

--- Runs the sound service's start-up, as the launcher does.
function sounds.init()
    local routine = AudioManager.Init()
    TimerManager.AddCoroutine(routine)
    waitUntil(function() return not routine.isPending end)
end

--- Installs a game with a mixer, the tones "a.wav" to "c.wav" of one second, and "long.wav" of ten.
function sounds.start(mixer)
    local assets = { ["XGameAudioMixer.mixer"] = mixer or MIXER }
    for name, pitch in pairs(sounds.pitches) do
        assets[name .. ".wav"] = toneFile("wav", pitch, name == "long" and 10 or 1)
    end
    Test.Game.Install(assets)
    sounds.init()
end

--- The names of the group's players, which are those of their sounds.
function sounds.held(group)
    local names = {}
    for index = 1, group.transform.childCount do
        names[index] = group.transform:GetChild(index - 1).name
    end
    return names
end

--- Waits, with the clocks all but still, until the sound has loaded and plays. Gives its source.
function sounds.await(group, name)
    local source
    waitUntil(function()
        local player = group.transform:Find(name)
        source = player and player:GetComponent(Engine.AudioSource)
        return source and source.isPlaying
    end, 1e-5)
    return source
end

function sounds.hear()
    step()
    return listen(0.1)
end

function sounds.assertSilent()
    assertNear(sounds.hear().left, 0, 1e-5)
end

return sounds
