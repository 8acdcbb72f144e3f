/*
 * Puts an avatar's settings on one part's renderers, through the `XMaterialComponent` taken from
 * the node that carries them. Most updates read the current values from the part's avatar, so they
 * can be repeated at will, and do nothing without an avatar or a component. SwitchShader works
 * beside the component: it lends renderers a shared material and saves their own until
 * RecoverShaders. Clear undoes both ways before the pieces are given up.
 */
#include "scene/avatar/AvatarPartLooks.h"

#include "assets/XShader.h"
#include "engine/render/Material.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "scene/avatar/AvatarPartType.h"
#include "scene/avatar/XAvatar.h"
#include "scene/avatar/XAvatarPart.h"
#include "scene/looks/EtDiffuseAgent.h"
#include "scene/materials/XMaterialComponent.h"
#include "scene/shadows/XProjShadow.h"

namespace xgame {

using engine::Ref;

// A null node leaves the component taken earlier in place. A node that already has the component
// keeps it, so Initialize runs on each take.
void AvatarPartLooks::TakeMaterials(const Ref<engine::SceneNode>& node) {
    if (!node) return;
    m_Materials = &node->GetOrAddComponent<XMaterialComponent>();
    m_Materials->Initialize();
}

void AvatarPartLooks::UpdateQuality(const XAvatarPart& part) {
    const Ref<XAvatar>& avatar = part.GetXAvatar();
    if (!avatar) return;
    if (m_Materials) {
        m_Materials->SetUIShow(avatar->isUI);
        m_Materials->SetAutoQuality(avatar->materialAutoQuality);
        m_Materials->UpdateMaterialKeyword();
        m_Materials->CheckReplaceFurShader();
    }
    UpdateLight(avatar->customLightEnabled, avatar->customLightDirection, avatar->customLightColor);
}

void AvatarPartLooks::UpdateShader(const XAvatarPart& part) {
    const Ref<XAvatar>& avatar = part.GetXAvatar();
    if (!m_Materials || !avatar) return;
    const int type = part.GetPartType();
    // For example, a right weapon (type 3) on an x-rayed avatar only gets its dye and keeps the
    // shader it has, while the body (type 1) goes on to the switch.
    const bool takesXray = type == ToInt(AvatarPartType::Mount) ||
                           type == ToInt(AvatarPartType::Body) ||
                           type == ToInt(AvatarPartType::Head);
    if (avatar->GetExtShaderName() == XAvatar::kXrayName && !takesXray) {
        return UpdateColor(part);
    }
    const bool found =
        m_Materials->UpdateMaterialShader(avatar->GetRepShaderName(), avatar->GetExtShaderName());
    // The dye goes on after the shader switch; the quality pass, which ends with the light, is
    // repeated only when the component reports a change.
    UpdateColor(part);
    if (found) UpdateQuality(part);
}

void AvatarPartLooks::UpdateLight(bool enabled, engine::Vector3 dir, engine::Color color) {
    if (m_Materials) m_Materials->UpdateMaterialLight(enabled, dir, color);
}

void AvatarPartLooks::UpdateColor(const XAvatarPart& part) {
    const Ref<XAvatar>& avatar = part.GetXAvatar();
    if (!m_Materials || !avatar) return;
    m_Materials->isUpdateOrder = avatar->isNode;
    avatar->GetAvatarColor().Dye(*m_Materials, part.GetPartType());
}

void AvatarPartLooks::UpdateShadow(XAvatarPart& part, bool isRemove) {
    const auto& renderer = part.GetSkinnedMeshRenderer();
    const Ref<XAvatar>& avatar = part.GetXAvatar();
    if (!renderer || !avatar) return;
    // `isUI` picks the shadow on adding and on removing alike, so it must be the same at both
    // calls for the removal to reach the registration.
    const Ref<XProjShadow> shadow = avatar->isUI ? XProjShadow::GetGui() : XProjShadow::GetScene();
    if (!shadow) return;
    isRemove ? shadow->RemoveCast(renderer) : shadow->AddCast(renderer);
}

void AvatarPartLooks::Clear(XAvatarPart& part) {
    RecoverShaders();
    // The member is emptied before Reset runs, so a call that comes back here meanwhile finds no
    // component.
    if (const auto component = std::exchange(m_Materials, nullptr)) component->Reset();
    // Makes an agent if there is none, then binds it to the present renderer, so this must come
    // while the part still has that renderer.
    GetDiffuseAgent(part)->Restore();
    m_DiffuseAgent = nullptr;
}

AvatarPartLooks::Renderers AvatarPartLooks::SwitchShader(const XAvatarPart& part,
                                                         const std::string& shaderName) {
    if ((!part.GetMeshSceneNode() && !part.GetSkeletonSceneNode()) || !m_Materials) return {};
    const Renderers& renderers = m_Materials->GetSkinnedRenderers();
    if (renderers.empty()) return {};
    const auto shader = XShader::GetShader(shaderName);
    if (!shader) return {};
    const auto material = engine::MakeAsset<engine::Material>(shader);
    for (const auto& renderer : renderers) {
        // A second switch before RecoverShaders skips the renderers already saved; otherwise the
        // lent material would be saved as their own and the original lost.
        if (!renderer || m_SavedMaterials.contains(renderer)) continue;
        const auto& own = renderer->GetSharedMaterials();
        m_SavedMaterials.emplace(renderer, own);
        if (!own.empty() && own.front()) material->SetMainTexture(own.front()->GetMainTexture());
        renderer->SetSharedMaterial(material);
    }
    return renderers;
}

void AvatarPartLooks::RecoverShaders() {
    for (const auto& [renderer, materials] : m_SavedMaterials) {
        // SwitchShader never saves a null renderer, so one that tests false here has gone since.
        if (renderer) renderer->SetSharedMaterials(materials);
    }
    m_SavedMaterials.clear();
}

const std::shared_ptr<XGame::Scene::EtDiffuseAgent>& AvatarPartLooks::GetDiffuseAgent(
    XAvatarPart& part) {
    if (!m_DiffuseAgent) m_DiffuseAgent = std::make_shared<XGame::Scene::EtDiffuseAgent>();
    // Bound anew on each call, as the part's renderer may have changed since the last one.
    m_DiffuseAgent->SetRenderer(part.GetSkinnedMeshRenderer());
    return m_DiffuseAgent;
}

void AvatarPartLooks::SetDiffuseAgent(std::shared_ptr<XGame::Scene::EtDiffuseAgent> agent) {
    m_DiffuseAgent = std::move(agent);
}

}  // namespace xgame
