#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

/// One attempt to fetch a file. The transfer, the MD5 and the file work run on its own thread in
/// constant memory; its owner polls it and needs no lock. No proxy is used.
///
/// The body goes to a temporary file, which is renamed over the target only when it is whole and
/// right, so the old file survives every failure. A failed attempt removes its temporary file.
class FileDownload {
public:
    struct Order {
        std::string url;  ///< http or https.
        std::string tempPath;
        std::string savePath;
        /// Lower-case hexadecimal; empty for no check. A checked download replaces even a folder
        /// at `savePath`, and leaves a file with the same content untouched.
        std::string md5;
    };

    enum class Outcome {
        Running,
        Saved,
        TransferFailed,  ///< Also an error status, and a failed write of the temporary file.
        WrongMd5,
        MoveFailed,
    };

    /// Starts at once.
    explicit FileDownload(Order order);
    /// Cancels without waiting for the thread. Afterwards the attempt touches neither path, so the
    /// next one can begin; it replaces the temporary file that this one leaves.
    ~FileDownload();
    FileDownload(const FileDownload&) = delete;
    FileDownload& operator=(const FileDownload&) = delete;

    Outcome GetOutcome() const;
    int64_t GetBytesReceived() const;
    /// From 0 to 1; stays 0 when the server announces no size, and is 1 once saved.
    float GetProgress() const;

    /// Why it failed; empty while running and once saved.
    std::string GetError() const;
    /// The MD5 of what arrived, once all of a checked download has.
    std::string GetReceivedMd5() const;

private:
    class Job;
    std::shared_ptr<Job> m_Job;
};

}  // namespace engine
