#pragma once

#include "assets/download/AssetFileThreadDownloader.h"

namespace xgame::AssetManagement {

/// The download of a file whose size the file list knows.
class AssetBundleDownloader final : public AssetFileThreadDownloader {
public:
    /// As `Get`. If that has registered the path already, its downloader serves.
    static std::shared_ptr<AssetFileThreadDownloader> GetAssetBundle(
        const std::string& assetPath, const std::string& downloadPath, std::string md5,
        std::string version, float timeout, int priority, int topMark);

    /// Into the bundle folder, checked against the file list.
    static std::shared_ptr<AssetFileThreadDownloader> GetListedBundle(const std::string& bundleName,
                                                                      int priority, int topMark);

    std::int64_t GetTotalByteSize() const override;
};

}  // namespace xgame::AssetManagement
