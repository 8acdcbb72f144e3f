/*
 * Fetches the server's version record, file list and manifest in three coroutines that keep their
 * results in this object. FetchVersion comes first, since the other two read their digests from
 * m_Version, and FetchManifest follows FetchFileList, which clears the manifest flag. Each fetch
 * begins by clearing m_Failure and sets it again through Fail, so the caller has to look at
 * GetFailure after one fetch and before the next. The version and the list are also published
 * through the statics of XAssetsFiles.
 */
#include "update/RemoteRecords.h"

#include "assets/AssetManager.h"
#include "assets/download/AssetFileThreadDownloader.h"
#include "assets/records/RecordLimits.h"
#include "core/XLogger.h"
#include "core/config/AssetDefine.h"
#include "core/config/UpdateConst.h"
#include "core/storage/XFileUtility.h"
#include "engine/base/Files.h"
#include "engine/base/LocalTime.h"
#include "engine/content/Bundle.h"
#include "engine/web/WebRequest.h"
#include "net/web/Secrets.h"
#include "update/UpdateUtility.h"

namespace xgame {
namespace {

using AssetManagement::AssetDefine;
using AssetManagement::AssetDownloader;
using AssetManagement::AssetFileThreadDownloader;
using engine::Format;
using RecordLimits::Excerpt;
using Code = LaunchUpdate::HotUpdateErrorCode;
using Progress = LaunchUpdate::ProgressType;

constexpr const char* kEmpty = "content is Empty";
constexpr const char* kRemoteListTemp = "files.dtemp";

/// Without its digests the server's lists would be installed unchecked.
void RequireDigests(const XVersionFile& version) {
    // Runs before m_Version is set, so FetchFileList and FetchManifest can count on digests that
    // are not empty.
    if (version.filesMd5.empty() || version.manifestMd5.empty()) {
        throw std::runtime_error("the digest of the file list or of the manifest is missing");
    }
}

/// Code is never installed unchecked.
void RequireCodeDigests(const XAssetsFiles& list) {
    using enum XAssetsFiles::FileOptions;
    // Only code needs a digest: an entry with neither flag, at another path, may have an empty
    // md5. A single undigested code file rejects the whole list.
    for (const auto& file : list.allFiles) {
        const bool isCode =
            file->path == UpdateUtility::kScriptBundlePath || file->Has(LUA) || file->Has(DLL);
        if (isCode && file->md5.empty()) throw std::runtime_error("no digest for " + file->path);
    }
}

/// Waits for a download, moving the bar from `from` by a tenth.
engine::Routine ShowDownload(std::shared_ptr<AssetFileThreadDownloader> downloader, float from) {
    while (!downloader->IsDone()) {
        LaunchUpdate::SetProgress(Progress::Checkup, from + 0.1f * downloader->GetProgress(),
                                  UpdateConst::GetLanguage(11004));
        co_await engine::NextFrame();
    }
}

}  // namespace

// `local` is held by value for the same reason: it is used only after the request, many frames
// later.
engine::Routine RemoteRecords::FetchVersion(float timeout, std::shared_ptr<XVersionFile> local) {
    m_Failure.reset();
    const std::string url = AssetDefine::RemoteDownloadUrl() + LaunchUpdate::kVersionFileName +
                            "?v=" + engine::LocalTime::Now().ToString("yyyyMMddHHmmss");
    // A content address may be signed.
    const std::string shown = HideSecrets(url);
    LaunchUpdate::WriteLaunchLog("CheckRemoteVersionCoroutine. remoteVerUrl: " + shown);
    const auto request = engine::WebRequest::Get(url);
    request->SetTimeout(timeout);
    request->Send();
    while (!request->IsDone()) {
        const float progress = request->GetProgress();
        // m_OnProgress is a reference, so the callback given to the constructor has to outlive
        // this object.
        m_OnProgress.CallEachGuarded(progress);
        LaunchUpdate::SetProgress(Progress::Checkup, 0.1f + 0.1f * progress,
                                  UpdateConst::GetLanguage(11002));
        co_await engine::NextFrame();
    }
    // Returns before the resets below, so what an earlier fetch left, version and list alike, is
    // still in place. GetFailure, not a null version, tells the caller that this request failed.
    if (const std::string error = request->GetError(); !error.empty()) {
        Fail(Code::RemoteVerDownloaderError);
        XLogger::ErrorFormat(
            "LaunchUpdate::CheckRemoteVersionCoroutine() remote version download error ! "
            "remoteVerUrl={0} error={1} url={2}",
            shown, HideSecrets(error), shown);
        co_return;
    }
    const std::string data = request->GetText();
    // All four go together: the list, its bytes and the manifest flag belong to the old version
    // record and must not be paired with the new one.
    m_Version = nullptr;
    m_Files = nullptr;
    m_FilesBytes = {};
    m_HasManifest = false;
    if (data.empty()) {
        Fail(Code::RemoteVerDecodeError);
        XLogger::ErrorFormat(
            "LaunchUpdate::CheckRemoteVersionCoroutine() remote version content is Empty ! "
            "path={0} error={1} url={2}",
            shown, kEmpty, shown);
    } else {
        try {
            // DeVersion is given the full address, which its error text may repeat; hence
            // HideSecrets on that text as well.
            const auto version = UpdateUtility::DeVersion(std::string_view(data), url);
            RequireDigests(*version);
            m_Version = version;
        } catch (const std::exception& error) {
            Fail(Code::RemoteVerDecodeError);
            XLogger::InfoFormat(
                "LaunchUpdate::CheckRemoteVersionCoroutine() remote version decode error! "
                "path={0} error={1} data={2}",
                shown, HideSecrets(error.what()), Excerpt(data));
        }
    }
    // Null after a reply that was empty or did not parse, and published as such.
    XAssetsFiles::s_CurrentVersion = m_Version;
    UpdateUtility::SetUIVersionInfo(local.get(), m_Version.get());
}

// Requires a non-null m_Version. The list goes through a temporary file into memory, and the
// members change only when parsing and the code check have both succeeded.
engine::Routine RemoteRecords::FetchFileList() {
    m_Failure.reset();
    const std::string& md5 = m_Version->filesMd5;
    const std::string savePath =
        AssetManagement::AssetManager::Options().GetAssetDownloadSavePath(kRemoteListTemp);
    const auto downloader =
        AssetFileThreadDownloader::Get(LaunchUpdate::kFileListFileName, savePath, md5, md5, 0, 0);
    co_await ShowDownload(downloader, 0.3f);
    const std::string url = downloader->GetWebUrl();
    if (!downloader->GetError().empty()) {
        Fail(Code::RemoteFileListDownloaderError,
             Format("LaunchUpdate::CheckRemoteAssetFilesCoroutine() downloader err ! path={0} "
                    "error={1}",
                    url, downloader->GetError()));
        co_return;
    }
    std::string bytes = ReadDownloadedList(savePath, url);
    // An empty result alone does not tell a failed read from an absent file, so m_Failure decides.
    // Going on after a failure would let the decode error below overwrite the download error.
    if (m_Failure) co_return;

    std::string data;
    try {
        data = UpdateUtility::ReadAssetList(
            engine::Bundle::OpenMemory(LaunchUpdate::kFileListFileName, bytes));
    } catch (const std::exception& error) {
        // Only logged; data stays empty, and the next test records the failure.
        XLogger::ErrorFormat("LaunchUpdate::CheckRemoteAssetFilesCoroutine() path={0} error={1}",
                             url, error.what());
    }
    if (data.empty()) {
        Fail(Code::RemoteFileListDecodeError,
             Format("LaunchUpdate::CheckRemoteAssetFilesCoroutine() remote assetFiles content is "
                    "Empty ! path={0} error={1}",
                    url, kEmpty));
        co_return;
    }
    try {
        const auto list = UpdateUtility::DeFileList(data);
        RequireCodeDigests(*list);
        // Nothing is assigned until the check has passed. The flag is cleared because a manifest
        // fetched earlier does not belong to this list.
        m_Files = XAssetsFiles::s_CurrentAssets = list;
        m_FilesBytes = std::move(bytes);
        m_HasManifest = false;
    } catch (const std::exception& error) {
        Fail(Code::RemoteFileListDecodeError,
             Format("LaunchUpdate::CheckRemoteAssetFilesCoroutine() remote assetFiles decode "
                    "error! path={0} error={1} data={2}",
                    url, error.what(), Excerpt(data)));
    }
}

// Reads the temporary file and then removes it. If any step throws, even the removal, the bytes
// are dropped and the fetch fails with the download code.
std::string RemoteRecords::ReadDownloadedList(const std::string& savePath, const std::string& url) {
    try {
        XFileUtility::RefuseLinks(savePath);
        if (!engine::FileExists(savePath)) return "";
        std::string bytes = engine::ReadFile(savePath);
        engine::RemoveFile(savePath);
        return bytes;
    } catch (const std::exception& error) {
        Fail(Code::RemoteFileListDownloaderError,
             Format("LaunchUpdate::CheckRemoteAssetFilesCoroutine() downloader err ! path={0} "
                    "error={1}",
                    url, error.what()));
        return "";
    }
}

// Sets m_HasManifest only when the downloader ends without an error. It must run after
// FetchFileList, which would otherwise reset the flag.
engine::Routine RemoteRecords::FetchManifest(std::string savePath) {
    m_Failure.reset();
    const std::string& md5 = m_Version->manifestMd5;
    const auto downloader =
        AssetFileThreadDownloader::Get(LaunchUpdate::kManifestFileName, savePath, md5, md5, 0, 0);
    co_await ShowDownload(downloader, 0.4f);
    if (downloader->GetError().empty()) {
        m_HasManifest = true;
        co_return;
    }
    const bool isMd5 = downloader->GetState() == AssetDownloader::State::ErrorMd5;
    Fail(isMd5 ? Code::ManifestMD5Error : Code::ManifestDownloaderError,
         Format("LaunchUpdate::CheckDownloadMainfest() downloader err ! path={0} error={1}",
                downloader->GetWebUrl(), downloader->GetError()));
}

// Logs before the text is moved away. FetchVersion passes no text, as it writes its own log lines,
// so its failures carry only a code.
void RemoteRecords::Fail(LaunchUpdate::HotUpdateErrorCode code, std::string text) {
    if (!text.empty()) XLogger::ERROR(text);
    m_Failure = Failure{code, std::move(text)};
}

}  // namespace xgame
