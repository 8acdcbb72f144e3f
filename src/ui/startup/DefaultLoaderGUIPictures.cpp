// The loading screen's pictures: the start images that it rotates on the first launch, and the
// pictures that the scripts ask for before the game is re-entered.
#include <algorithm>

#include "assets/AssetUtility.h"
#include "core/config/XConfig.h"
#include "core/storage/XFileUtility.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SceneNode.h"
#include "ui/startup/DefaultLoaderGUI.h"

namespace xgame {
namespace {

using AssetManagement::AssetCache;
using AssetManagement::AssetUtility;
using engine::Image;
using engine::Ref;
using engine::Sprite;

// Counts from the moment a picture is put up, so its fade-in is part of it. Both fades must stay
// shorter than this: FadeTo does not stop a running fade, and one that outlasted the wait would go
// on changing the alpha that Show has just reset.
constexpr float kStartImageSeconds = 4;
constexpr float kFadeOutSeconds = 0.2f;
constexpr float kFadeInSeconds = 1;

/// The name lists the pictures, then the information slot.
constexpr char kRequestSeparator = ';';

// Sets the whole colour, alpha included, so m_Color1 prepares a layer for fading in and m_Color2
// shows it at once.
void Show(Image& image, const Ref<Sprite>& sprite, engine::Color color) {
    image.SetSprite(sprite);
    image.SetColor(color);
}

}  // namespace

// Reads each picture just before its turn. With three readable ones, they go up at about 0, 4 and
// 8 seconds, and the third stays. The list is taken by value because the routine still needs it
// after the waits. A picture that fails to read is passed over without a wait.
engine::Routine DefaultLoaderGUI::AgentLoadUI(std::vector<std::string> images) {
    bool isSetUp = false;
    for (size_t i = 0; i < images.size(); ++i) {
        std::string error;
        const Ref<Sprite> sprite = XFileUtility::ReadStreamingImgEx(images[i], error);
        m_TotalStartImages.push_back(sprite);
        if (!error.empty()) continue;
        // The layers are set up only once a picture has been read, so if all reads fail, OnSwithUI
        // never runs and the splash is not hidden from here.
        if (!isSetUp) {
            isSetUp = true;
            OnSwithUI();
        }
        // Tested on every turn, since the layer may not have been found, or may be gone after a
        // wait.
        if (!m_Imag) co_return;
        if (i == 0) {
            Show(*m_Imag, sprite, m_Color2);
        } else {
            FadeTo(m_ImagePre, 0, kFadeOutSeconds);
            Show(*m_Imag, sprite, m_Color1);
            FadeTo(m_Imag, 1, kFadeInSeconds);
        }
        if (i + 1 == images.size()) co_return;
        co_await engine::Seconds(kStartImageSeconds);
        // The picture goes behind, so that the next one fades in above it.
        if (m_ImagePre) Show(*m_ImagePre, sprite, m_Color2);
    }
}

void DefaultLoaderGUI::OnSwithUI() {
    m_Imag = FindImage("Canvas/Image_bg1");
    m_ImagePre = FindImage("Canvas/Image_bg2");
    for (const Ref<Image>& layer : {m_Imag, m_ImagePre}) {
        if (!layer) continue;
        layer->SetColor(m_Color1);
        layer->GetNode().SetActive(true);
    }
    if (const Ref<Image> black = FindImage("Canvas/Image_black")) {
        black->SetColor(engine::Color::Black());
        black->GetNode().SetActive(true);
    }
    // Comes last, when the black backing and the layers are already active.
    const auto config = XConfig::GetDefaultConfig();
    if (config && config->IsSDKPattern()) s_HideSplash();
}

void DefaultLoaderGUI::FadeTo(const Ref<Image>& image, float alpha, float seconds) {
    if (!image) return;
    Image& target = *image;
    // Starts from the image's present alpha. Each step reads the colour again and replaces only
    // its alpha.
    engine::Tweens::To(
        &target, [&target] { return target.GetColor().a; },
        [&target](float at) {
            engine::Color color = target.GetColor();
            color.a = at;
            target.SetColor(color);
        },
        alpha, seconds);
}

// A request that is already held wins: a later one completes at once and changes nothing. For
// "a;b;3" the slot becomes 3, "a" loads for position 1 and "b" for position 2, so m_LoadCount is
// 2. A last part that is no number gives slot 0.
void DefaultLoaderGUI::LoadImg(const std::optional<std::string>& name,
                               engine::Callback<void()> completion) {
    if (m_SpriteAssetName && !m_SpriteAssetName->empty()) return completion();
    if (!name || name->empty()) {
        m_SpriteAssetName.reset();
        return completion();
    }
    // Must be stored before any load starts, because a cached picture reaches FinishRequestIfDone
    // immediately.
    m_OnComplete = std::move(completion);
    m_SpriteAssetName = name;
    std::vector<std::string> parts = engine::Split(*name, kRequestSeparator);
    if (parts.size() >= 2) {
        m_ImgIndex = engine::ParseInt(parts.back()).value_or(0);
        parts.pop_back();
    }
    // Every load is counted before any starts, since one may finish at once.
    m_CurLoadImgIndex = 0;
    m_LoadCount =
        static_cast<int>(std::ranges::count_if(parts, [](auto& p) { return !p.empty(); }));
    if (m_LoadCount == 0) return FinishRequestIfDone();
    for (size_t p = 0; p < parts.size(); ++p) {
        // The position comes from the place in the name, so an empty part is skipped without
        // shifting the ones after it.
        if (!parts[p].empty()) StartRoutine(LoadAsync(parts[p], static_cast<int>(p) + 1));
    }
}

// Each path ends in exactly one SetSprite call, which the count relies on. The name is a copy
// because the caller's list is gone by the time the wait ends.
engine::Routine DefaultLoaderGUI::LoadAsync(std::string assetName, int position) {
    if (AssetCache::ContainsRawObject(assetName)) {
        SetSprite(AssetCache::GetRawObject<Sprite>(assetName), position);
        co_return;
    }
    const auto loader = AssetUtility::LoadAsset<Sprite>(assetName, false);
    if (!loader) {
        SetSprite(nullptr, position);
        co_return;
    }
    co_await loader;
    SetSprite(loader->GetError().empty() ? loader->GetRawObject<Sprite>() : nullptr, position);
}

void DefaultLoaderGUI::SetSprite(const Ref<Sprite>& sprite, int position) {
    // Failed loads arrive as null and count too, otherwise one missing picture would hold back the
    // completion for good.
    ++m_CurLoadImgIndex;
    if (position == 1) {
        m_CurSprite1 = sprite;
    } else if (position == 2) {
        m_CurSprite2 = sprite;
    } else if (sprite) {
        AssetUtility::DestroyAsset(sprite);  // Loaded ahead of need, and shown nowhere.
    }
    FinishRequestIfDone();
}

void DefaultLoaderGUI::FinishRequestIfDone() {
    if (m_CurLoadImgIndex == m_LoadCount) m_OnComplete.Take()();
}

}  // namespace xgame
