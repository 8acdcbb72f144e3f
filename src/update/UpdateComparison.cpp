/*
 * Works out which files of the newest list must be fetched, checking each against private storage
 * and, for some, the shipped build. The constructor hands a shared Job to the thread pool; there
 * Run walks the list, Examine decides on one file, and List sorts it into the launch or the
 * background files. Only the pool thread writes the result, and the release store to isDone
 * publishes those writes to a poller whose IsDone has returned true. Destroying the object cancels
 * the job and blocks until the pool has let go of the task.
 */
#include "update/UpdateComparison.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "core/XLogger.h"
#include "core/helpers/XUtility.h"
#include "core/storage/MD5Utility.h"
#include "core/storage/XFileUtility.h"
#include "engine/base/Files.h"
#include "engine/base/ThreadPool.h"
#include "update/LaunchUpdate.h"

namespace xgame {
namespace {

using enum XAssetsFiles::FileOptions;

const XAssetsFiles::FileStruct* FindIn(const std::shared_ptr<const XAssetsFiles>& list,
                                       const std::string& path) {
    return list ? list->Find(path) : nullptr;
}

}  // namespace

struct UpdateComparison::Job {
    /// Ends the job when the pool has run it, or dropped it unrun.
    struct EndSignal {
        ~EndSignal() { job->End(); }
        // Keeps the job, and with it the mutex, alive until End has returned, even if the waiter
        // that it wakes destroys the UpdateComparison at once.
        std::shared_ptr<Job> job;
    };

    void Run();
    /// Whether `file` is in place. Removes a private copy that is in the way.
    bool IsUpToDate(const File& file, const std::string& path, bool exists,
                    const File*& comparedWith);
    /// At once, or, for a staged build, when it takes effect.
    void Remove(const File& file, const std::string& path);
    void Examine(const std::shared_ptr<File>& file);
    void List(const std::shared_ptr<File>& file, bool exists, const File* comparedWith);
    /// Its tag is the one needed at launch.
    bool IsTagged(const File& file) const;
    bool IsForLaunch(const File& file) const;
    void End();
    void WaitForEnd();

    Lists lists;
    std::string folder;
    int total = 0;
    std::atomic<int> examined = 0;
    std::atomic<bool> isCancelled = false;
    std::atomic<bool> isDone = false;
    Result result;

