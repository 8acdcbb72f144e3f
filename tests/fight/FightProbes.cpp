/*
 * Gives test scripts access to the fight call lists, and a Mover to watch being updated. The
 * functions of FightLists pass their arguments on to the frame, late-frame or delayed-call list.
 * Mover counts its updates and its living instances, so a script can tell whether it is still run
 * and when it has been freed.
 */
#include "FightProbes.h"

#include "core/fight/FightCallUtil.h"
#include "core/fight/FightDelayCall.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "engine/world/WorldMarshal.h"

namespace test {

using xgame::XGame::Fight::Util::FightCallUtil;
using xgame::XGame::Fight::Util::FightDelayCall;
using xgame::XGame::Fight::Util::FightFrameUtil;
using xgame::XGame::Fight::Util::FightLateFrame;

namespace {

// Both lists share the base FightCallUtil, so callers need not know which one they got.
FightCallUtil& List(bool isLate) {
    if (isLate) return FightLateFrame::Instance();
    return FightFrameUtil::Instance();
}

}  // namespace

void FightLists::Describe(engine::TypeBuilder<FightLists>& type) {
    // The values after a signature are the defaults of its last parameters: AddEvent(call) is
    // neither safe nor late.
    type.Function<&AddEvent>("AddEvent(call, safe, isLate)", false, false)
        .Function<&NextFrameCall>("NextFrameCall(call)")
        .Function<&Remove>("Remove(id, isLate)", false)
        .Function<&Remove2>("Remove2(call)")
        .Function<&Count>("Count(isLate)", false)
        .Function<&DelayCall>("DelayCall(call, interval, loopNum)")
        .Function<&Delete>("Delete(id)")
        .Function<&DelayCount>("DelayCount");
}

int FightLists::AddEvent(FrameCall call, bool safe, bool isLate) {
    return List(isLate).AddEvent(std::move(call), safe);
}

int FightLists::NextFrameCall(FrameCall call) {
    return FightFrameUtil::Instance().NextFrameCall(std::move(call));
}

// Needs the same isLate as the AddEvent that returned the id, since only that list is asked.
void FightLists::Remove(int id, bool isLate) {
    List(isLate).Remove(id);
}

void FightLists::Remove2(const FrameCall& call) {
    FightFrameUtil::Instance().Remove2(call);
}

int FightLists::Count(bool isLate) {
    return static_cast<int>(List(isLate).GetMaplist().size());
}

int FightLists::DelayCall(xgame::XGame::ActionX<> call, float interval, int loopNum) {
    return FightDelayCall::DelayCall(std::move(call), interval, loopNum);
}

void FightLists::Delete(int id) {
    FightDelayCall::Delete(id);
}

int FightLists::DelayCount() {
    return static_cast<int>(FightDelayCall::GetMaplist().size());
}

void Mover::Describe(engine::TypeBuilder<Mover>& type) {
    type.Constructor<engine::Transform*>("transform")
        .Property<&s_Alive>("alive")
        .Field<&Mover::frames>("frames")
        .Field<&Mover::speed>("speed")
        .Field<&Mover::onUpdate>("onUpdate");
}

Mover::Mover(engine::Transform* moved) {
    transform = moved;
    // A null transform is accepted and leaves the node null as well.
    sceneNode = moved ? &moved->GetNode() : nullptr;
    ++s_Alive;
}

Mover::~Mover() {
    --s_Alive;
}

void Mover::Update(float deltaTime, float) {
    ++frames;
    if (speed != 0) OffsetPosition(speed * deltaTime, 0, 0);
    onUpdate();
}

}  // namespace test
