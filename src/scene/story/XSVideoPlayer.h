#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/world/Component.h"

namespace engine {
class RawImage;
class RenderTexture;
class VideoPlayer;
}  // namespace engine

namespace xgame {

/// Plays a shipped video ("Video/NAME.mp4") into its raw image, through a texture of the image's
/// size, or of `rtSize` where the image has none.
class XSVideoPlayer : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XSVideoPlayer>& type);

    void Play();

private:
    void OnWake() override;
    void OnDestroy() override;

    void CreateRenderTexture();

    engine::Ref<engine::RawImage> m_RawImage;
    engine::Vector2 m_RtSize{1280, 720};
    engine::Ref<engine::RenderTexture> m_RenderTexture;
    engine::Ref<engine::VideoPlayer> m_VideoPlayer;
    std::string m_AssetName;
};

}  // namespace xgame
