/*
 * Finds out which build the device holds and which one the server offers, and fetches what an
 * update needs to know before it downloads assets. CheckVersion and CheckLocalFileList parse the
 * records of private storage and of the shipped files, and IsVerChange compares the two sides.
 * CheckRemoteVersion has to succeed before CheckRemoteAssetFiles or CheckDownloadManifest runs,
 * because both take their digest from m_RemoteVersion. Parsed records are kept in members and also
 * published through the statics of XAssetsFiles, where a later step replaces what an earlier one
 * set. The remote steps are coroutines that poll once a frame and report trouble through Fail, not
 * by throwing.
 */
#include "assets/AssetManager.h"
#include "assets/download/AssetFileThreadDownloader.h"
#include "core/XLogger.h"
#include "core/config/AssetDefine.h"
#include "core/config/UpdateConst.h"
#include "core/storage/XFileUtility.h"
#include "engine/base/Files.h"
#include "engine/base/LocalTime.h"
#include "engine/content/Bundle.h"
#include "engine/web/WebRequest.h"
#include "engine/world/WorldMarshal.h"
#include "sdk/VorelSdkProxy.h"
#include "update/LaunchUpdate.h"
#include "update/UpdateUtility.h"

// The version records and file lists: read from private storage and the shipped files, and
// fetched from the content server.

