#pragma once

#include "assets/options/AssetManifest.h"
#include "assets/options/DefaultAssetLoaderOptions.h"
#include "assets/records/XAssetManifest.h"

namespace xgame {

/// The game's answers, from the bundle manifest and the file list in force. Without a manifest no
/// asset is known.
class GameLoaderOptions : public AssetManagement::DefaultAssetLoaderOptions {
public:
    /// Takes the content servers from the configuration, unless the web service gives them.
    GameLoaderOptions();

    /// Reads the manifest from private storage, or else from the shipped files.
    void InitLoaderOptions();
    const engine::Ref<XAssetManifest>& GetXAssetManifest() const { return m_XAssetManifest; }

    std::string GetAssetBundleName(const std::string& assetName) const override;
    std::vector<std::string> GetAssetBundleDependence(const std::string& bundle) const override;
    std::int64_t GetAssetBundleByteSize(const std::string& bundle) const override;
    std::string GetAssetPathAtName(const std::string& assetName) const override;
    std::uint32_t GetAssetBundleCrc(const std::string& bundle) const override;
    std::string GetAssetBundleMd5(const std::string& bundle) const override;
    bool GetAssetBundleIsBuildin(const std::string& bundle) const override;
    bool GetAssetBundleIsNeedDownload(const std::string&) const override { return true; }
    int GetDownLoaderMaxNum() const override;
    std::string GetAssetDownloadUrl(const std::string& assetPath, int index) const override;
    std::string GetAssetDownloadSavePath(const std::string& assetPath) const override;
    bool IsEditorLoad(const std::string& assetName) const override;
    bool ContainsAsset(const std::string& assetName) const override;
    void RecordAsset(const std::string& assetName) override;

protected:
    /// Only an editor's options have one.
    engine::Ref<AssetManifest> m_AssetManifest;

private:
    engine::Ref<XAssetManifest> m_XAssetManifest;
    bool m_AssetBundleMode;
    bool m_AssetRecordMode;
};

}  // namespace xgame
