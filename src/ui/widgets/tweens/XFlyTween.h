#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/world/Component.h"

namespace xgame::XGUI {

/// Flies its children one after another from an origin to a point, rocking on the way; each one
/// vanishes on arrival.
class XFlyTween : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XFlyTween>& type);

    /// Gathers the direct children, in order, as the ones that fly.
    void GetTweenTrans();
    /// Calls back once per child, as each arrives, which games count on.
    void PlayFlyAnim(const engine::Callback<void()>& callback);

protected:
    void OnDestroy() override { KillFlights(); }

private:
    void Launch(engine::Transform& child, int index, const engine::Callback<void()>& callback);
    void KillFlights();

    engine::Ref<engine::Transform> m_Point;
    engine::Ref<engine::Transform> m_Origin;
    float m_RotateDuration = 0.2f;
    engine::Vector3 m_RotateStartVecter;
    float m_RotateEndVecter = 30;
    float m_MoveDuration = 0.2f;
    float m_DelayInterval = 0.15f;
    /// One start offset per child; a child beyond the list starts at the origin.
    std::vector<engine::Vector3> m_OffsetList;
    std::vector<engine::Ref<engine::Transform>> m_TweenTranss;
    bool m_IsGathered = false;
};

}  // namespace xgame::XGUI
