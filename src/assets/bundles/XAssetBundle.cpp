#include "assets/bundles/XAssetBundle.h"

#include "engine/content/Bundle.h"
#include "engine/script/TypeBuilder.h"

namespace xgame::AssetManagement {

void XAssetBundle::Describe(engine::TypeBuilder<XAssetBundle>& type) {
    type.Property<&XAssetBundle::bundle>("Bundle")
        .Property<&XAssetBundle::bundleName>("BundleName")
        .Property<&XAssetBundle::referenceCount>("ReferenceCount")
        .Property<&XAssetBundle::rawReferenceCount>("RawReferenceCount")
        .Field<&XAssetBundle::destroyTime>("DestoryTime")
        .Property<&XAssetBundle::beginDestroyTime>("BeginDestoryTime")
        .Property<&XAssetBundle::isAssetLoading>("IsAssetLoading");
}

void XAssetBundle::UnLoad() {
    if (const auto open = std::exchange(bundle, nullptr)) open->Unload(false);
    bundleName.clear();
    referenceCount = 1;
}

}  // namespace xgame::AssetManagement
