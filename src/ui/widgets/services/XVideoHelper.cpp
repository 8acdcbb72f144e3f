/*
 * Feeds a video player from a cached asset or an address and shows its picture on a raw image.
 * OnStart connects the texture, sound and events, then loads the named asset if the player has no
 * clip. LoadAsset runs one load at a time and swaps the clip in when it finishes, while Url
 * bypasses the asset cache. Clips are given back through ReleaseClip, on replacement, release and
 * destruction alike.
 */
#include "ui/widgets/services/XVideoHelper.h"

#include <cmath>

#include "assets/AssetUtility.h"
#include "engine/base/Log.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/RenderTexture.h"
#include "engine/script/TypeBuilder.h"
#include "engine/video/VideoPlayer.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "engine/world/WorldMarshal.h"

namespace xgame::XGUI {
namespace {

using AssetManagement::AssetCache;
using AssetManagement::AssetUtility;

constexpr int kDepthBits = 16;

void LogMissing(const std::string& name) {
    engine::LogInfo("asset is null " + name);
}

}  // namespace

void XVideoHelper::Describe(engine::TypeBuilder<XVideoHelper>& type) {
    type.StoredField<&XVideoHelper::videoPlayer>("videoPlayer")
        .StoredField<&XVideoHelper::rawImage>("rawImage")
        .StoredField<&XVideoHelper::assetName>("assetName")
        .Field<&XVideoHelper::videoCompleted>("videoCompleted")
        .Field<&XVideoHelper::videoPrepared>("videoPrepared")
        .Field<&XVideoHelper::onComplete>("onComplete")
        .Property<&XVideoHelper::GetAssetLoader>("assetLoader")
        .Method<&XVideoHelper::Url>("Url(url, errorFun)")
        .Method<&XVideoHelper::LoadAsset>("LoadAsset(name)")
        .Method<&XVideoHelper::Play>("Play")
        .Method<&XVideoHelper::Pause>("Pause")
        .Method<&XVideoHelper::Stop>("Stop")
        .Method<&XVideoHelper::Release>("Release");
}

void XVideoHelper::OnStart() {
    if (!videoPlayer) return;
    if (rawImage) {
        const engine::Rect& rect = rawImage->GetTransform().GetRect();
        // Rounded up so that the texture is not smaller than the image: a width of 100.2 gives 101
        // pixels.
        const auto width = static_cast<int>(std::ceil(rect.width));
        const auto height = static_cast<int>(std::ceil(rect.height));
        // An image without a size yet gets no texture, and the player's target stays as it was.
        if (width > 0 && height > 0) {
            m_RenderTexture = engine::RenderTexture::GetTemporary(width, height, kDepthBits);
        }
        if (m_RenderTexture) {
            videoPlayer->targetTexture = m_RenderTexture;
            rawImage->SetTexture(m_RenderTexture);
        }
    }
    videoPlayer->targetAudioSource = GetNode().GetComponent<engine::AudioSource>();
    videoPlayer->onPrepared.Add(this, &XVideoHelper::OnPrepared);
    videoPlayer->onEnded.Add(this, &XVideoHelper::OnEnded);
    videoPlayer->skipOnDrop = true;
    videoPlayer->Prepare();
    // A clip already set on the player takes precedence over `assetName`.
    if (!assetName.empty() && !videoPlayer->GetClip()) LoadAsset(assetName);
}

void XVideoHelper::LoadAsset(const std::string& name) {
    assetName = name;
    // Only the newest request may set the clip. A load stopped here does not reach its
    // `onComplete` call.
    m_Loading.Stop();
    if (name.empty()) {
        LogMissing(name);
        return onComplete();
    }
    m_Loading = StartRoutine(LoadClip(name));
}

// The name is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait.
engine::Routine XVideoHelper::LoadClip(std::string name) {
    m_AssetLoader = AssetUtility::LoadAsset<engine::VideoClip>(name);
    if (!m_AssetLoader) {
        LogMissing(name);
        co_return onComplete();
    }
    // This copy keeps the loader alive across the waits, whatever happens to the member.
    const Loader loader = m_AssetLoader;
    while (!loader->IsDone()) co_await engine::NextFrame();
    if (!loader->GetError().empty()) {
        engine::LogInfo(loader->GetError());
        co_return onComplete();
    }
    const engine::Ref<engine::VideoClip> clip = loader->GetRawObject<engine::VideoClip>();
    if (videoPlayer) {
        // The old clip must be given back while the player still refers to it, since ReleaseClip
        // finds it through the player.
        ReleaseClip();
        videoPlayer->SetClip(clip);
    } else if (clip) {
        // The player went away during the load, so nothing will use the clip and it is given back
        // at once.
        AssetUtility::DestroyAsset(clip);
    }
    onComplete();
}

void XVideoHelper::Url(const std::string& url, engine::Callback<void()> errorFun) {
    m_VideoErrored = std::move(errorFun);
    // A missing player and an exception from SetUrl take the same path as an error during
    // playback, so the caller handles all three in `errorFun`.
    try {
        if (!videoPlayer) throw std::runtime_error("XVideoHelper has no video player");
        // One connection, however often an address is given.
        videoPlayer->onError.Remove(this, &XVideoHelper::OnVideoError);
        videoPlayer->onError.Add(this, &XVideoHelper::OnVideoError);
        videoPlayer->SetUrl(url);
    } catch (const std::exception& error) {
        OnVideoError(error.what());
    }
}

void XVideoHelper::OnVideoError(const std::string&) {
    // Disconnected before the handler runs, so a handler that calls Url with another address keeps
    // the connection made there.
    if (videoPlayer) videoPlayer->onError.Remove(this, &XVideoHelper::OnVideoError);
    // A handler that asks for the next error from inside this one is kept.
    m_VideoErrored.Take()();
}

void XVideoHelper::OnEnded() {
    videoCompleted();
    // Once the video has ended, a later error no longer reaches the caller's handler.
    m_VideoErrored = nullptr;
}

void XVideoHelper::Play() {
    if (videoPlayer) videoPlayer->Play();
}

void XVideoHelper::Pause() {
    if (!videoPlayer) return;
    videoPlayer->SetTime(0);
    videoPlayer->Pause();
}

void XVideoHelper::Stop() {
    if (videoPlayer) videoPlayer->Stop();
}

void XVideoHelper::Release() {
    ReleaseClip();
    assetName.clear();
    if (videoPlayer) videoPlayer->SetClip(nullptr);
}

void XVideoHelper::ReleaseClip() {
    if (!videoPlayer) return;
    const engine::Ref<engine::VideoClip>& clip = videoPlayer->GetClip();
    // A clip placed directly on the player is not in the asset cache and is left alone.
    if (clip && AssetCache::ContainsRawObject(*clip)) AssetUtility::DestroyAsset(clip);
}

void XVideoHelper::OnDestroy() {
    // Comes first because it needs the player to find the clip.
    Release();
    videoCompleted.Clear();
    videoPrepared.Clear();
    onComplete.Clear();
    m_VideoErrored.Clear();
    // A texture from GetTemporary is borrowed from a pool and has to be returned.
    if (m_RenderTexture) engine::RenderTexture::ReleaseTemporary(m_RenderTexture);
    m_RenderTexture = nullptr;
}

}  // namespace xgame::XGUI
