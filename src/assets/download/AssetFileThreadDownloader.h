#pragma once

#include <memory>

#include "assets/download/AssetDownloader.h"
#include "assets/options/AssetLoaderOptions.h"

namespace xgame {
class XWebFileClient;
}

namespace xgame::AssetManagement {

/// Fetches a file from the content servers into private storage, off the main thread. The download
/// manager makes it, with the options that say where the file lies and goes.
class AssetFileThreadDownloader : public AssetDownloader {
public:
    static void Describe(engine::TypeBuilder<AssetFileThreadDownloader>& type);

    /// The asset manager's download manager's `GetFileDownloader`; defined beside the asset
    /// manager.
    static std::shared_ptr<AssetFileThreadDownloader> Get(const std::string& assetPath,
                                                          const std::string& downloadPath,
                                                          std::string md5, std::string version,
                                                          float timeout, int priority);

    explicit AssetFileThreadDownloader(std::shared_ptr<const AssetLoaderOptions> options)
        : m_Options(std::move(options)) {}

    float GetProgress() const override { return m_Progress; }
    const std::string& GetDownloadPath() const { return m_DownloadPath; }
    std::string GetTempDownloadPath() const { return m_DownloadPath + ".temp"; }

protected:
    const AssetLoaderOptions& Options() const { return *m_Options; }

    std::string m_AssetPath;

private:
    friend class AssetDownloadManager;

    void Configure(const std::string& assetPath, const std::string& downloadPath, std::string md5,
                   std::string version, float timeout, int priority);
    void InitResetWebRequest() override;
    void DoLoadingUpdate() override;
    void StopTransfer() override;
    void PrepareFolder() const;

    std::shared_ptr<const AssetLoaderOptions> m_Options;
    std::string m_Md5;
    std::string m_Version;
    /// Empty when the asset path was refused.
    std::string m_DownloadPath;
    std::shared_ptr<XWebFileClient> m_XWebClient;
    float m_Progress = 0;
};

}  // namespace xgame::AssetManagement
