#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/base/OrderedMap.h"
#include "engine/script/Describable.h"

namespace xgame {

/// Which bundle holds each asset, and what each bundle needs: the only asset of the bundle
/// "xassetmanifest". Unknown names and bad indices give -1, nothing, an empty text or 0.
class XAssetManifest : public engine::Asset {
public:
    struct AssetBundleInfo {
        static void Describe(engine::TypeBuilder<AssetBundleInfo>& type);

        std::uint32_t assetBundleCrc = 0;
        /// The indices of all the bundles that it needs, directly or through others.
        std::vector<std::int32_t> assetBundleDependencies;
    };
    using Names = std::vector<std::string>;
    using Indices = engine::OrderedMap<std::string, int>;

    static void Describe(engine::TypeBuilder<XAssetManifest>& type);

    int GetAssetBundleIdxAlName(const std::string& bundleName) const;
    std::vector<int> GetAssetBundleIdxAlName(const Names& bundleNames) const;
    std::optional<std::string> GetAssetNameAtIdx(int idx) const;
    /// A bad index gives an empty name.
    Names GetAssetNameAtIdx(const std::vector<int>& idxs) const;
    std::string GetAssetBundleNameAtAssetName(const std::string& assetName) const;
    Names GetAllDependencies(const std::string& bundleName) const;
    bool ContainsAsset(const std::string& assetName) const;
    std::uint32_t GetAssetBundleCrc(const std::string& bundleName) const;
    const Indices& GetAssetsOrmBundles() const { return m_AssetsOrmBundles; }

    // For the packer.
    void AddBundle(std::string name, AssetBundleInfo info, const Names& assetNames);
    /// The text of its ".asset" file.
    std::string Encode();

private:
    const AssetBundleInfo* FindInfo(const std::string& bundleName) const;
    void BuildMaps();

    Names m_AssetBundleNames;
    std::vector<AssetBundleInfo> m_AssetBundleInfos;
    /// The asset map in its stored form; empty between reading and writing.
    Names m_AssetRomKeySer;
    std::vector<std::int32_t> m_AssetRomIndexSer;

    Indices m_AssetBundleOrmName;
    Indices m_AssetsOrmBundles;
};

}  // namespace xgame