namespace xgame {
namespace {

using AssetManagement::AssetDefine;
using AssetManagement::AssetDownloader;
using AssetManagement::AssetFileThreadDownloader;
using engine::Format;
using Code = LaunchUpdate::HotUpdateErrorCode;

constexpr const char* kEmpty = "content is Empty";
constexpr const char* kRemoteListTemp = "files.dtemp";

/// A record that cannot be read at all counts as an empty one.
template <class Read>
std::string ReadOrEmpty(const std::string& path, Read read) {
    // The exception ends here, so callers need only one test, data.empty(), for both an unreadable
    // record and a blank one.
    try {
        return read();
    } catch (const std::exception& error) {
        XLogger::ErrorFormat("LaunchUpdate cannot read {0}: {1}", path, error.what());
        return "";
    }
}

/// Without its digests the server's lists would be installed unchecked.
void RequireDigests(const XVersionFile& version) {
    // One missing digest is enough to refuse the record: a files digest without a manifest digest
    // still throws.
    if (version.p_files_md5.empty() || version.p_manifest_md5.empty()) {
        throw std::runtime_error("the digest of the file list or of the manifest is missing");
    }
}

/// Code is never installed unchecked.
void RequireCodeDigests(const XAssetsFiles& list) {
    using enum XAssetsFiles::FileOptions;
    // A file counts as code by its path or by either flag, so a script bundle listed without flags
    // is still caught. Other files may lack a digest: an entry with neither flag and an empty md5
    // passes, while the same entry marked LUA throws and the caller drops the whole list.
    for (const auto& file : list.p_AllFiles) {
        const bool isCode =
            file->path == UpdateUtility::kScriptBundlePath || file->Has(LUA) || file->Has(DLL);
        if (isCode && file->md5.empty()) throw std::runtime_error("no digest for " + file->path);
    }
}

}  // namespace

// Settles m_LocalVersion, with the private record first and the shipped one as fallback. First
// install means that the private file is absent; a damaged file also leads to the shipped record
// but leaves isFirstInstall alone.
void LaunchUpdate::CheckVersion() {
    UpdateUtility::ShowTextTip(UpdateConst::GetLanguage(1000));
    if (LogEnabled) XLogger::INFO("LaunchUpdate::CheckVersion. begin");
    const std::string path = AssetDefine::ExternalSDCardsPath() + c_VersionFileName;
    const bool hasPrivate = engine::FileExists(path);
    if (!hasPrivate) {
        isFirstInstall = true;
        if (IsSdk()) VorelSdkProxy::Instance().UploadUnzip(1);
    }
    // The short circuit matters: on a first install ReadPrivateVersion is not called, so the
    // player sees no tip about an empty record.
    if (!hasPrivate || !ReadPrivateVersion(path)) ReadBuildinVersion();
    if (LogEnabled) XLogger::INFO("LaunchUpdate::CheckVersion. end");
    XAssetsFiles::s_CurrentVersion = m_LocalVersion;
    UpdateUtility::SetUIVersionInfo(m_LocalVersion.get(), nullptr);
}

// Returns true only once m_LocalVersion holds the parsed record. Both failures, no data and data
// that does not parse, return false with a tip of their own, and CheckVersion then turns to the
// shipped record.
bool LaunchUpdate::ReadPrivateVersion(const std::string& path) {
    const std::string data = ReadOrEmpty(path, [&] { return engine::ReadFile(path); });
    if (data.empty()) {
        XLogger::InfoFormat("LaunchUpdate::CheckVersion() sdcard version is Empty ! path={0}",
                            path);
        UpdateUtility::ShowTextTip(UpdateConst::GetLanguage(1010));
        return false;
    }
    try {
        m_LocalVersion = UpdateUtility::DeVersion(std::string_view(data), path);
        return true;
    } catch (const std::exception& error) {
        XLogger::InfoFormat(
            "LaunchUpdate::CheckVersion() sdcard version decode error ! path={0} error={1} "
            "data={2}",
            path, error.what(), data);
        UpdateUtility::ShowTextTip(UpdateConst::GetLanguage(1020));
        return false;
    }
}

// Runs when private storage gave no usable version. Each early return and a failed parse leave
// m_LocalVersion as it was, so callers have to allow for a null version, as IsVerChange does.
void LaunchUpdate::ReadBuildinVersion() {
    const std::string path = AssetDefine::BuildinAssetPath() + c_VersionFileName;
    if (LogEnabled) {
        XLogger::InfoFormat("LaunchUpdate::CheckVersion() load buildin version ! path={0}", path);
    }
    std::string error;
    const std::string data = XFileUtility::ReadStreamingFile(path, error);
    if (!error.empty()) return;
    if (data.empty()) {
        UpdateUtility::ShowTextTip(UpdateConst::GetLanguage(1100));
        XLogger::InfoFormat(
            "LaunchUpdate::CheckVersion() buildin version error ! path={0} error={1}", path,
            kEmpty);
        return;
    }
    try {
        m_LocalVersion = UpdateUtility::DeVersion(std::string_view(data), path);
    } catch (const std::exception& failure) {
        UpdateUtility::ShowTextTip(UpdateConst::GetLanguage(1101));
        XLogger::InfoFormat(
            "LaunchUpdate::CheckVersion() buildin version decode error! path={0} error={1} "
            "data={2}",
            path, failure.what(), data);
    }
}

// Loads two lists that are kept apart: m_LocalFiles from private storage and m_BuildinFiles from
// the app. s_CurrentAssets takes the private list whenever it parses, and the shipped one only if
// nothing is set by then.
void LaunchUpdate::CheckLocalFileList() {
    if (LogEnabled) XLogger::DEBUG("LaunchUpdate::CheckLocalFileList. start");
    const std::string path = AssetDefine::ExternalSDCardsPath() + c_FileListFileName;
    if (engine::FileExists(path)) {
        const std::string data = ReadOrEmpty(
            path, [&] { return UpdateUtility::ReadAssetList(engine::Bundle::OpenFile(path)); });
        if (data.empty()) {
            XLogger::DebugFormat(
                "LaunchUpdate::CheckLocalFileList() sdcard assetFiles is Empty ! path={0}", path);
        } else {
            try {
                // If the parse throws, neither assignment has happened, so s_CurrentAssets is
                // still free for the shipped list below.
                m_LocalFiles = UpdateUtility::DeFileList(data);
                XAssetsFiles::s_CurrentAssets = m_LocalFiles;
            } catch (const std::exception& error) {
                XLogger::DebugFormat(
                    "LaunchUpdate::CheckLocalFileList() sdcard assetFiles decode error ! path={0} "
                    "error={1} data={2}",
                    path, error.what(), data);
            }
        }
    }

    // The shipped list is read even after a good private one, since m_BuildinFiles records what
    // came with the app whichever list is current.
    const std::string shipped = AssetDefine::BuildinAssetPath() + c_FileListFileName;
    if (LogEnabled) {
        XLogger::DebugFormat(
            "LaunchUpdate::CheckLocalFileList() load buildin assetFiles ! path={0}", shipped);
    }
    const std::string data =
        ReadOrEmpty(shipped, [&] { return UpdateUtility::ReadBuildinAssetList(shipped); });
    if (data.empty()) {
        XLogger::DebugFormat(
            "LaunchUpdate::CheckLocalFileList() buildin assetFiles error ! path={0} error={1}",
            shipped, kEmpty);
    } else {
        try {
            // Member and static share one object, so a change made through either is seen through
            // both.
            m_BuildinFiles = XAssetsFiles::s_BuildingtAssets = UpdateUtility::DeFileList(data);
            if (!XAssetsFiles::s_CurrentAssets) XAssetsFiles::s_CurrentAssets = m_BuildinFiles;
        } catch (const std::exception& error) {
            XLogger::DebugFormat(
                "LaunchUpdate::CheckLocalFileList() buildin version decode error! path={0} "
                "error={1} data={2}",
                shipped, error.what(), data);
        }
    }
    if (LogEnabled) XLogger::DEBUG("LaunchUpdate::CheckLocalFileList. end");
}

// Answers true whenever the records cannot prove that both sides match, so doubt leads to an
// update. CheckRemoteVersion should have run before, as a null m_RemoteVersion also gives true.
bool LaunchUpdate::IsVerChange() const {
    if (!m_BuildinFiles && !m_LocalFiles && !m_RemoteFiles) return true;
    const std::string folder = AssetDefine::ExternalSDCardsPath();
    // A private list with no manifest beside it is an incomplete pair, and counts as a change even
    // if the revisions agree.
    if (engine::FileExists(folder + c_FileListFileName) &&
        !engine::FileExists(folder + c_ManifestFileName)) {
        return true;
    }
    // Also guards the dereferences in the comparison that follows.
    if (!m_LocalVersion || !m_RemoteVersion) return true;
    // The test is for difference, not for a newer number. With 120 and 80 on the device, a server
    // at 120 and 81 is a change, and so is one at 118 and 80, which lets the server move clients
    // back.
    return m_LocalVersion->p_DevVersion.svnVer != m_RemoteVersion->p_DevVersion.svnVer ||
           m_LocalVersion->p_ArtVersion.svnVer != m_RemoteVersion->p_ArtVersion.svnVer;
}

engine::Routine LaunchUpdate::CheckRemoteVersion() {
    // The time in the query makes the address differ from one second to the next, so a cache that
    // goes by address does not answer with an old record.
    const std::string url = AssetDefine::RemoteDownloadUrl() + c_VersionFileName +
                            "?v=" + engine::LocalTime::Now().ToString("yyyyMMddHHmmss");
    WriteLaunchLog("CheckRemoteVersionCoroutine. remoteVerUrl: " + url);
    const auto request = engine::WebRequest::Get(url);
    request->SetTimeout(s_VersionRequestTimeout);
    request->Send();
    while (!request->IsDone()) {
        const float progress = request->GetProgress();
        onDownloadVerFileProgress.CallEachGuarded(progress);
        // This request fills the bar from 0.1 to 0.2: at half progress it shows 0.1 + 0.1 * 0.5 =
        // 0.15.
        SetProgress(ProgressType::Checkup, 0.1f + 0.1f * progress, UpdateConst::GetLanguage(11002));
        co_await engine::NextFrame();
    }
    if (const std::string error = request->GetError(); !error.empty()) {
        Fail(Code::RemoteVerDownloaderError);
        XLogger::ErrorFormat(
            "LaunchUpdate::CheckRemoteVersionCoroutine() remote version download error ! "
            "remoteVerUrl={0} error={1} url={2}",
            url, error, url);
        co_return;
    }
    const std::string data = request->GetText();
    // Cleared before parsing, so that a reply which is empty or does not parse leaves null and not
    // the record of an earlier check.
    m_RemoteVersion = nullptr;
    if (data.empty()) {
        Fail(Code::RemoteVerDecodeError);
        XLogger::ErrorFormat(
            "LaunchUpdate::CheckRemoteVersionCoroutine() remote version content is Empty ! "
            "path={0} error={1} url={2}",
            url, kEmpty, url);
    } else {
        try {
            const auto version = UpdateUtility::DeVersion(std::string_view(data), url);
            // Runs before the member is set, so a non-null m_RemoteVersion has both digests, which
            // the two later downloads rely on.
            RequireDigests(*version);
            m_RemoteVersion = version;
        } catch (const std::exception& error) {
            Fail(Code::RemoteVerDecodeError);
            XLogger::InfoFormat(
                "LaunchUpdate::CheckRemoteVersionCoroutine() remote version decode error! "
                "path={0} error={1} data={2}",
                url, error.what(), data);
        }
    }
    // Replaces the local version that CheckVersion published. After a decode failure this
    // publishes null.
    XAssetsFiles::s_CurrentVersion = m_RemoteVersion;
    UpdateUtility::SetUIVersionInfo(m_LocalVersion.get(), m_RemoteVersion.get());
}

// Downloads the list to a temporary file, reads it into memory and parses it from there.
// m_RemoteVersion must not be null.
engine::Routine LaunchUpdate::CheckRemoteAssetFiles() {
    const std::string& md5 = m_RemoteVersion->p_files_md5;
    const std::string savePath =
        AssetManagement::AssetManager::Options().GetAssetDownloadSavePath(kRemoteListTemp);
    const auto downloader =
        AssetFileThreadDownloader::Get(c_FileListFileName, savePath, md5, md5, 0, 0);
    while (!downloader->IsDone()) {
        SetProgress(ProgressType::Checkup, 0.3f + 0.1f * downloader->GetProgress(),
                    UpdateConst::GetLanguage(11004));
        co_await engine::NextFrame();
    }
    // Shared by the download and by the reading of its file, so a list that arrived but cannot be
    // read from disk gives the same error code as one that never came.
    const auto failDownload = [&](std::string_view error) {
        Fail(Code::RemoteFileListDownloaderError,
             Format("LaunchUpdate::CheckRemoteAssetFilesCoroutine() downloader err ! path={0} "
                    "error={1}",
                    downloader->GetWebUrl(), error));
        XLogger::ERROR(m_ErrorStr);
    };
    if (!downloader->GetError().empty()) {
        failDownload(downloader->GetError());
        co_return;
    }
    // Filled from the temporary file, which is removed once read. The raw bytes are needed twice:
    // to open the bundle now, and in m_RemoteFilesBytes afterwards.
    std::string bytes;
    try {
        if (engine::FileExists(savePath)) {
            bytes = engine::ReadFile(savePath);
            engine::RemoveFile(savePath);
        }
    } catch (const std::exception& error) {
        failDownload(error.what());
        co_return;
    }

    std::string data;
    // An exception here only logs. data then stays empty, and the test below turns that into the
    // decode error.
    try {
        data = UpdateUtility::ReadAssetList(engine::Bundle::OpenMemory(c_FileListFileName, bytes));
    } catch (const std::exception& error) {
        XLogger::ErrorFormat("LaunchUpdate::CheckRemoteAssetFilesCoroutine() path={0} error={1}",
                             downloader->GetWebUrl(), error.what());
    }
    if (data.empty()) {
        Fail(Code::RemoteFileListDecodeError,
             Format("LaunchUpdate::CheckRemoteAssetFilesCoroutine() remote assetFiles content is "
                    "Empty ! path={0} error={1}",
                    downloader->GetWebUrl(), kEmpty));
        XLogger::ERROR(m_ErrorStr);
        co_return;
    }
    try {
        const auto list = UpdateUtility::DeFileList(data);
        // Checked before anything is assigned, so a list with undigested code never becomes
        // m_RemoteFiles or s_CurrentAssets.
        RequireCodeDigests(*list);
        m_RemoteFiles = XAssetsFiles::s_CurrentAssets = list;
        // Moved last, so the bytes and the parsed list that are kept always come from the same
        // download.
        m_RemoteFilesBytes = std::move(bytes);
    } catch (const std::exception& error) {
        Fail(Code::RemoteFileListDecodeError,
             Format("LaunchUpdate::CheckRemoteAssetFilesCoroutine() remote assetFiles decode "
                    "error! path={0} error={1} data={2}",
                    downloader->GetWebUrl(), error.what(), data));
        XLogger::ERROR(m_ErrorStr);
    }
}

// Needs m_RemoteVersion for its digest, and carries the bar from 0.4 to 0.5, where the file list
// step ended. Success leaves no mark in this object; only a failure is recorded.
engine::Routine LaunchUpdate::CheckDownloadManifest() {
    const std::string& md5 = m_RemoteVersion->p_manifest_md5;
    const auto downloader = AssetFileThreadDownloader::Get(c_ManifestFileName, "", md5, md5, 0, 0);
    while (!downloader->IsDone()) {
        SetProgress(ProgressType::Checkup, 0.4f + 0.1f * downloader->GetProgress(),
                    UpdateConst::GetLanguage(11004));
        co_await engine::NextFrame();
    }
    if (downloader->GetError().empty()) co_return;
    // Tells a manifest that arrived with the wrong content from one that did not arrive, as each
    // has its own error code.
    const bool isMd5 = downloader->GetState() == AssetDownloader::State::ErrorMd5;
    Fail(isMd5 ? Code::ManifestMD5Error : Code::ManifestDownloaderError,
         Format("LaunchUpdate::CheckDownloadMainfest() downloader err ! path={0} error={1}",
                downloader->GetWebUrl(), downloader->GetError()));
    XLogger::ERROR(m_ErrorStr);
}

}  // namespace xgame
