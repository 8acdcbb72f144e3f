#pragma once

#include "assets/download/AssetFileThreadDownloader.h"

namespace xgame::AssetManagement {

/// The download of a file whose size the file list knows.
class AssetBundleDownloader final : public AssetFileThreadDownloader {
public:
    using AssetFileThreadDownloader::AssetFileThreadDownloader;

    /// The asset manager's download manager's `GetListedBundle`; defined beside the asset manager.
    static std::shared_ptr<AssetFileThreadDownloader> GetListedBundle(const std::string& bundleName,
                                                                      int priority, int topMark);

    std::int64_t GetTotalByteSize() const override;
};

}  // namespace xgame::AssetManagement
