#include "assets/download/AssetDownloadManager.h"

#include <algorithm>

#include "assets/download/AssetDownloaderComparer.h"
#include "engine/base/Numbers.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"

namespace xgame::AssetManagement {
namespace {

/// Running downloads, and the interface's bundles, outrank all that is asked for in the next hours.
constexpr int kUrgentLead = 9999;
constexpr std::string_view kUrgentFolder = "01/";

}  // namespace

int AssetDownloadManager::PriorityFromNow(int lead) {
    return engine::SaturateCast<int>(engine::Time::Now() + lead);
}

std::shared_ptr<AssetDownloader> AssetDownloadManager::RecoverAbort(const std::string& assetPath) {
    auto aborted = m_Aborting.extract(assetPath);
    if (!aborted) return nullptr;
    Enlist(assetPath, aborted.mapped());
    m_CurDownloadingKeys.push_back(assetPath);
    aborted.mapped()->Start();
    return aborted.mapped();
}

std::shared_ptr<AssetFileThreadDownloader> AssetDownloadManager::GetFileDownloader(
    const std::string& assetPath, const std::string& downloadPath, std::string md5,
    std::string version, float timeout, int priority) {
    auto downloader = GetDownloadInstance<AssetFileThreadDownloader>(assetPath, priority);
    if (downloader) {
        downloader->Configure(assetPath, downloadPath, std::move(md5), std::move(version), timeout,
                              priority);
    }
    return downloader;
}

std::shared_ptr<AssetFileThreadDownloader> AssetDownloadManager::GetAssetBundle(
    const std::string& assetPath, const std::string& downloadPath, std::string md5,
    std::string version, float timeout, int priority, int topMark) {
    GetDownloadInstance<AssetBundleDownloader>(assetPath, priority);
    auto downloader = GetFileDownloader(assetPath, downloadPath, std::move(md5), std::move(version),
                                        timeout, priority);
    downloader->topMark = topMark;
    return downloader;
}

std::shared_ptr<AssetFileThreadDownloader> AssetDownloadManager::GetListedBundle(
    const std::string& bundleName, int priority, int topMark) {
    const std::string md5 = m_Options->GetAssetBundleMd5(bundleName);
    return GetAssetBundle(bundleName, "", md5, md5, 0, priority, topMark);
}

int AssetDownloadManager::GetMaxDownloaderCount() const {
    return m_Options ? m_Options->GetDownLoaderMaxNum() : AssetLoaderOptions::kNoLimit;
}

void AssetDownloadManager::OnFrame() {
    m_SecondByte = 0;
    if (std::exchange(m_SortFlag, false)) SortKeys();
    if (m_DownloadingKeys.empty()) return;
    StartNext();
    for (const std::string& path : Keys(m_CurDownloadingKeys)) Step(path);
}

void AssetDownloadManager::OnDestroy() {
    for (const auto& [path, downloader] : m_Downloading) downloader->Dispose();
}

std::shared_ptr<AssetDownloader> AssetDownloadManager::Register(
    const std::string& assetPath, int priority,
    engine::FunctionRef<std::shared_ptr<AssetDownloader>()> make) {
    if (!m_Downloading.contains(assetPath)) {
        auto aborted = m_Aborting.extract(assetPath);
        m_AllError.erase(assetPath);
        Enlist(assetPath, aborted ? aborted.mapped() : make());
    }
    m_SortFlag |= priority > 0;
    const auto& downloader = m_Downloading.at(assetPath);
    if (downloader->IsAbort()) downloader->m_State = AssetDownloader::State::None;
    return downloader;
}

void AssetDownloadManager::Enlist(const std::string& assetPath,
                                  std::shared_ptr<AssetDownloader> downloader) {
    downloader->m_IsRegistered = true;
    m_Downloading.emplace(assetPath, std::move(downloader));
    m_DownloadingKeys.push_back(assetPath);
}

void AssetDownloadManager::SortKeys() {
    // Equals keep their order in a multimap.
    std::multimap<const AssetDownloader*, std::string, AssetDownloaderComparer> sorted;
    for (std::string& path : std::exchange(m_DownloadingKeys, {})) {
        AssetDownloader& downloader = *m_Downloading.at(path);
        if (downloader.IsLoading() || path.starts_with(kUrgentFolder)) {
            downloader.SetPriority(PriorityFromNow(kUrgentLead));
        }
        sorted.emplace(&downloader, std::move(path));
    }
    for (auto& [downloader, path] : sorted) m_DownloadingKeys.push_back(std::move(path));
}

void AssetDownloadManager::StartNext() {
    const int limit = GetMaxDownloaderCount();
    if (limit != AssetLoaderOptions::kNoLimit && std::ssize(m_CurDownloadingKeys) >= limit) return;
    const auto waiting = std::ranges::find_if(m_DownloadingKeys, [this](const std::string& path) {
        return std::ranges::count(m_CurDownloadingKeys, path) == 0;
    });
    if (waiting == m_DownloadingKeys.end()) return;
    m_CurDownloadingKeys.push_back(*waiting);
    if (AssetDownloader& downloader = *m_Downloading.at(*waiting); downloader.IsPause())
        downloader.Start();
}

void AssetDownloadManager::Step(const std::string& assetPath) {
    const auto downloader = m_Downloading.at(assetPath);
    if (!downloader->IsDone()) downloader->Update();
    engine::Guarded(downloader->onProgress);
    m_SecondByte += downloader->secondByte;
    if (downloader->IsPause()) std::erase(m_CurDownloadingKeys, assetPath);
    if (downloader->IsAbort() || downloader->IsDone()) Finish(assetPath, downloader);
}

void AssetDownloadManager::Finish(const std::string& assetPath,
                                  const std::shared_ptr<AssetDownloader>& downloader) {
    if (downloader->IsAbort()) {
        m_Aborting.emplace(assetPath, downloader);
    } else if (downloader->GetState() != AssetDownloader::State::Done) {
        m_AllError.emplace(assetPath, downloader->GetError());
    } else {
        m_TotalByteSize += downloader->GetTotalByteSize();
        ++m_DownloadTotalCount;
        m_AlreadyDownloaded.push_back(downloader->GetWebUrl());
    }
    // Forgotten first, so that a request from inside the completion is a new one.
    downloader->m_IsRegistered = false;
    m_Downloading.erase(assetPath);
    std::erase(m_DownloadingKeys, assetPath);
    std::erase(m_CurDownloadingKeys, assetPath);
    const auto onComplete = downloader->onComplete.Take();
    downloader->Dispose();
    onComplete.CallEachGuarded();
}

}  // namespace xgame::AssetManagement
