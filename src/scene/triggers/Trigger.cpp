/*
 * Filters passages and counts uses for the kinds of trigger built on it. Enter and exit events
 * pass ActsOn and reach the virtual Execute, which spends a use. A kind calls this base Execute
 * from its own, and later Dead, when its effect has run.
 */
#include "scene/triggers/Trigger.h"

#include "engine/physics/Colliders.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Layers.h"
#include "engine/world/SceneNode.h"

namespace xgame {

void Trigger::Describe(engine::TypeBuilder<Trigger>& type) {
    type.Stored<&Trigger::m_Mode>("mode")
        .Stored<&Trigger::m_TriggerCount>("triggerCount")
        .Stored<&Trigger::m_CurTriggerType>("curTriggerType");
}

void Trigger::OnStart() {
    engine::SceneNode& node = GetNode();
    engine::Collider* collider = node.GetComponent<engine::Collider>();
    // Any collider already on the node serves; a box is added only when there is none.
    if (!collider) collider = &node.AddComponent<engine::BoxCollider>();
    collider->SetTrigger(true);
    m_Collider = collider;
    if (const int layer = engine::Layers::Find(kLayerName); layer >= 0) node.SetLayer(layer);
}

void Trigger::OnEnable() {
    // Before the start step there is no collider to re-arm yet.
    if (m_Collider && HasUsesLeft()) m_Collider->SetEnabled(true);
}

bool Trigger::ActsOn(TriggerMode passage) const {
    return m_Mode == TriggerMode::EnterExit || m_Mode == passage;
}

void Trigger::OnTriggerEnter(engine::Collider& other) {
    if (ActsOn(TriggerMode::Enter)) Execute(TriggerMode::Enter, other);
}

void Trigger::OnTriggerExit(engine::Collider& other) {
    if (ActsOn(TriggerMode::Exit)) Execute(TriggerMode::Exit, other);
}

void Trigger::Execute(TriggerMode /*mode*/, engine::Collider& /*other*/) {
    // With the default count of 1 the first use brings it to 0 and switches the collider off. The
    // node stays active until Dead, so an effect spread over frames can finish. The unlimited
    // value returns before the decrement and so stays unchanged.
    if (m_TriggerCount == kUnlimited) return;
    --m_TriggerCount;
    if (m_TriggerCount <= 0 && m_Collider) m_Collider->SetEnabled(false);
}

void Trigger::Dead() {
    if (m_TriggerCount != kUnlimited && m_TriggerCount <= 0) GetNode().SetActive(false);
}

bool Trigger::HasUsesLeft() const {
    return m_TriggerCount == kUnlimited || m_TriggerCount > 0;
}

}  // namespace xgame
