--- Music, click sounds, the player's volumes, and voice messages: hold the button to talk, let go
--- to send, and the message comes back from the voice service and plays.
local audio = require("game.audio")
local shell = require("game.ui.shell")
local text = require("game.text")

local Sound = {}

local MUSIC = "music.wav"
local CLICK = "click.wav"
--- The quietest level a slider gives; the mixer is silent there.
local SILENT_DB = -80
local RECORD_RATE = 8000

local captions = {
    zh = {
        title = "声 音",
        back = "返回",
        music = "背景音乐",
        playMusic = "播放音乐",
        stopMusic = "停止音乐",
        click = "点击音效",
        volumes = "音量",
        MasterVolume = "总音量",
        MusicVolume = "音乐",
        SoundVolume = "音效",
        SpeechVolume = "语音",
        muted = "静音",
        voice = "语音消息",
        talk = "按住说话",
        release = "松开发送",
        holdToTalk = "按住按钮说话，松开发送；移开可取消",
        recording = "正在录音…",
        cancelled = "已取消",
        noRecording = "没有录到声音",
        sending = "正在发送…",
        playing = "正在播放 %.1f 秒的语音",
        played = "播放完毕",
        failed = "语音失败（%s）",
        noPermission = "没有录音权限",
    },
    en = {
        title = "SOUND",
        back = "Back",
        music = "Music",
        playMusic = "Play music",
        stopMusic = "Stop music",
        click = "Click",
        volumes = "Volumes",
        MasterVolume = "Master",
        MusicVolume = "Music",
        SoundVolume = "Effects",
        SpeechVolume = "Speech",
        muted = "Muted",
        voice = "Voice message",
        talk = "Hold to talk",
        release = "Release to send",
        holdToTalk = "Hold the button and talk, let go to send; slide off to cancel",
        recording = "Recording…",
        cancelled = "Cancelled",
        noRecording = "Nothing was recorded",
        sending = "Sending…",
        playing = "Playing a voice of %.1f s",
        played = "Played",
        failed = "The voice failed (%s)",
        noPermission = "Recording is not allowed",
    },
}

local caption = text.captions(captions)

--- Sliders run over the amplitude, which the ear follows better than decibels.
local function toDecibels(fraction)
    return fraction > 0 and math.max(20 * math.log(fraction, 10), SILENT_DB) or SILENT_DB
end

local function toFraction(decibels)
    return decibels <= SILENT_DB and 0 or math.min(10 ^ (decibels / 20), 1)
end

local function showVolume(row)
    local decibels = AudioManager.GetVolume(row.parameter)
    row.value.text = decibels <= SILENT_DB and caption("muted") or ("%.0f dB"):format(decibels)
end

local function musicGroup()
    return AudioManager.GetGroup("Music") or AudioManager.AddGroup("Music", "Music", XAudioGroup, false, false)
end

local function jsonText(value)
    return '"' .. value:gsub('[%c"\\]', function(c) return ("\\u%04x"):format(c:byte()) end) .. '"'
end

function Sound:Open(player)
    self.backButton.onClick:Add(function()
        AudioManager.PlayGUIAudio(CLICK)
        shell.back()
    end)
    self.musicButton.onClick:Add(function() self:ToggleMusic() end)
    self.clickButton.onClick:Add(function() AudioManager.PlayGUIAudio(CLICK) end)
    self:MakeVolumeRows()
    self:PrepareVoice(player)
    self:Relabel()
end

function Sound:Relabel()
    self.title.text = caption("title")
    self.backButton.label = caption("back")
    self.musicLabel.text = caption("music")
    self.musicButton.label = caption(self.isPlayingMusic and "stopMusic" or "playMusic")
    self.clickButton.label = caption("click")
    self.volumeLabel.text = caption("volumes")
    for _, row in ipairs(self.rows) do
        row.label.text = caption(row.parameter)
        showVolume(row)
    end
    self.voiceLabel.text = caption("voice")
    self.talkButton.label = caption(self.isTalking and "release" or "talk")
    local arguments = self.saidArguments or { n = 0 }
    self:Say(self.said or "holdToTalk", table.unpack(arguments, 1, arguments.n))
end

function Sound:ToggleMusic()
    AudioManager.PlayGUIAudio(CLICK)
    self.isPlayingMusic = not self.isPlayingMusic
    if self.isPlayingMusic then
        musicGroup():PlayAudio(MUSIC, 1, true)
    else
        musicGroup():Clear()
    end
    self:Relabel()
end

function Sound:MakeVolumeRows()
    self.rows = {}
    for _, parameter in ipairs(audio.volumes) do
        local node = self.volumeRow:Clone(self.volumes.transform)
        node:SetActive(true)
        local row = {
            parameter = parameter,
            label = node.transform:Find("Label"):GetComponent(Engine.Text),
            slider = node.transform:Find("Slider"):GetComponent(Engine.Slider),
            value = node.transform:Find("Value"):GetComponent(Engine.Text),
        }
        row.slider:SetValueWithoutNotify(toFraction(AudioManager.GetVolume(parameter)))
        row.slider.onValueChanged:Add(function(fraction)
            AudioManager.SetVolume(parameter, toDecibels(fraction), true)
            showVolume(row)
        end)
        self.rows[#self.rows + 1] = row
    end
end

--- Pressing starts a recording, letting go sends it, and leaving the button first drops it.
function Sound:PrepareVoice(player)
    local voice = EngineVoiceManager.instance
    local name = jsonText(player.name)
    voice:loginSdk(('{"player_id": %s, "player_name": %s, "server_id": "1"}'):format(name, name), RECORD_RATE)
    voice:SetHold(function(item)
        self:Say("playing", item.second)
        voice:DownVoice(item.fid, item.second)
    end)
    voice:SetErrHold(function(code) self:Say("failed", code) end)
    voice:SetPlayComplete(function() self:Say("played") end)
    self.talk.onEventType = function(event)
        if event == 1 then
            self:StartTalking(voice)
        elseif event == 3 and self.isTalking then
            self:StopTalking(voice, false)
            self:Say("cancelled")
        elseif event == 2 and self.isTalking then
            self:Say(self:StopTalking(voice, true) and "sending" or "noRecording")
        end
    end
end

function Sound:StartTalking(voice)
    if voice:RequestPermissions() ~= 0 then return self:Say("noPermission") end
    voice:StopVoice()
    voice:StartRecord()
    self.isTalking = true
    self.talkButton.label = caption("release")
    self:Say("recording")
end

function Sound:StopTalking(voice, isSent)
    self.isTalking = false
    self.talkButton.label = caption("talk")
    return voice:StopRecord(isSent)
end

--- Shows a caption as the voice's state, and keeps it for a change of language.
function Sound:Say(key, ...)
    self.said, self.saidArguments = key, table.pack(...)
    self.status.text = caption(key, ...)
end

function Sound:Close()
    local voice = EngineVoiceManager.instance
    if self.isTalking then voice:StopRecord(false) end
    voice:StopVoice()
    voice:SetHold(nil)
    voice:SetErrHold(nil)
    voice:SetPlayComplete(nil)
    musicGroup():Clear()
end

return Sound
