/*
 * Assembles a character on its node from a list of part entries as soon as it wakes. The entries'
 * templates are cloned, handed to XStoryAvatar and lit; entries marked as copies first take their
 * templates from the main avatar through the game interface. Dyeing comes last, because it looks
 * the copied parts up in the avatar. Renderers are remembered so that UpdateCustomDir can write
 * changed light values later, and templates taken from the main avatar so that OnDestroy can give
 * their references back.
 */
#include "scene/story/XSCreateStoryAvatar.h"

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/components/Renderer.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "scene/materials/XMaterialComponent.h"
#include "scene/story/XSInterface.h"
#include "scene/story/XStoryAvatar.h"
#include "scene/story/XStoryAvatarPart.h"

namespace xgame {
namespace {

using engine::Ref;
using engine::SceneNode;

const engine::PropertyId& EnabledCustomLightId() {
    // Built on the first call and shared by all later ones.
    static const engine::PropertyId s_Id("_EnabledCustomLight");
    return s_Id;
}

const engine::PropertyId& LightDirId() {
    static const engine::PropertyId s_Id("_LightDir");
    return s_Id;
}

Ref<SceneNode> Instantiate(const Ref<SceneNode>& preset) {
    return preset ? preset->Clone() : nullptr;
}

}  // namespace

void XSCreateStoryAvatar::Describe(engine::TypeBuilder<XSCreateStoryAvatar>& type) {
    using C = XSCreateStoryAvatar;
    type.Stored<&C::m_IsUI>("isUI")
        .Stored<&C::m_IsShadows>("isShadows")
        .Stored<&C::m_AvatarParts>("avatarParts")
        .StoredField<&C::customLightDirection>("customLigthDirction")
        .StoredField<&C::enabledCustomLight>("enabledCustomLight")
        .Method<&C::UpdateCustomDir>("UpdateCustomDir");
}

void XSCreateStoryAvatar::OnWake() {
    m_Avatar = &GetNode().GetOrAddComponent<XStoryAvatar>();
    m_Avatar->SetUI(m_IsUI);
    m_Avatar->SetCastShadow(m_IsShadows);
    for (AvatarPartInfo& info : m_AvatarParts) {
        if (m_Avatar) AddPart(info);
    }
    WearMainAvatarColor();
}

void XSCreateStoryAvatar::WearMainAvatarColor() {
    const auto& game = XSInterface::s_GameInterface;
    // The colours are for copied parts alone, so a character built only from its own templates is
    // left undyed.
    if (!game || m_CopiedParts.empty() || !m_Avatar) return;
    const std::optional<AvatarColor> color = game->GetMainAvatarColor();
    if (!color) return;
    for (const int type : m_CopiedParts) {
        const auto part = m_Avatar->GetPart(type);
        const auto& mesh = part ? part->GetMeshSceneNode() : nullptr;
        if (!mesh) continue;
        auto* component = mesh->GetComponent<XMaterialComponent>();
        if (!component) {
            component = &mesh->AddComponent<XMaterialComponent>();
            component->Initialize();
        }
        color->Dye(*component, type);
    }
}

void XSCreateStoryAvatar::AddPart(AvatarPartInfo& info) {
    // Must run before the cloning, as it replaces the two templates cloned below.
    if (info.isCopyMain) TakeMainAvatarPart(info);
    const auto skeleton = Instantiate(info.sklPreset);
    const auto mesh = Instantiate(info.meshPreset);
    const auto boneEffect = Instantiate(info.boneEffect);
    const auto part = m_Avatar->AddPart(static_cast<int>(info.ptype), skeleton, mesh,
                                        static_cast<int>(info.attType), info.attBoneName);
    if (!part) return;
    part->LoadBoneEffect(boneEffect);
    // The skeleton is asked of the part, and no animator is added unless the entry has a
    // controller.
    if (const auto& node = part->GetSkeletonSceneNode(); node && info.controller) {
        auto& animator = node->GetOrAddComponent<engine::Animator>();
        animator.SetCullingMode(engine::AnimatorCullingMode::AlwaysAnimate);
        animator.SetController(info.controller);
    }
    if (skeleton) ApplyCustomLight(*skeleton);
    if (mesh) ApplyCustomLight(*mesh);
}

void XSCreateStoryAvatar::TakeMainAvatarPart(AvatarPartInfo& info) {
    const auto& game = XSInterface::s_GameInterface;
    if (!game) return;
    const auto main = game->GetMainAvatarPart(static_cast<int>(info.ptype));
    // With no such part on the main avatar, the entry keeps its own templates and is not listed
    // for dyeing.
    if (!main) return;
    m_CopiedParts.push_back(static_cast<int>(info.ptype));
    info.sklPreset = main->sklPreset;
    info.meshPreset = main->meshPreset;
    // One item is kept per reference: a part with both a skeleton and a mesh adds two, and a
    // template taken twice is listed twice.
    for (const auto& taken : {main->sklPreset, main->meshPreset}) {
        if (taken) m_TakenTemplates.push_back(taken);
    }
}

void XSCreateStoryAvatar::ApplyCustomLight(SceneNode& instance) {
    for (auto* renderer : instance.GetComponentsInChildren<engine::Renderer>(true)) {
        // Renderers without a material are not remembered either, so later light changes pass them
        // by.
        if (!renderer->GetSharedMaterial()) continue;
        WriteCustomLight(*renderer);
        m_Renderers.emplace_back(renderer);
    }
}

void XSCreateStoryAvatar::WriteCustomLight(engine::Renderer& renderer) const {
    const auto material = renderer.GetMaterial();
    // A material without the switch property gets no direction either.
    if (!material || !material->HasProperty(EnabledCustomLightId())) return;
    material->SetFloat(EnabledCustomLightId(), enabledCustomLight ? 1.0f : 0.0f);
    // The direction is written even while the light is off; (0, 1, 0) becomes (0, 1, 0, 0).
    if (material->HasProperty(LightDirId())) {
        const engine::Vector3 dir = customLightDirection;
        material->SetVector(LightDirId(), {dir.x, dir.y, dir.z, 0});
    }
}

void XSCreateStoryAvatar::UpdateCustomDir() {
    // Loops over a copy, so the list may change meanwhile without breaking the iteration.
    for (const auto& renderer : std::vector(m_Renderers)) {
        if (renderer) WriteCustomLight(*renderer);
    }
}

void XSCreateStoryAvatar::OnDestroy() {
    // The avatar is cleared before the templates its parts were cloned from are given back.
    if (m_Avatar) m_Avatar->Clear();
    m_Renderers.clear();
    const auto& game = XSInterface::s_GameInterface;
    // Only what the main avatar handed out goes back; the cut-scene's own templates are not ours.
    for (const auto& taken : std::exchange(m_TakenTemplates, {})) {
        if (game && taken && game->CacheContainsRawObject(taken)) game->DestroyAsset(taken, 0);
    }
}

}  // namespace xgame
