/*
 * Decides which bundles have to be fetched, going by whether the file exists at its save path or
 * is built in.
 */
#include "assets/options/AssetLoaderOptions.h"

#include "engine/base/Files.h"

namespace xgame::AssetManagement {

bool AssetLoaderOptions::IsNeedDownload(const std::string& bundle) const {
    return !engine::FileExists(GetAssetDownloadSavePath(bundle)) &&
           !GetAssetBundleIsBuildin(bundle);
}

std::vector<std::string> AssetLoaderOptions::GetNeedDownload(const std::string& bundle) const {
    std::vector<std::string> names = GetAssetBundleDependence(bundle);
    names.insert(names.begin(), bundle);
    // The bundle itself is tested like its dependencies, so the result is empty when all are
    // present.
    std::erase_if(names, [this](auto& name) { return name.empty() || !IsNeedDownload(name); });
    return names;
}

}  // namespace xgame::AssetManagement
