/*
 * Drives the update as one loop: a run checks the network, the local version, the server and the
 * files to download, and is repeated until it leaves no error code behind. Fetches keep their
 * failure in the remote records; Proceed copies it to the error fields, and those alone decide
 * between another run and completion. Whether the remote records hold both a list and a manifest
 * steers three things: the folder downloads go to, how files are compared, and whether Complete
 * commits. The commit must follow the downloads, and the launcher's callback must follow the
 * commit.
 */
#include "update/LaunchUpdate.h"

#include "assets/download/BackgroundDownloadQueue.h"
#include "core/XLogger.h"
#include "core/config/AssetDefine.h"
#include "core/config/UpdateConst.h"
#include "core/config/XConfig.h"
#include "core/helpers/XUtility.h"
#include "core/storage/XFileUtility.h"
#include "engine/base/Files.h"
#include "engine/base/OrderedMap.h"
#include "engine/device/Device.h"
#include "engine/script/Stored.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/WorldMarshal.h"
#include "sdk/VorelSdkProxy.h"
#include "ui/startup/DefaultAlertGUI.h"
#include "ui/startup/DefaultLoaderGUI.h"
#include "update/LaunchDownload.h"
#include "update/LocalRecords.h"
#include "update/RemoteRecords.h"
#include "update/UpdateComparison.h"
#include "update/UpdateStaging.h"
#include "update/UpdateUtility.h"

