#pragma once

#include <memory>
#include <string>

#include "assets/download/AssetFileThreadDownloader.h"
#include "engine/world/Component.h"

namespace xgame::AssetManagement {

/// What a download queue asks of the download manager. The asset manager sets
/// `AssetFileDownloadQueue::s_Downloads` to its download manager, and each queue takes it when it
/// is made.
class DownloadSource : public engine::Component {
public:
    /// The bundle downloader of the path, registered if need be, with these settings; null when the
    /// path is registered with a downloader of another kind.
    virtual std::shared_ptr<AssetFileThreadDownloader> GetAssetBundle(
        const std::string& assetPath, const std::string& downloadPath, std::string md5,
        std::string version, float timeout, int priority, int topMark) = 0;
    /// Starts the path's aborted download at once, whatever the limit. Null when there is none.
    virtual std::shared_ptr<AssetDownloader> RecoverAbort(const std::string& assetPath) = 0;
};

}  // namespace xgame::AssetManagement
