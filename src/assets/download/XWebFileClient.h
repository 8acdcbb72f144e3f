#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/web/FileDownload.h"

namespace xgame {

/// Fetches one file, trying again after stalls, errors and wrong digests, on the main and the spare
/// server by turns. Each attempt is a `FileDownload` on its own thread; this class polls it from
/// the main thread, so an attempt that has been cancelled or replaced has nothing to publish to.
class XWebFileClient {
public:
    /// Seconds of frame time without a byte after which an attempt is given up.
    static inline int s_TimeOutValue = 10;

    void DownloadFileAsync(std::string url, std::string url2, std::string saveTempPath,
                           std::string savePath, std::string md5, std::string newVersion);
    void ReDownload();
    /// Forgets the repairs made so far, which is what allows further ones.
    void Reset();
    /// Once a frame.
    void Update();
    void CancelDownload();
    void Dispose() { CancelDownload(); }

    std::int64_t GetBytesReceived() const { return m_BytesReceived; }
    /// Bytes a second of the current attempt.
    std::int64_t GetSecondByte() const { return m_SecondByte; }
    float GetProgress() const { return m_Progress; }
    /// The file is in place, or the last attempt has failed with `GetError`.
    bool IsDone() const { return m_IsDone; }
    const std::string& GetError() const { return m_Error; }
    /// The last attempt brought bytes of another digest.
    bool IsMd5Error() const { return m_IsMd5Error; }

private:
    void StartAttempt();
    void ReadProgress();
    void CheckForStall();
    void OnSaved();
    void OnFailed(bool inTransfer);
    void OnWrongMd5();
    std::string DescribeDigests() const;
    void Finish(std::string reason);

    std::int64_t m_BytesReceived = 0;
    std::int64_t m_SecondByte = 0;
    float m_Progress = 0;

    /// The main and the spare address, each without and with the version.
    std::string m_WebUrl;
    std::string m_WebUrlVer;
    std::string m_WebUrl2;
    std::string m_WebUrlVer2;
    /// That of the latest attempt, even of an earlier download.
    std::string m_DownloadUrl;
    std::string m_Version;
    std::string m_LocalSavePath;
    std::string m_LocalTempSavePath;
    std::string m_Md5Test;

    int m_Md5ErrRepairCount = 0;
    int m_DefErrRepairCount = 0;
    int m_TimeoutErrRepairCount = 0;

    std::string m_Error;
    bool m_IsDone = false;
    bool m_IsMd5Error = false;
    float m_TimeoutTag = 0;

    std::optional<engine::FileDownload> m_WebClient;
    double m_StartTime = 0;
};

}  // namespace xgame
