/*
 * Turns its node towards whoever entered and back again, in one routine that reads m_Target every
 * frame. Execute only sets or empties that target; the routine picks its goal from it and ends by
 * itself once it is back at rest.
 */
#include "scene/triggers/TriggerFaceTo.h"

#include "engine/math/Quaternion.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Routine.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace xgame {

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kRestTolerance = 0.1f;

}  // namespace

void TriggerFaceTo::Describe(engine::TypeBuilder<TriggerFaceTo>& type) {
    type.Stored<&TriggerFaceTo::m_Speed>("speed")
        .Stored<&TriggerFaceTo::m_DefDir>("m_DefDir")
        .Stored<&TriggerFaceTo::m_RotateTarget>("rotateTarget");
}

void TriggerFaceTo::OnStart() {
    Trigger::OnStart();
    if (!m_RotateTarget) m_RotateTarget = &GetTransform();
    // Read once at the start, replacing any stored value, so later turns of the node do not shift
    // the rest direction.
    m_DefDir = m_RotateTarget->GetForward();
}

void TriggerFaceTo::Execute(TriggerMode mode, engine::Collider& other) {
    Trigger::Execute(mode, other);
    if (mode == TriggerMode::Enter) {
        m_Target = &other.GetTransform();
        // Ends a turn still under way, so that two routines do not both write the rotation.
        StopAllRoutines();
        StartRoutine(Turn());
    } else if (mode == TriggerMode::Exit) {
        // The routine is left running: it finds no target in its next step and turns back. This
        // needs a mode that acts on leaving.
        m_Target = nullptr;
    }
}

// The node turned is always the trigger's own; `rotateTarget` only gives the rest direction.
engine::Routine TriggerFaceTo::Turn() {
    engine::Transform& own = GetTransform();
    while (true) {
        const bool facing = static_cast<bool>(m_Target);
        Vector3 direction = m_DefDir;
        if (facing) {
            direction = m_Target->GetPosition() - own.GetPosition();
            // Dropping the height difference keeps the node upright when the target stands higher
            // or lower.
            direction.y = 0;
        }
        const Quaternion goal = Quaternion::LookRotation(direction);
        own.SetLocalRotation(
            Quaternion::Slerp(own.GetLocalRotation(), goal, engine::Time::Delta() * m_Speed));
        // While there is a target the loop goes on, because the target may move. The eased return
        // only nears its goal, hence the tolerance.
        if (!facing && Quaternion::Angle(own.GetLocalRotation(), goal) < kRestTolerance) co_return;
        co_await engine::NextFrame();
    }
}

}  // namespace xgame
