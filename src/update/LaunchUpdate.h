#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/records/XAssetsFiles.h"
#include "engine/world/Component.h"

namespace xgame {

class LaunchDownload;
class LocalRecords;
class RemoteRecords;
class UpdateComparison;
class UpdateStaging;

/// Brings the content in private storage up to the build on the content server before the game
/// starts, and then calls the launcher back. Its progress goes to the loading screen, its failures
/// to the alert box, whose button runs it again, and its story to "launch.log".
///
/// One routine reads from top to bottom: the records in force, the server's version, its new
/// build's list and manifest, the files that the game needs at launch, and the new build put in
/// force. Each helper does one of these jobs, and a fetch ends with its failure, which ends the
/// run. A new build is staged apart until every file it needs has arrived, so that a run that
/// dies leaves the build in force as it was.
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

    static constexpr const char* kVersionFileName = "version.txt";
    static constexpr const char* kFileListFileName = "files";
    static constexpr const char* kManifestFileName = "xassetmanifest";
    /// A log that has grown to this is begun anew.
    static constexpr std::int64_t kLogFileSize = 5'242'880;

    static void Describe(engine::TypeBuilder<LaunchUpdate>& type);

    static std::string LogFilePath();
    /// Any thread may write to the log.
    static void WriteLaunchLog(std::string_view line);
    /// Moves the loading bar; an empty caption keeps the one shown.
    static void SetProgress(ProgressType type, float value, const std::string& caption = "");

    LaunchUpdate();
    ~LaunchUpdate() override;

    /// Runs the whole update from the network check, keeping the records already read.
    void StartUpdate();
    /// The server's list, else the private one, else the shipped one.
    std::shared_ptr<XAssetsFiles> GetValidFiles() const;

    /// The failure of the last run, while it is shown.
    HotUpdateErrorCode GetErrorCode() const { return m_ErrorCode; }
    const std::string& GetErrorStr() const { return m_ErrorStr; }
    const XAssetsFiles::Files& GetUpdateNeedDownload() const { return m_UpdateNeedDownload; }
    const XAssetsFiles::Files& GetBackgroundNeedDownload() const {
        return m_BackgroundNeedDownload;
    }
    bool IsLaunchDllUpdate() const { return m_LaunchDllUpdate; }
    /// No version record was in private storage.
    bool IsFirstInstall() const { return m_IsFirstInstall; }

    /// Gates the progress lines of the logger, never "launch.log" or errors.
    static inline bool s_LogEnabled = true;
    /// Seconds after which a version request that has not been answered has failed.
    static inline float s_VersionRequestTimeout = 10;

    /// False reads the local records only: nothing is asked of the server or downloaded.
    bool isCheckUpdate = true;
    engine::Callback<void(float)> onDownloadVerFileProgress;
    /// Called once the content is current, unless the app restarts for a new code library.
    engine::Callback<void()> onUpdateComplete;

private:
    using Step = HotUpdateStepConst;

    void OnStart() override;
    void OnDestroy() override;

    engine::Routine StartUpHotUpdate();
    engine::Routine WaitForNetwork();
    /// One run, which leaves `m_ErrorCode` set when it fails.
    engine::Routine RunSteps();
    engine::Routine CheckServer();
    engine::Routine DownloaderHotUpdateAssets();
    engine::Routine CollectNeedDownloadFiles();
    engine::Routine ShowError();
    engine::Routine Complete();
    void LaunchBackgroundDownloader();
    /// Files of the build in force that are in a staged build's way.
    void RemoveWhenInForce(const std::vector<std::string>& paths);

    void ReadLocalVersion();
    bool IsVerChange() const;
    /// Whether this run fetched a new build, which goes to the staging folder.
    bool HasNewBuild() const;

    void BeginStep(Step step);
    /// Begins `next` unless the fetch before it failed; then writes the failure to the log.
    bool Proceed(Step next);
    /// The steps begun end in reverse.
    void EndSteps();
    bool IsSdk() const;

    std::unique_ptr<LocalRecords> m_Local;
    std::unique_ptr<RemoteRecords> m_Remote;
    std::unique_ptr<UpdateStaging> m_Staging;
    std::unique_ptr<LaunchDownload> m_Download;
    std::unique_ptr<UpdateComparison> m_Comparison;

    XAssetsFiles::Files m_UpdateNeedDownload;
    XAssetsFiles::Files m_BackgroundNeedDownload;
    bool m_LaunchDllUpdate = false;
    bool m_IsFirstInstall = false;
    HotUpdateErrorCode m_ErrorCode = HotUpdateErrorCode::None;
    std::string m_ErrorStr;
    std::vector<Step> m_BegunSteps;
    engine::Routine m_Run;
};

}  // namespace xgame
