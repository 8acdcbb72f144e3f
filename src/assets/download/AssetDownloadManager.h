#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/download/AssetBundleDownloader.h"
#include "assets/download/DownloadSource.h"
#include "engine/base/FunctionRef.h"

namespace xgame::AssetManagement {

/// Owns every download under its asset path, and starts one a frame within the parallel limit. The
/// asset manager hands it the options, which it hands on to each downloader that it makes.
class AssetDownloadManager final : public DownloadSource {
public:
    using Keys = std::vector<std::string>;
    using Downloaders = std::map<std::string, std::shared_ptr<AssetDownloader>>;
    using Options = std::shared_ptr<const AssetLoaderOptions>;

    /// A priority that lets a later request overtake an earlier one.
    static int PriorityFromNow(int lead);

    void SetOptions(Options options) { m_Options = std::move(options); }

    /// The downloader of `assetPath`, registered if need be, with these settings. Without a
    /// `downloadPath` the file goes below the bundle folder, which `assetPath` must not leave. An
    /// empty `md5` is not checked; `version` goes into the address. Null when the path is
    /// registered with a downloader of another kind.
    std::shared_ptr<AssetFileThreadDownloader> GetFileDownloader(const std::string& assetPath,
                                                                 const std::string& downloadPath,
                                                                 std::string md5,
                                                                 std::string version, float timeout,
                                                                 int priority);
    /// As `GetFileDownloader`, for a file whose size the file list knows. If that has registered
    /// the path already, its downloader serves.
    std::shared_ptr<AssetFileThreadDownloader> GetAssetBundle(const std::string& assetPath,
                                                              const std::string& downloadPath,
                                                              std::string md5, std::string version,
                                                              float timeout, int priority,
                                                              int topMark) override;
    /// Into the bundle folder, checked against the file list.
    std::shared_ptr<AssetFileThreadDownloader> GetListedBundle(const std::string& bundleName,
                                                               int priority, int topMark);

    std::shared_ptr<AssetDownloader> RecoverAbort(const std::string& assetPath) override;

    int GetMaxDownloaderCount() const;
    /// The running paths.
    const Keys& GetCurDownloadingKeys() const { return m_CurDownloadingKeys; }
    /// The running and the waiting paths, in the order in which they start.
    const Keys& GetDownloadingKeys() const { return m_DownloadingKeys; }
    const Downloaders& GetDownloading() const { return m_Downloading; }
    const Downloaders& GetAborting() const { return m_Aborting; }
    /// Each stays until its path is registered again.
    const std::map<std::string, std::string>& GetAllError() const { return m_AllError; }
    /// The addresses of the finished downloads.
    const Keys& GetAlreadyDownloaded() const { return m_AlreadyDownloaded; }
    std::int64_t GetSecondByte() const { return m_SecondByte; }
    std::int64_t GetTotalByteSize() const { return m_TotalByteSize; }
    int GetDownloadTotalCount() const { return m_DownloadTotalCount; }

private:
    void OnFrame() override;
    void OnDestroy() override;

    /// The downloader of the path, made if there is none; null when it is of another kind. One that
    /// had been aborted waits for its turn again.
    template <class T>
    std::shared_ptr<T> GetDownloadInstance(const std::string& assetPath, int priority) {
        const auto make = [this] { return std::make_shared<T>(m_Options); };
        return std::dynamic_pointer_cast<T>(Register(assetPath, priority, make));
    }

    std::shared_ptr<AssetDownloader> Register(
        const std::string& assetPath, int priority,
        engine::FunctionRef<std::shared_ptr<AssetDownloader>()> make);
    void Enlist(const std::string& assetPath, std::shared_ptr<AssetDownloader> downloader);
    void SortKeys();
    void StartNext();
    void Step(const std::string& assetPath);
    void Finish(const std::string& assetPath, const std::shared_ptr<AssetDownloader>& downloader);

    Keys m_CurDownloadingKeys;
    Keys m_DownloadingKeys;
    Downloaders m_Downloading;
    Downloaders m_Aborting;
    std::map<std::string, std::string> m_AllError;
    Keys m_AlreadyDownloaded;
    std::int64_t m_SecondByte = 0;
    std::int64_t m_TotalByteSize = 0;
    int m_DownloadTotalCount = 0;
    bool m_SortFlag = false;
    Options m_Options;
};

}  // namespace xgame::AssetManagement
