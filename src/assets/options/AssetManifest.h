#pragma once

#include <string>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/base/OrderedMap.h"
#include "engine/script/Describable.h"

namespace xgame {

/// An editor's list of assets with their source paths, for running without bundles.
class AssetManifest : public engine::Asset {
public:
    struct AssetInfo {
        static void Describe(engine::TypeBuilder<AssetInfo>& type);

        std::string assetName;
        std::string assetPath;
    };

    static void Describe(engine::TypeBuilder<AssetManifest>& type);

    /// Empty when the asset is not listed. Of two entries with one name, the first holds.
    std::string GetAssetPath(const std::string& assetName) const;
    bool ContainsAsset(const std::string& assetName) const {
        return m_AssetMap.contains(assetName);
    }
    const std::vector<AssetInfo>& GetAssetList() const { return m_AssetList; }
    void Clear();

private:
    void BuildMap();

    // The editor's scan settings, which are only carried.
    std::vector<std::string> m_Folders;
    std::vector<std::string> m_IgnoredTypes;

    std::vector<AssetInfo> m_AssetList;
    engine::OrderedMap<std::string, std::string> m_AssetMap;
};

}  // namespace xgame
