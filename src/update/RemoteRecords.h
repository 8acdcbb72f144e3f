#pragma once

#include <memory>
#include <optional>
#include <string>

#include "assets/records/XAssetsFiles.h"
#include "engine/base/Callback.h"
#include "engine/world/Routine.h"
#include "update/LaunchUpdate.h"

namespace xgame {

/// Fetches the server's build: its version record and, when the build has changed, its file list
/// and manifest. Each fetch is checked against the record before it, and ends with its failure.
class RemoteRecords {
public:
    struct Failure {
        LaunchUpdate::HotUpdateErrorCode code;
        std::string text;
    };

    /// `onProgress` hears the version request's progress.
    explicit RemoteRecords(const engine::Callback<void(float)>& onProgress)
        : m_OnProgress(onProgress) {}

    /// Shows the server's revisions beside those of `local`. A new version record forgets the
    /// list fetched for an earlier one.
    engine::Routine FetchVersion(float timeout, std::shared_ptr<XVersionFile> local);
    engine::Routine FetchFileList();
    /// The manifest is saved at `savePath`.
    engine::Routine FetchManifest(std::string savePath);

    /// The failure of the last fetch.
    const std::optional<Failure>& GetFailure() const { return m_Failure; }
    const std::shared_ptr<XVersionFile>& GetVersion() const { return m_Version; }
    const std::shared_ptr<XAssetsFiles>& GetFiles() const { return m_Files; }
    /// The bundle of the list, as the server sent it.
    const std::string& GetFilesBytes() const { return m_FilesBytes; }
    /// The manifest of this list has arrived.
    bool HasManifest() const { return m_HasManifest; }

private:
    /// The list's bytes, or empty after a failure.
    std::string ReadDownloadedList(const std::string& savePath, const std::string& url);
    void Fail(LaunchUpdate::HotUpdateErrorCode code, std::string text = "");

    const engine::Callback<void(float)>& m_OnProgress;
    std::optional<Failure> m_Failure;
    std::shared_ptr<XVersionFile> m_Version;
    std::shared_ptr<XAssetsFiles> m_Files;
    std::string m_FilesBytes;
    bool m_HasManifest = false;
};

}  // namespace xgame
