/*
 * Drives the microphone by one flag, m_IsRecording, and holds the clip being recorded in
 * m_AudioClip. StartRecord sets both; StopRecord clears the flag and hands out the clip with the
 * position reached. SaveToWav takes that position to cut off the part of the clip that was not
 * recorded. ReadAudioClip turns a file back into a clip, and playback is passed on to
 * RuntimeVoiceManager.
 */
#include "voice/RuntimeRecordManager.h"

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/sound/Microphone.h"
#include "engine/world/Time.h"
#include "voice/RuntimeVoiceManager.h"
#include "voice/WavFile.h"

namespace xgame {
namespace {

using engine::AudioClip;
using engine::Format;
using engine::LogInfo;
using engine::Microphone;
using engine::Ref;

// The limit given to the microphone: at the default 8000 Hz, 80000 samples a channel.
constexpr int kMaxSeconds = 10;

}  // namespace

RuntimeRecordManager& RuntimeRecordManager::Instance() {
    return engine::Immortal<RuntimeRecordManager>();
}

// The device list is read once, here. If it is empty the name stays empty, and StartRecord then
// refuses each time.
RuntimeRecordManager::RuntimeRecordManager() {
    if (const auto devices = Microphone::GetDevices(); !devices.empty()) m_DeviceName = devices[0];
    LogInfo("deviceName:" + m_DeviceName);
}

Ref<AudioClip> RuntimeRecordManager::StartRecord() {
    LogInfo(Format("StartRecord:{0} {1}", m_DeviceName, engine::Time::Now()));
    if (m_IsRecording || m_DeviceName.empty()) {
        LogInfo("IsRecording now or deviceName is null");
        return m_AudioClip;
    }
    m_AudioClip = Microphone::Start(m_DeviceName, kMaxSeconds, m_Frequency);
    // Only StopRecord clears this flag, so a caller must stop even a recording that has reached
    // its time limit before it can start another.
    m_IsRecording = true;
    return m_AudioClip;
}

int RuntimeRecordManager::StopRecord(Ref<AudioClip>& clip) {
    LogInfo(Format("StopRecord{0}", engine::Time::Now()));
    // Cleared first, so that a caller's old clip does not survive the early return or a recording
    // without samples.
    clip = nullptr;
    if (!m_IsRecording) {
        LogInfo("no audio recording now");
        return 0;
    }
    // The position is taken while the microphone still runs, since it tells how much of the clip
    // holds sound.
    const int position = Microphone::GetPosition();
    Microphone::End();
    LogInfo(Format("StopRecord pos={0}", position));
    m_IsRecording = false;
    if (position > 0) clip = m_AudioClip;
    return position;
}

void RuntimeRecordManager::SaveToWav(const AudioClip& clip, const std::string& path,
                                     int samplePosition) {
    engine::Samples sound = clip.GetSamples();
    // kWholeClip is -1, which the clamp would turn into 0 frames, so it must be tested before.
    if (samplePosition != kWholeClip) {
        const size_t frames = std::clamp(samplePosition, 0, sound.FrameCount());
        // The position counts frames while `values` holds one entry per channel: 8000 frames of
        // stereo keep 16000 values.
        sound.values.resize(frames * sound.channels);
    }
    try {
        // The old file goes first; otherwise a failure while encoding would leave an earlier
        // recording that callers take for the new one.
        engine::RemoveFile(path);
        engine::WriteFile(path, WavFile::Write(sound));
        LogInfo(" OK ");
    } catch (const std::exception&) {
        // Callers learn of it from the missing file.
    }
}

Ref<AudioClip> RuntimeRecordManager::ReadAudioClip(const std::string& path) {
    LogInfo("ReadWav=" + path);
    if (!engine::FileExists(path)) {
        engine::LogError("path not found:" + path);
        return nullptr;
    }
    LogInfo("path:" + path);
    Ref<AudioClip> clip;
    engine::Guarded([&] { clip = AudioClip::Decode(engine::ReadFile(path), path); });
    return clip;
}

void RuntimeRecordManager::PlayRecord(const std::string& path, float voiceSec) {
    LogInfo("WriteWav:" + path);
    if (const Ref<AudioClip> clip = ReadAudioClip(path)) {
        PlayRecord(*clip, voiceSec);
    } else {
        LogInfo("playclip null");
    }
}

void RuntimeRecordManager::PlayRecord(AudioClip& clip, float voiceSec) {
    RuntimeVoiceManager::Instance().PlayVoice(clip, voiceSec);
}

void RuntimeRecordManager::SetPlayCompelete(engine::Callback<void()> call) {
    RuntimeVoiceManager::Instance().SetPlayComplete(std::move(call));
}

}  // namespace xgame
