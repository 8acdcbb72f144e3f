#include "fight/motions/BuryDecayMotion.h"

#include "core/fight/FtTime.h"
#include "engine/physics/Colliders.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace xgame::fight {
namespace {

/// How deep a body without a capsule sinks.
constexpr float kBuryDepth = 2;
/// How deep a body with a capsule sinks, in capsule radii.
constexpr float kBuryRadii = 6;
/// How close to its end a sinking body snaps there.
constexpr float kSnapDistance = 0.2f;
/// The share of the way that a second of sinking covers.
constexpr float kSinkRate = 1.0f / 5;

}  // namespace

void BuryDecayMotion::Describe(engine::TypeBuilder<BuryDecayMotion>& type) {
    type.Constructor<engine::Transform*>("transform")
        .Method<&BuryDecayMotion::Update>("Update(deltaTime, time)")
        .Method<&BuryDecayMotion::Bury>("Bury")
        .Field<&BuryDecayMotion::buryTime>("buryTime");
}

void BuryDecayMotion::Bury() {
    Stop();
    const engine::Transform& moved = Required();
    m_MarkTime = XGame::Fight::Util::FtTime::s_Time + buryTime;
    const auto* capsule = moved.GetNode().GetComponent<engine::CapsuleCollider>();
    const float depth = capsule ? kBuryRadii * capsule->GetRadius() : kBuryDepth;
    m_TargetPos = moved.GetPosition() - engine::Vector3(0, depth, 0);
    mEnable = true;
}

void BuryDecayMotion::Update(float deltaTime, float time) {
    engine::Transform* moved = Moved();
    if (!moved || time >= m_MarkTime) return Stop();
    const engine::Vector3 position = moved->GetPosition();
    if (engine::Vector3::Distance(position, m_TargetPos) < kSnapDistance) {
        moved->SetPosition(m_TargetPos);
        return Stop();
    }
    moved->SetPosition(engine::Vector3::Lerp(position, m_TargetPos, deltaTime * kSinkRate));
}

}  // namespace xgame::fight
