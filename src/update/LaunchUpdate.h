#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "assets/records/XAssetsFiles.h"
#include "engine/world/Component.h"

namespace xgame {

class AssetFileDownloadQueue;
class UpdateComparison;

/// Brings the content in private storage up to the build on the content server before the game
/// starts, and then calls the launcher back. Its progress goes to the loading screen, its failures
/// to the alert box, whose button runs it again, and its story to "launch.log".
class LaunchUpdate : public engine::Component {
public:
    enum class HotUpdateStepConst {
        LocalVer,
        RemoteVer,
        AssetsFiles,
        RemoteAssetsFiles,
        DownloadManifest,
        DownloaderHotUpdateAssets,
    };
    enum class ProgressType { Checkup, Downloading };
    /// Their names are what the user is shown.
    enum class HotUpdateErrorCode {
        None = 0,
        RemoteVerDownloaderError = 1000,
        RemoteVerDecodeError = 2000,
        RemoteFileListDownloaderError = 3000,
        RemoteFileListDecodeError = 3002,
        RemoteFileListMD5Error = 3003,
        ManifestMD5Error = 4001,
        ManifestDownloaderError = 4003,
    };

    static constexpr const char* c_VersionFileName = "version.txt";
    static constexpr const char* c_FileListFileName = "files";
    static constexpr const char* c_ManifestFileName = "xassetmanifest";
    /// A log that has grown to this is begun anew.
    static constexpr std::int64_t s_LogFileSize = 5'242'880;

    static void Describe(engine::TypeBuilder<LaunchUpdate>& type);

    static std::string LogFilePath();
    /// Any thread may write to the log.
    static void WriteLaunchLog(std::string_view line);

    LaunchUpdate();
    ~LaunchUpdate() override;

    /// Runs the whole update from the network check, keeping the records already read.
    void StartUpdate();
    /// The server's list, else the private one, else the shipped one.
    std::shared_ptr<XAssetsFiles> GetValidFiles() const;

    HotUpdateErrorCode GetErrorCode() const { return m_ErrorCode; }
    const std::string& GetErrorStr() const { return m_ErrorStr; }
    const XAssetsFiles::Files& GetUpdateNeedDownload() const { return m_UpdateNeedDownload; }
    const XAssetsFiles::Files& GetBackgroundNeedDownload() const {
        return m_BackgroundNeedDownload;
    }
    bool IsLaunchDllUpdate() const { return m_LaunchDllUpdate; }

    /// Gates the progress lines of the logger, never "launch.log" or errors.
    static inline bool LogEnabled = true;
    /// Seconds after which a version request that has not been answered has failed.
    static inline float s_VersionRequestTimeout = 10;

    /// False reads the local records only: nothing is asked of the server or downloaded.
    bool p_IsCheckUpdate = true;
    engine::Callback<void(float)> onDownloadVerFileProgress;
    /// Called once the content is current, unless the app restarts for a new code library.
    engine::Callback<void()> onUpdateComplete;
    /// No version record was in private storage.
    bool isFirstInstall = false;

private:
    using Step = HotUpdateStepConst;

    void OnStart() override;
    void OnDestroy() override;

    engine::Routine StartUpHotUpdate();
    engine::Routine WaitForNetwork();
    engine::Routine ShowError();
    void OnUpdateComplete();
    void SaveRemoteRecords();

    /// False, after a line in the log, when the run has already failed.
    bool BeginStep(Step step);
    void EndStep(Step step) const;
    /// An empty caption keeps the one shown.
    void SetProgress(ProgressType type, float value, const std::string& caption = "") const;
    void Fail(HotUpdateErrorCode code, std::string text = "");
    bool IsSdk() const;

    // The steps, each of which runs the next.
    engine::Routine LocalVerStep();
    engine::Routine RemoteVerStep();
    engine::Routine AssetsFilesStep();
    engine::Routine RemoteAssetsFilesStep();
    engine::Routine DownloadManifestStep();
    engine::Routine DownloaderHotUpdateAssetsStep();

    // Local records.
    void CheckVersion();
    bool ReadPrivateVersion(const std::string& path);
    void ReadBuildinVersion();
    void CheckLocalFileList();
    bool IsVerChange() const;

    // Remote records.
    engine::Routine CheckRemoteVersion();
    engine::Routine CheckRemoteAssetFiles();
    engine::Routine CheckDownloadManifest();

    // Files.
    engine::Routine CollectNeedDownloadFiles();
    engine::Routine DownloadUpdateAssets();
    engine::Routine ConfirmDownloadSize(std::int64_t bytes);
    void OnBeginDownload() const;
    void OnEndDownloadStep() const;
    void LaunchBackgroundDownloader();

    std::shared_ptr<XVersionFile> m_LocalVersion;
    std::shared_ptr<XVersionFile> m_RemoteVersion;
    std::shared_ptr<XAssetsFiles> m_BuildinFiles;
    std::shared_ptr<XAssetsFiles> m_LocalFiles;
    std::shared_ptr<XAssetsFiles> m_RemoteFiles;
    std::string m_RemoteFilesBytes;
    XAssetsFiles::Files m_UpdateNeedDownload;
    XAssetsFiles::Files m_BackgroundNeedDownload;
    bool m_LaunchDllUpdate = false;
    HotUpdateErrorCode m_ErrorCode = HotUpdateErrorCode::None;
    std::string m_ErrorStr;

    std::unique_ptr<UpdateComparison> m_Comparison;
    engine::Ref<AssetFileDownloadQueue> m_DownloadQueue;
    engine::Routine m_Run;
};

}  // namespace xgame
