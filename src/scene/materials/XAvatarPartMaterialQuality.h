#pragma once

#include <vector>

#include "core/quality/QualityManager.h"
#include "engine/render/Material.h"
#include "engine/world/Component.h"

namespace xgame {

/// Puts the quality keywords on the own materials of one skinned renderer of a story avatar, and
/// follows changes of the quality level by itself.
class XAvatarPartMaterialQuality : public engine::Component {
public:
    enum class MaterialQuality { Low = 0, Mid = 1, Hih = 2 };
    static constexpr engine::Enumerator<MaterialQuality> kMaterialQualityNames[] = {
        {"Low", MaterialQuality::Low},
        {"Mid", MaterialQuality::Mid},
        {"Hih", MaterialQuality::Hih}};

    static void Describe(engine::TypeBuilder<XAvatarPartMaterialQuality>& type);

    /// Which of the three quality keywords the rule below switches on, at the current level.
    static MaterialQuality KeywordFor(bool isUI, bool materialAutoQuality);
    /// Switches one of "_QUALITY_HIGH", "_QUALITY_MIDDLE" and "_QUALITY_LOW" on and the others off,
    /// by the level of "GLOBAL_AVATAR_QUALITY" or else the current one. Outside the UI, without
    /// automatic quality, it is always the low one.
    static void MaterialKeyword(const engine::Ref<engine::Material>& mat, bool isUI,
                                bool materialAutoQuality = false);

    MaterialQuality GetQuality() const { return m_MaterialQuality; }
    void SetQuality(MaterialQuality quality);
    /// Takes the renderer's materials the first time, then puts the keywords on them.
    void MaterialQualityUpdate();
    void SetGlobalQuality(QualityManager::QualityLevel level);
    /// Forgets the materials, restoring nothing.
    void ClearMaterialQuality();

    bool isUI = false;
    bool materialAutoQuality = false;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::Material>> m_OriginMaterials;
    std::vector<engine::Ref<engine::Material>> m_InstanceMaterials;
    bool m_HasMaterials = false;
    MaterialQuality m_MaterialQuality = MaterialQuality::Mid;
};

}  // namespace xgame
