/*
 * Swaps a skinned renderer's shared material for one made from the ghost-eye shader, and swaps the
 * old one back. SetRenderer notes the material to return to, PlayGhostEye builds and puts on the
 * replacement, and Reset undoes that. The replacement is kept from one play to the next until
 * Clean gives it up. A renderer has to be set before playing, or nothing happens.
 */
#include "scene/looks/EtGhostEyeAgent.h"

#include "assets/AssetCache.h"
#include "assets/AssetUtility.h"
#include "assets/XShader.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/script/TypeBuilder.h"
#include "scene/looks/LookProperties.h"

namespace xgame::XGame::Scene {

using AssetManagement::AssetCache;
using AssetManagement::AssetUtility;
using engine::Material;
using engine::Ref;

void EtGhostEyeAgent::Describe(engine::TypeBuilder<EtGhostEyeAgent>& type) {
    using A = EtGhostEyeAgent;
    type.Constructor<>()
        .Property<&A::GetRenderer, &A::SetRenderer>("renderer")
        .Property<&A::IsGhostEye>("isGhostEye")
        .Method<&A::PlayGhostEye>("PlayGhostEye")
        .Method<&A::GetColorMaterial>("GetColorMaterial(srcMateria)")
        .Method<&A::Reset>("Reset")
        .Method<&A::Clean>("Clean");
}

void EtGhostEyeAgent::SetRenderer(const Ref<engine::SkinnedMeshRenderer>& renderer) {
    // Setting the same renderer again must not read its material again: during the effect that is
    // the ghost-eye one, and Reset would then bring back the wrong look.
    if (renderer == m_Renderer) return;
    m_Renderer = renderer;
    if (renderer) m_OldMaterial = renderer->GetSharedMaterial();
}

void EtGhostEyeAgent::PlayGhostEye() {
    if (m_IsGhostEye || !m_Renderer) return;
    GetColorMaterial(m_OldMaterial);
    // Without a material the flag stays false, so a later call tries again.
    if (!m_ColorMaterial) return;
    m_Renderer->SetSharedMaterial(m_ColorMaterial);
    m_IsGhostEye = true;
}

void EtGhostEyeAgent::GetColorMaterial(const Ref<Material>&) {
    if (m_ColorMaterial) return;
    const auto shader = XShader::GetShader(kShaderName);
    if (!shader) return;
    m_ColorMaterial = engine::MakeAsset<Material>(shader);
    const LookProperties& ids = GetLookProperties();
    if (m_OldMaterial)
        m_ColorMaterial->SetTexture(ids.mainTex, m_OldMaterial->GetTexture(ids.mainTex));
}

void EtGhostEyeAgent::Reset() {
    if (m_OldMaterial && m_Renderer) m_Renderer->SetSharedMaterial(m_OldMaterial);
    m_IsGhostEye = false;
}

void EtGhostEyeAgent::Clean() {
    // Has to come first, since it needs the renderer and the old material that are dropped below.
    Reset();
    if (m_ColorMaterial && AssetCache::ContainsRawObject(*m_ColorMaterial)) {
        AssetUtility::DestroyAsset(m_ColorMaterial);
    }
    m_ColorMaterial = nullptr;
    m_Renderer = nullptr;
    m_OldMaterial = nullptr;
}

}  // namespace xgame::XGame::Scene
