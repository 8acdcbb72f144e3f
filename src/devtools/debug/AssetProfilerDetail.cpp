#include "devtools/debug/AssetProfilerDetail.h"

#include <algorithm>
#include <map>

#include "assets/AssetCache.h"
#include "assets/AssetManager.h"
#include "core/Service.h"
#include "devtools/debug/AssetSnapshotFile.h"
#include "engine/base/Object.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {

using AssetManagement::AssetCache;
using AssetManagement::AssetManager;
using AssetManagement::XAssetBundle;

void AssetProfilerDetail::XRawObjectInfo::Describe(engine::TypeBuilder<XRawObjectInfo>& type) {
    using I = XRawObjectInfo;
    type.Constructor<>()
        .Field<&I::referenceCount>("referenceCount")
        .Field<&I::rawObject>("rawObject")
        .Field<&I::assetName>("assetName")
        .Field<&I::instanceObjects>("instanceObjects")
        .Field<&I::instanceObjectNames>("instanceObjectNames");
}

void AssetProfilerDetail::XAssetBundleInfo::Describe(engine::TypeBuilder<XAssetBundleInfo>& type) {
    using I = XAssetBundleInfo;
    type.Constructor<>()
        .Field<&I::bundleName>("bundleName")
        .Field<&I::referenceCount>("referenceCount")
        .Field<&I::rawReferenceCount>("rawReferenceCount")
        .Field<&I::destroyTime>("destoryTime")
        .Field<&I::beginDestroyTime>("beginDestoryTime")
        .Field<&I::rawObjects>("rawObjects");
}

void AssetProfilerDetail::Describe(engine::TypeBuilder<AssetProfilerDetail>& type) {
    using D = AssetProfilerDetail;
    type.Constructor<>()
        .Field<&D::bundleInfos>("p_XAssetBundleInfos")
        .Field<&D::rawInfos>("p_XRawObjectInfos")
        .Function<&D::CreateAssetProfilerDetail>("CreateAssetProfilerDetail")
        .Function<&D::Serialize>("Serialize(path)")
        .Method<&D::CSerialize>("CSerialize(path)")
        .Function<&D::Deserialize>("Deserialize(path)")
        .Method<&D::FindXAssetBundleInfoByRawInfo>("FindXAssetBundleInfoByRawInfo(rawInfo)");
}

std::shared_ptr<AssetProfilerDetail> AssetProfilerDetail::CreateAssetProfilerDetail() {
    const AssetCache::Maps& maps = AssetCache::GetMaps();
    std::map<const AssetCache::RawObjectInfo*, std::vector<std::string>> names;
    for (const auto& [instance, info] : maps.instanceObjectMap) {
        if (info.rawInfo) names[info.rawInfo.get()].push_back(instance ? instance->GetName() : "");
    }
    auto detail = std::make_shared<AssetProfilerDetail>();
    std::map<const XAssetBundle*, RawInfos> owned;
    for (const auto& [raw, record] : maps.rawObjectMap) {
        auto info = std::make_shared<XRawObjectInfo>();
        info->assetName = record->assetName;
        info->rawObject = record->rawObject;
        info->referenceCount = record->referenceCount;
        if (const auto found = names.find(record.get()); found != names.end())
            info->instanceObjectNames = std::move(found->second);
        detail->rawInfos.push_back(info);
        if (record->owner) owned[record->owner.get()].push_back(info);
    }
    const engine::Ref<AssetManager> manager = Service<AssetManager>::Find();
    if (!manager) return detail;
    for (const auto& [name, bundle] : manager->GetBundleManager().GetXAssetBundleMap()) {
        auto info = std::make_shared<XAssetBundleInfo>();
        info->bundleName = bundle->bundleName;
        info->referenceCount = bundle->referenceCount;
        info->rawReferenceCount = bundle->rawReferenceCount;
        info->destroyTime = bundle->destroyTime;
        info->beginDestroyTime = bundle->beginDestroyTime;
        if (const auto found = owned.find(bundle.get()); found != owned.end())
            info->rawObjects = std::move(found->second);
        detail->bundleInfos.push_back(info);
    }
    return detail;
}

void AssetProfilerDetail::Serialize(const std::string& path) {
    CreateAssetProfilerDetail()->CSerialize(path);
}

void AssetProfilerDetail::CSerialize(const std::string& path) const {
    WriteAssetSnapshot(*this, path);
}

std::shared_ptr<AssetProfilerDetail> AssetProfilerDetail::Deserialize(const std::string& path) {
    return ReadAssetSnapshot(path);
}

std::shared_ptr<AssetProfilerDetail::XAssetBundleInfo>
AssetProfilerDetail::FindXAssetBundleInfoByRawInfo(
    const std::shared_ptr<XRawObjectInfo>& rawInfo) const {
    const auto holds = [&](const std::shared_ptr<XAssetBundleInfo>& bundle) {
        return bundle->rawObjects &&
               std::ranges::find(*bundle->rawObjects, rawInfo) != bundle->rawObjects->end();
    };
    const auto found = std::ranges::find_if(bundleInfos, holds);
    return found == bundleInfos.end() ? nullptr : *found;
}

}  // namespace xgame
