#pragma once

#include "assets/AssetInternalLoader.h"

namespace xgame::AssetManagement {

/// The front of the asset service. A load gives null when it cannot even be started, and otherwise
/// the asset's one pending loader, whose flags are those of the latest request.
class AssetUtility {
public:
    using Loader = std::shared_ptr<AssetInternalLoader>;
    using Names = std::vector<std::string>;

    static void Describe(engine::TypeBuilder<AssetUtility>& type);

    /// With `isUI`, its downloads go ahead of all but those of scenes.
    static Loader LoadAsset(const std::string& assetName, const engine::TypeInfo& type,
                            bool isUI = false);
    template <class T>
    static Loader LoadAsset(const std::string& assetName, bool isUI = false) {
        return LoadAsset(assetName, engine::TypeOf<T>(), isUI);
    }
    static Loader LoadScene(const std::string& assetName, engine::Scene::LoadMode mode);
    /// Of a scene, this loads only the bundles.
    static Loader PreLoadAsset(const std::string& assetName, bool isUI = false);

    /// Gives back what a loader handed out. A clone is destroyed after `t` seconds.
    static void DestroyAsset(const engine::Ref<engine::Object>& object, float t = 0);
    static void UnloadAsset(const std::string& assetName);
    static void UnloadAllObjectPool(const std::optional<Names>& ignores);
    static engine::Routine UnloadUnusedAssets(bool force = false);
    static void UnloadUnusedCount();

    static bool Contains(const std::string& assetName);
    /// Scripts rely on this being true for every name.
    static bool ContainsLocal(const std::string&) { return true; }

    static int GetNeedDownloadBundleCount(const std::string& assetName);
    static Names GetNeedDownloadBundleNames(const std::string& assetName);
    /// Starts the downloads that the asset needs, loads nothing, and returns their number.
    static int DownloadAssetByAssetName(const std::string& assetName, int priority);
    /// A table of the asset's bundles, with their sizes and their saved and listed digests.
    static std::string GetAssetConcernInfo(const std::string& assetName);
    /// The names in which the regular expression is found; null when there are none.
    static std::optional<Names> FindAssets(const std::string& pattern);
};

}  // namespace xgame::AssetManagement
