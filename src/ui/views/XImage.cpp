/*
 * Shows a sprite named as an asset or downloaded from a URL, and keeps the image transparent while
 * there is none. Setting a name only requests a load; `OnFrame` starts it, waits for it and hands
 * the result to `ShowSprite`. Downloads run as a routine and end in `ShowSprite` too.
 * `ReleaseSprite` gives up the sprite held before.
 */
#include "ui/views/XImage.h"

#include "assets/AssetUtility.h"
#include "assets/bundles/AssetBundleVerifyLoader.h"
#include "core/config/VorelPHPData.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/script/TypeBuilder.h"
#include "engine/web/WebRequest.h"

namespace xgame::XGUI {

using AssetManagement::AssetCache;
using AssetManagement::AssetUtility;
using engine::Sprite;

namespace {

constexpr engine::Color kEmptyColor{1, 1, 1, 0};
/// A waiting load begins in one frame out of this many, on average.
constexpr int kWaitOdds = 4;
// 16 shifted by 20 bits is 16,777,216 bytes, or 16 MiB.
constexpr int kMaxDownloadBytes = 16 << 20;
constexpr float kDownloadSeconds = 60;

}  // namespace

void XImage::Describe(engine::TypeBuilder<XImage>& type) {
    type.Stored<&XImage::m_SpriteAssetName>("m_SpriteAssetName")
        .Stored<&XImage::m_ImageUrl>("m_ImageUrl")
        .Stored<&XImage::changeClearOld>("m_ChangeClearOld")
        .Stored<&XImage::autoSetNativeSize>("m_SetNativeSize")
        .Stored<&XImage::m_Visible>("m_Visible")
        .Stored<&XImage::m_WaitFrame>("m_WaitFrame")
        .Stored<&XImage::m_IsCanSortingMask>("m_IsCanSortingMask")
        .Property<&XImage::GetSpriteAssetName, &XImage::SetSpriteAssetName>("spriteAssetName")
        .Property<&XImage::GetImageUrl, &XImage::SetImageUrl>("imageUrl")
        .Property<&XImage::IsVisible, &XImage::SetVisible>("visible")
        .Field<&XImage::changeClearOld>("changeClearOld")
        .Field<&XImage::autoSetNativeSize>("autoSetNativeSize")
        .Field<&XImage::onComplete>("onComplete")
        .Method<&XImage::ClearSprite>("ClearSprite");
}

void XImage::SetSpriteAssetName(const std::optional<std::string>& assetName) {
    const std::string name = assetName.value_or("");
    if (name == m_SpriteAssetName) return;
    m_SpriteAssetName = name;
    // Drops the loader of the former name, whose result must not appear under the new one.
    SetLoad(Load::Idle);
    if (name.empty()) {
        ClearSprite();
        if (m_CacheColor) Image::SetColor(*m_CacheColor);
    } else if (!ShowReviewPicture()) {
        // Otherwise the old picture stays until the new one is ready.
        if (changeClearOld) ReleaseSprite();
        SetLoad(Load::Requested);
    }
}

void XImage::SetImageUrl(const std::optional<std::string>& url) {
    if (!url || url->empty() || *url == m_ImageUrl) return;
    m_ImageUrl = *url;
    if (!IsActiveAndEnabled()) return;
    // An older download that finished late would replace the newer picture.
    StopAllRoutines();
    StartRoutine(Download(m_ImageUrl));
}

void XImage::ClearSprite() {
    // With no sprite held, the name and a load under way are kept.
    if (m_RawSprite) {
        m_SpriteAssetName.clear();
        SetLoad(Load::Idle);
    }
    ReleaseSprite();
}

void XImage::SetVisible(bool visible) {
    if (std::exchange(m_Visible, visible) == visible) return;
    Image::SetRaycastTarget(m_DefRaycastTarget);
    SetAllDirty();
}

void XImage::SetColor(engine::Color color) {
    // The colour wanted by the caller is remembered here, while the class itself goes through
    // `Image::SetColor` to hide the image, and can so restore it later.
    m_CacheColor = color;
    Image::SetColor(color);
}

void XImage::SetRaycastTarget(bool isTarget) {
    m_DefRaycastTarget = isTarget;
    if (m_Visible) Image::SetRaycastTarget(isTarget);
}

void XImage::PopulateMesh(engine::VertexBuilder& mesh) {
    if (m_Visible) Image::PopulateMesh(mesh);
}

void XImage::OnWake() {
    Image::OnWake();
    // Both are read before `OnEnable` or `OnStart` can turn the image transparent.
    m_DefRaycastTarget = IsRaycastTarget();
    m_CacheColor = GetColor();
}

void XImage::OnEnable() {
    Image::OnEnable();
    // Nothing to do without a name, or when the load for this name has already ended, even without
    // a sprite.
    if (m_SpriteAssetName.empty() || m_SpriteAssetName == m_CurSpriteAssetName) return;
    Image::SetColor(kEmptyColor);
    if (!ShowReviewPicture()) SetLoad(Load::Requested);
}

void XImage::OnStart() {
    Image::OnStart();
    if (!GetSprite() && GetColor().a == 1) Image::SetColor(kEmptyColor);
}

void XImage::OnFrame() {
    if (m_Load == Load::Idle) return;
    // Only the start is left to chance, which spreads loads over frames; one that has begun is
    // looked at in each frame.
    if (m_Load == Load::Requested && m_WaitFrame && engine::Random::Range(0, kWaitOdds) > 0) return;
    // Written directly, because `SetLoad` would drop the loader that is being waited for.
    m_Load = Load::Begun;

    engine::Ref<Sprite> sprite;
    if (AssetCache::ContainsRawObject(m_SpriteAssetName)) {
        sprite = AssetCache::GetRawObject<Sprite>(m_SpriteAssetName);
    } else {
        if (!m_Loader) m_Loader = AssetUtility::LoadAsset<Sprite>(m_SpriteAssetName);
        if (!m_Loader) {
            SetLoad(Load::Idle);
            return ReleaseSprite();
        }
        if (!m_Loader->IsDone()) return;
        // After an error the sprite stays null, yet `ShowSprite` and `onComplete` still run.
        if (m_Loader->GetError().empty()) sprite = m_Loader->GetRawObject<Sprite>();
    }
    // Comes before the listeners run, so that a name they set is not undone by it.
    SetLoad(Load::Idle);
    ShowSprite(sprite);
    onComplete();
}

void XImage::OnDestroy() {
    onComplete.Clear();
    SetLoad(Load::Idle);
    ClearSprite();
    Image::OnDestroy();
}

void XImage::SetLoad(Load load) {
    m_Load = load;
    m_Loader = nullptr;
}

bool XImage::ShowReviewPicture() {
    return VorelPHPData::IsIosVerify() &&
           AssetManagement::AssetBundleVerifyLoader::VerifyAssetLoad(
               *this, m_SpriteAssetName.substr(0, m_SpriteAssetName.find('.')));
}

void XImage::ReleaseSprite() {
    const bool isDownloaded = std::exchange(m_IsDownloaded, false);
    if (const auto sprite = std::exchange(m_RawSprite, nullptr)) {
        // A downloaded sprite did not come from the asset loader, so it is not given back there.
        if (!isDownloaded) AssetUtility::DestroyAsset(sprite);
        m_CurSpriteAssetName.clear();
        SetSprite(nullptr);
    }
    if (IsActiveAndEnabled()) Image::SetColor(kEmptyColor);
}

void XImage::ShowSprite(const engine::Ref<Sprite>& sprite) {
    // Once the name is forgotten, setting the same one again counts as a change and loads anew.
    if (!sprite && m_RawSprite) m_SpriteAssetName.clear();
    ReleaseSprite();
    // Follows the release, which clears this name.
    m_CurSpriteAssetName = m_SpriteAssetName;
    if (!sprite) return;
    m_RawSprite = sprite;
    SetSprite(sprite);
    if (autoSetNativeSize) SetNativeSize();
    if (m_CacheColor) Image::SetColor(*m_CacheColor);
}

// Takes the URL by value, for the routine runs on after its caller has returned. A failed request
// or an unreadable picture ends it and leaves the present sprite.
engine::Routine XImage::Download(std::string url) {
    const auto request = engine::WebRequest::Get(url);
    request->SetSizeLimit(kMaxDownloadBytes);
    request->SetTimeout(kDownloadSeconds);
    co_await request->Send();
    if (!request->GetError().empty()) co_return;
    const auto texture = engine::Texture2D::Decode(request->GetData(), url);
    if (!texture) co_return;
    ShowSprite(engine::MakeAsset<Sprite>(texture));
    // Set after `ShowSprite`, which resets the flag while it releases the former sprite.
    m_IsDownloaded = true;
    onComplete();
}

}  // namespace xgame::XGUI
