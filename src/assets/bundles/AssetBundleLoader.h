#pragma once

#include <cstdint>
#include <memory>

#include "assets/AssetLoader.h"
#include "assets/options/AssetLoaderOptions.h"
#include "assets/records/ConvertStruct.h"
#include "engine/base/Callback.h"
#include "engine/world/Routine.h"

namespace engine {
class Bundle;
class BundleRequest;
}  // namespace engine

namespace xgame::AssetManagement {

class AssetDownloader;
class AssetDownloadManager;

/// What every bundle read looks up. The bundle manager hands it to each loader that it makes.
struct BundleSources {
    std::shared_ptr<const AssetLoaderOptions> options;
    /// The shipped files that hold a bundle under another name.
    std::shared_ptr<const ConvertStruct::Table> convertFiles;
    /// Where a bundle that is neither saved nor shipped is fetched.
    engine::Ref<AssetDownloadManager> downloads;
};

/// Opens one bundle from private storage, the shipped files or a download. A shipped file that is
/// unreadable gives way to a saved one, and a saved one is downloaded again, once.
class AssetBundleLoader final : public AssetLoader {
public:
    enum class LoaderType { None, Buidling, LocalSave, Download };

    static constexpr const char* NullError = "AssetBundle is Null";

    /// Opens a bundle of the install-time asset pack; the launcher sets it once it has the pack.
    static inline engine::Callback<std::shared_ptr<engine::BundleRequest>(const std::string& name)>
        s_PlayAssetPackRequest;

    AssetBundleLoader(std::string bundleName, BundleSources sources)
        : m_AssetBundleName(std::move(bundleName)), m_Sources(std::move(sources)) {}

    /// The whole read, from choosing the source to the open bundle or the error.
    engine::Routine Open();
    /// Does nothing: `Open` advances it.
    void Update() override {}
    bool IsDone() const override { return !m_Error.empty() || m_IsOpen; }
    float GetProgress() const override;
    void Dispose() override;

    engine::Ref<engine::Bundle> GetAssetBundle() const;
    bool IsDownloaderType() const { return m_LoaderType == LoaderType::Download; }
    std::int64_t GetDownloadReceivedBytes() const;
    bool IsLoading() const { return m_Loading; }
    /// Whether it has had to fall back on another source.
    bool GetCorrectionOfError() const { return m_CorrectionOfError; }

    int topMark = kNoMark;
    /// A bundle of the interface, which is shipped outside the asset pack.
    bool isUI = false;

private:
    const AssetLoaderOptions& Options() const { return *m_Sources.options; }
    bool HasSavedCopy() const;
    LoaderType ChooseSource() const;
    void ExecuteLoader(LoaderType source);
    void ReadSavedCopy();
    void ReadShippedCopy();
    void WatchDownload();
    void WatchRead();
    void CorrectionOfError();
    std::string DescribeSource() const;

    std::string m_AssetBundleName;
    BundleSources m_Sources;
    LoaderType m_LoaderType = LoaderType::None;
    std::shared_ptr<engine::BundleRequest> m_AssetBundleCreateRequest;
    std::shared_ptr<AssetDownloader> m_AssetBundleDownloader;
    bool m_Loading = false;
    bool m_CorrectionOfError = false;
    bool m_HasDownloadedAsRepair = false;
    bool m_HasDownloaded = false;
    bool m_IsOpen = false;
};

}  // namespace xgame::AssetManagement
