/*
 * Downloads a file to a temporary path, checks its MD5 if one is given, and moves it over the
 * target. A Job does this on the transfer thread in the order receive, compare, move, while the
 * FileDownload object only polls it. The getters look at the atomic outcome first and touch the
 * texts only once it is no longer Running. Every change to a path happens under m_PathsMutex
 * together with a test of isCancelled, so once Cancel has returned the job leaves both names
 * alone.
 */
#include "engine/web/FileDownload.h"

#include <cerrno>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Files.h"
#include "engine/base/Md5.h"
#include "engine/base/Paths.h"
#include "engine/web/Http.h"

namespace engine {
namespace {

/// A file that this object has created and alone writes.
class NewFile {
public:
    static constexpr mode_t kMode = 0666;

    // The old file is unlinked, not truncated: a cancelled attempt may still have it open.
    explicit NewFile(std::string path) : m_Path(std::move(path)) {
        RemoveFile(m_Path);
        MakeFolders(std::string(FolderOf(m_Path)));
        // O_EXCL makes the call fail if something has appeared at the path since the removal, so
        // the file is surely a new one.
        m_Descriptor = open(m_Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kMode);
        if (m_Descriptor < 0) Fail();
    }
    ~NewFile() {
        if (m_Descriptor >= 0) close(m_Descriptor);
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(m_Descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) Fail();
            if (written > 0) bytes.remove_prefix(written);
        }
    }

    void Close() {
        // The descriptor is given up before close runs, so that the destructor cannot close the
        // same number again after another thread has been given it. Closing may also report a
        // write error that came late.
        if (close(std::exchange(m_Descriptor, -1)) != 0) Fail();
    }

private:
    [[noreturn]] void Fail() const {
        const int reason = errno;
        throw std::system_error(reason, std::generic_category(), "cannot write " + m_Path);
    }

    std::string m_Path;
    int m_Descriptor = -1;
};

}  // namespace

/// The attempt as its thread sees it. The texts are written before the outcome is published.
class FileDownload::Job : public Transfer {
public:
    explicit Job(Order order) : m_Order(std::move(order)) {}

    void Run() {
        // The outcome to report if the next step throws; it moves on along with the steps.
        Outcome failure = Outcome::TransferFailed;
        try {
            Receive();
            failure = Outcome::WrongMd5;
            // Without a check both texts are empty, so they match.
            if (receivedMd5 != m_Order.md5) throw std::runtime_error("wrong MD5 " + receivedMd5);
            failure = Outcome::MoveFailed;
            MoveIntoPlace();
            outcome = Outcome::Saved;
        } catch (const std::exception& reason) {
            error = reason.what();
            const std::scoped_lock lock(m_PathsMutex);
            // After a cancel the path may already belong to the next attempt.
            if (!isCancelled) unlink(m_Order.tempPath.c_str());
            outcome = failure;
        }
    }

    void Cancel() {
        const std::scoped_lock lock(m_PathsMutex);
        isCancelled = true;
    }

    std::string error;
    std::string receivedMd5;
    std::atomic<Outcome> outcome = Outcome::Running;

private:
    bool IsChecked() const { return !m_Order.md5.empty(); }

    template <class Work>
    auto WithPaths(Work work) {
        const std::scoped_lock lock(m_PathsMutex);
        if (isCancelled) throw std::runtime_error("cancelled");
        return work();
    }

    void Receive() {
        // The file is built right in place through both returns, so NewFile needs neither copy nor
        // move.
        NewFile file = WithPaths([this] { return NewFile(m_Order.tempPath); });
        Md5 md5;
        const HttpReply reply =
            Exchange({.url = m_Order.url, .isDirect = true}, *this, [&](std::string_view piece) {
                file.Write(piece);
                if (IsChecked()) md5.Add(piece);
            });
        if (!reply.Error().empty()) throw std::runtime_error(reply.Error());
        // Such as a redirect that leads nowhere: whatever came with it is not the file.
        if (reply.status / 100 != 2)
            throw std::runtime_error("HTTP " + std::to_string(reply.status));
        file.Close();
        if (IsChecked()) receivedMd5 = md5.Finish();
    }

    void MoveIntoPlace() {
        const std::string& target = m_Order.savePath;
        // The cheap size test comes first: a target of 1,000 bytes is not hashed when 1,200
        // arrived. The hashing runs outside the lock, so Cancel does not wait for it.
        if (IsChecked() && FileSize(target) == receivedBytes.load() &&
            Md5::OfFile(target) == m_Order.md5) {
            WithPaths([&] { RemoveFile(m_Order.tempPath); });
            return;
        }
        WithPaths([&] {
            if (IsChecked() && FolderExists(target)) RemoveTree(target);
            MoveFile(m_Order.tempPath, target);
        });
    }

    const Order m_Order;
    std::mutex m_PathsMutex;  // Held while a name changes; never while writing or hashing.
};

FileDownload::FileDownload(Order order) : m_Job(std::make_shared<Job>(std::move(order))) {
    RunTransfer(m_Job, [job = m_Job.get()] { job->Run(); });
}

FileDownload::~FileDownload() {
    m_Job->Cancel();
}

FileDownload::Outcome FileDownload::GetOutcome() const {
    return m_Job->outcome;
}

int64_t FileDownload::GetBytesReceived() const {
    return m_Job->receivedBytes;
}

float FileDownload::GetProgress() const {
    return GetOutcome() == Outcome::Saved ? 1 : m_Job->Progress();
}

std::string FileDownload::GetError() const {
    return GetOutcome() == Outcome::Running ? "" : m_Job->error;
}

std::string FileDownload::GetReceivedMd5() const {
    return GetOutcome() == Outcome::Running ? "" : m_Job->receivedMd5;
}

}  // namespace engine
