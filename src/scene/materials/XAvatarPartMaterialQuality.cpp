/*
 * Picks one of three quality keywords and keeps it switched on in the materials of one renderer.
 * The choice rests on the quality level and the two flags, and the static half of the code makes
 * and applies it for any material, so other components can use it too. The component itself takes
 * its renderer's materials once, subscribes to level changes on start and unsubscribes on
 * destruction.
 */
#include "scene/materials/XAvatarPartMaterialQuality.h"

#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace xgame {
namespace {

using Level = QualityManager::QualityLevel;

struct Keywords {
    engine::PropertyId high = "_QUALITY_HIGH";
    engine::PropertyId middle = "_QUALITY_MIDDLE";
    engine::PropertyId low = "_QUALITY_LOW";
};

const Keywords& GetKeywords() {
    static const Keywords s_Keywords;
    return s_Keywords;
}

constexpr const char* kGlobalAvatarQuality = "GLOBAL_AVATAR_QUALITY";

void Switch(engine::Material& material, const engine::PropertyId& keyword, bool on) {
    on ? material.EnableKeyword(keyword) : material.DisableKeyword(keyword);
}

}  // namespace

void XAvatarPartMaterialQuality::Describe(engine::TypeBuilder<XAvatarPartMaterialQuality>& type) {
    using Q = XAvatarPartMaterialQuality;
    type.Field<&Q::isUI>("isUI")
        .Field<&Q::materialAutoQuality>("materialAutoQuality")
        .Property<&Q::GetQuality, &Q::SetQuality>("quality")
        .Function<&Q::MaterialKeyword>("MaterialKeyword(mat, isUI, materialAutoQuality)", false)
        .Method<&Q::MaterialQualityUpdate>("MaterialQualityUpdate")
        .Method<&Q::SetGlobalQuality>("SetGloableQuality(level)")
        .Method<&Q::ClearMaterialQuality>("ClearMaterialQuality");
}

XAvatarPartMaterialQuality::MaterialQuality XAvatarPartMaterialQuality::KeywordFor(
    bool isUI, bool materialAutoQuality) {
    // Made once: every avatar asks at every change of the level.
    static const std::string s_GlobalAvatarQuality(kGlobalAvatarQuality);
    const int level = static_cast<int>(
        QualityManager::GetCustomQuality(s_GlobalAvatarQuality, QualityManager::GetCurrentLevel()));
    // The comparisons rely on the levels being numbered upwards. In the UI, Low still gives Mid
    // and Middle already gives Hih, so the low keyword is not used there.
    if (isUI)
        return level > static_cast<int>(Level::Low) ? MaterialQuality::Hih : MaterialQuality::Mid;
    if (!materialAutoQuality) return MaterialQuality::Low;
    // Outside the UI the same levels give less: Middle gives Mid here, where the UI gets Hih.
    if (level > static_cast<int>(Level::Middle)) return MaterialQuality::Hih;
    return level == static_cast<int>(Level::Middle) ? MaterialQuality::Mid : MaterialQuality::Low;
}

void XAvatarPartMaterialQuality::MaterialKeyword(const engine::Ref<engine::Material>& mat,
                                                 bool isUI, bool materialAutoQuality) {
    if (!mat) return;
    const MaterialQuality on = KeywordFor(isUI, materialAutoQuality);
    const Keywords& keywords = GetKeywords();
    // All three are written each time, because the material may still carry the keyword of an
    // earlier level, and two would then be on together.
    Switch(*mat, keywords.high, on == MaterialQuality::Hih);
    Switch(*mat, keywords.middle, on == MaterialQuality::Mid);
    Switch(*mat, keywords.low, on == MaterialQuality::Low);
}

void XAvatarPartMaterialQuality::SetQuality(MaterialQuality quality) {
    m_MaterialQuality = quality;
    MaterialQualityUpdate();
}

void XAvatarPartMaterialQuality::MaterialQualityUpdate() {
    if (!m_HasMaterials) {
        // A node with children is searched downwards; one without has to carry the renderer
        // itself.
        engine::SkinnedMeshRenderer* renderer =
            GetTransform().GetChildCount() > 0
                ? GetNode().GetComponentInChildren<engine::SkinnedMeshRenderer>()
                : GetNode().GetComponent<engine::SkinnedMeshRenderer>();
        // The flag is still false here, so the next update searches again.
        if (!renderer) return;
        m_OriginMaterials = renderer->GetSharedMaterials();
        m_InstanceMaterials = renderer->GetMaterials();
        m_HasMaterials = true;
    }
    // Only the instance list gets keywords; the original list is left as it was taken.
    for (const auto& material : m_InstanceMaterials) {
        MaterialKeyword(material, isUI, materialAutoQuality);
    }
}

void XAvatarPartMaterialQuality::SetGlobalQuality(QualityManager::QualityLevel level) {
    // Both upper levels count as Hih, and whatever is neither of them nor Middle counts as Low.
    if (level == Level::High || level == Level::Shigh) {
        m_MaterialQuality = MaterialQuality::Hih;
    } else {
        m_MaterialQuality = level == Level::Middle ? MaterialQuality::Mid : MaterialQuality::Low;
    }
    MaterialQualityUpdate();
}

void XAvatarPartMaterialQuality::ClearMaterialQuality() {
    m_OriginMaterials.clear();
    m_InstanceMaterials.clear();
    // With the flag down, the next update looks for the renderer again and takes its materials
    // afresh.
    m_HasMaterials = false;
}

void XAvatarPartMaterialQuality::OnStart() {
    // The subscription below reports later changes only, so the present level is applied by hand
    // first.
    SetGlobalQuality(QualityManager::GetCurrentLevel());
    // The handler ignores the levels it is given and asks for the current one. Registering under
    // this component lets OnDestroy remove it.
    QualityManager::s_OnChange.Add(
        this, [this](Level, Level) { SetGlobalQuality(QualityManager::GetCurrentLevel()); });
    MaterialQualityUpdate();
}

void XAvatarPartMaterialQuality::OnDestroy() {
    // The handler captures this component and must not outlive it.
    QualityManager::s_OnChange.RemoveAll(this);
    ClearMaterialQuality();
}

}  // namespace xgame
