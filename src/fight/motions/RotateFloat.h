#pragma once

#include "engine/math/Vector3.h"
#include "fight/motions/BaseMotion.h"

namespace xgame::fight {

/// A pickup spinning about `axis`, which can also bob up and down.
class RotateFloat : public BaseMotion {
public:
    static void Describe(engine::TypeBuilder<RotateFloat>& type);

    using BaseMotion::BaseMotion;

    void Play();
    /// Spins by `axis` × `speedRate` degrees a second, in its own space.
    void Update(float deltaTime, float time) override;
    /// Bobs about the height it had when it started playing.
    void UpdateUpDown();

    engine::Vector3 axis = engine::Vector3::Up();
    float speedRate = 100;
    float radiusFloat = 2;
    float offsetY = 1;
    float smooth = 0.1f;

private:
    float m_Time = 0;
    float m_OldY = 0;
};

}  // namespace xgame::fight
