#pragma once

#include <memory>

#include "assets/download/AssetDownloader.h"

namespace xgame {
class XWebFileClient;
}

namespace xgame::AssetManagement {

/// Fetches a file from the content servers into private storage, off the main thread.
class AssetFileThreadDownloader : public AssetDownloader {
public:
    static void Describe(engine::TypeBuilder<AssetFileThreadDownloader>& type);

    /// The downloader of `assetPath`, registered if need be, with these settings. Without a
    /// `downloadPath` the file goes below the bundle folder, which `assetPath` must not leave. An
    /// empty `md5` is not checked; `version` goes into the address.
    static std::shared_ptr<AssetFileThreadDownloader> Get(const std::string& assetPath,
                                                          const std::string& downloadPath,
                                                          std::string md5, std::string version,
                                                          float timeout, int priority);

    float GetProgress() const override { return m_Progress; }
    const std::string& GetDownloadPath() const { return m_DownloadPath; }
    std::string GetTempDownloadPath() const { return m_DownloadPath + ".temp"; }

protected:
    void Configure(const std::string& assetPath, const std::string& downloadPath, std::string md5,
                   std::string version, float timeout, int priority);

    std::string m_AssetPath;

private:
    void InitResetWebRequest() override;
    void DoLoadingUpdate() override;
    void StopTransfer() override;
    void PrepareFolder() const;

    std::string m_Md5;
    std::string m_Version;
    /// Empty when the asset path was refused.
    std::string m_DownloadPath;
    std::shared_ptr<XWebFileClient> m_XWebClient;
    float m_Progress = 0;
};

}  // namespace xgame::AssetManagement
