#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/canvas/graphics/Image.h"

namespace xgame::AssetManagement {
class AssetInternalLoader;
}

namespace xgame::XGUI {

/// An image that fetches its sprite by asset name or web address, and is clear until it has one.
class XImage : public engine::Image {
public:
    static void Describe(engine::TypeBuilder<XImage>& type);

    const std::string& GetSpriteAssetName() const { return m_SpriteAssetName; }
    /// Loads in the frames that follow. An empty name leaves a plain rectangle.
    void SetSpriteAssetName(const std::optional<std::string>& assetName);
    const std::string& GetImageUrl() const { return m_ImageUrl; }
    /// Downloads only if the image is active now.
    void SetImageUrl(const std::optional<std::string>& url);
    /// Gives back the sprite that it holds, and then forgets its name too.
    void ClearSprite();

    /// An invisible image draws nothing, but the pointer still hits it.
    bool IsVisible() const { return m_Visible; }
    virtual void SetVisible(bool visible);
    void SetColor(engine::Color color) override;
    void SetRaycastTarget(bool isTarget) override;

    bool changeClearOld = true;
    bool autoSetNativeSize = true;
    /// After a sprite has arrived, or its load has failed.
    engine::Callback<void()> onComplete;

protected:
    void PopulateMesh(engine::VertexBuilder& mesh) override;
    bool IsClippedAcrossCanvases() const override { return m_IsCanSortingMask; }

    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    enum class Load { Idle, Requested, Begun };

    void SetLoad(Load load);
    bool ShowReviewPicture();
    void ReleaseSprite();
    void ShowSprite(const engine::Ref<engine::Sprite>& sprite);
    engine::Routine Download(std::string url);

    std::string m_SpriteAssetName;
    std::string m_ImageUrl;
    bool m_Visible = true;
    /// Spreads the loads of a screenful of images over some frames.
    bool m_WaitFrame = false;
    bool m_IsCanSortingMask = false;

    engine::Ref<engine::Sprite> m_RawSprite;
    bool m_IsDownloaded = false;
    std::string m_CurSpriteAssetName;
    /// The colour to draw a sprite in; empty until it wakes or is given one.
    std::optional<engine::Color> m_CacheColor;
    bool m_DefRaycastTarget = true;
    Load m_Load = Load::Idle;
    std::shared_ptr<AssetManagement::AssetInternalLoader> m_Loader;
};

}  // namespace xgame::XGUI
