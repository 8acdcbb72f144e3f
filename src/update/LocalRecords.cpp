/*
 * Loads the version records and file lists that are already on the device, preferring private
 * storage to the shipped files. CheckVersion and CheckFileLists are independent entry points, and
 * each hands its work to private readers that fill the members behind the getters. A record that
 * fails to load leaves its pointer as it was, so callers must test for null. The file lists are
 * also published through the statics of XAssetsFiles, whereas the version is left to the caller,
 * who takes it from GetVersion.
 */
#include "update/LocalRecords.h"

#include "assets/records/RecordLimits.h"
#include "core/XLogger.h"
#include "core/config/AssetDefine.h"
#include "core/config/UpdateConst.h"
#include "core/storage/XFileUtility.h"
#include "engine/base/Files.h"
#include "engine/content/Bundle.h"
#include "sdk/VorelSdkProxy.h"
#include "update/LaunchUpdate.h"
#include "update/UpdateUtility.h"

namespace xgame {
namespace {

using AssetManagement::AssetDefine;
using RecordLimits::Excerpt;

constexpr const char* kEmpty = "content is Empty";

/// A record that cannot be read at all counts as an empty one.
template <class Read>
std::string ReadOrEmpty(const std::string& path, Read read) {
    try {
        // Inside the try on purpose: if the path is refused by an exception, read() is never
        // called and the record counts as empty.
        XFileUtility::RefuseLinks(path);
        return read();
    } catch (const std::exception& error) {
        XLogger::ErrorFormat("LaunchUpdate cannot read {0}: {1}", path, error.what());
        return "";
    }
}

void ShowTip(int id) {
    UpdateUtility::ShowTextTip(UpdateConst::GetLanguage(id));
}

}  // namespace

// Tries the private record, then the shipped one. m_IsFirstInstall depends on the file's absence
// alone, so a private record that is present but damaged falls back without being taken for a
// first install.
void LocalRecords::CheckVersion(bool isSdk) {
    ShowTip(1000);
    if (LaunchUpdate::LogEnabled) XLogger::INFO("LaunchUpdate::CheckVersion. begin");
    const std::string path = AssetDefine::ExternalSDCardsPath() + LaunchUpdate::c_VersionFileName;
    const bool hasPrivate = engine::FileExists(path);
    if (!hasPrivate) {
        m_IsFirstInstall = true;
        if (isSdk) VorelSdkProxy::Instance().UploadUnzip(1);
    }
    // ReadPrivateVersion is skipped when there is no file, which keeps its tip about an empty
    // record from showing on a first install.
    if (!hasPrivate || !ReadPrivateVersion(path)) ReadBuildinVersion();
    if (LaunchUpdate::LogEnabled) XLogger::INFO("LaunchUpdate::CheckVersion. end");
}

// The result tells CheckVersion whether m_Version was set; on false it is untouched and the
// shipped record gets its turn.
bool LocalRecords::ReadPrivateVersion(const std::string& path) {
    const std::string data = ReadOrEmpty(path, [&] { return engine::ReadFile(path); });
    if (data.empty()) {
        XLogger::InfoFormat("LaunchUpdate::CheckVersion() sdcard version is Empty ! path={0}",
                            path);
        ShowTip(1010);
        return false;
    }
    try {
        // DeVersion reports a bad record by throwing, so the assignment takes place only for one
        // that parsed.
        m_Version = UpdateUtility::DeVersion(std::string_view(data), path);
        return true;
    } catch (const std::exception& error) {
        XLogger::InfoFormat(
            "LaunchUpdate::CheckVersion() sdcard version decode error ! path={0} error={1} "
            "data={2}",
            path, error.what(), Excerpt(data));
        ShowTip(1020);
        return false;
    }
}

// The last resort for a version. If this fails too, m_Version stays null on a new object, and
// GetVersion returns that null.
void LocalRecords::ReadBuildinVersion() {
    const std::string path = AssetDefine::BuildinAssetPath() + LaunchUpdate::c_VersionFileName;
    if (LaunchUpdate::LogEnabled) {
        XLogger::InfoFormat("LaunchUpdate::CheckVersion() load buildin version ! path={0}", path);
    }
    std::string error;
    const std::string data = XFileUtility::ReadStreamingFile(path, error);
    // ReadStreamingFile reports through its out parameter, so this has to be tested before data is
    // judged to be empty.
    if (!error.empty()) return;
    if (data.empty()) {
        ShowTip(1100);
        XLogger::InfoFormat(
            "LaunchUpdate::CheckVersion() buildin version error ! path={0} error={1}", path,
            kEmpty);
        return;
    }
    try {
        m_Version = UpdateUtility::DeVersion(std::string_view(data), path);
    } catch (const std::exception& failure) {
        ShowTip(1101);
        XLogger::InfoFormat(
            "LaunchUpdate::CheckVersion() buildin version decode error! path={0} error={1} "
            "data={2}",
            path, failure.what(), Excerpt(data));
    }
}

void LocalRecords::CheckFileLists() {
    if (LaunchUpdate::LogEnabled) XLogger::DEBUG("LaunchUpdate::CheckLocalFileList. start");
    ReadPrivateFileList();
    ReadBuildinFileList();
    if (LaunchUpdate::LogEnabled) XLogger::DEBUG("LaunchUpdate::CheckLocalFileList. end");
}

// Having no private list is normal and returns quietly; a list that is there but empty or damaged
// is logged. In all three cases m_LocalFiles and s_CurrentAssets keep their values.
void LocalRecords::ReadPrivateFileList() {
    const std::string path = AssetDefine::ExternalSDCardsPath() + LaunchUpdate::c_FileListFileName;
    if (!engine::FileExists(path)) return;
    const std::string data = ReadOrEmpty(
        path, [&] { return UpdateUtility::ReadAssetList(engine::Bundle::OpenFile(path)); });
    if (data.empty()) {
        XLogger::DebugFormat(
            "LaunchUpdate::CheckLocalFileList() sdcard assetFiles is Empty ! path={0}", path);
        return;
    }
    try {
        m_LocalFiles = UpdateUtility::DeFileList(data);
        XAssetsFiles::s_CurrentAssets = m_LocalFiles;
    } catch (const std::exception& error) {
        XLogger::DebugFormat(
            "LaunchUpdate::CheckLocalFileList() sdcard assetFiles decode error ! path={0} "
            "error={1} data={2}",
            path, error.what(), Excerpt(data));
    }
}

// Runs whether or not a private list was found, because m_BuildinFiles is wanted for itself.
void LocalRecords::ReadBuildinFileList() {
    const std::string path = AssetDefine::BuildinAssetPath() + LaunchUpdate::c_FileListFileName;
    if (LaunchUpdate::LogEnabled) {
        XLogger::DebugFormat(
            "LaunchUpdate::CheckLocalFileList() load buildin assetFiles ! path={0}", path);
    }
    const std::string data =
        ReadOrEmpty(path, [&] { return UpdateUtility::ReadBuildinAssetList(path); });
    if (data.empty()) {
        XLogger::DebugFormat(
            "LaunchUpdate::CheckLocalFileList() buildin assetFiles error ! path={0} error={1}",
            path, kEmpty);
        return;
    }
    try {
        m_BuildinFiles = XAssetsFiles::s_BuildingtAssets = UpdateUtility::DeFileList(data);
        // Fills s_CurrentAssets only when it is null. With a good private list it stays at
        // m_LocalFiles; with a damaged one, and nothing set earlier, it becomes the shipped list.
        if (!XAssetsFiles::s_CurrentAssets) XAssetsFiles::s_CurrentAssets = m_BuildinFiles;
    } catch (const std::exception& error) {
        XLogger::DebugFormat(
            "LaunchUpdate::CheckLocalFileList() buildin version decode error! path={0} "
            "error={1} data={2}",
            path, error.what(), Excerpt(data));
    }
}

}  // namespace xgame