namespace xgame {
namespace {

using AssetManagement::AssetDefine;
using engine::Format;
using Button = DefaultAlertGUI::ButtonOpt;

constexpr float kProgressSeconds = 0.1f;
/// Beside the bundle folder, so that a staged file moves into place in one step.
constexpr const char* kStagingFolder = "/A_StagedUpdate/";

std::string Lang(int id) {
    return UpdateConst::GetLanguage(id);
}

}  // namespace

// The strings are the registered names and need not match the C++ ones: LogFilePath is registered
// as "s_LogFilePath". Renaming a member must leave its string alone, or whatever looks it up by
// name loses it.
void LaunchUpdate::Describe(engine::TypeBuilder<LaunchUpdate>& type) {
    using L = LaunchUpdate;
    type.StoredField<&L::p_IsCheckUpdate>("p_IsCheckUpdate")
        .Field<&L::onDownloadVerFileProgress>("onDownloadVerFileProgress")
        .Field<&L::onUpdateComplete>("onUpdateComplete")
        .Property<&L::IsFirstInstall>("isFirstInstall")
        .Property<&L::GetErrorCode>("errorCode")
        .Property<&L::GetErrorStr>("errorStr")
        .Property<&L::GetUpdateNeedDownload>("updateNeedDownload")
        .Property<&L::GetBackgroundNeedDownload>("backgroundNeedDownload")
        .Property<&L::IsLaunchDllUpdate>("launchDllUpdate")
        .Method<&L::StartUpdate>("StartUpdate")
        .Method<&L::GetValidFiles>("GetValidFiles")
        .Field<&L::LogEnabled>("LogEnabled")
        .Field<&L::s_VersionRequestTimeout>("s_VersionRequestTimeout")
        .Property<&L::LogFilePath>("s_LogFilePath")
        .Property<&L::s_LogFileSize>("s_LogFileSize");
}

// The folder is joined without a separator, so it has to end with one itself; the other paths
// built on it here rely on the same.
std::string LaunchUpdate::LogFilePath() {
    return AssetDefine::ExternalSDCardsPath() + "launch.log";
}

// An exception from the path check or from the write ends as a warning, so a log that cannot be
// written does not stop the update. The check comes first, so that a throw from it skips the
// write.
void LaunchUpdate::WriteLaunchLog(std::string_view line) {
    try {
        const std::string path = LogFilePath();
        XFileUtility::RefuseLinks(path);
        XLogger::RecordLog(path, line, "Launch ");
    } catch (const std::exception& error) {
        XLogger::WarningFormat("LaunchUpdate::WriteLaunchLog {0}", error.what());
    }
}

// The phase is left unnamed because checkup and downloading move the same bar; each runs it up to
// 1 in its turn.
void LaunchUpdate::SetProgress(ProgressType, float value, const std::string& caption) {
    DefaultLoaderGUI::SetProgress(value, kProgressSeconds);
    if (!caption.empty()) DefaultLoaderGUI::SetProgressText(caption);
}

// onDownloadVerFileProgress is declared ahead of m_Remote and is therefore already built when it
// is passed on here. LaunchDownload only keeps its reference to this object while constructing, so
// handing out *this before the body has run does no harm.
LaunchUpdate::LaunchUpdate()
    : m_Local(std::make_unique<LocalRecords>()),
      m_Remote(std::make_unique<RemoteRecords>(onDownloadVerFileProgress)),
      m_Staging(
          std::make_unique<UpdateStaging>(AssetDefine::GetPersistentDataPath() + kStagingFolder,
                                          AssetDefine::ExternalSDCardsPath())),
      m_Download(std::make_unique<LaunchDownload>(*this)) {}

// Defined here rather than in the header, where the types held by the unique_ptr members are only
// declared: deleting them needs their full definitions.
LaunchUpdate::~LaunchUpdate() = default;

void LaunchUpdate::OnStart() {
    const std::string log = LogFilePath();
    // The size is tested before the first line is written, so a start never splits its own story.
    // A log exactly at the limit is removed, one a byte shorter is kept, and one whose size cannot
    // be read counts as 0.
    if (engine::FileSize(log).value_or(0) >= s_LogFileSize) engine::RemoveFile(log);
    WriteLaunchLog("");
    WriteLaunchLog("");
    WriteLaunchLog("Start ..");
    try {
        // Recovery has to come before StartUpdate: a run that checks the server discards the
        // staging folder early on, and with it whatever an earlier commit had still to move.
        if (const std::string line = m_Staging->Recover(); !line.empty()) WriteLaunchLog(line);
    } catch (const std::exception& error) {
        // A failed recovery is only logged. The update starts all the same and works from the
        // records it finds.
        XLogger::ErrorFormat("LaunchUpdate cannot put a staged build in force: {0}", error.what());
    }
    StartUpdate();
}

void LaunchUpdate::OnDestroy() {
    // The comparison deletes private files, so it may not outlive the update.
    m_Comparison = nullptr;
}

// The old routine is stopped before the new one is created, as both would use the same step list,
// comparison and download lists. m_LaunchDllUpdate and m_IsFirstInstall are deliberately not reset
// and carry over from one run to the next.
void LaunchUpdate::StartUpdate() {
    m_ErrorCode = HotUpdateErrorCode::None;
    m_ErrorStr.clear();
    m_Run.Stop();
    m_Run = StartRoutine(StartUpHotUpdate());
}

// The result is null when none of the three lists has been read, so callers must test it;
// DownloaderHotUpdateAssets then counts 0 files.
std::shared_ptr<XAssetsFiles> LaunchUpdate::GetValidFiles() const {
    if (m_Remote->GetFiles()) return m_Remote->GetFiles();
    return m_Local->GetLocalFiles() ? m_Local->GetLocalFiles() : m_Local->GetBuildinFiles();
}

engine::Routine LaunchUpdate::StartUpHotUpdate() {
    for (;;) {
        // The network is checked again before every run, since losing it may be what made the last
        // one fail.
        co_await WaitForNetwork();
        co_await RunSteps();
        if (m_ErrorCode == HotUpdateErrorCode::None) break;
        co_await ShowError();
        // Cleared only after the alert is answered, because ShowError reads both fields. RunSteps
        // sets the code but never resets it, so without this a good run after a failed one would
        // be taken for another failure.
        m_ErrorCode = HotUpdateErrorCode::None;
        m_ErrorStr.clear();
    }
    WriteLaunchLog("StartUpHotUpdate -> finish..");
    // Reached once, after the loop. With p_IsCheckUpdate off it is sent without the 1 that
    // DownloaderHotUpdateAssets sends before its downloads.
    if (IsSdk()) VorelSdkProxy::Instance().UploadUpdate(2);
    co_await Complete();
}

engine::Routine LaunchUpdate::WaitForNetwork() {
    if (XUtility::IsNetworkValid()) co_return;
    WriteLaunchLog(
        Format("StartUpHotUpdate -> NetworkValid .. Application.internetReachability = {0}",
               engine::NameOf(engine::Device::Get().reachability)));
    // This alert has no button: the loop below polls once a frame and closes it when the network
    // is back.
    DefaultAlertGUI::Open(Lang(11301), Lang(11302), "", "", Button::None);
    while (!XUtility::IsNetworkValid()) co_await engine::NextFrame();
    DefaultAlertGUI::Close();
}

engine::Routine LaunchUpdate::RunSteps() {
    m_BegunSteps.clear();
    BeginStep(Step::LocalVer);
    // Must precede CheckServer, which passes the local version to the version request.
    ReadLocalVersion();
    SetProgress(ProgressType::Checkup, 0.1f, Lang(11001));
    const auto& local = m_Local->GetVersion();
    WriteLaunchLog(
        Format("HotUpdateStep -> {0}  p_IsCheckUpdate = {1} ", engine::NameOf(Step::LocalVer),
               p_IsCheckUpdate) +
        (local ? Format("Ver = {0} ", UpdateUtility::GetVersionStrInfo(*local)) : "Ver == null "));
    // Either way the local file lists get read. With the server check on, CheckServer does it, and
    // only once the version fetch has succeeded.
    if (p_IsCheckUpdate) {
        co_await CheckServer();
    } else {
        m_Local->CheckFileLists();
    }
    // Also reached after a failure: the early co_return statements end CheckServer alone, not this
    // routine, so every step begun is still closed.
    EndSteps();
}

engine::Routine LaunchUpdate::CheckServer() {
    // A run begins its staging anew: nothing staged before has been put in force.
    engine::Guarded([&] { m_Staging->Discard(); });
    BeginStep(Step::RemoteVer);
    co_await m_Remote->FetchVersion(s_VersionRequestTimeout, m_Local->GetVersion());
    SetProgress(ProgressType::Checkup, 0.2f);
    const auto& remote = m_Remote->GetVersion();
    WriteLaunchLog(Format("HotUpdateStep -> {0} p_IsCheckUpdate = {1} ",
                          engine::NameOf(Step::RemoteVer), p_IsCheckUpdate) +
                   (remote ? Format("Ver = {0} ", UpdateUtility::GetVersionStrInfo(*remote))
                           : "Ver == null "));
    if (!Proceed(Step::AssetsFiles)) co_return;

    SetProgress(ProgressType::Checkup, 0.3f, Lang(11003));
    // IsVerChange looks at which lists are loaded, so they have to be read before it is asked.
    m_Local->CheckFileLists();
    const bool isVerChange = IsVerChange();
    WriteLaunchLog(Format("HotUpdateStep -> {0} isVerChange = {1}",
                          engine::NameOf(Step::AssetsFiles), isVerChange));
    // An unchanged version skips both fetches, but the comparison and the download still run,
    // against the list that GetValidFiles gives.
    if (isVerChange) {
        BeginStep(Step::RemoteAssetsFiles);
        WriteLaunchLog(Format("HotUpdateStep -> {0}", engine::NameOf(Step::RemoteAssetsFiles)));
        co_await m_Remote->FetchFileList();
        SetProgress(ProgressType::Checkup, 0.4f);
        if (!Proceed(Step::DownloadManifest)) co_return;

        WriteLaunchLog(Format("HotUpdateStep -> {0}", engine::NameOf(Step::DownloadManifest)));
        // The manifest's path lies in the staging folder, so the one in force stays untouched
        // until Complete commits the build.
        co_await m_Remote->FetchManifest(m_Staging->GetBuildFolder() + c_ManifestFileName);
        SetProgress(ProgressType::Checkup, 0.5f);
        if (!Proceed(Step::DownloaderHotUpdateAssets)) co_return;
    } else {
        // On the other branch Proceed has begun this step already; here no fetch precedes it, so
        // it is begun directly.
        BeginStep(Step::DownloaderHotUpdateAssets);
    }
    co_await DownloaderHotUpdateAssets();
}

engine::Routine LaunchUpdate::DownloaderHotUpdateAssets() {
    WriteLaunchLog(Format("HotUpdateStep -> {0}", engine::NameOf(Step::DownloaderHotUpdateAssets)));
    if (IsSdk()) VorelSdkProxy::Instance().UploadUpdate(1);
    // Fills the two download lists and the library flag that the lines below report and download
    // from.
    co_await CollectNeedDownloadFiles();
    SetProgress(ProgressType::Checkup, 1.0f);
    const auto newest = GetValidFiles();
    const int fileCount = newest ? newest->p_FileCount : 0;
    UpdateUtility::ShowTextTip(Format(Lang(5000), m_UpdateNeedDownload.size(),
                                      m_BackgroundNeedDownload.size(), m_LaunchDllUpdate,
                                      fileCount));
    if (LogEnabled) {
        XLogger::InfoFormat(
            "m_UpdateNeedDownload:{0} m_BackgroundNeedDownload:{1} m_LaunchDllUpdate:{2} "
            "m_RemoteFiles:{3}",
            m_UpdateNeedDownload.size(), m_BackgroundNeedDownload.size(), m_LaunchDllUpdate,
            fileCount);
    }
    // A new build's files wait beside it until all have arrived.
    co_await m_Download->Run(m_UpdateNeedDownload,
                             HasNewBuild() ? m_Staging->GetBuildFolder() : "");
    SetProgress(ProgressType::Downloading, 1.0f);
}

engine::Routine LaunchUpdate::CollectNeedDownloadFiles() {
    const auto config = XConfig::GetDefaultConfig();
    // Without a configuration the comparison is given -1 as its launch tag.
    const int launchTag = config ? config->GetInitDownloadTag() : -1;
    WriteLaunchLog(
        Format("HotUpdateStep -> {0}  downloadTag={1}.", "CollectNeedDownloadFiles", launchTag));
    // Emptied first because a repeated run comes through here again and the comparison takes some
    // frames; until it is done the getters show empty lists, not those of the last run.
    m_UpdateNeedDownload.clear();
    m_BackgroundNeedDownload.clear();
    const auto& privateFiles = m_Local->GetLocalFiles();
    // The newest list is measured against the one in force: the private list if there is one, else
    // the shipped list. isStaged tells the comparison that the new files will lie in the staging
    // folder.
    m_Comparison = std::make_unique<UpdateComparison>(
        UpdateComparison::Lists{
            .newest = GetValidFiles(),
            .reference = privateFiles ? privateFiles : m_Local->GetBuildinFiles(),
            .shipped = m_Local->GetBuildinFiles(),
            .launchTag = launchTag,
            .isStaged = HasNewBuild()},
        AssetDefine::ExternalSDCardsPath());
    // The comparison is polled once a frame so that the screen keeps moving. It fills the upper
    // half of the bar: a share of 0.4 puts it at 0.5 + 0.5 * 0.4 = 0.7, while the caption is given
    // 40.
    while (!m_Comparison->IsDone()) {
        const float share = m_Comparison->GetProgress();
        SetProgress(ProgressType::Checkup, 0.5f + 0.5f * share, Format(Lang(11005), share * 100));
        co_await engine::NextFrame();
    }
    SetProgress(ProgressType::Checkup, 1.0f, Format(Lang(11005), 100.0));
    UpdateComparison::Result result = m_Comparison->GetResult();
    m_Comparison = nullptr;
    m_UpdateNeedDownload = std::move(result.launch);
    m_BackgroundNeedDownload = std::move(result.background);
    // Once set, the flag stays set. A later run may find no library left to fetch, though one
    // fetched earlier still has to be loaded.
    m_LaunchDllUpdate = m_LaunchDllUpdate || result.hasDll;
    if (!result.stale.empty()) RemoveWhenInForce(result.stale);
}

// The staging is asked to do the removal; only if that throws are the files deleted one by one
// from the folder in force.
void LaunchUpdate::RemoveWhenInForce(const std::vector<std::string>& paths) {
    try {
        m_Staging->RemoveInForce(paths);
    } catch (const std::exception& error) {
        // The new build may not find them, so they go at once.
        XLogger::ErrorFormat("LaunchUpdate::CollectNeedDownloadFiles. {0}", error.what());
        const std::string folder = AssetDefine::ExternalSDCardsPath();
        // Each removal is guarded by itself, so one file that cannot be deleted does not keep the
        // rest in place.
        for (const std::string& path : paths)
            engine::Guarded([&] { engine::RemoveFile(folder + path); });
    }
}

engine::Routine LaunchUpdate::ShowError() {
    const std::string name = engine::NameOf(m_ErrorCode);
    // The alert is opened here but awaited only at the end, so the tip and the report go out while
    // the user is still reading.
    const engine::Routine answer =
        DefaultAlertGUI::Open(Lang(11301), Format(Lang(11306), name + "\n" + m_ErrorStr),
                              Lang(11305), "", Button::Sure)
            .Wait();
    UpdateUtility::ShowTextTip(Format(Lang(1201), name));
    XLogger::ReportException("更新检查异常", name, m_ErrorStr);
    co_await answer;
}

engine::Routine LaunchUpdate::Complete() {
    UpdateUtility::ShowTextTip(Lang(10000));
    // The list and the version record go in last: a version record never vouches for files that
    // are not there.
    while (HasNewBuild()) {
        // The text is carried out of the handler because C++ does not allow co_await inside a
        // catch block; the alert has to wait below it.
        std::string error;
        try {
            // A failed commit is not a run error: after the user's answer only the commit is tried
            // again, with no new request to the server. Without a new build the loop body never
            // runs.
            m_Staging->Commit(m_Remote->GetFilesBytes(),
                              engine::ToJson(*m_Remote->GetVersion(), 4));
            break;
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        XLogger::ErrorFormat("LaunchUpdate::OnUpdateComplete {0}", error);
        co_await DefaultAlertGUI::Open(Lang(11301), Format(Lang(11303), error), Lang(11304), "",
                                       Button::Sure)
            .Wait();
    }
    const auto config = XConfig::GetDefaultConfig();
    const bool isDllUpdate = config && config->IsDllUpdate();
    WriteLaunchLog(
        Format("OnUpdateComplete -> m_LaunchDllUpdate:{0} XConfig.defaultConfig.isDllUpdate:{1}",
               m_LaunchDllUpdate, isDllUpdate));
    // InitDll is called only when a library was fetched and the configuration allows it. If it
    // returns true, neither the callback nor the background queue is started.
    if (m_LaunchDllUpdate && isDllUpdate && UpdateUtility::InitDll()) co_return;
    // Guarded, so that an exception in the launcher's callback does not keep the background queue
    // from being set up.
    engine::Guarded(onUpdateComplete);
    // With the server check off, this run has collected no background files to hand over.
    if (p_IsCheckUpdate) LaunchBackgroundDownloader();
}

void LaunchUpdate::LaunchBackgroundDownloader() {
    const auto config = XConfig::GetDefaultConfig();
    const bool isAutomatic = config && config->GetBackgroundDownload();
    const std::size_t count = m_BackgroundNeedDownload.size();
    UpdateUtility::ShowTextTip(Format(Lang(5001), Format("{0} {1}", count, isAutomatic)));
    BackgroundDownloadQueue& queue = BackgroundDownloadQueue::Instance();
    // The queue gets its files even when it is not to start by itself, so that it is already
    // filled for a later start.
    queue.SetFiles(m_BackgroundNeedDownload);

    engine::OrderedMap<int, int> countsByTag;
    // Summed in 64 bits, as the files together can pass the 2 GiB limit of a 32-bit int.
    std::int64_t totalSize = 0;
    for (const auto& file : m_BackgroundNeedDownload) {
        // Counted for the log alone. Files tagged 2, 2 and 5 give two lines: tag 2 with count 2,
        // and tag 5 with count 1.
        ++countsByTag[file->tag];
        totalSize += file->size;
    }
    WriteLaunchLog(Format("HotUpdateStep -> {0} count={1} totalSize={2}. backgroundDownload={3}",
                          "LaunchBackgroundDownloader", count, XUtility::FormatBytes(totalSize),
                          isAutomatic));
    for (const auto& [tag, files] : countsByTag) {
        WriteLaunchLog(Format("                 -> tag={0} count={1}", tag, files));
    }
    if (isAutomatic) queue.StartAutoDownload();
}

void LaunchUpdate::ReadLocalVersion() {
    m_Local->CheckVersion(IsSdk());
    // A first install remains one for the life of this object, even if a later run does find a
    // version record.
    m_IsFirstInstall = m_IsFirstInstall || m_Local->IsFirstInstall();
    // Static, hence shared by every file list, and null when no local version was found; the line
    // below passes on the same null.
    XAssetsFiles::s_CurrentVersion = m_Local->GetVersion();
    UpdateUtility::SetUIVersionInfo(m_Local->GetVersion().get(), nullptr);
}

// Answers true whenever the records in force are incomplete, and compares version numbers only
// when both sides have one.
bool LaunchUpdate::IsVerChange() const {
    if (!m_Local->GetBuildinFiles() && !m_Local->GetLocalFiles() && !m_Remote->GetFiles()) {
        return true;
    }
    const std::string folder = AssetDefine::ExternalSDCardsPath();
    // A list without its manifest is half a build, so both are fetched again even if the version
    // numbers agree.
    if (engine::FileExists(folder + c_FileListFileName) &&
        !engine::FileExists(folder + c_ManifestFileName)) {
        return true;
    }
    const auto& local = m_Local->GetVersion();
    const auto& remote = m_Remote->GetVersion();
    if (!local || !remote) return true;
    // Any difference counts, not just a higher number, so a server that goes back to an older
    // build is followed too. Local 120 and 80 against remote 120 and 81 is a change, because the
    // second pair differs.
    return local->p_DevVersion.svnVer != remote->p_DevVersion.svnVer ||
           local->p_ArtVersion.svnVer != remote->p_ArtVersion.svnVer;
}

// A list alone is not enough: when the manifest fetch fails the list is already there, and nothing
// may be committed on its strength.
bool LaunchUpdate::HasNewBuild() const {
    return m_Remote->GetFiles() && m_Remote->HasManifest();
}

void LaunchUpdate::BeginStep(Step step) {
    // Recorded even when logging is off, because EndSteps also uses the list to decide on the SDK
    // report.
    m_BegunSteps.push_back(step);
    if (LogEnabled) {
        XLogger::DebugFormat("LaunchUpdate::HotUpdateStep HotUpdateStepConst.{0}. start",
                             engine::NameOf(step));
    }
}

bool LaunchUpdate::Proceed(Step next) {
    const auto& failure = m_Remote->GetFailure();
    if (!failure) {
        BeginStep(next);
        return true;
    }
    // Copied from the remote records, since the outer loop and the alert look only at these two
    // fields. On success they are left as they are.
    m_ErrorCode = failure->code;
    m_ErrorStr = failure->text;
    WriteLaunchLog(Format("HotUpdateStep -> m_ErrorCode = {0}   m_ErrorStr = {1}",
                          engine::NameOf(m_ErrorCode), m_ErrorStr));
    return false;
}

void LaunchUpdate::EndSteps() {
    // LocalVer is begun first and so ends last: a run that fails at the version request closes
    // RemoteVer, then LocalVer, and the first-install report goes out with the latter.
    for (auto step = m_BegunSteps.rbegin(); step != m_BegunSteps.rend(); ++step) {
        if (*step == Step::LocalVer && IsSdk() && m_IsFirstInstall) {
            VorelSdkProxy::Instance().UploadUnzip(2);
        }
        if (LogEnabled) {
            XLogger::DebugFormat("LaunchUpdate::HotUpdateStep HotUpdateStepConst.{0}. end",
                                 engine::NameOf(*step));
        }
    }
    m_BegunSteps.clear();
}

// Without a configuration this is false, so no SDK call is made.
bool LaunchUpdate::IsSdk() const {
    const auto config = XConfig::GetDefaultConfig();
    return config && config->IsSDKPattern();
}

}  // namespace xgame
