/*
 * Turns a collider touch into a jump: `OnColliderEnter` picks a gate or a link, `TakeEnds` records
 * its two ends, `BeginJump` locks and turns the entity, and a script callback then plays the jump.
 * The remembered ends filter out repeated and reversed touches, while `m_LastGroup` ties a chain
 * of links together. `StopJump` ends the jump and the group but keeps the ends, which `Update`
 * drops once the entity stands away from the landing point.
 */
#include "fight/agents/EtAutoJumpAgent.h"

#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/Collider.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "fight/agents/EtMoveAgent.h"
#include "scene/triggers/AutoJumpGroup.h"
#include "scene/triggers/AutoJumpLinks.h"
#include "scene/triggers/SkipTriggerScript.h"

namespace xgame::fight {
namespace {

/// Within this of a jump's end the entity still stands where it landed.
constexpr float kLandingReach = 2;

}  // namespace

// The quoted names are what scripts use and can differ from the members, as "LaunghJump" does from
// `launghJump`.
void EtAutoJumpAgent::Describe(engine::TypeBuilder<EtAutoJumpAgent>& type) {
    using A = EtAutoJumpAgent;
    type.Field<&A::endPos>("endPos")
        .Field<&A::launghJump>("LaunghJump")
        .Field<&A::launghJump2>("LaunghJump2")
        .Field<&A::entityType>("entityType")
        .Property<&A::IsGroupJump>("isGroupJump")
        .Property<&A::LastSkip>("lastSkip")
        .Method<&A::OnColliderEnter>("OnColliderEnter(other)")
        .Method<&A::Update>("Update")
        .Method<&A::StopJump>("StopJump")
        .Method<&A::ResetOld>("ResetOld")
        .Method<&A::Reset>("Reset")
        .Method<&A::Clean>("Clean");
}

EtAutoJumpAgent::EtAutoJumpAgent(engine::Transform* trans, std::shared_ptr<EtMoveAgent> moAt)
    : m_Transform(trans), m_MoveAgent(std::move(moAt)) {}

// True without a group too, so a caller needs no separate test for a running chain.
bool EtAutoJumpAgent::LastSkip() const {
    return !m_LastGroup || m_LastGroup->IsJumpFinish();
}

void EtAutoJumpAgent::OnColliderEnter(engine::Collider* other) {
    if (!other || !m_Transform) return;
    engine::SceneNode& node = other->GetNode();
    if (const auto* gate = node.GetComponent<SkipTriggerScript>()) {
        GateJump(*gate);
        return;
    }
    const std::vector<AutoJumpLinks*> links = node.GetComponentsInChildren<AutoJumpLinks>();
    if (links.empty()) return;
    // With no chain running, the first link found starts one. Its group's count goes to 0 here,
    // and `LinkJump` raises it to 1 if it accepts the link. Once a group is set, links of other
    // groups are ignored until it is cleared.
    if (!m_LastGroup) {
        AutoJumpLinks& first = *links.front();
        if (first.group) first.group->jumpstep = 0;
        LinkJump(first);
        return;
    }
    for (AutoJumpLinks* link : links) {
        if (link->group == m_LastGroup) {
            LinkJump(*link);
            return;
        }
    }
}

void EtAutoJumpAgent::GateJump(const SkipTriggerScript& gate) {
    if (!gate.offLink) return;
    engine::Transform* start = gate.offLink->GetStartTransform();
    engine::Transform* end = gate.offLink->GetEndTransform();
    if (!start || !end) return;
    if (m_LastStartTrigger.Get() == start) return;
    // After a jump from A to B, a gate leading from B to A only swaps the memory to start B, end
    // A. No jump begins, and a second touch of that gate stops at the test above.
    if (m_LastEndTrigger.Get() == start && m_LastStartTrigger.Get() == end) {
        // The far side of the gate just jumped through.
        m_LastStartTrigger = start;
        m_LastEndTrigger = end;
        return;
    }
    TakeEnds(start, end);
    BeginJump();
    launghJump(gate.jumpIdForward);
}

void EtAutoJumpAgent::LinkJump(AutoJumpLinks& link) {
    engine::Transform* start = link.start.Get();
    engine::Transform* end = link.end.Get();
    if (!start || !end) return;
    // Both refusals come before the count, so a repeated or reversed link does not advance the
    // group.
    if (m_LastStartTrigger.Get() == start ||
        (m_LastEndTrigger.Get() == start && m_LastStartTrigger.Get() == end)) {
        return;
    }
    if (link.group) ++link.group->jumpstep;
    m_LastGroup = link.group;
    TakeEnds(start, end);
    BeginJump();
    // Called last, so that `endPos`, the group and the lock are already set if the script ends the
    // jump at once.
    launghJump2(link.configCode);
}

void EtAutoJumpAgent::TakeEnds(engine::Transform* start, engine::Transform* end) {
    m_LastEndTrigger = end;
    m_LastStartTrigger = start;
    endPos = end->GetPosition();
    if (m_MoveAgent && engine::Vector3::Distance(m_MoveAgent->GetCtargetPos(),
                                                 start->GetPosition()) < kLandingReach) {
        m_MoveAgent->SetCtargetPos({});
    }
}

void EtAutoJumpAgent::BeginJump() {
    m_IsJumping = true;
    if (m_MoveAgent) {
        m_MoveAgent->SetLockMove(true);
        m_MoveAgent->RotateFinish();
        m_MoveAgent->MoveFinish(true);
    }
    // Both kinds of jump face the landing point; measuring the gate's turn from the world's
    // origin, and facing away past 120 degrees, turned the jumper backwards.
    const engine::Vector3 position = m_Transform->GetPosition();
    // The target takes the entity's own height: from y 1 towards a landing at y 5 it looks at y 1,
    // and so turns without tilting.
    m_Transform->LookAt({endPos.x, position.y, endPos.z});
}

void EtAutoJumpAgent::Update() {
    // Skipped during a jump, when the landing point may still be far off and the ends would be
    // forgotten too early.
    if (m_IsJumping || !m_LastEndTrigger || !m_Transform) return;
    if (engine::Vector3::Distance(m_Transform->GetPosition(), m_LastEndTrigger->GetPosition()) >
        kLandingReach) {
        ResetOld();
    }
}

void EtAutoJumpAgent::StopJump() {
    // Unlocks only for a jump of its own, so a stray call leaves a lock set elsewhere alone.
    if (m_IsJumping && m_MoveAgent) m_MoveAgent->SetLockMove(false);
    m_IsJumping = false;
    if (m_LastGroup) m_LastGroup->jumpstep = 0;
    m_LastGroup = nullptr;
}

// Clears just the memory of ends and group; the jump flag and the movement lock belong to
// `StopJump`.
void EtAutoJumpAgent::ResetOld() {
    m_LastEndTrigger = nullptr;
    m_LastStartTrigger = nullptr;
    if (m_LastGroup) m_LastGroup->jumpstep = 0;
    m_LastGroup = nullptr;
}

void EtAutoJumpAgent::Reset() {
    ResetOld();
    launghJump = nullptr;
    launghJump2 = nullptr;
}

void EtAutoJumpAgent::Clean() {
    Reset();
    m_MoveAgent = nullptr;
}

}  // namespace xgame::fight
