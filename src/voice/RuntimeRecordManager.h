#pragma once

#include "engine/base/Callback.h"
#include "engine/sound/AudioClip.h"

namespace xgame {

/// Records a short message from the first microphone, and moves clips to and from files.
class RuntimeRecordManager {
public:
    static constexpr int kWholeClip = -1;

    static RuntimeRecordManager& Instance();
    RuntimeRecordManager();

    int GetRecordFrequency() const { return m_Frequency; }
    void SetRecordFrequency(int frequency) { m_Frequency = frequency; }

    /// While recording, or without a microphone, it only returns the current clip.
    engine::Ref<engine::AudioClip> StartRecord();
    /// Returns how many samples were recorded; with 0 the clip is null.
    int StopRecord(engine::Ref<engine::AudioClip>& clip);

    /// Saves the first `samplePosition` samples. A failure is silent, and leaves no file.
    static void SaveToWav(const engine::AudioClip& clip, const std::string& path,
                          int samplePosition);
    /// Blocks while it reads. A failure is logged and gives null.
    static engine::Ref<engine::AudioClip> ReadAudioClip(const std::string& path);

    static void PlayRecord(const std::string& path, float voiceSec);
    static void PlayRecord(engine::AudioClip& clip, float voiceSec);
    static void SetPlayCompelete(engine::Callback<void()> call);

private:
    std::string m_DeviceName;
    bool m_IsRecording = false;
    int m_Frequency = 8000;
    engine::Ref<engine::AudioClip> m_AudioClip;
};

}  // namespace xgame
