#pragma once

#include "engine/math/Color.h"
#include "engine/world/Component.h"

namespace engine {
class Material;
}

namespace xgame::XGUI {

/// Folds the page mesh beside it over, and fades it out, through its material's shader.
class XPageTurn : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XPageTurn>& type);

    /// Takes the first material of the mesh renderer beside it.
    void Init();
    void SetAngle(float angle);
    /// Folds from 0 to 180 degrees, then calls back.
    void DoRotate(const engine::Callback<void()>& callback);
    void DoFade();

    engine::Color alphaColor = {1, 1, 1, 0};

protected:
    void OnDestroy() override;

private:
    /// Stops the fold or fade under way; returns false without a material.
    bool Restart();

    float m_Angle = 0;
    float m_FoldTime = 1;
    engine::Ref<engine::Material> m_Material;
    float m_Warp = 0;
    float m_FadeTime = 1;
};

}  // namespace xgame::XGUI
