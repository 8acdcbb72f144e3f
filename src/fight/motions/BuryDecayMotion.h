#pragma once

#include "engine/math/Vector3.h"
#include "fight/motions/BaseMotion.h"

namespace xgame::fight {

/// A corpse sinking into the ground for `buryTime` seconds.
class BuryDecayMotion : public BaseMotion {
public:
    static void Describe(engine::TypeBuilder<BuryDecayMotion>& type);

    using BaseMotion::BaseMotion;

    /// Sinks six radii of its capsule below where it stands, or 2 units without one.
    void Bury();
    void Update(float deltaTime, float time) override;

    float buryTime = 3;

private:
    engine::Vector3 m_TargetPos;
    float m_MarkTime = 0;
};

}  // namespace xgame::fight
