#include "ui/text/emoji/SpriteGraphic.h"

#include "assets/AssetUtility.h"
#include "assets/XShader.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/script/TypeBuilder.h"
#include "ui/text/emoji/SpriteAsset.h"

namespace xgame::XGUI::EmojiText {

using AssetManagement::AssetCache;
using AssetManagement::AssetInternalLoader;
using AssetManagement::AssetUtility;

void SpriteGraphic::Describe(engine::TypeBuilder<SpriteGraphic>& type) {
    type.Stored<&SpriteGraphic::m_TemplateAsset>("m_TemplateAsset")
        .Stored<&SpriteGraphic::id>("id")
        .Stored<&SpriteGraphic::size>("size")
        .Stored<&SpriteGraphic::width>("width")
        .Stored<&SpriteGraphic::m_spriteAsset>("m_spriteAsset")
        .Stored<&SpriteGraphic::_cellAmount>("_cellAmount")
        .Stored<&SpriteGraphic::_speed>("_speed");
}

void SpriteGraphic::SetMeshInfo(std::optional<MeshInfo> meshInfo) {
    m_MeshInfo = std::move(meshInfo);
    SetVerticesDirty();
}

engine::Ref<engine::Texture> SpriteGraphic::GetMainTexture() {
    return m_spriteAsset && m_spriteAsset->TexSource ? m_spriteAsset->TexSource
                                                     : Graphic::GetMainTexture();
}

engine::Ref<engine::Material> SpriteGraphic::GetMaterial() {
    if (m_DefaultMater || !m_spriteAsset)
        return m_DefaultMater ? m_DefaultMater : Graphic::GetMaterial();
    m_DefaultMater = engine::MakeAsset<engine::Material>(XShader::GetShader(_defaultShader));
    m_DefaultMater->SetFloat("_CellAmount", static_cast<float>(_cellAmount));
    m_DefaultMater->SetFloat("_Speed", _speed);
    m_spriteAsset->IsStatic ? m_DefaultMater->DisableKeyword("EMOJI_ANIMATION")
                            : m_DefaultMater->EnableKeyword("EMOJI_ANIMATION");
    m_DefaultMater->SetFloat("_MaxUVX", m_spriteAsset->maxUVX);
    return m_DefaultMater;
}

void SpriteGraphic::OnWake() {
    Graphic::OnWake();
    if (m_spriteAsset) m_TemplateAsset = m_spriteAsset->GetName() + ".asset";
    m_Loader = AssetUtility::LoadAsset<SpriteAsset>(m_TemplateAsset, false);
    if (m_Loader) m_Loader->onComplete.Add(this, &SpriteGraphic::OnLoaded);
}

void SpriteGraphic::OnLoaded(AssetInternalLoader& loader) {
    if (loader.GetError().empty()) {
        if (const auto loaded = loader.GetRawObject<SpriteAsset>()) m_spriteAsset = loaded;
    }
    DropLoader();
    // The registry builds its groups from it and rebuilds the texts that waited.
    if (m_spriteAsset) assetLoadDone(m_spriteAsset);
    SetAllDirty();
}

void SpriteGraphic::DropLoader() {
    if (const auto loader = std::exchange(m_Loader, nullptr)) {
        loader->onComplete.Remove(this, &SpriteGraphic::OnLoaded);
    }
}

void SpriteGraphic::OnDestroy() {
    m_DefaultMater = nullptr;
    m_MeshInfo.reset();
    DropLoader();
    assetLoadDone.Clear();
    if (m_spriteAsset && AssetCache::ContainsRawObject(*m_spriteAsset)) {
        AssetUtility::DestroyAsset(std::exchange(m_spriteAsset, nullptr));
        m_TemplateAsset.clear();
    }
    SetMaterial(nullptr);
    Graphic::OnDestroy();
}

void SpriteGraphic::PopulateMesh(engine::VertexBuilder& mesh) {
    if (!m_MeshInfo || !m_spriteAsset) return;
    const auto& vertices = m_MeshInfo->Vertices;
    const auto& uvs = m_MeshInfo->UVs;
    const engine::Color32 color(GetColor());
    const size_t quads = std::min(vertices.size(), uvs.size()) / 4;
    for (size_t quad = 0; quad < quads; ++quad) {
        std::array<engine::Vertex, 4> corners;
        for (size_t k = 0; k < 4; ++k) {
            corners[k] = {
                .position = vertices[4 * quad + k], .color = color, .uv = uvs[4 * quad + k]};
        }
        mesh.AddQuad(corners);
    }
}

}  // namespace xgame::XGUI::EmojiText
