#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"

namespace engine {
class Object;
class SceneNode;
}  // namespace engine

namespace xgame {

/// A snapshot of the asset cache and the loaded bundles, and its file (".assetcache"), an object
/// stream whose root is the snapshot. Its member names are the names in the file.
class AssetProfilerDetail : public engine::SharedObject {
public:
    class XRawObjectInfo : public engine::SharedObject {
    public:
        static void Describe(engine::TypeBuilder<XRawObjectInfo>& type);

        std::int32_t referenceCount = 0;
        /// Held in memory only.
        engine::Ref<engine::Object> rawObject;
        std::string assetName;
        /// Never filled, and held in memory only.
        std::vector<engine::Ref<engine::SceneNode>> instanceObjects;
        /// Null when nothing was made from the asset.
        std::optional<std::vector<std::string>> instanceObjectNames;
    };
    using RawInfos = std::vector<std::shared_ptr<XRawObjectInfo>>;

    class XAssetBundleInfo : public engine::SharedObject {
    public:
        static void Describe(engine::TypeBuilder<XAssetBundleInfo>& type);

        std::string bundleName;
        std::int32_t referenceCount = 0;
        std::int32_t rawReferenceCount = 0;
        std::int32_t destroyTime = 0;
        std::int32_t beginDestroyTime = 0;
        /// The same records as in the snapshot's own list; null when the bundle owns none.
        std::optional<RawInfos> rawObjects;
    };

    static void Describe(engine::TypeBuilder<AssetProfilerDetail>& type);

    static std::shared_ptr<AssetProfilerDetail> CreateAssetProfilerDetail();
    static void Serialize(const std::string& path);
    /// Writes over the file from its start without shortening it: a reader stops at the stream's
    /// end record.
    void CSerialize(const std::string& path) const;
    /// Null when the file holds an object of another class. Throws on a damaged file and on one
    /// that names any class but the snapshot's own.
    static std::shared_ptr<AssetProfilerDetail> Deserialize(const std::string& path);

    /// The first bundle whose list holds that very record; null when none does.
    std::shared_ptr<XAssetBundleInfo> FindXAssetBundleInfoByRawInfo(
        const std::shared_ptr<XRawObjectInfo>& rawInfo) const;

    std::vector<std::shared_ptr<XAssetBundleInfo>> bundleInfos;
    RawInfos rawInfos;
};

}  // namespace xgame
