/*
 * Runs one file's download as a state machine over a pooled `XWebFileClient`. `Configure` fixes
 * addresses and target, `InitResetWebRequest` takes a client and starts it, `DoLoadingUpdate`
 * polls it and turns its result into `m_State`, and `StopTransfer` hands it back.
 * `DoLoadingUpdate` uses the client without a check, so it may run only between a successful start
 * and `StopTransfer`.
 */
#include "assets/download/AssetFileThreadDownloader.h"

#include "assets/download/XWebFileClient.h"
#include "core/XLogger.h"
#include "core/pools/Pool.h"
#include "core/storage/XFileUtility.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/script/TypeBuilder.h"

namespace xgame::AssetManagement {

void AssetFileThreadDownloader::Describe(engine::TypeBuilder<AssetFileThreadDownloader>& type) {
    type.Property<&AssetFileThreadDownloader::GetProgress>("progress")
        .Property<&AssetFileThreadDownloader::GetDownloadPath>("DownloadPath")
        .Property<&AssetFileThreadDownloader::GetTempDownloadPath>("TempDownloadPath");
}

void AssetFileThreadDownloader::Configure(const std::string& assetPath,
                                          const std::string& downloadPath, std::string md5,
                                          std::string version, float timeout, int priority) {
    const AssetLoaderOptions& options = Options();
    m_AssetPath = assetPath;
    m_WebUrl = options.GetAssetDownloadUrl(assetPath, AssetLoaderOptions::kMainServer);
    m_WebUrl2 = options.GetAssetDownloadUrl(assetPath, 0);
    m_Md5 = std::move(md5);
    m_Version = std::move(version);
    m_Timeout = timeout;
    m_Priority = priority;
    // Assigned even when empty, so that no path from an earlier configuration remains if the asset
    // path is refused below; `InitResetWebRequest` turns an empty path into an error.
    m_DownloadPath = downloadPath;
    if (downloadPath.empty() && engine::IsSafeRelativePath(assetPath)) {
        m_DownloadPath = options.GetAssetDownloadSavePath(assetPath);
    }
}

void AssetFileThreadDownloader::InitResetWebRequest() {
    // Returns a client still held from an earlier start, which the assignment below would
    // otherwise drop without giving it back to the pool.
    StopTransfer();
    m_Progress = 0;
    if (m_DownloadPath.empty()) {
        m_Error = "AssetFileThreadDownloader unsafe path:" + m_AssetPath;
        m_State = State::Error;
        return;
    }
    try {
        // Comes before `PrepareFolder`, so nothing is removed or created along a path that is
        // refused.
        XFileUtility::RefuseLinks(m_DownloadPath);
    } catch (const std::exception& error) {
        m_Error = "AssetFileThreadDownloader " + std::string(error.what());
        m_State = State::Error;
        return;
    }
    PrepareFolder();
    m_XWebClient = Pool<XWebFileClient>::Get();
    // A pooled client may still carry the repair counts of its last download, and would then give
    // up too early.
    m_XWebClient->Reset();
    m_XWebClient->DownloadFileAsync(m_WebUrl, m_WebUrl2, GetTempDownloadPath(), m_DownloadPath,
                                    m_Md5, m_Version);
}

void AssetFileThreadDownloader::PrepareFolder() const {
    const std::string folder = engine::NormalizePath(engine::FolderOf(m_DownloadPath));
    try {
        if (engine::FolderExists(folder)) return;
        // A file may occupy the folder's name. An exception here is only logged, and the transfer
        // is started regardless.
        engine::RemoveFile(folder);
        engine::MakeFolders(folder);
    } catch (const std::exception& error) {
        XLogger::ErrorFormat("AssetFileThreadDownloader::InitResetWebRequest. {0}", error.what());
    }
}

void AssetFileThreadDownloader::DoLoadingUpdate() {
    XWebFileClient& client = *m_XWebClient;
    client.Update();
    // The figures are copied before the check for the end, so the final ones arrive too.
    m_Progress = client.GetProgress();
    bytesReceived = client.GetBytesReceived();
    secondByte = client.GetSecondByte();
    if (!client.IsDone()) return;
    m_Error = client.GetError();
    const State failure = client.IsMd5Error() ? State::ErrorMd5 : State::Error;
    m_State = m_Error.empty() ? State::Done : failure;
}

void AssetFileThreadDownloader::StopTransfer() {
    if (!m_XWebClient) return;
    // Cancelled before release, so the pool never gets a client with an attempt running. The
    // exchange makes a second call do nothing.
    m_XWebClient->CancelDownload();
    Pool<XWebFileClient>::Release(std::exchange(m_XWebClient, nullptr));
}

}  // namespace xgame::AssetManagement
