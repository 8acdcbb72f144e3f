#pragma once

#include <memory>

#include "engine/base/SharedObject.h"
#include "engine/sound/AudioClip.h"
#include "voice/VoicePhpManager.h"

namespace xgame {

/// Voice messages for scripts: records, uploads, downloads and plays them. `loginSdk` comes first.
class EngineVoiceManager : public engine::SharedObject {
public:
    /// An uploaded voice.
    struct VoiceItem : engine::SharedObject {
        static void Describe(engine::TypeBuilder<VoiceItem>& type);

        std::string content = "This is Voice";
        std::string fid;
        float second = 0;
    };

    using OnUploadFinish = engine::Callback<void(std::shared_ptr<VoiceItem> item)>;
    /// "100": no recording. "101": asked again too soon. "102": no data. Others are the service's.
    using OnUploadFailed = engine::Callback<void(const std::string& code)>;

    static void Describe(engine::TypeBuilder<EngineVoiceManager>& type);
    static std::shared_ptr<EngineVoiceManager> Instance();

    /// The JSON object has "player_id", "player_name" and "server_id".
    void LoginSdk(const std::string& json, int frequency);
    /// 0 when the host lets the app record, else 2.
    int RequestPermissions();

    void SetHold(OnUploadFinish call) { m_OnUploadFinish = std::move(call); }
    void SetErrHold(OnUploadFailed call) { m_OnUploadFailed = std::move(call); }
    void SetPlayComplete(engine::Callback<void()> call);
    /// Despite its name, scales the playback.
    void SetMicVolume(float volume);

    void StartRecord();
    /// Returns whether an upload began.
    bool StopRecord(bool isUpload);
    /// Downloads a voice and plays it.
    void DownVoice(const std::string& fileId, float voiceSec);
    /// Plays the last download.
    void PlayVoice(float voiceSec);
    void StopVoice();

    std::string CreateUpUrlParam() const;
    std::string CreateDownUrlParam(const std::string& id) const;

    static void UpLoadVoice(const std::string& query, VoicePhpManager::OnReply call,
                            std::string bytes);
    static void UpLoadVoiceJson(const std::string& json, VoicePhpManager::OnReply call,
                                std::string bytes);
    static void DownLoadVoice(const std::string& query, VoicePhpManager::OnData call);
    static void DownLoadVoiceJson(const std::string& json, VoicePhpManager::OnData call);

private:
    std::string Encode(const engine::AudioClip& clip, int samples) const;
    void OnUploadReply(const std::string& text, float seconds);
    void OnDownload(const std::optional<std::string>& bytes, const std::string& fileId,
                    float voiceSec);

    std::string m_LocalRecordPath;
    std::string m_LocalMp3Path;
    std::string m_DownFilePath;
    OnUploadFinish m_OnUploadFinish;
    OnUploadFailed m_OnUploadFailed;
    std::string m_StrPlayerId;
    std::string m_StrPlayerName;
    std::string m_StrServerId;
    /// Set by scripts: the voice that may be asked for only once a second.
    std::string m_CurrentVoiceId;
    double m_CurrentTime = 0;
};

}  // namespace xgame
