#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/download/AssetDownloader.h"
#include "engine/base/FunctionRef.h"
#include "engine/world/Component.h"

namespace xgame::AssetManagement {

/// Owns every download under its asset path, and starts one a frame within the parallel limit.
class AssetDownloadManager : public engine::Component {
public:
    using Keys = std::vector<std::string>;
    using Downloaders = std::map<std::string, std::shared_ptr<AssetDownloader>>;

    /// Allows the downloaders' warnings.
    static inline bool LogEnabled = false;

    static AssetDownloadManager& Instance();

    /// A priority that lets a later request overtake an earlier one.
    static int PriorityFromNow(int lead);

    /// The downloader of the path, made if there is none; null when it is of another kind. One that
    /// had been aborted waits for its turn again.
    template <class T>
    std::shared_ptr<T> GetDownloadInstance(const std::string& assetPath, int priority) {
        const auto make = [] { return std::make_shared<T>(); };
        return std::dynamic_pointer_cast<T>(Register(assetPath, priority, make));
    }

    /// Starts the path's aborted download at once, whatever the limit. Null when there is none.
    std::shared_ptr<AssetDownloader> RecoverAbort(const std::string& assetPath);

    int GetMaxDownLoaderCount() const;
    /// The running paths.
    const Keys& GetCurDownloadingKeys() const { return m_CurDownloadingKeys; }
    /// The running and the waiting paths, in the order in which they start.
    const Keys& GetDownloadingKeys() const { return m_DownloadingKeys; }
    const Downloaders& GetDownloading() const { return m_Downloading; }
    const Downloaders& GetAborting() const { return m_Aborting; }
    /// Each stays until its path is registered again.
    const std::map<std::string, std::string>& GetAllError() const { return m_AllError; }
    /// The addresses of the finished downloads.
    const Keys& GetAlreadyDownlaod() const { return m_AlreadyDownlaod; }
    std::int64_t GetSecondByte() const { return m_SecondByte; }
    std::int64_t GetTotalByteSize() const { return m_TotalByteSize; }
    int GetDownloadTotalCount() const { return m_DownloadTotalCount; }

private:
    void OnFrame() override;
    void OnDestroy() override;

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
    Keys m_AlreadyDownlaod;
    std::int64_t m_SecondByte = 0;
    std::int64_t m_TotalByteSize = 0;
    int m_DownloadTotalCount = 0;
    bool m_SortFlag = false;
};

}  // namespace xgame::AssetManagement
