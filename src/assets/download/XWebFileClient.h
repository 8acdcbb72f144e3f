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
    static inline int TIME_OUT_VALUE = 10;

    void DownloadFileAsync(std::string url, std::string url2, std::string saveTempPath,
                           std::string savePath, std::string md5, std::string newVersion);
    void ReDownload();
    /// Forgets the repairs made so far, which is what allows further ones.
    void Reset();
    /// Once a frame.
    void Update();
    void CancelDownload();
    void Dispose() { CancelDownload(); }

    std::int64_t bytesReceived = 0;
    std::int64_t secondByte = 0;
    float progress = 0;
    bool isClientDispose = false;
    bool isClientCancelled = false;

    /// The main and the spare address, each without and with the version.
    std::string weburl;
    std::string weburlver;
    std::string weburl2;
    std::string weburlver2;
    /// That of the latest attempt, even of an earlier download.
    std::string donwloadUrl;
    std::string version;
    std::string localSavePath;
    std::string localTempSavePath;
    std::string md5Test;

    int md5ErrRepairCount = 0;
    int defErrRepairCount = 0;
    int timeoutErrRepairCount = 0;

    std::string error;
    bool isDone = false;
    bool isMD5Error = false;
    float timeoutTag = 0;

private:
    void StartAttempt();
    void ReadProgress();
    void CheckForStall();
    void OnSaved();
    void OnFailed(bool inTransfer);
    void OnWrongMd5();
    std::string DescribeDigests() const;
    void Finish(std::string reason);

    std::optional<engine::FileDownload> m_WebClient;
    double m_StartTime = 0;
};

}  // namespace xgame
