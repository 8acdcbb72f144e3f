#include "assets/bundles/XAssetBundle.h"

#include "engine/content/Bundle.h"
#include "engine/script/TypeBuilder.h"

namespace xgame::AssetManagement {

void XAssetBundle::Describe(engine::TypeBuilder<XAssetBundle>& type) {
    type.Property<&XAssetBundle::Bundle>("Bundle")
        .Property<&XAssetBundle::BundleName>("BundleName")
        .Property<&XAssetBundle::ReferenceCount>("ReferenceCount")
        .Property<&XAssetBundle::RawReferenceCount>("RawReferenceCount")
        .Field<&XAssetBundle::DestoryTime>("DestoryTime")
        .Property<&XAssetBundle::BeginDestoryTime>("BeginDestoryTime")
        .Property<&XAssetBundle::IsAssetLoading>("IsAssetLoading");
}

void XAssetBundle::UnLoad() {
    if (const auto bundle = std::exchange(Bundle, nullptr)) bundle->Unload(false);
    BundleName.clear();
    ReferenceCount = 1;
}

}  // namespace xgame::AssetManagement
