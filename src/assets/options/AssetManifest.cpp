/*
 * Keeps a stored list of assets and a map from name to path built from it. Only the list is
 * stored; BuildMap fills the map after a read, and look-ups go to the map alone.
 */
#include "assets/options/AssetManifest.h"

#include "engine/script/TypeBuilder.h"

namespace xgame {

void AssetManifest::AssetInfo::Describe(engine::TypeBuilder<AssetInfo>& type) {
    type.Stored<&AssetInfo::assetName>("m_AssetName").Stored<&AssetInfo::assetPath>("m_AssetPath");
}

void AssetManifest::Describe(engine::TypeBuilder<AssetManifest>& type) {
    type.Stored<&AssetManifest::m_Folders>("m_Folders")
        .Stored<&AssetManifest::m_IgnoredTypes>("m_IgnoredTypes")
        .Stored<&AssetManifest::m_AssetList>("m_AssetList")
        .AfterRead<&AssetManifest::BuildMap>();
}

std::string AssetManifest::GetAssetPath(const std::string& assetName) const {
    const auto found = m_AssetMap.find(assetName);
    return found != m_AssetMap.end() ? found->second : "";
}

void AssetManifest::Clear() {
    m_AssetList.clear();
    m_AssetMap.clear();
}

void AssetManifest::BuildMap() {
    // An emplace leaves a name that is already there untouched, which is why the first entry wins.
    for (const AssetInfo& info : m_AssetList) m_AssetMap.emplace(info.assetName, info.assetPath);
}

}  // namespace xgame
