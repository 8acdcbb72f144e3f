#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/world/Component.h"

namespace xgame {

/// Shakes its node's local position along one direction with a sine that fades from one amplitude
/// to another, and says when it is over. The node stays where the last swing left it.
class ShakeCamera : public engine::Component {
public:
    enum class ShakeOrient { Horizontal = 1, Vertical = 2, Forward = 3 };
    static constexpr engine::Enumerator<ShakeOrient> kShakeOrientNames[] = {
        {"horizontal", ShakeOrient::Horizontal},
        {"vertical", ShakeOrient::Vertical},
        {"forward", ShakeOrient::Forward}};

    static void Describe(engine::TypeBuilder<ShakeCamera>& type);

    /// Shakes for `shakeTime` seconds through `period` half-waves, starting `offPeriod` half-waves
    /// in; ignored while a shake runs. `finish` is called when the time is over, not when the
    /// shake is cut short by disabling.
    void ShakeScreen(int stype, float period, float shakeTime, float maxWave, float minWave,
                     float offPeriod, engine::Callback<void()> finish);
    /// The own node's transform, kept once found.
    engine::Transform* GetTransform();

    /// The late step: one swing of a running shake.
    void LateUpdate();
    /// Ends a running shake without calling its finish.
    void OnDisable() override;

    float period = 2;
    float offPeriod = 0;
    ShakeOrient shakeOrient = ShakeOrient::Horizontal;
    float shakeTime = 10;
    float maxWave = 5;
    float minWave = 1;
    bool isShake = false;
    engine::Vector3 defaultPos;
    engine::Vector3 shakeDir;

private:
    void OnLateFrame() override { LateUpdate(); }
    void OnDestroy() override { m_OnFinish.Clear(); }
    void Finish();

    float m_CurTime = 0;
    engine::Ref<engine::Transform> m_CamerTrans;
    engine::Callback<void()> m_OnFinish;
};

}  // namespace xgame