    std::mutex mutex;
    std::condition_variable ended;
    bool hasEnded = false;
};

UpdateComparison::UpdateComparison(Lists lists, std::string folder)
    : m_Job(std::make_shared<Job>()) {
    m_Job->lists = std::move(lists);
    m_Job->folder = std::move(folder);
    const auto& newest = m_Job->lists.newest;
    m_Job->total = newest ? static_cast<int>(newest->allFiles.size()) : 0;
    // Copies of the task share one EndSignal, so End runs when the last copy goes, whether Run has
    // returned or was never called.
    engine::ThreadPool::Shared().Run(
        [signal = std::make_shared<Job::EndSignal>(m_Job)] { signal->job->Run(); });
}

UpdateComparison::~UpdateComparison() {
    Cancel();
}

bool UpdateComparison::IsDone() const {
    return m_Job->isDone.load(std::memory_order_acquire);
}

const UpdateComparison::Result& UpdateComparison::GetResult() const {
    return m_Job->result;
}

float UpdateComparison::GetProgress() const {
    // An empty or absent list gives 0 until the job is done and 1 from then on, so the division
    // never sees a total of zero.
    if (IsDone() || m_Job->total == 0) return IsDone() ? 1.0f : 0.0f;
    return static_cast<float>(static_cast<double>(m_Job->examined) / m_Job->total);
}

void UpdateComparison::Cancel() {
    m_Job->isCancelled = true;
    m_Job->WaitForEnd();
}

void UpdateComparison::Job::Run() {
    if (LaunchUpdate::s_LogEnabled) XLogger::DEBUG("LaunchUpdate::CollectNeedDownloadFiles. start");
    if (lists.newest) {
        for (const auto& file : lists.newest->allFiles) {
            // Leaving here skips the store to isDone, so a partial result is never reported as
            // done.
            if (isCancelled) return;
            // Counted before the work, so progress can already read 1 while the last file is still
            // being examined.
            ++examined;
            Examine(file);
        }
    }
    if (LaunchUpdate::s_LogEnabled) XLogger::DEBUG("LaunchUpdate::CollectNeedDownloadFiles. end");
    isDone.store(true, std::memory_order_release);
}

void UpdateComparison::Job::Examine(const std::shared_ptr<File>& file) {
    const std::string path = folder + file->path;
    bool exists = false;
    const File* comparedWith = nullptr;
    try {
        // If this throws, `exists` is still false and `comparedWith` still null, so the file is
        // listed as absent, with lmd5=null in the log.
        XFileUtility::RefuseLinks(path);
        exists = engine::FileExists(path);
        if (IsUpToDate(*file, path, exists, comparedWith)) return;
        // An outdated script file stays in place, which is why IsUpToDate hashes script files
        // instead of relying on the reference list.
        if (exists && !file->Has(LUA)) Remove(*file, path);
    } catch (const std::exception& error) {
        // It is fetched anew, which replaces whatever is there.
        XLogger::ErrorFormat("LaunchUpdate::CollectNeedDownloadFiles. {0} error={1}", file->path,
                             error.what());
    }
    List(file, exists, comparedWith);
}

bool UpdateComparison::Job::IsUpToDate(const File& file, const std::string& path, bool exists,
                                       const File*& comparedWith) {
    const File* reference = FindIn(lists.reference, file.path);
    comparedWith = reference;
    // Example: the newest list gives md5 A, the reference list also gives A, and the file exists.
    // A file without the LUA flag passes without being read; a script file whose bytes hash to B
    // does not.
    bool isCurrent = exists && reference && reference->md5 == file.md5;
    // A script file is kept while its update waits, so the list may vouch for stale bytes.
    if (isCurrent && file.Has(LUA)) isCurrent = MD5Utility::FileMd5(path) == file.md5;
    // Only a BUILDING file can fall back on the shipped copy. From here on the log compares with
    // the shipped entry, which may be null.
    if (!file.Has(BUILDING) || !lists.shipped) return isCurrent;

    const File* shipped = lists.shipped->Find(file.path);
    comparedWith = shipped;
    if (isCurrent || !shipped || shipped->md5 != file.md5) return isCurrent;
    // The shipped copy will do, but loaders would take a stale private one first.
    if (exists) Remove(file, path);
    return true;
}

void UpdateComparison::Job::Remove(const File& file, const std::string& path) {
    if (lists.isStaged) {
        result.stale.push_back(file.path);
    } else {
        engine::RemoveFile(path);
    }
}

void UpdateComparison::Job::List(const std::shared_ptr<File>& file, bool exists,
                                 const File* comparedWith) {
    if (!IsForLaunch(*file)) {
        result.background.push_back(file);
        return;
    }
    const char* head = IsTagged(*file) ? "tagDownload                   -> "
                                       : "LaunchDownload                 -> ";
    result.launch.push_back(file);
    if (file->Has(DLL)) result.hasDll = true;
    LaunchUpdate::WriteLaunchLog(engine::Format(
        "{0}name={1}  size={2} tag={3} exist={4} isBuilding={5} smd5={6} lmd5={7}", head,
        file->path, XUtility::FormatBytes(int64_t{file->size}), int{file->tag}, exists,
        file->Has(BUILDING), file->md5, comparedWith ? comparedWith->md5 : "null"));
}

bool UpdateComparison::Job::IsTagged(const File& file) const {
    // Without the test for -1, a file whose own tag is -1 would count as tagged when no launch tag
    // is set.
    return lists.launchTag != -1 && file.tag == lists.launchTag;
}

bool UpdateComparison::Job::IsForLaunch(const File& file) const {
    return IsTagged(file) || file.Has(LAUNCHDOWNLOAD);
}

void UpdateComparison::Job::End() {
    const std::scoped_lock lock(mutex);
    hasEnded = true;
    ended.notify_all();
}

void UpdateComparison::Job::WaitForEnd() {
    std::unique_lock lock(mutex);
    // The flag covers an End that came before the wait, so waiting twice, as Cancel and then the
    // destructor do, returns at once.
    ended.wait(lock, [this] { return hasEnded; });
}

}  // namespace xgame
