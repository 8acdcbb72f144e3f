/*
 * Brings one bundle to an open state or an error, moving between sources as they fail. `Open`
 * picks a source, then polls once a frame: `WatchDownload` while a downloader is set, `WatchRead`
 * otherwise. A finished download is not opened directly but read back as a saved copy. A read that
 * yields no bundle goes to `CorrectionOfError`, which starts the next source through
 * `ExecuteLoader` or gives up. The loop ends when `m_Error` or `m_IsOpen` is set.
 */
#include "assets/bundles/AssetBundleLoader.h"

#include "assets/download/AssetDownloadManager.h"
#include "core/XLogger.h"
#include "core/config/XConfig.h"
#include "core/storage/XFileUtility.h"
#include "engine/base/Files.h"
#include "engine/content/Bundle.h"
#include "engine/content/BundleRequest.h"

namespace xgame::AssetManagement {
namespace {

constexpr int kRequestLead = 999;
constexpr std::string_view kInterfacePrefix = "01";

}  // namespace

engine::Routine AssetBundleLoader::Open() {
    m_Loading = true;
    ExecuteLoader(ChooseSource());
    while (!IsDone()) {
        co_await engine::NextFrame();
        m_AssetBundleDownloader ? WatchDownload() : WatchRead();
    }
}

// A download fills the first half and the read after it the second: a download at 0.6 gives 0.3,
// and the read at 0.5 gives (0.5 + 1) / 2 = 0.75. Without a download, a read at 0.5 gives 0.5. A
// failure also counts as 1.
float AssetBundleLoader::GetProgress() const {
    if (IsDone()) return 1;
    if (m_AssetBundleDownloader) return m_AssetBundleDownloader->GetProgress() / 2;
    const float read = m_AssetBundleCreateRequest ? m_AssetBundleCreateRequest->GetProgress() : 0;
    return m_HasDownloaded ? (read + 1) / 2 : read;
}

void AssetBundleLoader::Dispose() {
    m_AssetBundleName.clear();
    m_AssetBundleCreateRequest = nullptr;
    m_AssetBundleDownloader = nullptr;
}

engine::Ref<engine::Bundle> AssetBundleLoader::GetAssetBundle() const {
    return m_AssetBundleCreateRequest ? m_AssetBundleCreateRequest->GetBundle() : nullptr;
}

std::int64_t AssetBundleLoader::GetDownloadReceivedBytes() const {
    if (m_AssetBundleDownloader) return m_AssetBundleDownloader->bytesReceived;
    return m_HasDownloaded ? Options().GetAssetBundleByteSize(m_AssetBundleName) : 0;
}

bool AssetBundleLoader::HasSavedCopy() const {
    return engine::FileExists(Options().GetAssetDownloadSavePath(m_AssetBundleName));
}

AssetBundleLoader::LoaderType AssetBundleLoader::ChooseSource() const {
    const AssetLoaderOptions& options = Options();
    // Only the presence of the saved copy is tested here; whether it can be read shows in
    // `WatchRead`.
    if (HasSavedCopy()) return LoaderType::LocalSave;
    if (options.GetAssetBundleIsBuildin(m_AssetBundleName)) return LoaderType::Buidling;
    return options.GetAssetBundleIsNeedDownload(m_AssetBundleName) ? LoaderType::Download
                                                                   : LoaderType::None;
}

void AssetBundleLoader::ExecuteLoader(LoaderType source) {
    m_LoaderType = source;
    // Both are cleared because `Open` tells the current stage by whether a downloader is set.
    m_AssetBundleCreateRequest = nullptr;
    m_AssetBundleDownloader = nullptr;
    switch (source) {
        case LoaderType::Buidling: return ReadShippedCopy();
        case LoaderType::LocalSave: return ReadSavedCopy();
        case LoaderType::Download:
            m_AssetBundleDownloader = m_Sources.downloads->GetListedBundle(
                m_AssetBundleName, AssetDownloadManager::PriorityFromNow(kRequestLead), topMark);
            return;
        case LoaderType::None:
            m_Error = "AssetBundleLoader::Update Unsigned condition loading " + m_AssetBundleName;
            return engine::LogWarning(m_Error);
    }
}

void AssetBundleLoader::ReadSavedCopy() {
    const AssetLoaderOptions& options = Options();
    const std::string path = options.GetAssetDownloadSavePath(m_AssetBundleName);
    try {
        XFileUtility::RefuseLinks(path);
    } catch (const std::exception& refusal) {
        // An error set here is final: it ends `Open` without trying another source.
        m_Error = refusal.what();
        return XLogger::ERROR("AssetBundleLoader " + m_Error);
    }
    m_AssetBundleCreateRequest =
        engine::Bundle::OpenFileAsync(path, options.GetAssetBundleCrc(m_AssetBundleName));
}

void AssetBundleLoader::ReadShippedCopy() {
    const auto config = XConfig::GetDefaultConfig();
    const bool usesPack = config && config->GetUsePAD();
    // With the asset pack in use, a bundle such as "01/a" is still read from the shipped files,
    // and "02/a" is asked of the pack.
    isUI = usesPack && m_AssetBundleName.starts_with(kInterfacePrefix);
    if (usesPack && !isUI) {
        engine::LogInfo("loading .... :" + m_AssetBundleName);
        // If this throws, the request stays null, which `WatchRead` takes for a read without a
        // bundle, and so the repair begins.
        engine::Guarded(
            [this] { m_AssetBundleCreateRequest = s_PlayAssetPackRequest(m_AssetBundleName); });
        return;
    }
    const AssetLoaderOptions& options = Options();
    const auto& table = *m_Sources.convertFiles;
    const auto row = table.find(m_AssetBundleName);
    // A missing row and an empty `cPath` both mean the bundle's own name. The checksum below is
    // looked up by that name too, not by the converted one.
    const std::string& converted = row != table.end() ? row->second.cPath : m_AssetBundleName;
    m_AssetBundleCreateRequest = engine::Bundle::OpenFileAsync(
        options.GetBuildinAssetPath(converted.empty() ? m_AssetBundleName : converted),
        options.GetAssetBundleCrc(m_AssetBundleName));
}

void AssetBundleLoader::WatchDownload() {
    const AssetDownloader& downloader = *m_AssetBundleDownloader;
    if (downloader.IsAbort()) {
        ExecuteLoader(LoaderType::Download);  // A queue that shared it has been paused.
    } else if (!downloader.GetError().empty()) {
        m_Error = "AssetBundleDownloader error " + downloader.GetError();
    } else if (downloader.IsDone()) {
        m_HasDownloaded = true;
        ExecuteLoader(LoaderType::LocalSave);
    }
}

void AssetBundleLoader::WatchRead() {
    if (m_AssetBundleCreateRequest && !m_AssetBundleCreateRequest->IsDone()) return;
    if (!GetAssetBundle()) return CorrectionOfError();
    m_IsOpen = true;
    if (m_CorrectionOfError) XLogger::ReportException("本地文件修复成功", DescribeSource(), "");
}

void AssetBundleLoader::CorrectionOfError() {
    m_CorrectionOfError = true;
    XLogger::ERROR("本地文件异常修复 " + DescribeSource());
    // A saved copy can be here only if it arrived after `ChooseSource`, which would have preferred
    // it. This branch leaves `m_HasDownloadedAsRepair` untouched, so a full chain runs: shipped,
    // saved, download, saved again, then `NullError`. A bundle first obtained by download may
    // likewise be fetched once more.
    if (m_LoaderType == LoaderType::Buidling && HasSavedCopy()) {
        ExecuteLoader(LoaderType::LocalSave);
    } else if (!std::exchange(m_HasDownloadedAsRepair, true)) {
        ExecuteLoader(LoaderType::Download);
    } else {
        m_Error = NullError;
    }
}

std::string AssetBundleLoader::DescribeSource() const {
    return engine::Format("m_LoaderType={0}  assetBundleName={1}", engine::NameOf(m_LoaderType),
                          m_AssetBundleName);
}

}  // namespace xgame::AssetManagement
