#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/bundles/XAssetBundle.h"
#include "engine/world/Transform.h"

namespace xgame::AssetManagement {

/// Counts every asset and every clone that the asset service hands out, against the bundle that it
/// came from. Whoever takes an object gives it back with `DestroyAsset`.
class AssetCache {
public:
    using Object = engine::Ref<engine::Object>;
    using Owner = std::shared_ptr<XAssetBundle>;

    /// One asset as it was loaded. It keeps its first owner and its first name.
    struct RawObjectInfo {
        Owner owner;
        int referenceCount = 0;
        Object rawObject;
        std::string assetName;
        /// Every name that leads here.
        std::vector<std::string> names;
    };

    /// One clone of a template.
    struct InstanceObjectInfo {
        Owner owner;
        std::shared_ptr<RawObjectInfo> rawInfo;
    };

    struct Maps {
        std::unordered_map<Object, InstanceObjectInfo> instanceObjectMap;
        std::unordered_map<Object, std::shared_ptr<RawObjectInfo>> rawObjectMap;
        std::unordered_map<std::string, std::shared_ptr<RawObjectInfo>> rawObjectNameMap;
    };

    /// Hands out a clone of a template, or any other asset itself.
    static Object InstantiateObject(const Owner& owner, const Object& asset,
                                    const std::string& assetName, engine::Transform* parent);
    static Object AddRawObject(const Owner& owner, const Object& asset,
                               const std::string& assetName);
    /// Takes no reference.
    static Object GetCacheRawObject(const std::string& assetName);

    /// These two give null, and count nothing, unless a `T` is cached under the name.
    template <class T>
    static engine::Ref<T> GetRawObject(const std::string& assetName) {
        const auto asset = GetCacheRawObject(assetName).As<T>();
        if (asset) AddRawObject(OwnerOf(assetName), asset, assetName);
        return asset;
    }
    template <class T>
    static engine::Ref<T> InstantiateObject(const std::string& assetName,
                                            engine::Transform* parent) {
        const auto asset = GetCacheRawObject(assetName).As<T>();
        if (!asset) return nullptr;
        return InstantiateObject(OwnerOf(assetName), asset, assetName, parent).template As<T>();
    }

    static bool ContainsInstanceObject(const Object& object);
    static bool ContainsRawObject(const Object& object);
    static bool ContainsRawObject(const std::string& assetName);

    /// Gives one reference back. A clone is destroyed after `time` seconds.
    static void DestroyAsset(const Object& object, float time = 0);
    /// Assets go with their bundles, so there is nothing to do.
    static void UnloadUnusedObject() {}
    /// Forgets everything, and neither destroys anything nor lowers any bundle's count.
    static void ClearCache();

    static const Maps& GetMaps();

private:
    static Owner OwnerOf(const std::string& assetName);
    static void AddReference(const Owner& owner, const Object& instance, const Object& asset,
                             const std::string& assetName);
    static void UnReference(const std::shared_ptr<RawObjectInfo>& record);
};

}  // namespace xgame::AssetManagement
