/*
 * Links assets to bundles, and bundles to their checksums and dependencies, by a bundle's index in
 * m_AssetBundleNames. Two maps turn names into such indices; they are not stored but rebuilt by
 * BuildMaps after a read, or filled by AddBundle when a manifest is put together. For storage,
 * Encode writes the asset map as two parallel lists, which are otherwise empty. Repeated or
 * overlong names throw, while an unknown name or index gives an empty, zero or -1 answer.
 */
#include "assets/records/XAssetManifest.h"

#include "assets/records/RecordLimits.h"
#include "engine/base/Format.h"
#include "engine/base/Paths.h"
#include "engine/content/DataImporter.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {
namespace {

constexpr const char* kFileName = "xassetmanifest";

/// `kind` is "bundle" or "asset".
void AddOnce(XAssetManifest::Indices& indices, const std::string& name, int index,
             const char* kind) {
    // The size is tested here first so that the field's text is built only for a failure. Since
    // each earlier name added exactly one entry, the map's size is the position of the offending
    // one.
    if (name.size() > RecordLimits::kPath) {
        const char* field = *kind == 'b' ? "m_AssetBundleNames" : "m_AssetRomKeySer";
        RecordLimits::Check(kFileName, engine::Format("{0}[{1}]", field, indices.size()), name,
                            RecordLimits::kPath);
    }
    if (!indices.emplace(name, index).second) {
        throw std::runtime_error(
            engine::Format("the manifest names the {0} {1} twice", kind, name));
    }
}

// The -1 for an unknown name fails the range checks of GetAssetNameAtIdx and FindInfo, so callers
// may pass it on unchecked.
int IndexIn(const XAssetManifest::Indices& indices, const std::string& name) {
    const auto found = indices.find(name);
    return found != indices.end() ? found->second : -1;
}

}  // namespace

void XAssetManifest::AssetBundleInfo::Describe(engine::TypeBuilder<AssetBundleInfo>& type) {
    type.Stored<&AssetBundleInfo::assetBundleCrc>("m_AssetBundleCrc")
        .Stored<&AssetBundleInfo::assetBundleDependencies>("m_AssetBundleDependencies");
}

void XAssetManifest::Describe(engine::TypeBuilder<XAssetManifest>& type) {
    type.Stored<&XAssetManifest::m_AssetBundleNames>("m_AssetBundleNames")
        .Stored<&XAssetManifest::m_AssetBundleInfos>("m_AssetBundleInfos")
        .Stored<&XAssetManifest::m_AssetRomKeySer>("m_AssetRomKeySer")
        .Stored<&XAssetManifest::m_AssetRomIndexSer>("m_AssetRomIndexSer")
        .AfterRead<&XAssetManifest::BuildMaps>();
}

int XAssetManifest::GetAssetBundleIdxAlName(const std::string& bundleName) const {
    return IndexIn(m_AssetBundleOrmName, bundleName);
}

std::vector<int> XAssetManifest::GetAssetBundleIdxAlName(const Names& bundleNames) const {
    std::vector<int> indices;
    // An unknown name keeps its place as -1, so the result matches the input position by position.
    for (const auto& name : bundleNames) indices.push_back(GetAssetBundleIdxAlName(name));
    return indices;
}

// The index is a position in m_AssetBundleNames, so what comes back is a bundle's name.
std::optional<std::string> XAssetManifest::GetAssetNameAtIdx(int idx) const {
    if (idx < 0 || idx >= std::ssize(m_AssetBundleNames)) return std::nullopt;
    return m_AssetBundleNames[idx];
}

XAssetManifest::Names XAssetManifest::GetAssetNameAtIdx(const std::vector<int>& idxs) const {
    Names names;
    // An index out of range becomes an empty name and is not dropped: with two bundles, 0 and 9
    // give the first name and "". Dependency lists can therefore hold empty names.
    for (const int idx : idxs) names.push_back(GetAssetNameAtIdx(idx).value_or(""));
    return names;
}

