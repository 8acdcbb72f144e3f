#pragma once

#include <optional>
#include <vector>

#include "assets/AssetCache.h"
#include "assets/AssetLoader.h"
#include "assets/options/AssetLoaderOptions.h"
#include "engine/script/TypeInfo.h"
#include "engine/world/Scene.h"

namespace engine {
class LoadRequest;
}

namespace xgame::AssetManagement {

class AssetBundleManager;

/// What a load asks of the asset service. The asset manager hands it over with each loader.
struct LoadServices {
    std::shared_ptr<const AssetLoaderOptions> options;
    engine::Ref<AssetBundleManager> bundles;
};

/// One load of an asset or a scene. All who ask for the same asset while it is pending share it, so
/// they add to `onComplete` rather than assign it. A failure completes it too, with an error.
///
/// The asset manager's routine runs it, in steps: `RequestBundle`, `TakeBundle` until the bundle
/// and its dependencies are there, `StartReading`, `IsReadOver`, `FinishReading`. A loader that
/// scripts make themselves is never run; it serves to report a load that could not start.
class AssetInternalLoader final : public AssetLoader {
public:
    /// A loader made for this name has failed from the start.
    static constexpr const char* NonExist = "Non-existe";

    static void Describe(engine::TypeBuilder<AssetInternalLoader>& type);
    /// The asset manager's `LoadBundleAsset`; defined beside it.
    static std::shared_ptr<AssetInternalLoader> Get(const std::string& assetName,
                                                    const engine::TypeInfo& type);
    /// One that scripts make, which asks the asset manager's options and bundles but is never run;
    /// defined beside the manager.
    static std::shared_ptr<AssetInternalLoader> Make(const std::string& assetName,
                                                     const engine::TypeInfo& type);

    explicit AssetInternalLoader(std::string assetName,
                                 const engine::TypeInfo& type = engine::TypeOf<engine::Object>(),
                                 LoadServices services = {});

    /// Does nothing: the asset manager's routine advances it.
    void Update() override {}
    bool IsDone() const override { return m_IsDone || !m_Error.empty(); }
    bool IsPending() override { return m_AwaitsCompletion || !IsDone(); }
    float GetProgress() const override;

    // Each of these takes a reference, to be given back with `AssetUtility::DestroyAsset`. They
    // give null, and take none, when no such thing was loaded.
    template <class T>
    engine::Ref<T> GetRawObject() {
        const auto asset = FindRawObject().As<T>();
        if (asset) AssetCache::AddRawObject(m_XAssetBundle, asset, m_AssetName);
        return asset;
    }
    /// A clone of a template, or any other asset itself.
    engine::Ref<engine::Object> Instantiate(engine::Transform* parent = nullptr);
    template <class T>
    engine::Ref<T> Instantiate(engine::Transform* parent = nullptr) {
        return FindRawObject().As<T>() ? Instantiate(parent).As<T>() : nullptr;
    }

    const std::string& GetAssetName() const { return m_AssetName; }
    const std::shared_ptr<XAssetBundle>& GetXAssetBundle() const { return m_XAssetBundle; }
    /// The bundle's name.
    const std::string& ToString() const { return m_AssetBundleName; }

    /// The bundles that had to be downloaded when this was first asked.
    const std::vector<std::string>& GetDownloadFiles();
    /// Whether a dependency has been seen downloading.
    bool IsDownloading();
    std::int64_t GetTotalBytes();
    std::int64_t GetDownloadTotalBytesSize();
    /// Never goes down, even when a file is fetched again.
    std::int64_t GetDownloadReceivedBytesSize();
    int GetNeedDownloadFileCount() { return static_cast<int>(GetDownloadFiles().size()); }
    int GetDownloadReceivedFileCount();
    std::int64_t GetSecondByte();
    std::string GetCurDownloadFile();
    std::string GetDownLoaderInfo() const;
    std::string GetDownLoaderSizeInfo() const;

    /// Each frame while pending, and with 1 just before `onComplete`.
    engine::Callback<void(float progress)> onProgress;
    engine::Callback<void(AssetInternalLoader& loader)> onComplete;
    /// Completing without a bundle is then no cause for a warning.
    bool isEditor = false;
    bool isSceneLoad = false;
    engine::Scene::LoadMode loadSceneMode = engine::Scene::LoadMode::Single;
    /// Of a scene, only the bundle is loaded.
    bool isPreLoad = false;
    int topMark = kNoMark;
    /// The load takes at least this many seconds, and its progress shows that time.
    float superTime = 0;

private:
    friend class AssetManager;

    // The steps of the load, which the asset manager's routine takes one a frame at most.
    /// False when the load has failed instead.
    bool RequestBundle();
    /// True once the bundle and its dependencies are there, or one of them has failed.
    bool TakeBundle();
    /// False when nothing is to be read: a preloaded scene, or a failure.
    bool StartReading();
    /// The read is over, and so is the time that the load must take.
    bool IsReadOver() const;
    void FinishReading();
    bool HasStartedReading() const { return m_AsyncOperation != nullptr; }
    void ReportProgress() { onProgress.CallEachGuarded(GetProgress()); }
    /// Runs the callbacks once, after which it is no longer pending.
    void Complete();

    /// Null for a loader that no manager runs, and once the asset service has gone.
    AssetBundleManager* Bundles() const;
    float GetSecondsRun() const;
    engine::Ref<engine::Object> FindRawObject() const;

    std::string m_AssetName;
    LoadServices m_Services;
    std::string m_AssetBundleName;
    const engine::TypeInfo& m_AssetType;
    std::shared_ptr<XAssetBundle> m_XAssetBundle;
    std::shared_ptr<engine::LoadRequest> m_AsyncOperation;
    bool m_IsDone = false;
    /// One that its manager runs is pending until its callbacks have run.
    bool m_AwaitsCompletion = false;
    /// The game time at which it asked for its bundle.
    std::optional<double> m_StartTime;

    double m_CreationTime;
    std::optional<std::vector<std::string>> m_DownloadFiles;
    std::optional<std::int64_t> m_TotalByteSize;
    std::optional<std::int64_t> m_TotalDownloadByteSize;
    std::int64_t m_LastDownloadSize = 0;
    bool m_IsDownload = false;
};

}  // namespace xgame::AssetManagement
