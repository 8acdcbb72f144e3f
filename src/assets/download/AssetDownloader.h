#pragma once

#include <cstdint>
#include <string_view>

#include "assets/AssetLoader.h"
#include "engine/base/Callback.h"

namespace xgame::AssetManagement {

/// The download of one file, which `AssetDownloadManager` owns and steps.
class AssetDownloader : public AssetLoader {
public:
    enum class State { None, Processing, Error, ErrorMd5, Pause, Abort, Done, ReStart };

    /// Allows the downloaders' warnings.
    static inline bool s_LogEnabled = false;

    static void Describe(engine::TypeBuilder<AssetDownloader>& type);

    /// Starts it from its first byte, unless it is running or the manager has finished with it.
    void Start();
    /// Gives up its slot; the manager starts it again when its turn comes.
    void Pause() { Interrupt(State::Pause, "Pause"); }
    /// The manager finishes it, and keeps it for `RecoverAbort`.
    void Abort() { Interrupt(State::Abort, "Abort"); }

    void Update() override;
    bool IsDone() const override;
    void Dispose() override;

    State GetState() const { return m_State; }
    bool IsLoading() const { return m_State == State::Processing; }
    bool IsPause() const { return m_State == State::Pause; }
    bool IsAbort() const { return m_State == State::Abort; }
    const std::string& GetWebUrl() const { return m_WebUrl; }
    int GetPriority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }
    /// No transfer reads it.
    float GetTimeout() const { return m_Timeout; }
    virtual std::int64_t GetTotalByteSize() const { return 0; }

    engine::Callback<void()> onComplete;
    engine::Callback<void()> onProgress;
    std::int64_t secondByte = 0;
    std::int64_t bytesReceived = 0;
    int topMark = kNoMark;

protected:
    virtual void InitResetWebRequest() = 0;
    virtual void DoLoadingUpdate() = 0;
    virtual void StopTransfer() = 0;

    std::string m_WebUrl;
    std::string m_WebUrl2;
    float m_Timeout = 0;
    int m_Priority = 0;
    State m_State = State::None;

private:
    friend class AssetDownloadManager;

    void Interrupt(State state, std::string_view operation);

    bool m_IsRegistered = false;
};

}  // namespace xgame::AssetManagement
