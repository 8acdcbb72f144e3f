#pragma once

#include <map>
#include <unordered_map>

#include "assets/bundles/AssetBundleLoader.h"
#include "assets/bundles/XAssetBundle.h"
#include "engine/base/FunctionRef.h"
#include "engine/base/OrderedMap.h"
#include "engine/world/Component.h"
#include "engine/world/SteppedRoutines.h"

namespace xgame::AssetManagement {

/// Loads bundles with their dependencies, counts what holds them, and sweeps the unused ones away.
/// A bundle is loading, loaded or failed; a failed one stays so until `UnloadAllAssetBundle`.
///
/// Each load is a routine that the frame step of this component advances. Only the first
/// `GetMaxLoadCount` of them, in the order of their requests, go on; the rest wait their turn.
class AssetBundleManager : public engine::Component {
public:
    using Name = const std::string&;
    using Bundles = engine::OrderedMap<std::string, std::shared_ptr<XAssetBundle>>;
    using Loaders = engine::OrderedMap<std::string, std::shared_ptr<AssetBundleLoader>>;

    static inline engine::Callback<void(XAssetBundle&)> s_OnLoadComplete;
    /// Just before the sweep unloads a bundle.
    static inline engine::Callback<void(XAssetBundle&)> s_OnUnLoadComplete;

    /// The asset manager sets them, and again whenever its options change. Loads that are under
    /// way keep the ones that they were made with.
    void SetSources(BundleSources sources) { m_Sources = std::move(sources); }

    /// The counts are lopsided on purpose: only the request that starts a bundle's load takes a
    /// reference to it, and to those of its dependencies that are not loading already.
    void LoadAssetBundle(Name bundle, int topMark);
    /// Null until it and its dependencies are ready; then `error` says whether one has failed.
    std::shared_ptr<XAssetBundle> GetTryXAssetBundle(Name bundle, std::string& error);
    bool ExamineAssetBundle(Name bundle, std::string& error);
    const std::vector<std::string>& GetDependence(Name bundle);

    /// Drops one reference to it and to each dependency. Only the sweep unloads.
    void UnloadAssetBundle(Name bundle);
    void UnloadUnusedObject();
    /// Unloads all but those that stay loaded, without events, and forgets the failures.
    void UnloadAllAssetBundle();

    float GetAssetBundleProgress(Name bundle) const;
    float GetAssetBundleAllDependenceProgress(Name bundle);
    /// With `dep`, these add the figures of the dependencies.
    std::int64_t GetAssetBundleSize(Name bundle, bool dep);
    std::int64_t GetAssetBundleReceivedBytes(Name bundle, bool dep);
    /// With `dep`, this asks about the dependencies instead.
    bool IsDownloading(Name bundle, bool dep);
    bool IsDownFulfil(Name bundle);
    /// A line of markup for the bundle and for each dependency.
    std::string GetDownloadInfoToString(Name bundle);
    std::string GetDownloadSizeInfoToString(Name bundle);

    int GetMaxLoadCount() const;
    const Bundles& GetXAssetBundleMap() const { return m_XAssetBundleMap; }
    const Loaders& GetAssetLoading() const { return m_AssetLoading; }
    const std::map<std::string, std::string>& GetError() const { return m_Error; }

private:
    void OnFrame() override { m_Reads.Step(); }
    void OnDestroy() override;
    engine::Routine Read(std::string bundle, std::shared_ptr<AssetBundleLoader> loader);
    bool HasTurn(Name bundle) const;
    void Settle(Name bundle, const AssetBundleLoader& loader);

    void DependenceRectify(Name bundle);
    /// Returns whether it started a loader.
    bool LoadAssetBundleInternal(Name bundle, int topMark);
    bool UnloadAssetBundleInternal(Name bundle);

    std::shared_ptr<XAssetBundle> FindBundle(Name bundle) const;
    const AssetBundleLoader* FindLoader(Name bundle) const;
    bool IsSettled(Name bundle) const;
    std::vector<std::string> Family(Name bundle, bool withDependencies = true);
    std::string ListFamily(Name bundle, engine::FunctionRef<std::string(Name, bool isLit)> figure);

    BundleSources m_Sources;
    engine::SteppedRoutines m_Reads;
    Bundles m_XAssetBundleMap;
    Loaders m_AssetLoading;
    std::map<std::string, std::string> m_Error;
    std::unordered_map<std::string, std::vector<std::string>> m_Dependence;
};

}  // namespace xgame::AssetManagement
