/*
 * Keeps count of handed-out assets in one shared set of maps: clones by object, assets by object
 * and assets by name. A counted hand-out ends in AddReference, which finds or makes the asset's
 * single record and raises its count and its bundle's. DestroyAsset leads back to UnReference,
 * which lowers both and drops the record at zero. Only scene nodes are cloned; any other asset is
 * its own instance and gets no clone entry.
 */
#include "assets/AssetCache.h"

#include "engine/base/Immortal.h"
#include "engine/world/SceneNode.h"
#include "engine/world/World.h"

namespace xgame::AssetManagement {
namespace {

using engine::LogError;

AssetCache::Maps& TheMaps() {
    return engine::Immortal<AssetCache::Maps>();
}

}  // namespace

AssetCache::Object AssetCache::InstantiateObject(const Owner& owner, const Object& asset,
                                                 const std::string& assetName,
                                                 engine::Transform* parent) {
    if (!asset) {
        LogError("XAssetBundle::Instantiate obj == null");
        return nullptr;
    }
    const auto model = asset.As<engine::SceneNode>();
    const Object instance = model ? Object(model->Clone(parent)) : asset;
    AddReference(owner, instance, asset, assetName);
    return instance;
}

AssetCache::Object AssetCache::AddRawObject(const Owner& owner, const Object& asset,
                                            const std::string& assetName) {
    if (!asset) {
        LogError("XAssetBundle::AddRawObject obj == null");
        return nullptr;
    }
    AddReference(owner, asset, asset, assetName);
    return asset;
}

AssetCache::Object AssetCache::GetCacheRawObject(const std::string& assetName) {
    const auto found = TheMaps().rawObjectNameMap.find(assetName);
    return found != TheMaps().rawObjectNameMap.end() ? found->second->rawObject : nullptr;
}

bool AssetCache::ContainsInstanceObject(const Object& object) {
    return object && TheMaps().instanceObjectMap.contains(object);
}

bool AssetCache::ContainsRawObject(const Object& object) {
    return object && TheMaps().rawObjectMap.contains(object);
}

bool AssetCache::ContainsRawObject(const std::string& assetName) {
    return TheMaps().rawObjectNameMap.contains(assetName);
}

void AssetCache::DestroyAsset(const Object& object, float time) {
    Maps& maps = TheMaps();
    if (!object) {
        LogError("AssetsCache::DestroyObject obj == null ");
        // A reference can test as null and still carry an id; the second message tells that case
        // from one with no id.
        if (object.Id() != 0) LogError("AssetsCache::DestroyObject obj.Equals(null)");
    } else if (auto instance = maps.instanceObjectMap.extract(object)) {
        // Only the clone waits for `time`; its entry is already out of the map and its reference
        // goes back at once.
        engine::DestroyAfter(object, time);
        UnReference(instance.mapped().rawInfo);
    } else if (const auto raw = maps.rawObjectMap.find(object); raw != maps.rawObjectMap.end()) {
        // The copy keeps the record alive: UnReference erases the map's own pointers to it and
        // still reads its names afterwards.
        UnReference(std::shared_ptr(raw->second));
    } else {
        LogError("AssetsCache:DestroyAsset Object Cache not exist " + object->GetName());
    }
}

void AssetCache::ClearCache() {
    TheMaps() = {};
}

const AssetCache::Maps& AssetCache::GetMaps() {
    return TheMaps();
}

AssetCache::Owner AssetCache::OwnerOf(const std::string& assetName) {
    // Throws when the name is not cached, so callers look the asset up first.
    return TheMaps().rawObjectNameMap.at(assetName)->owner;
}

// Two clones of one template give two instance entries but one record with a count of 2, and add 2
// to its bundle's count. The count goes to the record's first owner, even when `owner` is another
// bundle.
void AssetCache::AddReference(const Owner& owner, const Object& instance, const Object& asset,
                              const std::string& assetName) {
    Maps& maps = TheMaps();
    auto& record = maps.rawObjectMap[asset];
    if (!record) record = std::make_shared<RawObjectInfo>(owner, 0, asset, assetName);
    // A name stays with the first asset that took it. The record lists only names it won, so its
    // removal cannot erase another asset's name.
    if (!assetName.empty() && maps.rawObjectNameMap.emplace(assetName, record).second) {
        record->names.push_back(assetName);
    }
    if (instance != asset)
        maps.instanceObjectMap.emplace(instance, InstanceObjectInfo{owner, record});
    ++record->referenceCount;
    if (record->owner) ++record->owner->rawReferenceCount;
}

void AssetCache::UnReference(const std::shared_ptr<RawObjectInfo>& record) {
    if (record->referenceCount <= 0) return;
    if (record->owner) --record->owner->rawReferenceCount;
    if (--record->referenceCount > 0) return;

    Maps& maps = TheMaps();
    maps.rawObjectMap.erase(record->rawObject);
    for (const std::string& name : record->names) maps.rawObjectNameMap.erase(name);
    // An asset from a bundle goes with the bundle.
    if (!record->owner && !record->rawObject.As<engine::SceneNode>()) DestroyNow(record->rawObject);
}

}  // namespace xgame::AssetManagement
