#pragma once

#include <string>

#include "core/quality/QualityManager.h"
#include "engine/world/Component.h"

namespace xgame {

/// Bounds the level of detail of the scene shaders by the quality level, and gives every water
/// of its scene a `WaterQuality`. Every scene root carries one.
class XSceneMatQuality : public engine::Component {
public:
    enum class MaterialQuality { None = 0, Low = 1, Mid = 2, Hih = 3 };
    static constexpr engine::Enumerator<MaterialQuality> kMaterialQualityNames[] = {
        {"None", MaterialQuality::None},
        {"Low", MaterialQuality::Low},
        {"Mid", MaterialQuality::Mid},
        {"Hih", MaterialQuality::Hih}};

    static void Describe(engine::TypeBuilder<XSceneMatQuality>& type);

    /// The custom quality level that scene materials follow before the current one; scripts may
    /// rename it.
    static inline std::string s_GlobalSceneMatQuality = "GLOBAL_SCENE_MAT_QUALITY";

    /// Setting a new value bounds the shaders again.
    MaterialQuality GetMaterialQuality() const { return m_MaterialQuality; }
    void SetMaterialQuality(MaterialQuality quality);
    /// Takes the scene materials' custom level, or else `level`: High and above give `Hih`, SLow
    /// and Low give `Low`, and anything else `Mid`.
    void SetManagerQuality(QualityManager::QualityLevel level);

private:
    void OnStart() override;
    void OnDestroy() override;
    void ApplyShaderDetail() const;
    void AddWaterQuality();

    MaterialQuality m_MaterialQuality = MaterialQuality::None;
};

}  // namespace xgame
