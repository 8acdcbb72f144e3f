#pragma once

#include <optional>

#include "assets/download/DownloadSource.h"
#include "assets/records/XAssetsFiles.h"
#include "engine/base/OrderedMap.h"
#include "engine/world/Component.h"

namespace xgame {

/// Downloads files of the file list one after another, the highest priority first. Each file is
/// counted once, when its download has ended.
class AssetFileDownloadQueue : public engine::Component {
public:
    using File = XAssetsFiles::FileStruct;
    using Files = XAssetsFiles::Files;
    using Errors = engine::OrderedMap<std::string, std::string>;

    struct FileComparer {
        bool operator()(const std::shared_ptr<File>& a, const std::shared_ptr<File>& b) const {
            return a->priority > b->priority;
        }
    };

    /// Where each queue gets its downloaders from, taken when the queue is made; the asset manager
    /// sets it.
    static inline engine::Ref<AssetManagement::DownloadSource> s_Downloads;

    static void Describe(engine::TypeBuilder<AssetFileDownloadQueue>& type);

    virtual AssetFileDownloadQueue& SetFiles(Files files);
    /// Only a queue with groups looks at the tag.
    virtual void StartDownload(int tag);
    /// Starts or resumes.
    void StartUp();
    /// A file that is under way begins anew on resuming.
    void Pause();
    /// Only a file's first error is kept.
    void AddError(const std::string& path, const std::string& text) {
        m_Errors.emplace(path, text);
    }

    std::int64_t GetBytesReceived() const;
    void SetBytesReceived(std::int64_t bytes) { m_BytesReceived = bytes; }
    std::int64_t GetBytesTotal() const { return m_BytesTotal; }
    std::int64_t GetBytesReceivedError() const { return m_BytesReceivedError; }
    /// Bytes a second since `StartUp`.
    std::int64_t GetDownloadSpeed() const;
    /// Failed files count too. With nothing to fetch it is 0 until the queue is done, and then 1.
    float GetProgress() const;

    const Files& GetTotalFiles() const { return m_TotalFiles; }
    const Files& GetCurrentFiles() const { return m_CurrentFiles; }
    int GetTotalFileCount() const { return static_cast<int>(m_CurrentFiles.size()); }
    int GetCurrentFileIdx() const { return m_CurrentFileIdx; }
    const std::shared_ptr<File>& GetCurrentFS() const { return m_CurrentFS; }
    const std::shared_ptr<AssetManagement::AssetFileThreadDownloader>& GetCurrentDownloader()
        const {
        return m_CurrentDownloader;
    }

    /// Every error since `StartUp`, a line each.
    const std::string& GetError() const { return m_Error; }
    const Errors& GetErrors() const { return m_Errors; }
    int GetErrorCount() const { return static_cast<int>(m_Errors.size()); }
    bool IsDone() const { return m_IsDone; }
    bool IsPause() const { return m_IsPause; }
    bool IsRunning() const { return m_IsRunning; }

    /// Files are saved under this folder, which ends with a slash, instead of in their own place
    /// in private storage; empty for their own place.
    void SetSaveFolder(std::string folder) { m_SaveFolder = std::move(folder); }

    /// Pause at a failed file, which resuming then tries again, instead of going on.
    bool IsErrorPause() const { return m_ErrorPause; }
    void SetErrorPause(bool isPausing) { m_ErrorPause = isPausing; }

    engine::Callback<void()> onProgress;
    engine::Callback<void()> onComplete;
    engine::Callback<void()> onBeginStep;
    engine::Callback<void()> onEndStep;

protected:
    /// Begins the count anew, over `m_CurrentFiles`.
    virtual void RecalcInit();
    /// The current file is in place; `onEndStep` follows.
    virtual void OnFileSaved(const File&) {}
    virtual void OnLoaderComplete();

    Files m_TotalFiles;
    Files m_CurrentFiles;

private:
    void OnFrame() override;
    void FetchNextFile();
    /// Empty for the file's own place.
    std::string SavePathOf(const File& file) const;
    void OnLoaderProgress() { onProgress(); }
    /// Stops listening to the file that is under way, if one is.
    void LeaveFile();

    engine::Ref<AssetManagement::DownloadSource> m_Downloads = s_Downloads;
    std::string m_SaveFolder;
    bool m_ErrorPause = false;
    std::shared_ptr<File> m_CurrentFS;
    std::shared_ptr<AssetManagement::AssetFileThreadDownloader> m_CurrentDownloader;
    int m_CurrentFileIdx = -1;
    bool m_IsFileUnderWay = false;

    std::int64_t m_BytesReceived = 0;
    std::int64_t m_BytesTotal = 0;
    std::int64_t m_BytesReceivedError = 0;
    std::optional<double> m_StartTime;

    std::string m_Error;
    Errors m_Errors;
    bool m_IsDone = false;
    bool m_IsPause = false;
    bool m_IsRunning = false;
};

}  // namespace xgame
