/*
 * Loads one emoji atlas and draws the quads that the registry collects for it. Waking starts the
 * load, and its completion stores the atlas, announces it through assetLoadDone and marks the
 * graphic dirty. The registry then sets a mesh, which PopulateMesh turns into quads. Texture and
 * material fall back to those of the base class until there is an atlas.
 */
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
        .Stored<&SpriteGraphic::m_Id>("id")
        .Stored<&SpriteGraphic::m_Size>("size")
        .Stored<&SpriteGraphic::m_Width>("width")
        .Stored<&SpriteGraphic::m_SpriteAsset>("m_spriteAsset")
        .Stored<&SpriteGraphic::m_CellAmount>("_cellAmount")
        .Stored<&SpriteGraphic::m_Speed>("_speed");
}

// Marks the vertices dirty even for an equal mesh, so the registry compares before it calls.
void SpriteGraphic::SetMeshInfo(std::optional<MeshInfo> meshInfo) {
    m_MeshInfo = std::move(meshInfo);
    SetVerticesDirty();
}

engine::Ref<engine::Texture> SpriteGraphic::GetMainTexture() {
    return m_SpriteAsset && m_SpriteAsset->texSource ? m_SpriteAsset->texSource
                                                     : Graphic::GetMainTexture();
}

engine::Ref<engine::Material> SpriteGraphic::GetMaterial() {
    // Without an atlas the base material is returned and not cached, because the keyword and
    // _MaxUVX below come from the atlas. Once made, the material is reused, so later changes to
    // those values do not reach it.
    if (m_DefaultMater || !m_SpriteAsset)
        return m_DefaultMater ? m_DefaultMater : Graphic::GetMaterial();
    m_DefaultMater = engine::MakeAsset<engine::Material>(XShader::GetShader(kDefaultShader));
    m_DefaultMater->SetFloat("_CellAmount", static_cast<float>(m_CellAmount));
    m_DefaultMater->SetFloat("_Speed", m_Speed);
    m_SpriteAsset->isStatic ? m_DefaultMater->DisableKeyword("EMOJI_ANIMATION")
                            : m_DefaultMater->EnableKeyword("EMOJI_ANIMATION");
    m_DefaultMater->SetFloat("_MaxUVX", m_SpriteAsset->maxUVX);
    return m_DefaultMater;
}

void SpriteGraphic::OnWake() {
    Graphic::OnWake();
    // An atlas that is already referenced decides what is loaded: one named "Faces" gives
    // "Faces.asset". Otherwise the stored name is used.
    if (m_SpriteAsset) m_TemplateAsset = m_SpriteAsset->GetName() + ".asset";
    m_Loader = AssetUtility::LoadAsset<SpriteAsset>(m_TemplateAsset, false);
    if (m_Loader) m_Loader->onComplete.Add(this, &SpriteGraphic::OnLoaded);
}

void SpriteGraphic::OnLoaded(AssetInternalLoader& loader) {
    // A failed load keeps the atlas referenced before, if any, and that one is still announced
    // below.
    if (loader.GetError().empty()) {
        if (const auto loaded = loader.GetRawObject<SpriteAsset>()) m_SpriteAsset = loaded;
    }
    DropLoader();
    // The registry builds its groups from it and rebuilds the texts that waited.
    if (m_SpriteAsset) assetLoadDone(m_SpriteAsset);
    SetAllDirty();
}

void SpriteGraphic::DropLoader() {
    // The member is emptied first while the local pointer keeps the loader alive for the removal.
    // A second call finds nothing to do.
    if (const auto loader = std::exchange(m_Loader, nullptr)) {
        loader->onComplete.Remove(this, &SpriteGraphic::OnLoaded);
    }
}

void SpriteGraphic::OnDestroy() {
    m_DefaultMater = nullptr;
    m_MeshInfo.reset();
    DropLoader();
    assetLoadDone.Clear();
    // Destroys the atlas only if the asset cache knows it as a raw object; any other atlas is left
    // alone.
    if (m_SpriteAsset && AssetCache::ContainsRawObject(*m_SpriteAsset)) {
        AssetUtility::DestroyAsset(std::exchange(m_SpriteAsset, nullptr));
        m_TemplateAsset.clear();
    }
    SetMaterial(nullptr);
    Graphic::OnDestroy();
}

void SpriteGraphic::PopulateMesh(engine::VertexBuilder& mesh) {
    if (!m_MeshInfo || !m_SpriteAsset) return;
    const auto& vertices = m_MeshInfo->vertices;
    const auto& uvs = m_MeshInfo->uvs;
    const engine::Color32 color(GetColor());
    // Counts whole quads that have both positions and uvs: 10 vertices with 8 uvs give 2 quads,
    // and the rest is ignored.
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
