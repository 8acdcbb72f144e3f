/*
 * Spins an object and, separately, bobs it. Play must come first, as it enables the motion and
 * records the height that bobbing is based on. Update only spins; UpdateUpDown has to be called on
 * its own.
 */
#include "fight/motions/RotateFloat.h"

#include <cmath>

#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace xgame::fight {

void RotateFloat::Describe(engine::TypeBuilder<RotateFloat>& type) {
    type.Constructor<engine::Transform*>("transform")
        .Method<&RotateFloat::Play>("Play")
        .Method<&RotateFloat::Update>("Update(deltaTime, time)")
        .Method<&RotateFloat::UpdateUpDown>("UpdateUpDown")
        .Field<&RotateFloat::axis>("axis")
        .Field<&RotateFloat::speedRate>("speedRate")
        .Field<&RotateFloat::radiusFloat>("radiusFloat")
        .Field<&RotateFloat::offsetY>("offsetY")
        .Field<&RotateFloat::smooth>("smooth");
}

void RotateFloat::Play() {
    const engine::Transform& moved = Required();
    mEnable = true;
    // Seeding the phase from the clock makes objects started at different moments bob out of step.
    m_Time = static_cast<float>(engine::Time::Now());
    m_OldY = moved.GetPosition().y;
}

void RotateFloat::Update(float deltaTime, float) {
    engine::Transform* moved = Moved();
    if (!moved) return Stop();
    moved->Rotate(axis * (deltaTime * speedRate));
}

void RotateFloat::UpdateUpDown() {
    engine::Transform& moved = Required();
    m_Time += engine::Time::SmoothDelta() * smooth;
    const engine::Vector3 world = moved.GetPosition();
    // With a starting height of 5 and the default offset and radius, the height swings between 4
    // and 8.
    moved.SetLocalPosition({world.x, offsetY + m_OldY + std::cos(m_Time) * radiusFloat, world.z});
}

}  // namespace xgame::fight
