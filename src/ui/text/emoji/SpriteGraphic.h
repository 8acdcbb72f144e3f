#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/canvas/graphics/Graphic.h"
#include "ui/text/emoji/MeshInfo.h"

namespace xgame::AssetManagement {
class AssetInternalLoader;
}

namespace xgame::XGUI::EmojiText {

class SpriteAsset;

/// Draws the emoji of one atlas for every text under a registry, in one mesh.
class SpriteGraphic : public engine::Graphic {
public:
    /// The pointer reaches the links of the texts below.
    SpriteGraphic() { SetRaycastTarget(false); }

    using SpriteAssetLoadDone = engine::Callback<void(const engine::Ref<SpriteAsset>& asset)>;

    static constexpr const char* kDefaultShader = "X_Shader/G_GUI/Emoji";

    static void Describe(engine::TypeBuilder<SpriteGraphic>& type);

    const engine::Ref<SpriteAsset>& GetSpriteAsset() const { return m_SpriteAsset; }
    int GetId() const { return m_Id; }
    float GetSize() const { return m_Size; }
    float GetWidth() const { return m_Width; }
    const std::optional<MeshInfo>& GetMeshInfo() const { return m_MeshInfo; }
    /// Rebuilds the layer.
    void SetMeshInfo(std::optional<MeshInfo> meshInfo);

    engine::Ref<engine::Texture> GetMainTexture() override;
    /// Made on first use once there is an atlas, on the shader that animates emoji.
    engine::Ref<engine::Material> GetMaterial() override;

    /// Set by the registry.
    SpriteAssetLoadDone assetLoadDone;

protected:
    void OnWake() override;
    void OnDestroy() override;
    void PopulateMesh(engine::VertexBuilder& mesh) override;

private:
    void OnLoaded(AssetManagement::AssetInternalLoader& loader);
    void DropLoader();

    engine::Ref<engine::Material> m_DefaultMater;
    std::string m_TemplateAsset;
    int m_Id = 0;
    float m_Size = 0;
    float m_Width = 0;
    engine::Ref<SpriteAsset> m_SpriteAsset;
    int m_CellAmount = 1;
    float m_Speed = 0;
    std::optional<MeshInfo> m_MeshInfo;
    std::shared_ptr<AssetManagement::AssetInternalLoader> m_Loader;
};

}  // namespace xgame::XGUI::EmojiText
