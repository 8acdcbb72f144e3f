/*
 * Connects a video player on the component's own node to a raw image through a render texture, and
 * starts the video on waking. The texture is made before playback starts and is released with the
 * component. Play can also be called from outside, and uses the asset name held at that moment.
 */
#include "scene/story/XSVideoPlayer.h"

#include "core/config/AssetDefine.h"
#include "engine/base/Format.h"
#include "engine/base/Paths.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/RenderTexture.h"
#include "engine/script/TypeBuilder.h"
#include "engine/video/VideoPlayer.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace xgame {
namespace {

/// A side of the image's rectangle, or the fallback where the image has none.
int TextureSide(float side, float fallback) {
    // A side of 0 gives the fallback, such as 1280, while 640.7 is cut to 640. Anything below 1
    // would be cut to 0 or less, which is no usable texture size.
    return static_cast<int>(side < 1 ? fallback : side);
}

}  // namespace

void XSVideoPlayer::Describe(engine::TypeBuilder<XSVideoPlayer>& type) {
    using V = XSVideoPlayer;
    type.Stored<&V::m_RawImage>("rawImage")
        .Stored<&V::m_RtSize>("rtSize")
        .Stored<&V::m_RenderTexture>("m_RenderTexture")
        .Stored<&V::m_VideoPlayer>("m_VideoPlayer")
        .Stored<&V::m_AssetName>("assetName");
}

void XSVideoPlayer::OnWake() {
    m_VideoPlayer = GetNode().GetComponent<engine::VideoPlayer>();
    if (!m_VideoPlayer) return;
    // Without an image the player shows into a texture of its own.
    if (m_RawImage) CreateRenderTexture();
    Play();
}

void XSVideoPlayer::CreateRenderTexture() {
    const engine::Rect& rect = m_RawImage->GetTransform().GetRect();
    // Each side falls back by itself: with the default size, a rectangle of 0 by 300 gives a
    // texture of 1280 by 300.
    m_RenderTexture = engine::MakeAsset<engine::RenderTexture>(
        TextureSide(rect.width, m_RtSize.x), TextureSide(rect.height, m_RtSize.y), 0,
        engine::RenderTextureFormat::RGB565);
    m_RawImage->SetTexture(m_RenderTexture);
    m_VideoPlayer->targetTexture = m_RenderTexture;
}

void XSVideoPlayer::Play() {
    if (m_AssetName.empty() || !m_VideoPlayer) return;
    m_VideoPlayer->SetUrl(engine::JoinPath(AssetManagement::AssetDefine::GetStreamingAssetsPath(),
                                           engine::Format("Video/{0}.mp4", m_AssetName)));
    m_VideoPlayer->Play();
}

void XSVideoPlayer::OnDestroy() {
    // The player and the image let go of the texture before it is destroyed, so neither is left
    // pointing at it.
    if (m_VideoPlayer) m_VideoPlayer->targetTexture = nullptr;
    if (m_RawImage) m_RawImage->SetTexture(nullptr);
    if (m_RenderTexture) engine::Destroy(m_RenderTexture);
}

}  // namespace xgame
