#pragma once

#include <memory>
#include <string>

#include "engine/world/Component.h"

namespace engine {
class RawImage;
class RenderTexture;
class VideoPlayer;
}  // namespace engine

namespace xgame::AssetManagement {
class AssetInternalLoader;
}

namespace xgame::XGUI {

/// Plays a video, loaded by asset name or given by address, into a raw image through a texture of
/// the image's size.
class XVideoHelper : public engine::Component {
public:
    using Loader = std::shared_ptr<AssetManagement::AssetInternalLoader>;

    static void Describe(engine::TypeBuilder<XVideoHelper>& type);

    /// Plays from an address; `errorFun` hears once of a failure.
    void Url(const std::string& url, engine::Callback<void()> errorFun);
    /// Loads the clip; `onComplete` fires when that is over, whether it worked or not.
    void LoadAsset(const std::string& name);
    void Play();
    /// Goes back to the beginning too, so the next `Play` starts over; scripts rely on that.
    void Pause();
    void Stop();
    /// Gives the clip back to the asset cache.
    void Release();

    const Loader& GetAssetLoader() const { return m_AssetLoader; }

    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::RawImage> rawImage;
    engine::Callback<void()> videoCompleted;
    engine::Callback<void()> videoPrepared;
    engine::Callback<void()> onComplete;
    std::string assetName;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine LoadClip(std::string name);
    void OnPrepared() { videoPrepared(); }
    void OnEnded();
    void OnVideoError(const std::string& error);
    void ReleaseClip();

    engine::Ref<engine::RenderTexture> m_RenderTexture;
    engine::Callback<void()> m_VideoErrored;
    Loader m_AssetLoader;
    engine::Routine m_Loading;
};

}  // namespace xgame::XGUI
