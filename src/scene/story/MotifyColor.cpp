/*
 * Passes a dye colour and a custom light on to the material components of a story avatar's parts.
 * Both setters keep their values and then reach the parts through GetMatComponent, which finds or
 * adds the component on a part's mesh and remembers the result by part type. The colour goes to
 * the body, both weapons and the head, the light to the body alone.
 */
#include "scene/story/MotifyColor.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "scene/avatar/AvatarPartType.h"
#include "scene/materials/XMaterialComponent.h"
#include "scene/story/XStoryAvatar.h"
#include "scene/story/XStoryAvatarPart.h"

namespace xgame {
void MotifyColor::Describe(engine::TypeBuilder<MotifyColor>& type) {
    using M = MotifyColor;
    type.Stored<&M::m_StoryAvatar>("StoryAvatar")
        .Stored<&M::m_CustomLightEnabled>("m_CustomLightEnabled")
        .Stored<&M::m_CustomLightColor>("m_CustomLightColor")
        .Stored<&M::m_CustomLightDirection>("m_CustomLigthDirction")
        .StoredProperty<&M::m_AvatarColor, &M::GetAvatarColor, &M::SetAvatarColor>("avatarColor")
        .Property<&M::GetMaterialComponentDictionary>("materialComponentDictionary")
        .Method<&M::SetCustomLight>("SetCustomLight(enabled, dir, color)")
        .Method<&M::GetMatComponent>("GetMatComponent(partType)")
        .Method<&M::ChangeAllColor>("ChangeAllColor");
}

void MotifyColor::OnWake() {
    // An avatar that is already set takes precedence over the one on this node.
    if (!m_StoryAvatar) m_StoryAvatar = GetNode().GetComponent<XStoryAvatar>();
}

void MotifyColor::SetAvatarColor(const AvatarColor& color) {
    m_AvatarColor = color;
    ChangeAllColor();
}

void MotifyColor::SetCustomLight(bool enabled, engine::Vector3 dir, engine::Color color) {
    m_CustomLightEnabled = enabled;
    m_CustomLightDirection = dir;
    m_CustomLightColor = color;
    if (const auto body = GetMatComponent(ToInt(AvatarPartType::Body))) {
        body->UpdateMaterialLight(enabled, dir, color);
    }
}

engine::Ref<XMaterialComponent> MotifyColor::GetMatComponent(int partType) {
    // A remembered null counts as known too, so a part that had no mesh when first asked for is
    // not looked up again.
    if (const auto known = m_Components.find(partType); known != m_Components.end()) {
        return known->second;
    }
    // Looked up again here in case there was no avatar on the node at wake.
    if (!m_StoryAvatar) m_StoryAvatar = GetNode().GetComponent<XStoryAvatar>();
    engine::Ref<XMaterialComponent> component;
    const auto part = m_StoryAvatar ? m_StoryAvatar->GetPart(partType) : nullptr;
    if (const auto& mesh = part ? part->GetMeshSceneNode() : nullptr) {
        component = mesh->GetComponent<XMaterialComponent>();
        if (!component) {
            component = &mesh->AddComponent<XMaterialComponent>();
            // Only a component added here is initialized; one found on the mesh is used as it is.
            component->Initialize();
        }
    }
    m_Components[partType] = component;
    return component;
}

void MotifyColor::ChangeAllColor() {
    for (const AvatarPartType type : {AvatarPartType::Body, AvatarPartType::RWeapon,
                                      AvatarPartType::LWeapon, AvatarPartType::Head}) {
        // Asking for the component also adds it to a mesh that has none, so dyeing prepares these
        // four parts.
        if (const auto component = GetMatComponent(ToInt(type))) {
            m_AvatarColor.Dye(*component, ToInt(type));
        }
    }
}

}  // namespace xgame
