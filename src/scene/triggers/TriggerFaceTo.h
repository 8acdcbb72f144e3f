#pragma once

#include "engine/math/Vector3.h"
#include "engine/world/Transform.h"
#include "scene/triggers/Trigger.h"

namespace xgame {

/// Turns its node, about the vertical, to face whoever entered, and back to its rest direction
/// once they have left.
class TriggerFaceTo : public Trigger {
public:
    static void Describe(engine::TypeBuilder<TriggerFaceTo>& type);

protected:
    void OnStart() override;
    void Execute(TriggerMode mode, engine::Collider& other) override;

private:
    engine::Routine Turn();

    float m_Speed = 5;
    engine::Vector3 m_DefDir;
    engine::Ref<engine::Transform> m_Target;
    engine::Ref<engine::Transform> m_RotateTarget;
};

}  // namespace xgame
