#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/world/Component.h"

namespace xgame::XGUI {

/// Pops its node in, holds it, and pops it out again, then calls back.
class XPointMagic : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XPointMagic>& type);

    /// The callback comes `callduration` seconds of real time after the node has gone.
    void PlayMagicAnim(const engine::Callback<void()>& callback);

    float bigduration = 0.2f;
    float norduration = 0.1f;
    float minayduration = 0.15f;
    float delayduration = 0.6f;
    float callduration = 0.15f;
    engine::Vector3 maxVector3 = {1.3f, 1.3f, 1.3f};
    engine::Vector3 norVector3 = {1, 1, 1};
    engine::Vector3 minVector3;

protected:
    void OnDestroy() override;

private:
    void Vanish(const engine::Callback<void()>& callback);

    engine::TweenPtr m_CallTween;
};

}  // namespace xgame::XGUI
