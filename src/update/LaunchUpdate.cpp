#include "update/LaunchUpdate.h"

#include "assets/download/AssetFileDownloadQueue.h"
#include "core/XLogger.h"
#include "core/config/AssetDefine.h"
#include "core/config/UpdateConst.h"
#include "core/config/XConfig.h"
#include "core/helpers/XUtility.h"
#include "core/storage/XFileUtility.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/script/Stored.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/WorldMarshal.h"
#include "sdk/VorelSdkProxy.h"
#include "ui/startup/DefaultAlertGUI.h"
#include "ui/startup/DefaultLoaderGUI.h"
#include "update/UpdateComparison.h"
#include "update/UpdateUtility.h"

namespace xgame {
namespace {

using AssetManagement::AssetDefine;
using engine::Format;
using Button = DefaultAlertGUI::ButtonOpt;

constexpr float kProgressSeconds = 0.1f;

std::string Lang(int id) {
    return UpdateConst::GetLanguage(id);
}

}  // namespace

void LaunchUpdate::Describe(engine::TypeBuilder<LaunchUpdate>& type) {
    using L = LaunchUpdate;
    type.StoredField<&L::p_IsCheckUpdate>("p_IsCheckUpdate")
        .Field<&L::onDownloadVerFileProgress>("onDownloadVerFileProgress")
        .Field<&L::onUpdateComplete>("onUpdateComplete")
        .Property<&L::isFirstInstall>("isFirstInstall")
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

std::string LaunchUpdate::LogFilePath() {
    return AssetDefine::ExternalSDCardsPath() + "launch.log";
}

void LaunchUpdate::WriteLaunchLog(std::string_view line) {
    try {
        XLogger::RecordLog(LogFilePath(), line, "Launch ");
    } catch (const std::exception& error) {
        XLogger::WarningFormat("LaunchUpdate::WriteLaunchLog {0}", error.what());
    }
}

LaunchUpdate::LaunchUpdate() = default;
LaunchUpdate::~LaunchUpdate() = default;

void LaunchUpdate::OnStart() {
    const std::string log = LogFilePath();
    if (engine::FileSize(log).value_or(0) >= s_LogFileSize) engine::RemoveFile(log);
    WriteLaunchLog("");
    WriteLaunchLog("");
    WriteLaunchLog("Start ..");
    StartUpdate();
}

void LaunchUpdate::OnDestroy() {
    // The comparison deletes private files, so it may not outlive the update.
    m_Comparison = nullptr;
}

void LaunchUpdate::StartUpdate() {
    m_ErrorCode = HotUpdateErrorCode::None;
    m_ErrorStr.clear();
    m_Run.Stop();
    m_Run = StartRoutine(StartUpHotUpdate());
}

std::shared_ptr<XAssetsFiles> LaunchUpdate::GetValidFiles() const {
    if (m_RemoteFiles) return m_RemoteFiles;
    return m_LocalFiles ? m_LocalFiles : m_BuildinFiles;
}

engine::Routine LaunchUpdate::StartUpHotUpdate() {
    for (;;) {
        co_await WaitForNetwork();
        co_await LocalVerStep();
        if (m_ErrorCode == HotUpdateErrorCode::None) break;
        co_await ShowError();
        m_ErrorCode = HotUpdateErrorCode::None;
        m_ErrorStr.clear();
    }
    WriteLaunchLog("StartUpHotUpdate -> finish..");
    if (IsSdk()) VorelSdkProxy::Instance().UploadUpdate(2);
    OnUpdateComplete();
}

engine::Routine LaunchUpdate::WaitForNetwork() {
    if (XUtility::IsNetworkValid()) co_return;
    WriteLaunchLog(
        Format("StartUpHotUpdate -> NetworkValid .. Application.internetReachability = {0}",
               engine::NameOf(engine::Device::Get().reachability)));
    DefaultAlertGUI::Open(Lang(11301), Lang(11302), "", "", Button::None);
    while (!XUtility::IsNetworkValid()) co_await engine::NextFrame();
    DefaultAlertGUI::Close();
}

engine::Routine LaunchUpdate::ShowError() {
    const std::string name = engine::NameOf(m_ErrorCode);
    const engine::Routine answer =
        DefaultAlertGUI::Open(Lang(11301), Format(Lang(11306), name + "\n" + m_ErrorStr),
                              Lang(11305), "", Button::Sure)
            .Wait();
    UpdateUtility::ShowTextTip(Format(Lang(1201), name));
    XLogger::ReportException("更新检查异常", name, m_ErrorStr);
    co_await answer;
}

void LaunchUpdate::OnUpdateComplete() {
    UpdateUtility::ShowTextTip(Lang(10000));
    if (m_RemoteFiles) SaveRemoteRecords();
    const auto config = XConfig::GetDefaultConfig();
    const bool isDllUpdate = config && config->IsDllUpdate();
    WriteLaunchLog(
        Format("OnUpdateComplete -> m_LaunchDllUpdate:{0} XConfig.defaultConfig.isDllUpdate:{1}",
               m_LaunchDllUpdate, isDllUpdate));
    if (m_LaunchDllUpdate && isDllUpdate && UpdateUtility::InitDll()) return;
    engine::Guarded(onUpdateComplete);
    if (p_IsCheckUpdate) LaunchBackgroundDownloader();
}

void LaunchUpdate::SaveRemoteRecords() {
    // The list goes first: a version record is never newer than the list beside it.
    const std::string folder = AssetDefine::ExternalSDCardsPath();
    try {
        XFileUtility::WriteBytes(folder + c_FileListFileName, m_RemoteFilesBytes);
        XFileUtility::WriteText(folder + c_VersionFileName, engine::ToJson(*m_RemoteVersion, 4));
    } catch (const std::exception& error) {
        XLogger::ErrorFormat("LaunchUpdate::OnUpdateComplete {0}", error.what());
    }
    m_RemoteFilesBytes = {};
}

bool LaunchUpdate::BeginStep(Step step) {
    if (m_ErrorCode != HotUpdateErrorCode::None) {
        WriteLaunchLog(Format("HotUpdateStep -> m_ErrorCode = {0}   m_ErrorStr = {1}",
                              engine::NameOf(m_ErrorCode), m_ErrorStr));
        return false;
    }
    if (LogEnabled) {
        XLogger::DebugFormat("LaunchUpdate::HotUpdateStep HotUpdateStepConst.{0}. start",
                             engine::NameOf(step));
    }
    return true;
}

void LaunchUpdate::EndStep(Step step) const {
    if (LogEnabled) {
        XLogger::DebugFormat("LaunchUpdate::HotUpdateStep HotUpdateStepConst.{0}. end",
                             engine::NameOf(step));
    }
}

void LaunchUpdate::SetProgress(ProgressType, float value, const std::string& caption) const {
    DefaultLoaderGUI::SetProgress(value, kProgressSeconds);
    if (!caption.empty()) DefaultLoaderGUI::SetProgressText(caption);
}

void LaunchUpdate::Fail(HotUpdateErrorCode code, std::string text) {
    m_ErrorCode = code;
    m_ErrorStr = std::move(text);
}

bool LaunchUpdate::IsSdk() const {
    const auto config = XConfig::GetDefaultConfig();
    return config && config->IsSDKPattern();
}

engine::Routine LaunchUpdate::LocalVerStep() {
    if (!BeginStep(Step::LocalVer)) co_return;
    CheckVersion();
    SetProgress(ProgressType::Checkup, 0.1f, Lang(11001));
    const std::string head = Format("HotUpdateStep -> {0}  p_IsCheckUpdate = {1} ",
                                    engine::NameOf(Step::LocalVer), p_IsCheckUpdate);
    WriteLaunchLog(m_LocalVersion ? head + Format("Ver = {0} ",
                                                  UpdateUtility::GetVersionStrInfo(*m_LocalVersion))
                                  : head + "Ver == null ");
    if (p_IsCheckUpdate) {
        co_await RemoteVerStep();
    } else {
        CheckLocalFileList();
    }
    if (IsSdk() && isFirstInstall) VorelSdkProxy::Instance().UploadUnzip(2);
    EndStep(Step::LocalVer);
}

engine::Routine LaunchUpdate::RemoteVerStep() {
    if (!BeginStep(Step::RemoteVer)) co_return;
    co_await CheckRemoteVersion();
    SetProgress(ProgressType::Checkup, 0.2f);
    const std::string head = Format("HotUpdateStep -> {0} p_IsCheckUpdate = {1} ",
                                    engine::NameOf(Step::RemoteVer), p_IsCheckUpdate);
    WriteLaunchLog(m_RemoteVersion ? head + Format("Ver = {0} ", UpdateUtility::GetVersionStrInfo(
                                                                     *m_RemoteVersion))
                                   : head + "Ver == null ");
    co_await AssetsFilesStep();
    EndStep(Step::RemoteVer);
}

engine::Routine LaunchUpdate::AssetsFilesStep() {
    if (!BeginStep(Step::AssetsFiles)) co_return;
    SetProgress(ProgressType::Checkup, 0.3f, Lang(11003));
    CheckLocalFileList();
    const bool isVerChange = IsVerChange();
    WriteLaunchLog(Format("HotUpdateStep -> {0} isVerChange = {1}",
                          engine::NameOf(Step::AssetsFiles), isVerChange));
    if (isVerChange) {
        co_await RemoteAssetsFilesStep();
    } else {
        co_await DownloaderHotUpdateAssetsStep();
    }
    EndStep(Step::AssetsFiles);
}

engine::Routine LaunchUpdate::RemoteAssetsFilesStep() {
    if (!BeginStep(Step::RemoteAssetsFiles)) co_return;
    WriteLaunchLog(Format("HotUpdateStep -> {0}", engine::NameOf(Step::RemoteAssetsFiles)));
    co_await CheckRemoteAssetFiles();
    SetProgress(ProgressType::Checkup, 0.4f);
    co_await DownloadManifestStep();
    EndStep(Step::RemoteAssetsFiles);
}

engine::Routine LaunchUpdate::DownloadManifestStep() {
    if (!BeginStep(Step::DownloadManifest)) co_return;
    WriteLaunchLog(Format("HotUpdateStep -> {0}", engine::NameOf(Step::DownloadManifest)));
    co_await CheckDownloadManifest();
    SetProgress(ProgressType::Checkup, 0.5f);
    co_await DownloaderHotUpdateAssetsStep();
    EndStep(Step::DownloadManifest);
}

engine::Routine LaunchUpdate::DownloaderHotUpdateAssetsStep() {
    if (!BeginStep(Step::DownloaderHotUpdateAssets)) co_return;
    WriteLaunchLog(Format("HotUpdateStep -> {0}", engine::NameOf(Step::DownloaderHotUpdateAssets)));
    if (IsSdk()) VorelSdkProxy::Instance().UploadUpdate(1);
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
    co_await DownloadUpdateAssets();
    SetProgress(ProgressType::Downloading, 1.0f);
    EndStep(Step::DownloaderHotUpdateAssets);
}

}  // namespace xgame
