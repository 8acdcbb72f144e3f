#pragma once

#include "assets/download/AssetFileDownloadQueue.h"

namespace xgame {

/// The one queue of the files that may wait until the game runs. It fetches them tag by tag.
class BackgroundDownloadQueue : public AssetFileDownloadQueue {
public:
    /// The files of one tag.
    struct DownloadGroup : engine::SharedObject {
        static void Describe(engine::TypeBuilder<DownloadGroup>& type);

        bool IsComplete() const { return downloadedFileCount >= totalFileCount; }

        int downloadTag = 0;
        int totalFileCount = 0;
        int downloadedFileCount = 0;
        std::int64_t totalBytes = 0;
        std::int64_t downloadedBytes = 0;
    };
    using Groups = std::vector<std::shared_ptr<DownloadGroup>>;

    static void Describe(engine::TypeBuilder<BackgroundDownloadQueue>& type);
    /// The one queue, on the asset manager's node.
    // Defined beside the asset manager.
    static BackgroundDownloadQueue& Instance();

    /// Sorts the files into groups, and fetches nothing yet.
    AssetFileDownloadQueue& SetFiles(Files files) override;
    void StartDownload(int tag) override;
    /// Starts the incomplete group with the lowest tag; the untagged files come last.
    void StartAutoDownload();

    int GetCurrentDownloadTag() const { return m_CurrentDownloadTag; }
    const Files& GetTotalNeedDownload() const { return m_TotalNeedDownload; }
    /// In order of tag.
    const Groups& GetAllGroups() const { return m_AllGroups; }

private:
    static constexpr int kNoTag = -1;

    void RecalcInit() override;
    void OnFileSaved(const File& file) override;
    void OnLoaderComplete() override;
    void InitDownloadGroup();
    std::optional<int> FindNextTag() const;

    int m_CurrentDownloadTag = kNoTag;
    Files m_TotalNeedDownload;
    Groups m_AllGroups;
    bool m_HasCompletedGroup = false;
};

}  // namespace xgame
