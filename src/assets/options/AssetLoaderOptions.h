#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace xgame::AssetManagement {

/// Tells the asset service what bundles are called, what they need and where they come from.
class AssetLoaderOptions {
public:
    using Hash128 = std::array<std::uint8_t, 16>;

    /// As a server's index, where spare servers count from 0.
    static constexpr int kMainServer = -1;
    static constexpr int kNoLimit = -1;

    virtual ~AssetLoaderOptions() = default;

    virtual std::string GetAssetBundleName(const std::string& assetName) const = 0;
    virtual std::vector<std::string> GetAssetBundleDependence(const std::string& bundle) const = 0;
    virtual std::int64_t GetAssetBundleByteSize(const std::string& bundle) const = 0;
    /// The asset's path in the editor's list, or else its name. Empty when it is unknown.
    virtual std::string GetAssetPathAtName(const std::string& assetName) const = 0;
    virtual std::uint32_t GetAssetBundleCrc(const std::string& bundle) const = 0;
    virtual Hash128 GetAssetBundleHash(const std::string& bundle) const = 0;
    virtual std::string GetAssetBundleMd5(const std::string& bundle) const = 0;
    virtual bool GetAssetBundleIsBuildin(const std::string& bundle) const = 0;
    virtual bool GetAssetBundleIsNeedDownload(const std::string& bundle) const = 0;
    /// How many bundle loads advance in a frame.
    virtual int GetAssetBundleLoadMaxNum() const = 0;
    virtual int GetDownLoaderMaxNum() const = 0;
    virtual std::string GetAssetDownloadUrl(const std::string& assetPath, int index) const = 0;
    virtual std::string GetAssetDownloadSavePath(const std::string& assetPath) const = 0;
    virtual std::string GetBuildinAssetPath(const std::string& assetPath) const = 0;
    virtual bool IsEditorLoad(const std::string& assetName) const = 0;
    virtual bool ContainsAsset(const std::string& assetName) const = 0;
    virtual void RecordAsset(const std::string& assetName) = 0;

    /// Neither saved in private storage nor shipped.
    bool IsNeedDownload(const std::string& bundle) const;
    /// Those of the bundle and its dependencies that must be downloaded, the bundle first.
    std::vector<std::string> GetNeedDownload(const std::string& bundle) const;
};

}  // namespace xgame::AssetManagement
