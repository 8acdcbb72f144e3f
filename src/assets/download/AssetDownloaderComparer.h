#pragma once

#include "assets/download/AssetDownloader.h"

namespace xgame::AssetManagement {

/// The order of waiting downloads: by mark, and among the unmarked by priority.
struct AssetDownloaderComparer {
    /// Whether `x` starts before `y`.
    bool operator()(const AssetDownloader* x, const AssetDownloader* y) const {
        if (x->topMark < 0 && y->topMark < 0) return x->GetPriority() > y->GetPriority();
        return x->topMark > y->topMark;
    }
};

}  // namespace xgame::AssetManagement
