/*
 * On waking, finds the navigation link and box collider on its own node and makes the box a
 * trigger; either may be absent. Scripts get the jump ids as stored fields and the link as a
 * property.
 */
#include "scene/triggers/SkipTriggerScript.h"

#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/Colliders.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {

void SkipTriggerScript::Describe(engine::TypeBuilder<SkipTriggerScript>& type) {
    type.StoredField<&SkipTriggerScript::jumpIdForward>("jumpIdForward")
        .StoredField<&SkipTriggerScript::jumpIdBack>("jumpIdBack")
        .Property<&SkipTriggerScript::offLink>("offLink");
}

void SkipTriggerScript::OnWake() {
    offLink = GetNode().GetComponent<engine::OffMeshLink>();
    if (auto* box = GetNode().GetComponent<engine::BoxCollider>()) box->SetTrigger(true);
}

}  // namespace xgame
