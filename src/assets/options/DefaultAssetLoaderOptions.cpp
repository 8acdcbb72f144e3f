/*
 * Builds addresses and file paths by putting the prefixes held in AssetDefine before an asset's
 * path. The prefixes are read on each call, so a changed server address takes effect with the next
 * question.
 */
#include "assets/options/DefaultAssetLoaderOptions.h"

#include "core/XLogger.h"
#include "core/config/AssetDefine.h"

namespace xgame::AssetManagement {

std::string DefaultAssetLoaderOptions::GetAssetDownloadUrl(const std::string& assetPath,
                                                           int index) const {
    if (index == kMainServer) return AssetDefine::RemoteDownloadUrl() + assetPath;
    const std::string* spare = FindSpareUrl(index, "DefaultAssetLoaderOptions");
    return spare ? *spare : "";
}

std::string DefaultAssetLoaderOptions::GetAssetDownloadSavePath(
    const std::string& assetPath) const {
    return AssetDefine::ExternalSDCardsPath() + assetPath;
}

std::string DefaultAssetLoaderOptions::GetBuildinAssetPath(const std::string& assetPath) const {
    return AssetDefine::BuildinAssetPath() + assetPath;
}

// The pointer leads into the shared list itself, so it must be used before that list is assigned
// anew.
const std::string* DefaultAssetLoaderOptions::FindSpareUrl(int index, std::string_view className) {
    const std::vector<std::string>& spares = AssetDefine::RemoteSpareUrls();
    // With two spare servers, 0 and 1 are found, while 2 or a negative index is logged and gives
    // null.
    if (index >= 0 && index < std::ssize(spares)) return &spares[index];
    XLogger::ErrorFormat(
        "{0}::GetAssetDownloadUrl. AssetDefine.RemoteSpareUrls.Count:{1} index:{2}", className,
        spares.size(), index);
    return nullptr;
}

}  // namespace xgame::AssetManagement
