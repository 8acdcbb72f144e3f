/*
 * Gives fixed answers for bundles and assets, and leaves the addresses and paths to the source
 * file. A derived class overrides what it knows better and inherits the rest, along with
 * FindSpareUrl for its own addresses.
 */
#pragma once

#include <string_view>

#include "assets/options/AssetLoaderOptions.h"

namespace xgame::AssetManagement {

/// Neutral answers: no asset is known. The asset service has these until it is initialised.
class DefaultAssetLoaderOptions : public AssetLoaderOptions {
public:
    std::string GetAssetBundleName(const std::string&) const override { return ""; }
    std::vector<std::string> GetAssetBundleDependence(const std::string&) const override {
        return {};
    }
    std::int64_t GetAssetBundleByteSize(const std::string&) const override { return 0; }
    std::string GetAssetPathAtName(const std::string& assetName) const override {
        return assetName;
    }
    std::uint32_t GetAssetBundleCrc(const std::string&) const override { return 0; }
    // The empty braces set all 16 bytes to zero. GameLoaderOptions does not override this, so it
    // gives the same hash.
    Hash128 GetAssetBundleHash(const std::string&) const override { return {}; }
    std::string GetAssetBundleMd5(const std::string&) const override { return ""; }
    // This and the next answer agree: a bundle counts as shipped and asks for no download.
    bool GetAssetBundleIsBuildin(const std::string&) const override { return true; }
    bool GetAssetBundleIsNeedDownload(const std::string&) const override { return false; }
    // GameLoaderOptions inherits this too, so the game sets no limit on loads per frame either.
    int GetAssetBundleLoadMaxNum() const override { return kNoLimit; }
    int GetDownLoaderMaxNum() const override { return kParallelDownloads; }
    std::string GetAssetDownloadUrl(const std::string& assetPath, int index) const override;
    std::string GetAssetDownloadSavePath(const std::string& assetPath) const override;
    std::string GetBuildinAssetPath(const std::string& assetPath) const override;
    // True although ContainsAsset is false for the same name, so neither answer can be derived
    // from the other.
    bool IsEditorLoad(const std::string&) const override { return true; }
    bool ContainsAsset(const std::string&) const override { return false; }
    void RecordAsset(const std::string&) override {}

protected:
    /// Null, after an error in the name of `className`, when there is no such spare server.
    static const std::string* FindSpareUrl(int index, std::string_view className);

private:
    static constexpr int kParallelDownloads = 3;
};

}  // namespace xgame::AssetManagement
