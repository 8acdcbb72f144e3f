#pragma once

#include <memory>
#include <string>

#include "assets/records/XAssetsFiles.h"

namespace xgame {

/// Reads the records in force: the version record and file list of private storage, and those
/// that the app ships. A record that is missing, empty or damaged is left out, with a tip and a
/// log line, and the update goes on without it.
class LocalRecords {
public:
    /// In SDK mode the host hears when a first install begins to unpack.
    void CheckVersion(bool isSdk);
    void CheckFileLists();

    /// The private version record, else the shipped one.
    const std::shared_ptr<XVersionFile>& GetVersion() const { return m_Version; }
    const std::shared_ptr<XAssetsFiles>& GetLocalFiles() const { return m_LocalFiles; }
    const std::shared_ptr<XAssetsFiles>& GetBuildinFiles() const { return m_BuildinFiles; }
    /// Private storage held no version record.
    bool IsFirstInstall() const { return m_IsFirstInstall; }

private:
    bool ReadPrivateVersion(const std::string& path);
    void ReadBuildinVersion();
    void ReadPrivateFileList();
    void ReadBuildinFileList();

    std::shared_ptr<XVersionFile> m_Version;
    std::shared_ptr<XAssetsFiles> m_LocalFiles;
    std::shared_ptr<XAssetsFiles> m_BuildinFiles;
    bool m_IsFirstInstall = false;
};

}  // namespace xgame
