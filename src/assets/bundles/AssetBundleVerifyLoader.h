#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/script/Describable.h"

namespace engine {
class Bundle;
class Image;
}  // namespace engine

namespace xgame::AssetManagement {

/// The shipped bundles whose pictures replace the game's own during a store's review. The scripts
/// list and load them.
class AssetBundleVerifyLoader {
public:
    static void Describe(engine::TypeBuilder<AssetBundleVerifyLoader>& type);

    /// Opens those of `AssetBundleNames` that exist.
    static void VerifyAssetInit();
    /// Shows, in opaque white, the first review picture of that name, with or without extension.
    static bool VerifyAssetLoad(engine::Image& image, const std::string& imageName);
    /// Images keep the pictures that they were given.
    static void ClearVerifyAsset();

    /// Paths from the top of the shipped files.
    static inline std::vector<std::string> s_AssetBundleNames;

private:
    static inline std::vector<engine::Ref<engine::Bundle>> s_AssetBundleList;
};

}  // namespace xgame::AssetManagement
