/*
 * Works through a list of files one at a time, driven by `OnFrame`: with no file under way it
 * takes the next one from the sorted list, gets a downloader for it and listens until that ends.
 * `m_CurrentFileIdx` is the place last taken, so stepping it back by one is how a pause, an abort
 * and a halt on error bring the same file up again. While `m_IsFileUnderWay` is set, the queue's
 * handlers hang on `m_CurrentDownloader`; clearing it through `LeaveFile` ends both the listening
 * and the counting of that transfer.
 */
#include "assets/download/AssetFileDownloadQueue.h"

#include <set>

#include "engine/base/Numbers.h"
#include "engine/base/Paths.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"

namespace xgame {
namespace {

using namespace AssetManagement;

constexpr int kFramesBetweenLooks = 10;

}  // namespace

// Scripts reach the queue by these strings, so their spelling is part of the interface. `errors`
// gives null instead of an empty map.
void AssetFileDownloadQueue::Describe(engine::TypeBuilder<AssetFileDownloadQueue>& type) {
    using Q = AssetFileDownloadQueue;
    type.Method<&Q::SetFiles>("SetFiles(files)")
        .Method<&Q::StartDownload>("StartDownload(tag)", -1)
        .Method<&Q::StartUp>("StartUp")
        .Method<&Q::Pause>("Pause")
        .Property<&Q::GetBytesReceived, [](Q& self, int bytes) { self.SetBytesReceived(bytes); }>(
            "bytesReceived")
        .Property<&Q::GetBytesTotal>("bytesTotal")
        .Property<&Q::GetBytesReceivedError>("bytesReceivedError")
        .Property<&Q::GetDownloadSpeed>("downloadSpeed")
        .Property<&Q::GetProgress>("progress")
        .Property<&Q::GetTotalFiles>("totalFiles")
        .Property<&Q::GetCurrentFiles>("currentFiles")
        .Property<&Q::GetTotalFileCount>("totalFileCount")
        .Property<&Q::GetCurrentFileIdx>("currentFileIdx")
        .Property<&Q::GetCurrentFS>("currentFS")
        .Property<&Q::GetCurrentDownloader>("currentDownloader")
        .Property<&Q::GetError>("error")
        .Property<[](Q& self) { return self.m_Errors.empty() ? nullptr : &self.m_Errors; }>(
            "errors")
        .Property<&Q::GetErrorCount>("errorCount")
        .Property<&Q::IsDone>("isDone")
        .Property<&Q::IsPause>("isPause")
        .Property<&Q::IsRunning>("isRuning")
        .Property<&Q::IsErrorPause, &Q::SetErrorPause>("errorPause")
        .Field<&Q::onProgress>("onProgress")
        .Field<&Q::onComplete>("onComplete")
        .Field<&Q::onBeginStep>("onBeginStep")
        .Field<&Q::onEndStep>("onEndStep");
}

AssetFileDownloadQueue& AssetFileDownloadQueue::SetFiles(Files files) {
    // Null entries go first, because `RecalcInit` and the comparer read through each pointer.
    // `m_TotalFiles` is copied after the sorting and so has the same order.
    std::erase(files, nullptr);
    m_CurrentFiles = std::move(files);
    RecalcInit();
    m_TotalFiles = m_CurrentFiles;
    return *this;
}

void AssetFileDownloadQueue::StartDownload(int) {
    StartUp();
}

// On a running queue this does nothing, so the error text and start time survive a second call.
// The place in the list is kept: a queue at its end just completes again at the next look.
void AssetFileDownloadQueue::StartUp() {
    if (std::exchange(m_IsRunning, true)) return;
    m_IsDone = m_IsPause = false;
    m_Error.clear();
    m_StartTime = engine::Time::RealNow();
}

void AssetFileDownloadQueue::Pause() {
    if (std::exchange(m_IsPause, true)) return;
    m_IsRunning = false;
    // A download that is still waiting for its turn runs its course, and is counted then.
    if (!m_IsFileUnderWay || !m_CurrentDownloader->IsLoading()) return;
    m_CurrentDownloader->Abort();
    LeaveFile();
    // `m_CurrentFS` stays set, which is how `FetchNextFile` knows the file again and asks for its
    // aborted download. With index 2 under way, the step back gives 1 and the next fetch takes 2.
    m_CurrentDownloader = nullptr;
    --m_CurrentFileIdx;
}

std::int64_t AssetFileDownloadQueue::GetBytesReceived() const {
    // With a 100 byte file saved and 20 bytes of the next one in, this is 120. `OnLoaderComplete`
    // clears the flag before it adds the full size, so no byte counts twice.
    return m_BytesReceived + (m_IsFileUnderWay ? m_CurrentDownloader->bytesReceived : 0);
}

std::int64_t AssetFileDownloadQueue::GetDownloadSpeed() const {
    const double elapsed = m_StartTime ? engine::Time::RealNow() - *m_StartTime : 0;
    return elapsed > 0 ? engine::SaturateCast<std::int64_t>(double(GetBytesReceived()) / elapsed)
                       : 0;
}

float AssetFileDownloadQueue::GetProgress() const {
    if (m_BytesTotal <= 0) return m_IsDone ? 1 : 0;
    // With 200 bytes in all, 100 received and 50 failed, this is 0.75.
    return static_cast<float>(double(GetBytesReceived() + m_BytesReceivedError) /
                              double(m_BytesTotal));
}

void AssetFileDownloadQueue::RecalcInit() {
    // This only stops listening: a transfer under way is not aborted, and its end is no longer
    // counted here.
    LeaveFile();
    m_BytesReceived = m_BytesReceivedError = m_BytesTotal = 0;
    m_CurrentFileIdx = -1;
    m_Errors.clear();
    for (const auto& file : m_CurrentFiles) m_BytesTotal += file->size;
    // A multiset keeps files of equal priority, in the order given, where a set would drop them:
    // priorities 1, 5, 1 become 5, 1, 1.
    const std::multiset sorted(m_CurrentFiles.begin(), m_CurrentFiles.end(), FileComparer());
    m_CurrentFiles.assign(sorted.begin(), sorted.end());
}

void AssetFileDownloadQueue::OnFrame() {
    if (engine::Time::FrameCount() % kFramesBetweenLooks != 0) return;
    // A script may have replaced the downloader's handlers with its own.
    if (m_IsFileUnderWay && (m_CurrentDownloader->IsDone() || m_CurrentDownloader->IsAbort())) {
        OnLoaderComplete();
    }
    if (!m_IsRunning || m_IsFileUnderWay) return;
    m_CurrentDownloader = nullptr;
    if (m_CurrentFileIdx + 1 < GetTotalFileCount()) return FetchNextFile();
    // The flags change before the callback, so that a handler may start the queue again; `StartUp`
    // would ignore it while `m_IsRunning` is set.
    m_IsRunning = false;
    m_IsDone = true;
    onComplete();
}

std::string AssetFileDownloadQueue::SavePathOf(const File& file) const {
    // An unsafe path gets no place at all, and its download fails.
    if (m_SaveFolder.empty() || !engine::IsSafeRelativePath(file.path)) return "";
    return m_SaveFolder + file.path;
}

void AssetFileDownloadQueue::FetchNextFile() {
    // Without the asset service there is nothing to fetch with, and the queue waits.
    if (!m_Downloads) return;
    DownloadSource& downloads = *m_Downloads;
    // Needs a further file in the list, which `OnFrame` has checked. The old and new file are the
    // same when the index was stepped back, and only then is an aborted download looked for.
    const auto previous = std::exchange(m_CurrentFS, m_CurrentFiles[++m_CurrentFileIdx]);
    const File& file = *m_CurrentFS;
    const auto recovered = previous == m_CurrentFS ? downloads.RecoverAbort(file.path) : nullptr;
    m_CurrentDownloader = recovered
                              ? std::dynamic_pointer_cast<AssetFileThreadDownloader>(recovered)
                              : downloads.GetAssetBundle(file.path, SavePathOf(file), file.md5, "",
                                                         0, file.priority, AssetLoader::kNoMark);
    m_IsFileUnderWay = true;
    m_CurrentDownloader->onProgress.Add(this, &AssetFileDownloadQueue::OnLoaderProgress);
    m_CurrentDownloader->onComplete.Add(this, &AssetFileDownloadQueue::OnLoaderComplete);
    // A recovered file has had its `onBeginStep` already.
    if (!recovered) onBeginStep();
}

void AssetFileDownloadQueue::OnLoaderComplete() {
    // Both the downloader's callback and the poll in `OnFrame` lead here; whichever comes second
    // finds the flag cleared.
    if (!m_IsFileUnderWay) return;
    LeaveFile();
    const std::string& error = m_CurrentDownloader->GetError();
    if (m_CurrentDownloader->GetState() == AssetDownloader::State::Done) {
        m_BytesReceived += m_CurrentFS->size;
        OnFileSaved(*m_CurrentFS);
    } else if (error.empty()) {
        --m_CurrentFileIdx;  // Someone else has aborted it, so it is asked for again.
        return;
    } else if (m_Error += error + "\n"; m_ErrorPause) {
        // The file will be tried again, so it enters neither `m_Errors` nor the failed bytes.
        --m_CurrentFileIdx;
        engine::Guarded(onEndStep);
        return Pause();
    } else {
        AddError(m_CurrentFS->path, error);
        m_BytesReceivedError += m_CurrentFS->size;
    }
    engine::Guarded(onEndStep);
}

void AssetFileDownloadQueue::LeaveFile() {
    if (!std::exchange(m_IsFileUnderWay, false)) return;
    m_CurrentDownloader->onProgress.RemoveAll(this);
    m_CurrentDownloader->onComplete.RemoveAll(this);
}

}  // namespace xgame
