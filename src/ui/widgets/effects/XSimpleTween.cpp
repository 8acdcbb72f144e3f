#include "ui/widgets/effects/XSimpleTween.h"

#include <map>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Material.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "ui/widgets/effects/EffectShaders.h"

namespace xgame::XGUI {
namespace {

/// The materials of the groups, for the whole run.
using GroupMaterials = std::map<std::string, engine::Ref<engine::Material>, std::less<>>;

}  // namespace

void XSimpleTween::Describe(engine::TypeBuilder<XSimpleTween>& type) {
    using Self = XSimpleTween;
    type.Stored<&Self::m_GroupName>("m_GroupName")
        .Stored<&Self::m_IncludeChild>("m_IncludeChild")
        .Stored<&Self::m_Graphic>("m_Graphic")
        .Stored<&Self::m_OffsetX>("m_OffsetX")
        .Stored<&Self::m_OffsetY>("m_OffsetY")
        .Stored<&Self::m_SpeedMove>("m_SpeedMove")
        .Stored<&Self::m_SpeedFade>("m_SpeedFade")
        .Field<&Self::material>("material")
        .Property<&Self::m_SpeedMove, &Self::SetSpeedMove>("speedMove")
        .Property<&Self::m_SpeedFade, &Self::SetSpeedFade>("speedFade")
        .Property<&Self::m_OffsetX, &Self::SetOffsetX>("offsetX")
        .Property<&Self::m_OffsetY, &Self::SetOffsetY>("offsetY")
        .Property<&Self::GetTweenType, &Self::SetTweenType>("tweenType")
        .Method<&Self::InitMaterial>("InitMaterial")
        .Method<&Self::UpdateTweenMaterial>("UpdateTweenMaterial")
        .Method<&Self::CheckMaterial>("CheckMaterial")
        .Method<&Self::GenNewMaterial>("GenNewMaterial");
}

void XSimpleTween::InitMaterial() {
    CheckMaterial();
    UpdateTweenMaterial();
}

void XSimpleTween::UpdateTweenMaterial() {
    if (!material) return;
    material->SetFloat("_SpeedMove", m_SpeedMove);
    material->SetFloat("_SpeedFade", m_SpeedFade);
    material->SetFloat("_ArangeX", m_OffsetX);
    material->SetFloat("_ArangeY", m_OffsetY);
}

void XSimpleTween::CheckMaterial() {
    if (m_GroupName.empty()) {
        return engine::LogError("XSimpleTween on \"" + GetNode().GetName() +
                                "\" has no group name");
    }
    if (material) return;
    material = GenNewMaterial();
    // Without the shader the graphics keep what they have, a gray look for one.
    if (!material) return;
    m_Graphic = GetNode().GetComponent<engine::Graphic>();
    if (m_Graphic) m_Graphic->SetMaterial(material);
    if (!m_IncludeChild) return;
    for (engine::Graphic* graphic : GetNode().GetComponentsInChildren<engine::Graphic>()) {
        graphic->SetMaterial(material);
    }
}

engine::Ref<engine::Material> XSimpleTween::GenNewMaterial() {
    auto& materials = engine::Immortal<GroupMaterials>();
    const auto found = materials.find(m_GroupName);
    if (found != materials.end()) {
        if (found->second) return found->second;
        materials.erase(found);
    }
    engine::Ref<engine::Material> made = EffectShaders::MakeMaterial(EffectShaders::kSimpleTween);
    if (!made) return nullptr;
    made->SetName(m_GroupName);
    materials.emplace(m_GroupName, made);
    return made;
}

void XSimpleTween::SetTweenType(TweenType type) {
    m_TweenType = type;
    if (type == TweenType::Fade) {
        SetSpeedMove(0);
    } else {
        SetSpeedFade(0);
    }
}

void XSimpleTween::Write(float& field, const char* property, float value) {
    field = value;
    if (material) material->SetFloat(property, value);
}

}  // namespace xgame::XGUI
