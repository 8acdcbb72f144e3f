#pragma once

#include <string>
#include <vector>

#include "engine/script/Describable.h"

namespace xgame::AssetManagement {

/// The folders that content lives in, and the servers that it comes from. Any thread may ask for a
/// folder; the addresses belong to the main thread.
class AssetDefine {
public:
    static constexpr const char* AssetBundleFolder = "/A_AssetBundles/";
    static constexpr const char* AssetManifestName = "xassetmanifest";

    static void Describe(engine::TypeBuilder<AssetDefine>& type);

    /// The content server's base address. The start-up replaces the placeholder.
    static std::string& RemoteDownloadUrl();
    static std::vector<std::string>& RemoteSpareUrls();

    // Without a final slash.
    static std::string GetDataPath();
    static std::string GetPersistentDataPath();
    static std::string GetStreamingAssetsPath();
    static std::string GetTemporaryCachePath();

    /// Where downloads land. It ends in a slash, as the next two do.
    static std::string ExternalSDCardsPath() { return GetPersistentDataPath() + AssetBundleFolder; }
    /// The bundles that were shipped.
    static std::string BuildinAssetPath() { return GetStreamingAssetsPath() + AssetBundleFolder; }
    /// Where an updated code library is written, inside the private storage.
    static std::string DataDataPath();
};

}  // namespace xgame::AssetManagement
