#pragma once

#include "engine/math/Vector4.h"
#include "engine/world/Component.h"

namespace engine {
class Graphic;
class Material;
}  // namespace engine

namespace xgame {

/// Gives the tutorial overlay's graphic a material of its own on the guide-mask shader, and the
/// shape of the hole it leaves.
class XGuideMask : public engine::Component {
public:
    static constexpr const char* kShaderName = "X_Shader/G_GUI/GuideMask";

    static void Describe(engine::TypeBuilder<XGuideMask>& type);

    /// Kept for the start when the material is not made yet.
    void SetMaterial(int maskType, float screenWidth, engine::Vector4 vector4);
    void SetMat();

protected:
    void OnWake() override;
    void OnStart() override;

private:
    engine::Ref<engine::Graphic> m_Graphic;
    engine::Ref<engine::Material> m_Material;
    int m_MaskType = 0;
    float m_ScreenWidth = 0;
    engine::Vector4 m_Vector4;
};

}  // namespace xgame
