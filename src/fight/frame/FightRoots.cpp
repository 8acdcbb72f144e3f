/*
 * Makes and hands out the nodes that the fight's objects are grouped under. Every root goes
 * through `Keep`, which makes a node only when its reference is empty, so the setup calls can be
 * repeated. Most getters just return what is there, possibly null; the follow-part and buff ones
 * make their root when needed.
 */
#include "fight/frame/FightRoots.h"

#include "core/nodes/EngineExtension.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "fight/frame/FightProgram.h"

namespace xgame::fight {

void FightRoots::Keep(engine::Ref<engine::Transform>& kept, const std::string& name) {
    if (kept) return;
    auto& made = engine::SceneNode::Create(name)->GetTransform();
    // The root is asked for at each creation rather than stored, since it may have been made
    // again.
    EngineExtension::SetParentOEx(made, &m_Root());
    kept = &made;
}

void FightRoots::MakeFightRoots() {
    if (!m_Driver) {
        // This reference starts empty, so a missing driver gets a new node each time; `m_Driver`
        // is what prevents a second one.
        engine::Ref<engine::Transform> driverRoot;
        Keep(driverRoot, "FightProgram");
        m_Driver = &driverRoot->GetNode().AddComponent<FightProgram>();
    }
    Keep(m_EffectParent, "Effects");
    Keep(m_EffectDead, "DeadEfct");
    Keep(m_BuffParent, "Buffes");
    Keep(m_BuffDead, "DeadBff");
}

void FightRoots::MakeEntityRoots() {
    Keep(m_EntityParent, "Entities");
    Keep(m_EntityDead, "DeadEty");
}

FightProgram* FightRoots::GetDriver() const {
    return m_Driver.Get();
}

void FightRoots::SetDriver(FightProgram* driver) {
    m_Driver = driver;
}

engine::Transform* FightRoots::GetEntityParent() const {
    return m_EntityParent.Get();
}

engine::Transform* FightRoots::GetEntityDead() const {
    return m_EntityDead.Get();
}

engine::Transform* FightRoots::GetEffectParent() const {
    return m_EffectParent.Get();
}

engine::Transform* FightRoots::GetEffectDead() const {
    return m_EffectDead.Get();
}

engine::Transform* FightRoots::GetBuffDead() const {
    return m_BuffDead.Get();
}

engine::Transform* FightRoots::GetFollowPartParent() {
    Keep(m_FollowPartParent, "EntityFllows");
    return m_FollowPartParent.Get();
}

engine::Transform* FightRoots::GetBuffParent() {
    // Shares its reference with `MakeFightRoots`, so whichever runs first decides the node's name
    // and the other makes none.
    Keep(m_BuffParent, "buffes");
    return m_BuffParent.Get();
}

}  // namespace xgame::fight
