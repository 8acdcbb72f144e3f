/*
 * Records, uploads, downloads and plays voice messages for scripts, through one shared instance.
 * LoginSdk comes first, as it sets the file paths and the player details that go into an upload
 * query. StopRecord encodes the recording to MP3 and sends it with a signed query; the reply
 * arrives in OnUploadReply, which calls the finish or the failure callback. DownVoice fetches a
 * message by its id, and OnDownload checks the bytes, stores them and plays them. Failures of a
 * download are reported through the upload's failure callback, told apart by their codes.
 */
#include "voice/EngineVoiceManager.h"

#include "core/config/VorelPHPData.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/device/AppFolders.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"
#include "sdk/VorelSdkProxy.h"
#include "voice/RuntimeRecordManager.h"
#include "voice/RuntimeVoiceManager.h"

namespace xgame {
namespace {

using engine::Json;

// The code in the server's reply that means success. The three codes after it are made here and
// reach the failure callback, which also receives the server's own codes unchanged.
constexpr char kAccepted[] = "1";
constexpr char kNoRecording[] = "100";
constexpr char kTooSoon[] = "101";
constexpr char kNoData[] = "102";
// What RequestPermissions returns to its caller; there is no third outcome.
constexpr int kGranted = 0;
constexpr int kDenied = 2;
constexpr int kMp3Preset = 32;
constexpr double kRepeatSeconds = 1;

// Gives a JSON value as plain text: null becomes an empty string, a string loses its quotes, and a
// number such as 12 becomes "12". Callers therefore need not care whether a field was sent as 12
// or as "12".
std::string TextOf(const Json& value) {
    if (value.IsNull()) return "";
    if (value.IsBool()) return engine::ToText(value.AsBool());
    return value.IsText() ? value.AsText() : value.Dump();
}

// A missing key throws, while a key that is present with null gives an empty string.
std::string TextAt(const Json& object, const std::string& key) {
    const Json* value = object.Find(key);
    if (!value) throw std::runtime_error("the JSON object has no \"" + key + "\"");
    return TextOf(*value);
}

// Expects a JSON object at the top level. Its values are flattened by TextOf, so a nested object
// ends up as its JSON text.
VoiceParameters ParametersOf(const std::string& json) {
    const Json object = Json::Parse(json);
    VoiceParameters parameters;
    for (const auto& [key, value] : object.AsObject()) parameters[key] = TextOf(value);
    return parameters;
}

/// The service checks the signature against the values as they are once decoded.
std::string SignedQuery(const std::vector<std::pair<std::string, std::string>>& parameters) {
    // Both lists keep the order of the parameters. A playerName of "a&b" is signed as
    // playerName=a&b but sent as playerName=a%26b, and the signature goes at the end, outside the
    // text that it covers.
    std::vector<std::string> raw, sent;
    for (const auto& [key, value] : parameters) {
        raw.push_back(key + "=" + value);
        sent.push_back(key + "=" + engine::PercentEncode(value));
    }
    return engine::Join(sent, "&") + "&sign=" + VoiceUtils::Sign(engine::Join(raw, "&"));
}

/// Tenths of a microsecond since 1601 began.
int64_t FileTime() {
    // The seconds from the start of 1601 to the start of 1970. Unix time 0 thus gives
    // 116,444,736,000,000,000 ticks, which fits well within 64 bits.
    constexpr double kSecondsBefore1970 = 11'644'473'600;
    constexpr double kTicksPerSecond = 1e7;
    return engine::SaturateCast<int64_t>((engine::Time::UnixNow() + kSecondsBefore1970) *
                                         kTicksPerSecond);
}

/// An error page may come with the status of a success.
bool IsSound(const std::string& bytes) {
    // Decoding is the test: bytes that make the decoder throw, or that decode to no frames, are
    // not sound.
    try {
        return engine::Samples::Decode(bytes).FrameCount() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void EngineVoiceManager::VoiceItem::Describe(engine::TypeBuilder<VoiceItem>& type) {
    type.Constructor<>()
        .Field<&VoiceItem::content>("content")
        .Field<&VoiceItem::fid>("fid")
        .Field<&VoiceItem::second>("second");
}

void EngineVoiceManager::Describe(engine::TypeBuilder<EngineVoiceManager>& type) {
    using Self = EngineVoiceManager;
    // Scripts can still call the methods bound to this, but the calls have no effect.
    constexpr auto kIgnore = [](Self&, int) {};
    type.Property<&Self::Instance>("instance")
        .Field<&Self::m_CurrentVoiceId>("m_CurrentVoiceId")
        .Field<&Self::m_CurrentTime>("m_CurrentTime")
        .Method<&Self::LoginSdk>("loginSdk(json, frequency)")
        .Method<&Self::RequestPermissions>("RequestPermissions")
        .Method<&Self::SetHold>("SetHold(call)")
        .Method<&Self::SetErrHold>("SetErrHold(call)")
        .Method<&Self::SetPlayComplete>("SetPlayComplete(call)")
        .Method<&Self::SetMicVolume>("SetMicVolume(volume)")
        .Method<kIgnore>("SetSpeakerVolume(volume)")
        .Method<kIgnore>("SetMaxMessageLength(length)")
        .Method<+[](Self&, bool) {}>("OnApplicationPause(isPaused)")
        .Method<&Self::StartRecord>("StartRecord")
        .Method<&Self::StopRecord>("StopRecord(isUpload)")
        .Method<&Self::DownVoice>("DownVoice(fileId, voiceSec)")
        .Method<&Self::PlayVoice>("PlayVoice(voiceSec)")
        .Method<&Self::StopVoice>("StopVoice")
        .Method<&Self::CreateUpUrlParam>("CreateUpUrlParam")
        .Method<&Self::CreateDownUrlParam>("CreateDownUrlParam(id)")
        .Function<&Self::UpLoadVoice>("UpLoadVoice(query, call, bytes)")
        .Function<&Self::UpLoadVoiceJson>("UpLoadVoiceJson(json, call, bytes)")
        .Function<&Self::DownLoadVoice>("DownLoadVoice(query, call)")
        .Function<&Self::DownLoadVoiceJson>("DownLoadVoiceJson(json, call)");
}

std::shared_ptr<EngineVoiceManager> EngineVoiceManager::Instance() {
    auto& instance = engine::Immortal<std::shared_ptr<EngineVoiceManager>>();
    if (!instance) instance = std::make_shared<EngineVoiceManager>();
    return instance;
}

// The paths are set before the JSON is parsed, so they are in place even when a missing player
// field throws. In that case the record frequency is not reached and stays as it was.
void EngineVoiceManager::LoginSdk(const std::string& json, int frequency) {
    const std::string& storage = engine::AppFolders::Storage();
    m_LocalRecordPath = storage + "/recording.wav";
    m_LocalMp3Path = storage + "/recording.mp3";
    m_DownFilePath = storage + "/download.mp3";
    const Json player = Json::Parse(json);
    m_StrPlayerId = TextAt(player, "player_id");
    m_StrPlayerName = TextAt(player, "player_name");
    m_StrServerId = TextAt(player, "server_id");
    RuntimeRecordManager::Instance().SetRecordFrequency(frequency);
}

int EngineVoiceManager::RequestPermissions() {
    return VorelSdkProxy::Instance().GetRequestPermissions() ? kGranted : kDenied;
}

void EngineVoiceManager::SetPlayComplete(engine::Callback<void()> call) {
    RuntimeRecordManager::SetPlayCompelete(std::move(call));
}

void EngineVoiceManager::SetMicVolume(float volume) {
    engine::LogInfo("Set Audio Volume");
    RuntimeVoiceManager::Instance().SetAudioVolume(volume);
}

void EngineVoiceManager::StartRecord() {
    RuntimeRecordManager::Instance().StartRecord();
}

// Stops the recorder in either case; without `isUpload` the clip is dropped and no callback runs.
// True means only that the upload was handed over, as its outcome comes later through the
// callbacks.
bool EngineVoiceManager::StopRecord(bool isUpload) {
    engine::Ref<engine::AudioClip> clip;
    const int samples = RuntimeRecordManager::Instance().StopRecord(clip);
    if (!isUpload) return false;
    // An empty path means that LoginSdk has not run. With no clip there is nothing to encode, so
    // that case goes on to the failure callback instead.
    if (clip && m_LocalMp3Path.empty()) throw std::runtime_error("call loginSdk before uploading");

    std::string mp3;
    // No clip and a failed encoding are reported alike, with code 100.
    if (!clip || !engine::Guarded([&] { mp3 = Encode(*clip, samples); })) {
        m_OnUploadFailed(kNoRecording);
        return false;
    }
    // The length follows from the sample count: 24,000 samples at 16,000 per second make 1.5
    // seconds.
    const float seconds = static_cast<float>(samples) / static_cast<float>(clip->GetFrequency());
    // Captures only the length and looks the manager up again when the reply comes, so the pending
    // request holds no pointer to this object.
    const auto onReply = [seconds](const std::string& text) {
        Instance()->OnUploadReply(text, seconds);
    };
    UpLoadVoice(CreateUpUrlParam(), onReply, std::move(mp3));
    return true;
}

std::string EngineVoiceManager::Encode(const engine::AudioClip& clip, int samples) const {
    // Both old files go first. Otherwise, if the conversion wrote nothing, the read at the end
    // could pick up the previous recording and upload it again.
    engine::RemoveFile(m_LocalMp3Path);
    engine::RemoveFile(m_LocalRecordPath);
    RuntimeRecordManager::SaveToWav(clip, m_LocalRecordPath, samples);
    VoiceUtils::WaveToMP3(m_LocalRecordPath, m_LocalMp3Path, kMp3Preset);
    return engine::ReadFile(m_LocalMp3Path);
}

// A code other than "1" goes to the failure callback. A reply that is not JSON, or lacks "code" or
// "voiceId", is only logged, and so is an exception thrown by a callback.
void EngineVoiceManager::OnUploadReply(const std::string& text, float seconds) {
    try {
        const Json reply = Json::Parse(text);
        if (const std::string code = TextAt(reply, "code"); code != kAccepted) {
            m_OnUploadFailed(code);
            return;
        }
        if (!m_OnUploadFinish) throw std::runtime_error("SetHold has set no callback");
        const auto item = std::make_shared<VoiceItem>();
        item->fid = TextAt(reply, "voiceId");
        item->second = seconds;
        m_OnUploadFinish(item);
    } catch (const std::exception& error) {
        engine::LogError(std::string("UpLoadVoice Exception : ") + error.what());
    }
}

void EngineVoiceManager::DownVoice(const std::string& fileId, float voiceSec) {
    const double now = engine::Time::Now();
    // With m_CurrentTime at 10.0, a call for the id in m_CurrentVoiceId is refused at 10.8 and
    // still at 11.0, but goes through at 11.2. A different id is not held back.
    if (fileId == m_CurrentVoiceId && now - m_CurrentTime <= kRepeatSeconds) {
        engine::LogInfo("only down one voice in 1s");
        m_OnUploadFailed(kTooSoon);
        return;
    }
    // Set only for a request that goes out, so refused attempts do not prolong the wait.
    m_CurrentTime = now;
    DownLoadVoice(CreateDownUrlParam(fileId),
                  [fileId, voiceSec](const std::optional<std::string>& bytes) {
                      Instance()->OnDownload(bytes, fileId, voiceSec);
                  });
}

void EngineVoiceManager::OnDownload(const std::optional<std::string>& bytes,
                                    const std::string& fileId, float voiceSec) {
    // No data and data that does not decode are treated alike: nothing is written, and the file of
    // the last good download stays.
    if (!bytes || !IsSound(*bytes)) {
        engine::LogError("down voice failed : " + fileId);
        m_OnUploadFailed(kNoData);
        return;
    }
    if (m_DownFilePath.empty()) throw std::runtime_error("call loginSdk before downloading");
    // Every download goes to the same path, so it replaces the one before. PlayVoice takes no id
    // and plays whatever that file holds.
    engine::WriteFile(m_DownFilePath, *bytes);
    PlayVoice(voiceSec);
}

void EngineVoiceManager::PlayVoice(float voiceSec) {
    RuntimeRecordManager::PlayRecord(m_DownFilePath, voiceSec);
}

void EngineVoiceManager::StopVoice() {
    RuntimeVoiceManager::Instance().StopVoice();
}

std::string EngineVoiceManager::CreateUpUrlParam() const {
    // The signature covers the parameters in the order given here, so moving, adding or renaming
    // one changes the signed text. The time is taken anew for each query.
    return SignedQuery({{"osCode", "2"},
                        {"platform", VorelPHPData::Get().platform},
                        {"playerId", m_StrPlayerId},
                        {"playerName", m_StrPlayerName},
                        {"project", "shouyou"},
                        {"serverId", m_StrServerId},
                        {"time", std::to_string(FileTime())}});
}

std::string EngineVoiceManager::CreateDownUrlParam(const std::string& id) const {
    return SignedQuery({std::pair("voiceId", id)});
}

void EngineVoiceManager::UpLoadVoice(const std::string& query, VoicePhpManager::OnReply call,
                                     std::string bytes) {
    VoicePhpManager::SendVoice(query, std::move(call), std::move(bytes));
}

// Takes the parameters as a JSON object instead of a finished query. No signature is added here,
// unlike in the queries that SignedQuery builds.
void EngineVoiceManager::UpLoadVoiceJson(const std::string& json, VoicePhpManager::OnReply call,
                                         std::string bytes) {
    VoicePhpManager::SendVoice(ParametersOf(json), std::move(call), std::move(bytes));
}

void EngineVoiceManager::DownLoadVoice(const std::string& query, VoicePhpManager::OnData call) {
    VoicePhpManager::DownLoadVoice(query, std::move(call));
}

void EngineVoiceManager::DownLoadVoiceJson(const std::string& json, VoicePhpManager::OnData call) {
    VoicePhpManager::DownLoadVoice(ParametersOf(json), std::move(call));
}

}  // namespace xgame
