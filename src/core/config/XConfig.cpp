#include "core/config/XConfig.h"

#include "core/config/AssetDefine.h"
#include "core/config/VorelPHPData.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/device/Device.h"
#include "engine/script/TypeBuilder.h"
#include "engine/web/WebRequest.h"

namespace xgame {
namespace {

using AssetManagement::AssetDefine;

constexpr int kIndent = 4;

std::string ShippedPath() {
    return AssetDefine::GetStreamingAssetsPath() + "/default.xcfg";
}

std::shared_ptr<XConfig>& DefaultConfig() {
    return engine::Immortal<std::shared_ptr<XConfig>>();
}

std::shared_ptr<XConfig> Parse(std::string_view text, const std::string& path) {
    try {
        return std::make_shared<XConfig>(engine::FromJson<XConfig>(text));
    } catch (const std::exception& error) {
        throw std::runtime_error(engine::Format("{0}: {1}", path, error.what()));
    }
}

std::shared_ptr<XConfig> ReadShipped(const std::string& path) {
    if (engine::Device::Get().platform != engine::Platform::Android) {
        if (!engine::FileExists(path)) throw std::runtime_error("file not exists path=" + path);
        return XConfig::ReadConfig(path);
    }
    // There the shipped files lie inside the app's package.
    const auto request = engine::WebRequest::Get(path);
    request->Wait();
    if (!request->GetError().empty()) throw std::runtime_error(" www error=" + request->GetError());
    return Parse(request->GetData(), path);
}

}  // namespace

void XConfig::Describe(engine::TypeBuilder<XConfig>& type) {
    type.StoredField<&XConfig::isEditorModel>("isEditorModel")
        .Stored<&XConfig::m_CenterUrl>("m_CenterUrl")
        .Stored<&XConfig::m_CenterUrlTest>("m_CenterUrlTest")
        .Stored<&XConfig::m_CodeVer>("m_CodeVer")
        .Stored<&XConfig::m_TestDownloadUrls>("m_TestDownloadUrls")
        .Stored<&XConfig::m_VerifyAppUrl>("m_VerifyAppUrl")
        .Stored<&XConfig::m_ChannelName>("m_ChannelName")
        .Stored<&XConfig::m_StartScreenImgs>("m_startScreenImgs")
        .Stored<&XConfig::m_StartLoadImgs>("m_startLoadImgs")
        .Stored<&XConfig::m_IsDllUpdate>("m_IsDllUpdate")
        .Stored<&XConfig::m_ImageUrl>("m_ImageUrl")
        .Stored<&XConfig::m_InitDownloadTag>("m_InitDownloadTag")
        .Stored<&XConfig::m_DownloadSizeFactor>("m_DownloadSizeFactor")
        .Stored<&XConfig::m_DownloadAlertSize>("m_DownloadAlertSize")
        .Stored<&XConfig::m_BackgroundDownload>("m_BackgroundDownload")
        .Stored<&XConfig::m_SDKPattern>("m_SDKPattern")
        .Stored<&XConfig::m_GetUrlByPHP>("m_GetUrlByPHP")
        .Stored<&XConfig::m_UsePad>("m_usePAD");

    type.Constructor<>()
        .Function<&ReadConfigAtFile>("ReadConfigAtFile")
        .Function<&ReadConfig>("ReadConfig(path)")
        .Function<&CreateConfig>("CreateConfig(config)")
        .Property<&GetDefaultConfig>("defaultConfig")
        .Property<&XConfig::GetCenterUrl>("centerUrl")
        .Property<&XConfig::GetCenterUrlTest>("centerUrlTest")
        .Property<&XConfig::GetVerifyAppUrl>("verifyAppUrl")
        .Property<&XConfig::GetImageUrl>("imageUrl")
        .Property<&XConfig::GetCodeVer>("codeVer")
        .Property<&XConfig::GetChannelName>("channelName")
        .Property<&XConfig::GetTestDownloadUrls>("testDownloadUrls")
        .Property<&XConfig::GetStartScreenImgs>("startScreenImgs")
        .Property<&XConfig::GetStartLoadImgs>("startLoadImgs")
        .Property<&XConfig::IsDllUpdate>("isDllUpdate")
        .Property<&XConfig::GetInitDownloadTag>("initDownloadTag")
        .Property<&XConfig::GetDownloadSizeFactor>("downloadSizeFactor")
        .Property<&XConfig::GetDownloadAlertSize>("downloadAlertSize")
        .Property<&XConfig::GetBackgroundDownload>("backgroundDownload")
        .Property<&XConfig::IsSDKPattern>("isSDKPattern")
        .Property<&XConfig::IsGetUrlByPHP>("isGetUrlByPHP")
        .Property<&XConfig::GetUsePAD>("usePAD");
}

std::shared_ptr<XConfig> XConfig::ReadConfigAtFile() {
    std::shared_ptr<XConfig>& config = DefaultConfig();
    if (config) return config;
    try {
        config = ReadShipped(ShippedPath());
    } catch (const std::exception& error) {
        engine::LogWarning(engine::Format("XConfig::ReadConfig() {0}", error.what()));
        return nullptr;
    }
    const Texts& urls = config->m_TestDownloadUrls;
    if (!urls.empty()) AssetDefine::RemoteDownloadUrl() = urls.front();
    return config;
}

std::shared_ptr<XConfig> XConfig::GetDefaultConfig() {
    return DefaultConfig();
}

XConfig& XConfig::Require() {
    if (!DefaultConfig()) throw std::runtime_error("the configuration has not been read");
    return *DefaultConfig();
}

std::shared_ptr<XConfig> XConfig::ReadConfig(const std::string& path) {
    return Parse(engine::ReadFile(path), path);
}

void XConfig::CreateConfig(const XConfig& config) {
    engine::WriteFile(ShippedPath(), engine::ToJson(config, kIndent));
}

const std::string& XConfig::GetCenterUrl() const {
    return VorelPHPData::IsIosVerifyAddress() ? m_VerifyAppUrl : m_CenterUrl;
}

}  // namespace xgame
