#include "assets/download/AssetBundleDownloader.h"

namespace xgame::AssetManagement {

std::int64_t AssetBundleDownloader::GetTotalByteSize() const {
    return Options().GetAssetBundleByteSize(m_AssetPath);
}

}  // namespace xgame::AssetManagement
