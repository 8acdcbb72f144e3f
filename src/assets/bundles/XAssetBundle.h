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
    bool StaysLoaded() const { return destroyTime == kStaysLoaded; }
    bool IsUnused() const {
        return referenceCount <= 0 && rawReferenceCount <= 0 && !StaysLoaded();
    }

    engine::Ref<engine::Bundle> bundle;
    std::string bundleName;
    /// Loads and dependent bundles. It may go below 0.
    int referenceCount = 1;
    /// Objects that the asset cache has handed out.
    int rawReferenceCount = 0;
    int destroyTime = 20;
    int beginDestroyTime = -1;
    bool isAssetLoading = false;
    float freezingTime = 0;
};

}  // namespace xgame::AssetManagement
