/*
 * Turns the distance between this entity and the focus target into script calls, once on the way
 * in and once on the way out. SetTriggerLocal arms the agent with its callbacks and a distance,
 * UpdateEx then compares positions, and beenTrigger remembers on which side the target last was.
 * ResetTrigger disarms it again. The local variant adds collider contacts, which it sorts by the
 * tag of the touched node.
 */
#include "fight/agents/EtTriggerAgent.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"
#include "fight/agents/ETBoundAgent.h"
#include "scene/triggers/PlayEffectTrigger.h"
#include "scene/triggers/Trigger.h"

namespace xgame::fight {

void EtTriggerAgent::Describe(engine::TypeBuilder<EtTriggerAgent>& type) {
    using A = EtTriggerAgent;
    using Arm = void (A::*)(XGame::ActionX<>, float);
    using ArmBoth = void (A::*)(XGame::ActionX<>, XGame::ActionX<>, float);
    // Scripts find the members by these strings, whose spelling differs from the C++ names in
    // places, so a changed string breaks scripts while a renamed member does not. beenTrigger
    // answers to two spellings.
    type.Field<&A::getTriggerEnter>("GetTriggerEnter")
        .Field<&A::combineID>("combineID")
        .Field<&A::entityType>("entityType")
        .Field<&A::live>("live")
        .Field<&A::visible>("visible")
        .Field<&A::inScnece>("inScnece")
        .Field<&A::trigger>("trigger")
        .Field<&A::triggerDis>("triggerDis")
        .Field<&A::stateName>("stateName")
        .Field<&A::beenTrigger>("beenTrigger")
        .Field<&A::beenTrigger>("BeenTrigger")
        .Method<&A::UpdateEx>("UpdateEx")
        .Method<static_cast<Arm>(&A::SetTriggerLocal)>("SetTriigerLocal(onTrigger, dis)")
        .Method<static_cast<ArmBoth>(&A::SetTriggerLocal)>(
            "SetTriigerLocal(onTrigger, onTriggerExit, dis)")
        .Method<&A::ResetTrigger>("Resetx")
        .Method<&A::Clean>("Clean");
}

void EtTriggerAgent::OnAttach() {
    m_Transform = &GetTransform();
}

// Leaves the exit callback and beenTrigger as they are, so re-arming while the target is already
// inside calls the new onTrigger only after it has left and come back.
void EtTriggerAgent::SetTriggerLocal(XGame::ActionX<> onTrigger, float dis) {
    m_OnLuaTrigger = std::move(onTrigger);
    triggerDis = dis;
    trigger = true;
}

void EtTriggerAgent::SetTriggerLocal(XGame::ActionX<> onTrigger, XGame::ActionX<> onTriggerExit,
                                     float dis) {
    m_OnLuaTriggerExit = std::move(onTriggerExit);
    SetTriggerLocal(std::move(onTrigger), dis);
}

void EtTriggerAgent::UpdateEx() {
    if (engine::Time::FrameCount() % 2 != 0 || !trigger || !visible || !m_Transform) return;
    const engine::Transform* focus = ETBoundAgent::s_FocusTarget.Get();
    if (!focus) return;
    const float apart = engine::Vector3::Distance(focus->GetPosition(), m_Transform->GetPosition());
    // The flag changes before the call, so a ResetTrigger from inside the callback is not
    // overwritten. With triggerDis 1, a distance of 0.9 enters, while exactly 1 already counts as
    // outside.
    if (apart < triggerDis && !beenTrigger) {
        beenTrigger = true;
        m_OnLuaTrigger();
    } else if (apart >= triggerDis && beenTrigger) {
        beenTrigger = false;
        m_OnLuaTriggerExit();
    }
}

void EtTriggerAgent::ResetTrigger() {
    trigger = false;
    getTriggerEnter = nullptr;
    m_OnLuaTrigger = nullptr;
    m_OnLuaTriggerExit = nullptr;
    beenTrigger = false;
}

void LocalEtTriggerAgent::Describe(engine::TypeBuilder<LocalEtTriggerAgent>& type) {
    type.Field<&LocalEtTriggerAgent::triggerEnter>("triggerEnter")
        .Field<&LocalEtTriggerAgent::triggerExit>("triggerExit")
        .Method<&LocalEtTriggerAgent::TriggerEnterLua>("OnTriggerEnter(other)");
}

void LocalEtTriggerAgent::ResetTrigger() {
    EtTriggerAgent::ResetTrigger();
    triggerEnter = nullptr;
    triggerExit = nullptr;
}

void LocalEtTriggerAgent::TriggerEnterLua(engine::Collider* other) {
    if (other) OnTriggerEnter(*other);
}

void LocalEtTriggerAgent::OnTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.GetNode().GetTag();
    if (tag == "SkipGate") {
        getTriggerEnter(&other);
    } else if (tag == "SceneTrigger" && triggerEnter) {
        const auto* effect = other.GetNode().GetComponent<PlayEffectTrigger>();
        // A scene trigger without the component, or whose current type is another one, is passed
        // over without a call.
        if (effect && effect->GetCurTriggerType() == Trigger::TriggerType::PlayEffect) {
            triggerEnter(static_cast<int>(Trigger::TriggerType::PlayEffect),
                         effect->GetAssetName());
        }
    }
}

}  // namespace xgame::fight
