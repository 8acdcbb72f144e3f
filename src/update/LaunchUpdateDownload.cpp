/*
 * Compares file lists over several frames, then downloads the launch files through a queue
 * component on the update's node and hands the others to the shared background queue. The
 * comparison fills the two lists that the later steps read, so it has to run first. The download
 * loop looks at the queue once a frame; a paused queue means a failed file, and the loop starts it
 * again after the user's answer or the network's return. A configured factor scales the sizes
 * shown and the size that needs the user's word, but not the bytes that the queue counts.
 */
#include <cmath>

#include "assets/download/AssetFileDownloadQueue.h"
#include "assets/download/BackgroundDownloadQueue.h"
#include "core/XLogger.h"
#include "core/config/AssetDefine.h"
#include "core/config/UpdateConst.h"
#include "core/config/XConfig.h"
#include "core/helpers/XUtility.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/world/SceneNode.h"
#include "engine/world/WorldMarshal.h"
#include "ui/startup/DefaultAlertGUI.h"
#include "update/LaunchUpdate.h"
#include "update/UpdateComparison.h"
#include "update/UpdateUtility.h"

// The files of the update: which ones are missing, those fetched before the game starts, and
// those handed to the background queue.

namespace xgame {
namespace {

using engine::Format;
using Button = DefaultAlertGUI::ButtonOpt;

constexpr double kMegabyte = 1024.0 * 1024.0;

std::string Lang(int id) {
    return UpdateConst::GetLanguage(id);
}

/// Megabytes to two decimals, a tie going to the even neighbour.
double RoundedMegabytes(double bytes) {
    // nearbyint follows the current rounding mode, by default ties to even: 1,179,648 bytes are
    // 1.125 MB, so 112.5 becomes 112 and the result 1.12, while 1.375 MB gives 137.5, then 138,
    // and so 1.38.
    return std::nearbyint(bytes / kMegabyte * 100) / 100;
}

// Without a configuration the factor is 1, which leaves sizes as they are.
float SizeFactor() {
    const auto config = XConfig::GetDefaultConfig();
    return config ? config->GetDownloadSizeFactor() : 1.0f;
}

}  // namespace

engine::Routine LaunchUpdate::CollectNeedDownloadFiles() {
    const auto config = XConfig::GetDefaultConfig();
    const int launchTag = config ? config->GetInitDownloadTag() : -1;
    WriteLaunchLog(
        Format("HotUpdateStep -> {0}  downloadTag={1}.", "CollectNeedDownloadFiles", launchTag));
    // A repeated run must not show the last run's lists while the new comparison is still working.
    m_UpdateNeedDownload.clear();
    m_BackgroundNeedDownload.clear();
    // When no private list exists, the shipped list serves as both reference and shipped.
    m_Comparison = std::make_unique<UpdateComparison>(
        UpdateComparison::Lists{.newest = GetValidFiles(),
                                .reference = m_LocalFiles ? m_LocalFiles : m_BuildinFiles,
                                .shipped = m_BuildinFiles,
                                .launchTag = launchTag},
        AssetManagement::AssetDefine::ExternalSDCardsPath());
    while (!m_Comparison->IsDone()) {
        const float share = m_Comparison->GetProgress();
        // The checks before this took the bar to 0.5, so the comparison moves it through the rest:
        // a share of 0.25 gives 0.625 and a caption of 25.
        SetProgress(ProgressType::Checkup, 0.5f + 0.5f * share, Format(Lang(11005), share * 100));
        co_await engine::NextFrame();
    }
    SetProgress(ProgressType::Checkup, 1.0f, Format(Lang(11005), 100.0));
    UpdateComparison::Result result = m_Comparison->GetResult();
    // Released as soon as the result is taken out; the lists below are moved from the local copy.
    m_Comparison = nullptr;
    m_UpdateNeedDownload = std::move(result.launch);
    m_BackgroundNeedDownload = std::move(result.background);
    m_LaunchDllUpdate = m_LaunchDllUpdate || result.hasDll;
}

engine::Routine LaunchUpdate::DownloadUpdateAssets() {
    // With nothing to fetch, the bar is filled and the routine ends before a queue is added to the
    // node.
    if (m_UpdateNeedDownload.empty()) {
        WriteLaunchLog(Format("HotUpdateStep ->  {0}  count={1} ", "DownloadUpdateAssets", 0));
        SetProgress(ProgressType::Downloading, 1.0f);
        co_return;
    }
    auto& queue = GetNode().AddComponent<AssetFileDownloadQueue>();
    m_DownloadQueue = queue;
    // Both callbacks and the pause setting are in place before the queue starts, so the first file
    // is already logged and a failure on it already pauses.
    queue.onBeginStep = {this, &LaunchUpdate::OnBeginDownload};
    queue.onEndStep = {this, &LaunchUpdate::OnEndDownloadStep};
    queue.errorPause = true;
    queue.SetFiles(m_UpdateNeedDownload);
    const std::int64_t total = queue.GetBytesTotal();
    WriteLaunchLog(Format("HotUpdateStep ->  {0}  count={1} totalSize={2}.", "DownloadUpdateAssets",
                          queue.GetTotalFileCount(), XUtility::FormatBytes(total)));
    // Awaited before StartDownload, so that no file is requested until the user has agreed to a
    // large download.
    co_await ConfirmDownloadSize(total);

    const float factor = SizeFactor();
    float shown = 0;
    // The loop header starts the queue once and then only tests it. The reference is tested each
    // time round because the component can be gone after an await.
    for (m_DownloadQueue->StartDownload(-1); m_DownloadQueue && !m_DownloadQueue->IsDone();) {
        const engine::Ref<AssetFileDownloadQueue> files = m_DownloadQueue;
        if (!files->IsPause()) {
            // The bar never moves back, though the queue's count begins anew.
            shown = std::max(shown, files->GetProgress());
            const int count = files->GetTotalFileCount();
            // The index counts from 0 and the caption from 1. With 5 files, index 4 shows 5, an
            // index of -1 shows 0, and one past the end is held at 5.
            const int current = std::max(0, std::min(files->GetCurrentFileIdx() + 1, count));
            // Received and total bytes are scaled by the same factor, so they meet at the end; the
            // speed is shown as measured.
            SetProgress(
                ProgressType::Downloading, shown,
                Format(Lang(11006), XUtility::FormatBytes(files->GetBytesReceived() * factor),
                       XUtility::FormatBytes(total * factor), current, count,
                       XUtility::FormatBytes(files->GetDownloadSpeed())));
            co_await engine::NextFrame();
            continue;
        }
        // With the network up, the file itself has failed and the user is asked. With it down, a
        // press could not help, so the alert has no button and closes by itself.
        if (XUtility::IsNetworkValid()) {
            // Copied before the alert, as both are still needed for the report; the path is empty
            // when the queue has no current file.
            const std::string path = files->GetCurrentFS() ? files->GetCurrentFS()->path : "";
            const std::string error = files->GetError();
            const engine::Routine answer =
                DefaultAlertGUI::Open(Lang(11301), Format(Lang(11303), path + " \n" + error),
                                      Lang(11304), "", Button::Sure)
                    .Wait();
            XLogger::ReportException("更新下载异常", path, error);
            co_await answer;
        } else {
            DefaultAlertGUI::Open(Lang(11301), Lang(11302), "", "", Button::None);
            while (!XUtility::IsNetworkValid()) co_await engine::NextFrame();
            DefaultAlertGUI::Close();
        }
        // Either wait may have lasted many frames, so the queue is tested again before it is
        // resumed.
        if (m_DownloadQueue) m_DownloadQueue->StartDownload(-1);
    }
}

engine::Routine LaunchUpdate::ConfirmDownloadSize(std::int64_t bytes) {
    // The factor is applied before rounding, and the rounded value is what meets the limit. With a
    // factor of 1 and the default limit of 20, 20,968,000 bytes are 19.997 MB, round to 20.00 and
    // do ask, whereas 20,960,000 bytes round to 19.99 and do not.
    const double size = static_cast<double>(bytes) * SizeFactor();
    const double megabytes = RoundedMegabytes(size);
    engine::LogInfo(Format("downSize:  {0}", megabytes));
    const auto config = XConfig::GetDefaultConfig();
    const float alertSize = config ? config->GetDownloadAlertSize() : 20.0f;
    // The setting is single precision, so a size that equals it must be too.
    if (static_cast<float>(megabytes) < alertSize) co_return;
    // The connection changes only the wording; a large download asks on Wi-Fi as well.
    const int content = XUtility::IsNetworkWifi() ? 10010 : 10011;
    co_await DefaultAlertGUI::Open("", Format(Lang(content), XUtility::FormatBytes(size)),
                                   Lang(11206), "", Button::Sure)
        .Wait();
}

void LaunchUpdate::OnBeginDownload() const {
    // The conditional yields a temporary, which the reference keeps alive to the end of the
    // method. It is null when the queue or its downloader is gone, and the log line then has an
    // empty address.
    const auto& downloader = m_DownloadQueue ? m_DownloadQueue->GetCurrentDownloader() : nullptr;
    WriteLaunchLog(Format("HotUpdateStep::onBeginDownload                                ->  {0} ",
                          downloader ? downloader->GetWebUrl() : ""));
}

void LaunchUpdate::OnEndDownloadStep() const {
    const auto& downloader = m_DownloadQueue ? m_DownloadQueue->GetCurrentDownloader() : nullptr;
    const std::string error = downloader ? downloader->GetError() : "";
    // The same line serves success and failure: "Error=" is added only when the downloader reports
    // a text.
    WriteLaunchLog(Format("HotUpdateStep::onEndStep                                ->  {0}    {1}",
                          downloader ? downloader->GetWebUrl() : "",
                          error.empty() ? "" : "Error=" + error));
}

void LaunchUpdate::LaunchBackgroundDownloader() {
    const auto config = XConfig::GetDefaultConfig();
    const bool isAutomatic = config && config->GetBackgroundDownload();
    const std::size_t count = m_BackgroundNeedDownload.size();
    UpdateUtility::ShowTextTip(Format(Lang(5001), Format("{0} {1}", count, isAutomatic)));
    BackgroundDownloadQueue& queue = BackgroundDownloadQueue::Instance();
    // Given to the queue whatever the automatic setting says; the setting decides only whether it
    // starts below.
    queue.SetFiles(m_BackgroundNeedDownload);

    engine::OrderedMap<int, int> countsByTag;
    std::int64_t totalSize = 0;
    for (const auto& file : m_BackgroundNeedDownload) {
        // A tag's count starts at 0 on first use, so the increment alone is enough.
        ++countsByTag[file->tag];
        totalSize += file->size;
    }
    WriteLaunchLog(Format("HotUpdateStep -> {0} count={1} totalSize={2}. backgroundDownload={3}",
                          "LaunchBackgroundDownloader", count, XUtility::FormatBytes(totalSize),
                          isAutomatic));
    for (const auto& [tag, files] : countsByTag) {
        WriteLaunchLog(Format("                 -> tag={0} count={1}", tag, files));
    }
    // Started last, once the files are set and their counts have been logged.
    if (isAutomatic) queue.StartAutoDownload();
}

}  // namespace xgame
