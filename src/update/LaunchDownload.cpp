/*
 * Downloads the update files through one queue and keeps the launch progress up to date. Run sets
 * up the queue, has the player confirm a large download, then loops: it starts the queue, shows
 * progress until the queue is done or paused, and after a pause waits for the network or the
 * player's answer before starting again. Errors pause the queue instead of ending it, which the
 * retry loop relies on. The queue can go away during a wait, so the loop checks m_Queue again
 * after each one.
 */
#include "update/LaunchDownload.h"

#include <cmath>

#include "assets/download/AssetFileDownloadQueue.h"
#include "core/XLogger.h"
#include "core/config/UpdateConst.h"
#include "core/config/XConfig.h"
#include "core/helpers/XUtility.h"
#include "engine/base/Log.h"
#include "engine/world/SceneNode.h"
#include "ui/startup/DefaultAlertGUI.h"
#include "update/LaunchUpdate.h"

namespace xgame {
namespace {

using engine::Format;
using Button = DefaultAlertGUI::ButtonOpt;
using Progress = LaunchUpdate::ProgressType;

constexpr double kMegabyte = 1024.0 * 1024.0;

std::string Lang(int id) {
    return UpdateConst::GetLanguage(id);
}

/// Megabytes to two decimals, a tie going to the even neighbour.
double RoundedMegabytes(double bytes) {
    // 131072 bytes are 0.125 megabytes: the 12.5 hundredths round to 12, which gives 0.12.
    return std::nearbyint(bytes / kMegabyte * 100) / 100;
}

// Scales the sizes that are shown and compared with the alert limit, not what is downloaded.
// Without a config it is 1.
float SizeFactor() {
    const auto config = XConfig::GetDefaultConfig();
    return config ? config->GetDownloadSizeFactor() : 1.0f;
}

}  // namespace

engine::Routine LaunchDownload::Run(XAssetsFiles::Files files, std::string saveFolder) {
    // With nothing to download no queue is made, and the progress goes straight to full.
    if (files.empty()) {
        LaunchUpdate::WriteLaunchLog(
            Format("HotUpdateStep ->  {0}  count={1} ", "DownloadUpdateAssets", 0));
        LaunchUpdate::SetProgress(Progress::Downloading, 1.0f);
        co_return;
    }
    auto& queue = m_Owner.GetNode().AddComponent<AssetFileDownloadQueue>();
    m_Queue = queue;
    queue.onBeginStep = {&m_Owner, [this] { OnBeginDownload(); }};
    queue.onEndStep = {&m_Owner, [this] { OnEndDownloadStep(); }};
    queue.SetErrorPause(true);
    queue.SetSaveFolder(std::move(saveFolder));
    queue.SetFiles(std::move(files));
    const std::int64_t total = queue.GetBytesTotal();
    LaunchUpdate::WriteLaunchLog(Format("HotUpdateStep ->  {0}  count={1} totalSize={2}.",
                                        "DownloadUpdateAssets", queue.GetTotalFileCount(),
                                        XUtility::FormatBytes(total)));
    co_await ConfirmDownloadSize(total);

    // Reset once and not at each restart, so that the progress keeps its place when a paused
    // download goes on.
    m_Shown = 0;
    for (queue.StartDownload(-1); m_Queue && !m_Queue->IsDone();) {
        co_await ShowProgress(total);
        // ShowProgress also returns when the queue is done or gone; only a pause goes on to the
        // wait.
        if (!m_Queue || m_Queue->IsDone()) break;
        co_await WaitToResume();
        if (m_Queue) m_Queue->StartDownload(-1);
    }
}

engine::Routine LaunchDownload::ConfirmDownloadSize(std::int64_t bytes) {
    const double size = static_cast<double>(bytes) * SizeFactor();
    const double megabytes = RoundedMegabytes(size);
    engine::LogInfo(Format("downSize:  {0}", megabytes));
    const auto config = XConfig::GetDefaultConfig();
    // Without a config the limit is 20 megabytes: 19.99 passes unasked, while exactly 20 brings up
    // the alert.
    const float alertSize = config ? config->GetDownloadAlertSize() : 20.0f;
    // The setting is single precision, so a size that equals it must be too.
    if (static_cast<float>(megabytes) < alertSize) co_return;
    const int content = XUtility::IsNetworkWifi() ? 10010 : 10011;
    co_await DefaultAlertGUI::Open("", Format(Lang(content), XUtility::FormatBytes(size)),
                                   Lang(11206), "", Button::Sure)
        .Wait();
}

engine::Routine LaunchDownload::ShowProgress(std::int64_t total) {
    const float factor = SizeFactor();
    while (m_Queue && !m_Queue->IsDone() && !m_Queue->IsPause()) {
        // The shown progress never moves back, even if the queue reports less than before.
        m_Shown = std::max(m_Shown, m_Queue->GetProgress());
        const int count = m_Queue->GetTotalFileCount();
        // The index counts from zero, so index 3 of 10 files shows as 4. The bounds turn an index
        // of -1 into 0 and one past the end into the count.
        const int current = std::max(0, std::min(m_Queue->GetCurrentFileIdx() + 1, count));
        LaunchUpdate::SetProgress(
            Progress::Downloading, m_Shown,
            Format(Lang(11006), XUtility::FormatBytes(m_Queue->GetBytesReceived() * factor),
                   XUtility::FormatBytes(total * factor), current, count,
                   XUtility::FormatBytes(m_Queue->GetDownloadSpeed())));
        co_await engine::NextFrame();
    }
}

engine::Routine LaunchDownload::WaitToResume() {
    if (!XUtility::IsNetworkValid()) {
        // This alert has no button: it stays until the network is back, then closes by itself, and
        // Run starts the queue again.
        DefaultAlertGUI::Open(Lang(11301), Lang(11302), "", "", Button::None);
        while (!XUtility::IsNetworkValid()) co_await engine::NextFrame();
        DefaultAlertGUI::Close();
        co_return;
    }
    const std::string path = m_Queue->GetCurrentFS() ? m_Queue->GetCurrentFS()->path : "";
    const std::string error = m_Queue->GetError();
    const engine::Routine answer =
        DefaultAlertGUI::Open(Lang(11301), Format(Lang(11303), path + " \n" + error), Lang(11304),
                              "", Button::Sure)
            .Wait();
    // Reported before the answer is awaited, so the report does not depend on the player pressing
    // the button.
    XLogger::ReportException("更新下载异常", path, error);
    co_await answer;
}

void LaunchDownload::OnBeginDownload() const {
    // The conditional yields a temporary, whose life the reference extends to the end of the
    // method. With no queue it is null and the address is logged as empty.
    const auto& downloader = m_Queue ? m_Queue->GetCurrentDownloader() : nullptr;
    LaunchUpdate::WriteLaunchLog(
        Format("HotUpdateStep::onBeginDownload                                ->  {0} ",
               downloader ? downloader->GetWebUrl() : ""));
}

void LaunchDownload::OnEndDownloadStep() const {
    const auto& downloader = m_Queue ? m_Queue->GetCurrentDownloader() : nullptr;
    const std::string error = downloader ? downloader->GetError() : "";
    // The line is written for a step without an error too; the error part is then left empty.
    LaunchUpdate::WriteLaunchLog(
        Format("HotUpdateStep::onEndStep                                ->  {0}    {1}",
               downloader ? downloader->GetWebUrl() : "", error.empty() ? "" : "Error=" + error));
}

}  // namespace xgame
