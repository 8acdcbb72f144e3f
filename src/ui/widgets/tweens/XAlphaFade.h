#pragma once

#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/world/Component.h"

namespace engine {
class CanvasGroup;
}

namespace xgame::XGUI {

/// Fades the canvas group on its node from one alpha to another.
class XAlphaFade : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XAlphaFade>& type);

    /// From `alphaTween.x`, after `delay`; a fade still waiting is called off.
    void Play();
    void ResetEx();

    engine::Ease ease = engine::Ease::InOutBack;
    bool playAutomatically = false;
    /// The start alpha, then the end one.
    engine::Vector2 alphaTween = engine::Vector2::One();
    float duration = 1;
    float delay = 0;

protected:
    void OnWake() override;
    void OnEnable() override;
    /// Leaves the alpha where the fade has brought it.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Playy();

    engine::Ref<engine::CanvasGroup> m_Canvasgroup;
    bool m_Interactable = false;
    bool m_BlocksRaycasts = false;
    bool m_IgnoreParentGroups = false;
};

}  // namespace xgame::XGUI
