#pragma once

#include <optional>

#include "assets/AssetInternalLoader.h"
#include "assets/bundles/AssetBundleManager.h"
#include "assets/download/AssetDownloadManager.h"
#include "assets/options/DefaultAssetLoaderOptions.h"
#include "assets/records/ConvertStruct.h"
#include "engine/base/OrderedMap.h"
#include "engine/world/SteppedRoutines.h"

namespace xgame::AssetManagement {

/// The heart of the asset service: it runs the pending loads, holds the bundles that they came
/// from for as long as their objects are in use, and unloads what is unused on request.
///
/// Each load is one routine of this component (`Load`), which waits for the bundle and its
/// dependencies, then for the read, and then completes the loader. Its frame step advances them,
/// so that a routine that waits for a loader resumes in the frame of its completion. The bundle
/// manager and the options go down to the loaders when they are made, and the options to the
/// download manager, which hands them to each downloader; nothing below reaches back up here.
class AssetManager : public engine::Component {
public:
    using Name = const std::string&;
    using Names = std::vector<std::string>;

    /// Log each bundle that is loaded or unloaded; with a filter, only those in it.
    static inline bool s_LogEnabled = true;
    static inline std::optional<Names> s_UnLogFilter;
    /// Settings that nothing in the framework reads.
    static inline int s_UnloadBundleCountGC = 60;
    static inline int s_UnloadResCountGC = 5;

    static AssetManager& Instance();
    /// Answers every question about a bundle or an asset's name.
    static AssetLoaderOptions& Options() { return *Instance().m_AssetLoaderOptions; }

    void Initialize(std::shared_ptr<AssetLoaderOptions> options);
    AssetBundleManager& GetBundleManager() { return *m_Bundles; }
    AssetDownloadManager& GetDownloadManager() { return *m_Downloads; }
    /// What each loader is handed.
    LoadServices GetLoadServices() const { return {m_AssetLoaderOptions, m_Bundles}; }

    /// The asset's pending loader, made if need be. Null, after an error in the log, when the name
    /// is empty or nothing is known about assets; a name that is only unknown fails later.
    std::shared_ptr<AssetInternalLoader> LoadBundleAsset(const std::string& assetName,
                                                         const engine::TypeInfo& type);
    template <class T>
    std::shared_ptr<AssetInternalLoader> LoadBundleAsset(const std::string& assetName) {
        return LoadBundleAsset(assetName, engine::TypeOf<T>());
    }
    /// Gives back one reference to the asset's bundle.
    void UnloadAsset(const std::string& assetName);
    /// Does nothing: bundles go only by `UnloadUnusedAssets`.
    static void UnloadAllAssets() {}
    /// Takes no reference.
    static engine::Ref<engine::Object> GetCacheObject(const std::string& assetName);

    /// Where a bundle lies among the shipped files; empty when the table does not say.
    std::string GetConvertPath(const std::string& path) const;
    void ReadConvert(const std::string& fileName);

    /// Once no load is pending, unloads the unused bundles and assets. It goes on even if the
    /// caller stops waiting; a request while it runs ends at once. `force` changes nothing.
    engine::Routine UnloadUnusedAssets(bool force);
    void UnloadUnusedAssetsCount() { ++m_UnloadResCount; }

    static bool IsNeedDownloadAssetBundle(Name bundle) { return Options().IsNeedDownload(bundle); }
    /// Those of the bundle and its dependencies that are neither saved nor shipped.
    static Names GetNeedDownloadAssetBundle(Name bundle) {
        return Options().GetNeedDownload(bundle);
    }
    static Names GetNeedDownloadAssetBundleByAssetName(Name assetName) {
        return Options().GetNeedDownload(Options().GetAssetBundleName(assetName));
    }

    // Short for the same questions to the options.
    static std::string GetAssetBundleName(Name asset) {
        return Options().GetAssetBundleName(asset);
    }
    static std::string GetAssetPathAtName(Name asset) {
        return Options().GetAssetPathAtName(asset);
    }
    static void RecordAsset(Name asset) { Options().RecordAsset(asset); }
    static bool IsEditorLoad(Name asset) { return Options().IsEditorLoad(asset); }
    static Names GetAssetBundleDependence(Name bundle) {
        return Options().GetAssetBundleDependence(bundle);
    }
    static std::int64_t GetAssetBundleSize(Name bundle) {
        return Options().GetAssetBundleByteSize(bundle);
    }
    static std::uint32_t GetAssetBundleCrc(Name bundle) {
        return Options().GetAssetBundleCrc(bundle);
    }
    static std::string GetAssetBundleMd5(Name bundle) {
        return Options().GetAssetBundleMd5(bundle);
    }
    static std::string GetAssetDownloadSavePath(Name bundle) {
        return Options().GetAssetDownloadSavePath(bundle);
    }
    /// As 32 hexadecimal digits.
    static std::string GetAssetBundleHash(const std::string& bundle);

    int GetUnloadBundleCount() const { return m_UnloadBundleCount; }
    int GetUnloadResCount() const { return m_UnloadResCount; }
    bool IsStartUnloadUnusedCoroutine() const { return !m_Unloading.IsDone(); }
    /// Pending loads stand still meanwhile.
    bool IsUnloadingUnusedAssets() const {
        return m_IsUnloadingAssets && IsStartUnloadUnusedCoroutine();
    }

    /// Around the engine's unloading of unused assets.
    engine::Callback<void()> gcBeforeAction;
    engine::Callback<void()> gcAfterAction;

private:
    using Loaders = engine::OrderedMap<std::string, std::shared_ptr<AssetInternalLoader>>;

    void OnWake() override;
    void OnFrame() override;
    void UpdateUnloading();
    engine::Routine Load(std::shared_ptr<AssetInternalLoader> loader);
    /// The next frame in which loads may advance.
    engine::Routine NextLoadFrame();
    void Complete(AssetInternalLoader& loader);
    void HoldBundleOf(const AssetInternalLoader& loader);
    BundleSources GetBundleSources() const {
        return {m_AssetLoaderOptions, m_ConvertFiles, m_Downloads};
    }
    engine::Routine UnloadUnusedAssetsCoroutine();
    void OnAssetBundleLoadComplete(XAssetBundle& bundle);
    void OnAssetBundleUnLoadComplete(XAssetBundle& bundle);

    std::shared_ptr<AssetLoaderOptions> m_AssetLoaderOptions =
        std::make_shared<DefaultAssetLoaderOptions>();
    engine::Ref<AssetBundleManager> m_Bundles;
    engine::Ref<AssetDownloadManager> m_Downloads;
    /// Each entry stands for one reference in the bundle manager.
    engine::OrderedMap<std::string, std::shared_ptr<XAssetBundle>> m_XAssetBundleMap;
    Loaders m_AssetLoader;
    std::shared_ptr<const ConvertStruct::Table> m_ConvertFiles =
        std::make_shared<ConvertStruct::Table>();
    engine::SteppedRoutines m_Loads;
    engine::Routine m_Unloading;
    bool m_IsUnloadingAssets = false;
    int m_UnloadBundleCount = 0;
    int m_UnloadResCount = 0;
};

}  // namespace xgame::AssetManagement