std::string XAssetManifest::GetAssetBundleNameAtAssetName(const std::string& assetName) const {
    return GetAssetNameAtIdx(IndexIn(m_AssetsOrmBundles, assetName)).value_or("");
}

XAssetManifest::Names XAssetManifest::GetAllDependencies(const std::string& bundleName) const {
    const AssetBundleInfo* info = FindInfo(bundleName);
    return info ? GetAssetNameAtIdx(info->assetBundleDependencies) : Names();
}

bool XAssetManifest::ContainsAsset(const std::string& assetName) const {
    // An asset whose stored index points at no bundle counts as absent, even though the map has
    // its name.
    return !GetAssetBundleNameAtAssetName(assetName).empty();
}

std::uint32_t XAssetManifest::GetAssetBundleCrc(const std::string& bundleName) const {
    const AssetBundleInfo* info = FindInfo(bundleName);
    return info ? info->assetBundleCrc : 0;
}

void XAssetManifest::AddBundle(std::string name, AssetBundleInfo info, const Names& assetNames) {
    // The new bundle's index is the size before it is added. The names and infos must grow
    // together, because this one index serves both.
    const int index = static_cast<int>(m_AssetBundleNames.size());
    AddOnce(m_AssetBundleOrmName, name, index, "bundle");
    for (const auto& assetName : assetNames) AddOnce(m_AssetsOrmBundles, assetName, index, "asset");
    m_AssetBundleNames.push_back(std::move(name));
    m_AssetBundleInfos.push_back(std::move(info));
}

std::string XAssetManifest::Encode() {
    // Names and indices are filled in one loop, so equal positions belong together: an asset
    // "hero" in bundle 2 puts "hero" and 2 at the same place.
    for (const auto& [name, index] : m_AssetsOrmBundles) {
        m_AssetRomKeySer.push_back(name);
        m_AssetRomIndexSer.push_back(index);
    }
    engine::Json json = engine::Store<XAssetManifest>::Write(*this);
    json.Set(engine::kTypeKey, engine::TypeOf<XAssetManifest>().name);
    // Emptied again once written, since a second call would otherwise append every asset twice.
    m_AssetRomKeySer.clear();
    m_AssetRomIndexSer.clear();
    return json.Dump();
}

const XAssetManifest::AssetBundleInfo* XAssetManifest::FindInfo(
    const std::string& bundleName) const {
    const int index = GetAssetBundleIdxAlName(bundleName);
    // Names and infos are read as separate lists that may differ in length, so an index found by
    // name is checked against the infos too.
    return index >= 0 && index < std::ssize(m_AssetBundleInfos) ? &m_AssetBundleInfos[index]
                                                                : nullptr;
}

void XAssetManifest::BuildMaps() {
    // The exchange takes the lists and leaves the members empty, as Encode expects to find them.
    const Names names = std::exchange(m_AssetRomKeySer, {});
    const std::vector<int> indices = std::exchange(m_AssetRomIndexSer, {});
    // Without clearing, a second read into the same manifest would report its old names as
    // repeated.
    m_AssetsOrmBundles.clear();
    // Entries without a partner in the other list are ignored: three names with two indices give
    // two assets.
    for (std::size_t i = 0; i < std::min(names.size(), indices.size()); ++i) {
        AddOnce(m_AssetsOrmBundles, names[i], indices[i], "asset");
    }
    m_AssetBundleOrmName.clear();
    for (int index = 0; const auto& name : m_AssetBundleNames) {
        // The path check comes before AddOnce has limited the length, hence the shortened excerpt
        // in the message.
        if (!engine::IsSafeRelativePath(name))
            throw std::runtime_error("unsafe bundle name: " + RecordLimits::Excerpt(name));
        AddOnce(m_AssetBundleOrmName, name, index++, "bundle");
    }
}

}  // namespace xgame
