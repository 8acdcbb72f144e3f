/*
 * Drives the local angles of obj each frame while isMoveing is set: a running spin adds to
 * targetDir, a settled one holds endDir. StartRotate begins a spin and leaves it to a timer to set
 * isStoping and call back, while RotateFast settles within the call.
 */
#include "ui/widgets/tweens/XDice.h"

#include "core/timers/TimerManager.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace xgame::XGUI {

void XDice::Describe(engine::TypeBuilder<XDice>& type) {
    type.StoredField<&XDice::isMoveing>("isMoveing")
        .StoredField<&XDice::isStoping>("isStoping")
        .Field<&XDice::endDir>("endDir")
        .Field<&XDice::targetDir>("targetDir")
        .StoredField<&XDice::speed>("m_Speed")
        .StoredField<&XDice::obj>("obj")
        .Method<&XDice::RotateFast>("RotateFast(endDr)")
        .Method<&XDice::StartRotate>("StartRotate(endDr, time, finishFun)");
}

void XDice::OnStart() {
    // The first spin starts from the angles that the dice has now, not from zero.
    if (obj) targetDir = obj->GetTransform().GetLocalEulerAngles();
}

void XDice::RotateFast(engine::Vector3 endDr) {
    GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    endDir = endDr;
    isStoping = true;
    if (obj) obj->GetTransform().SetLocalEulerAngles(endDr);
}

void XDice::StartRotate(engine::Vector3 endDr, float time,
                        const engine::Callback<void()>& finishFun) {
    GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    isStoping = false;
    endDir = endDr;
    isMoveing = true;
    const auto settle = [this, finishFun] {
        isStoping = true;
        finishFun();
    };
    TimerManager::AddTimer({this, settle}, time, 1, 0, true);
}

void XDice::OnFrame() {
    if (!isMoveing || !obj) return;
    // At 800 degrees a second, a frame of 0.02 seconds adds 16 degrees. Settling leaves targetDir
    // alone, so the next spin goes on from here and not from endDir.
    if (!isStoping) targetDir += speed * engine::Time::Delta();
    obj->GetTransform().SetLocalEulerAngles(isStoping ? endDir : targetDir);
}

}  // namespace xgame::XGUI
