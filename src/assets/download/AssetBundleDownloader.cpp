#include "assets/download/AssetBundleDownloader.h"

#include "assets/AssetManager.h"
#include "assets/download/AssetDownloadManager.h"

namespace xgame::AssetManagement {

std::shared_ptr<AssetFileThreadDownloader> AssetBundleDownloader::GetAssetBundle(
    const std::string& assetPath, const std::string& downloadPath, std::string md5,
    std::string version, float timeout, int priority, int topMark) {
    AssetDownloadManager::Instance().GetDownloadInstance<AssetBundleDownloader>(assetPath,
                                                                                priority);
    auto downloader =
        Get(assetPath, downloadPath, std::move(md5), std::move(version), timeout, priority);
    downloader->topMark = topMark;
    return downloader;
}

std::shared_ptr<AssetFileThreadDownloader> AssetBundleDownloader::GetListedBundle(
    const std::string& bundleName, int priority, int topMark) {
    const std::string md5 = AssetManager::Options().GetAssetBundleMd5(bundleName);
    return GetAssetBundle(bundleName, "", md5, md5, 0, priority, topMark);
}

std::int64_t AssetBundleDownloader::GetTotalByteSize() const {
    return AssetManager::Options().GetAssetBundleByteSize(m_AssetPath);
}

}  // namespace xgame::AssetManagement
