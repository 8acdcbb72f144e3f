/*
 * Splits the files into groups by tag and feeds the base queue one group at a time.
 * `m_TotalNeedDownload` holds what is not saved yet; `RecalcInit` filters the current tag's files
 * out of it into `m_CurrentFiles`. As files are saved, `OnFileSaved` shrinks that list and raises
 * the group's counts, and `OnLoaderComplete` moves on to the next group once one is complete.
 */
#include "assets/download/BackgroundDownloadQueue.h"

#include <map>

#include "engine/base/Numbers.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {

void BackgroundDownloadQueue::DownloadGroup::Describe(engine::TypeBuilder<DownloadGroup>& type) {
    type.Field<&DownloadGroup::downloadTag>("donwloadtag")
        .Field<&DownloadGroup::totalFileCount>("totalFileCount")
        .Field<&DownloadGroup::downloadedFileCount>("donwloadedFileCount")
        .Field<&DownloadGroup::totalBytes>("totalBytes")
        .Field<&DownloadGroup::downloadedBytes>("donwloadedBtyes");
}

void BackgroundDownloadQueue::Describe(engine::TypeBuilder<BackgroundDownloadQueue>& type) {
    type.Property<&BackgroundDownloadQueue::Instance>("Instance")
        .Method<&BackgroundDownloadQueue::StartAutoDownload>("StartAutoDownload")
        .Property<&BackgroundDownloadQueue::GetCurrentDownloadTag>("currentDownloadTag")
        .Property<&BackgroundDownloadQueue::GetTotalNeedDownload>("totalNeedDownload")
        .Property<&BackgroundDownloadQueue::GetAllGroups>("allGroups");
}

AssetFileDownloadQueue& BackgroundDownloadQueue::SetFiles(Files files) {
    std::erase(files, nullptr);
    m_TotalNeedDownload = m_TotalFiles = std::move(files);
    m_CurrentDownloadTag = kNoTag;
    m_CurrentFiles.clear();
    // The base version is called by name, because the override would refill `m_CurrentFiles` with
    // the files tagged `kNoTag`.
    AssetFileDownloadQueue::RecalcInit();
    InitDownloadGroup();
    return *this;
}

void BackgroundDownloadQueue::StartDownload(int tag) {
    m_CurrentDownloadTag = tag;
    // Files saved earlier are left out and failed ones come up again. On a running queue the new
    // list simply takes over from its start.
    RecalcInit();
    StartUp();
}

void BackgroundDownloadQueue::StartAutoDownload() {
    if (const auto tag = FindNextTag()) StartDownload(*tag);
}

void BackgroundDownloadQueue::RecalcInit() {
    m_CurrentFiles = m_TotalNeedDownload;
    std::erase_if(m_CurrentFiles, [this](auto& file) { return file->tag != m_CurrentDownloadTag; });
    AssetFileDownloadQueue::RecalcInit();
}

void BackgroundDownloadQueue::OnFileSaved(const File& file) {
    std::erase(m_TotalNeedDownload, GetCurrentFS());
    for (const auto& group : m_AllGroups) {
        if (group->downloadTag != file.tag) continue;
        // Scripts may have set these to anything.
        group->downloadedBytes =
            engine::WrappingAdd<std::int64_t>(group->downloadedBytes, file.size);
        group->downloadedFileCount = engine::WrappingAdd(group->downloadedFileCount, 1);
        m_HasCompletedGroup = group->IsComplete();
    }
}

void BackgroundDownloadQueue::OnLoaderComplete() {
    AssetFileDownloadQueue::OnLoaderComplete();
    // The switch waits until the base has called `onEndStep`, so its handlers still see the
    // finished group's figures. A running queue then goes on without `onComplete`. A failed file
    // keeps its group incomplete: with 2 of 3 saved there is no switch, and the queue ends there.
    if (!std::exchange(m_HasCompletedGroup, false)) return;
    // The next group is readied without starting, because the queue may have been paused.
    if (const auto tag = FindNextTag()) {
        m_CurrentDownloadTag = *tag;
        RecalcInit();
    }
}

void BackgroundDownloadQueue::InitDownloadGroup() {
    // The map gives ascending tags. Tags 2, 1, 2 with sizes 10, 20, 30 become tag 1 with one file
    // of 20 bytes and tag 2 with two files of 40.
    std::map<int, DownloadGroup> groups;
    for (const auto& file : m_TotalNeedDownload) {
        DownloadGroup& group = groups[file->tag];
        group.downloadTag = file->tag;
        ++group.totalFileCount;
        group.totalBytes += file->size;
    }
    m_AllGroups.clear();
    for (const auto& [tag, group] : groups)
        m_AllGroups.push_back(std::make_shared<DownloadGroup>(group));
}

std::optional<int> BackgroundDownloadQueue::FindNextTag() const {
    std::optional<int> next;
    for (const auto& group : m_AllGroups) {
        // `value_or` treats "none yet" and "untagged" alike, so a later group replaces either.
        // Incomplete groups -1, 1, 2 give 1; -1 alone gives -1.
        if (!group->IsComplete() && next.value_or(kNoTag) == kNoTag) next = group->downloadTag;
    }
    return next;
}

}  // namespace xgame
