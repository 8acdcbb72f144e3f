--- The sound groups that the framework plays into, with the player's saved volumes.
local audio = {}

--- Mixer parameters that the player may turn down, and where their groups sit in the mixer.
audio.volumes = { "MasterVolume", "MusicVolume", "SoundVolume", "SpeechVolume" }

function audio.start()
    -- Buttons click on "GUI", quest lines speak on "TaskTalk": the framework looks for both names.
    AudioManager.AddGroup("GUI", "GUI", XAudioGroup, true, false)
    AudioManager.AddGroup("TaskTalk", "TaskTalk", XAudioNextGroup, false, true)
    for _, parameter in ipairs(audio.volumes) do
        -- One never saved reads as 0 dB, the mixer's own level.
        AudioManager.SetVolume(parameter, AudioManager.GetSaveVolume(parameter), false)
    end
end

return audio
