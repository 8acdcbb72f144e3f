#pragma once

#include "engine/math/Vector2.h"
#include "engine/world/Component.h"

namespace engine {
class CanvasGroup;
}

namespace xgame {

/// Swings the alpha of the canvas group on its node between two values at a steady speed.
class XAlphaBreath : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XAlphaBreath>& type);

    /// The lowest alpha, then the highest, where it starts.
    engine::Vector2 alphaTween = engine::Vector2::One();
    /// Alpha per second.
    float speed = 1;
    /// +1 while the alpha rises, -1 while it falls.
    float symbol = 1;
    float coutAlpha = 1;

protected:
    void OnWake() override;

private:
    void OnFrame() override;

    engine::Ref<engine::CanvasGroup> m_Canvasgroup;
    bool m_Interactable = false;
    bool m_BlocksRaycasts = false;
    bool m_IgnoreParentGroups = true;
};

}  // namespace xgame
