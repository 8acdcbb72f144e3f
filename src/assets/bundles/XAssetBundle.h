#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"

namespace engine {
class Bundle;
}

namespace xgame::AssetManagement {

/// One loaded bundle, and what keeps it loaded.
struct XAssetBundle : engine::SharedObject {
    /// As `DestoryTime`: the bundle is never unloaded.
    static constexpr int kStaysLoaded = -1;

    static void Describe(engine::TypeBuilder<XAssetBundle>& type);

    /// Closes the bundle; the objects that came from it live on.
    void UnLoad();
    bool StaysLoaded() const { return DestoryTime == kStaysLoaded; }
    bool IsUnused() const {
        return ReferenceCount <= 0 && RawReferenceCount <= 0 && !StaysLoaded();
    }

    engine::Ref<engine::Bundle> Bundle;
    std::string BundleName;
    /// Loads and dependent bundles. It may go below 0.
    int ReferenceCount = 1;
    /// Objects that the asset cache has handed out.
    int RawReferenceCount = 0;
    int DestoryTime = 20;
    int BeginDestoryTime = -1;
    bool IsAssetLoading = false;
    float FreezingTime = 0;
};

}  // namespace xgame::AssetManagement
