#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"

namespace xgame {

/// The start-up configuration, shipped as "default.xcfg". Main thread only.
class XConfig : public engine::SharedObject {
public:
    using Texts = std::vector<std::string>;

    static void Describe(engine::TypeBuilder<XConfig>& type);

    /// Reads the shipped file once, and makes its first test address the content server's.
    /// Null, after a warning, when it is missing or damaged; a later call tries again.
    static std::shared_ptr<XConfig> ReadConfigAtFile();
    /// Null until `ReadConfigAtFile` has succeeded.
    static std::shared_ptr<XConfig> GetDefaultConfig();
    /// The same record, for code that runs after the start-up. Throws while there is none.
    static XConfig& Require();

    /// Reads any file and keeps nothing. Throws when it is missing or damaged.
    static std::shared_ptr<XConfig> ReadConfig(const std::string& path);
    /// Replaces the shipped file.
    static void CreateConfig(const XConfig& config);

    const std::string& GetCenterUrl() const;
    /// Takes the place of the centre's address for step reports.
    const std::string& GetCenterUrlTest() const { return m_CenterUrlTest; }
    const std::string& GetVerifyAppUrl() const { return m_VerifyAppUrl; }
    const std::string& GetImageUrl() const { return m_ImageUrl; }
    const std::string& GetCodeVer() const { return m_CodeVer; }
    const std::string& GetChannelName() const { return m_ChannelName; }
    /// The content server, then its spares. The desktop launcher changes them.
    Texts& GetTestDownloadUrls() { return m_TestDownloadUrls; }
    const Texts& GetStartScreenImgs() const { return m_StartScreenImgs; }
    const Texts& GetStartLoadImgs() const { return m_StartLoadImgs; }
    /// Whether an update may replace the code library and restart the app.
    bool IsDllUpdate() const { return m_IsDllUpdate; }
    /// The tag of the files that must be there before the game starts; -1 for none.
    int GetInitDownloadTag() const { return m_InitDownloadTag; }
    /// Scales the update size that the user is shown.
    float GetDownloadSizeFactor() const { return m_DownloadSizeFactor; }
    /// The update size, in megabytes, from which the user is asked first.
    float GetDownloadAlertSize() const { return m_DownloadAlertSize; }
    bool GetBackgroundDownload() const { return m_BackgroundDownload; }
    bool IsSDKPattern() const { return m_SDKPattern; }
    bool IsGetUrlByPHP() const { return m_GetUrlByPHP; }
    /// Whether built-in bundles come from the install-time asset pack.
    bool GetUsePAD() const { return m_UsePad; }

    /// The scripts start with `main_editor` instead of `main`.
    bool isEditorModel = false;

private:
    std::string m_CenterUrl;
    std::string m_CenterUrlTest;
    std::string m_CodeVer;
    Texts m_TestDownloadUrls;
    std::string m_VerifyAppUrl;
    std::string m_ChannelName;
    Texts m_StartScreenImgs;
    Texts m_StartLoadImgs;
    bool m_IsDllUpdate = false;
    std::string m_ImageUrl;
    int m_InitDownloadTag = -1;
    float m_DownloadSizeFactor = 1;
    float m_DownloadAlertSize = 20;
    bool m_BackgroundDownload = false;
    bool m_SDKPattern = false;
    bool m_GetUrlByPHP = false;
    bool m_UsePad = false;
};

}  // namespace xgame
