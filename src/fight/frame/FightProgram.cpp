/*
 * Drives the fight from the engine's frame, late and fixed callbacks. The frame step publishes the
 * fight clock, runs the frame lists, delayed calls and scripts, then updates the rate monitor,
 * whose result sets how often the bounds are tested again. The late step runs the scripts before
 * the camera and the head bars. `AwakeUpdate` has to run before the script functions are called,
 * and destruction lets go of them.
 */
#include "fight/frame/FightProgram.h"

#include "core/fight/FightCallUtil.h"
#include "core/fight/FightDelayCall.h"
#include "core/fight/FtTime.h"
#include "core/lua/LuaEnvironment.h"
#include "engine/base/Immortal.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"
#include "fight/frame/FDeltaFPS.h"
#include "scene/camera/MMOCamera.h"
#include "scene/triggers/CameraRotateFarTrigger.h"

namespace xgame::fight {

using engine::Time;
using XGame::Fight::Util::FtTime;

// One set for the whole process, so a part can set its hook without holding a driver, and a new
// driver finds the same hooks.
FightProgram::Hooks& FightProgram::GetHooks() {
    return engine::Immortal<Hooks>();
}

void FightProgram::Describe(engine::TypeBuilder<FightProgram>& type) {
    type.Method<&FightProgram::AwakeUpdate>("AwakeUpdate")
        .Method<&FightProgram::AwakeMMCamera>("AwakeMMCamera(camera)")
        .Field<&FightProgram::lockTick>("LockTick")
        .Field<&FightProgram::writeOutBroascat>("writeOutBroascat")
        .Field<&FightProgram::log>("log")
        .Field<&FightProgram::buffLog>("buffLog")
        .Field<&FightProgram::slog>("slog")
        .Field<&FightProgram::closeEffect>("closeEffect")
        .Field<&FightProgram::closeAutoFight>("closeAutoFight")
        .Field<&FightProgram::closeRecommend>("closeRecommend")
        .Field<&FightProgram::roleHurtArea>("roleHurtArea")
        .Field<&FightProgram::bossHurtArea>("bossHurtArea")
        .Field<&FightProgram::showEffectLine>("showEffectLine")
        .Field<&FightProgram::showPathCorner>("showPathCorner")
        .Field<&FightProgram::bundframeCount>("bundframeCount");
}

void FightProgram::AwakeUpdate() {
    engine::LuaVm* lua = LuaEnvironment::LuaEnv();
    if (!lua) return;
    const engine::LuaTable globals = lua->Globals();
    luaUpdate = globals.Get<LuaUpFun>("Fight_Update");
    luaFixedUpdate = globals.Get<LuaFixUpFun>("Fight_FixedUpdate");
    luaLateUpdate = globals.Get<LuaLateUpFun>("Fight_LateUpdate");
}

void FightProgram::AwakeMMCamera(MMOCamera* camera) {
    // The camera's own step is switched off because `OnLateFrame` steps it from now on.
    if (camera) camera->internalCallUpdate = false;
    m_Camera = camera;
}

void FightProgram::OnFrame() {
    if (lockTick) return;
    const auto time = static_cast<float>(FtTime::ClockNow());
    const float dt = FtTime::ClockDelta();
    // Published before anything else runs, so that the lists, delayed calls and scripts below read
    // this frame's clock.
    FtTime::s_Time = time;
    FtTime::s_DeltaTime = dt;
    FtTime::s_FrameCount = Time::FrameCount();

    XGame::Fight::Util::FightFrameUtil::Instance().Update(dt, time);
    XGame::Fight::Util::FightDelayCall::Update(time);
    GetHooks().updateTexts(dt, time);
    // Scripts get the engine's two deltas here, not the fight clock's `dt`.
    luaUpdate(Time::Delta(), Time::UnscaledDelta());
    XGame::Fight::Util::FightLateFrame::Instance().Update(dt, time);

    FDeltaFPS& monitor = FDeltaFPS::Instance();
    monitor.UpdateEx(dt, time);
    frame = monitor.fps;
    // A rate equal to the limit counts as low here, while the monitor starts its wait only below
    // it.
    const bool isLow = monitor.fps <= static_cast<float>(monitor.lowFrame);
    // Doubled as a 64-bit value, so a large count cannot overflow. A count of 3 tests on every
    // third frame, or every sixth at a low rate.
    const long long period = isLow ? 2LL * bundframeCount : bundframeCount;
    // Zero must be ruled out first, as the remainder would divide by it.
    if (period != 0 && Time::FrameCount() % period == 0) GetHooks().retestBounds();
}

void FightProgram::OnLateFrame() {
    if (lockTick) return;
    luaLateUpdate();
    // The late step uses the engine's clock, not the fight's.
    const auto time = static_cast<float>(Time::Now());
    if (m_Camera) m_Camera->UpdateFunc(Time::Delta(), time);
    GetHooks().updateHeadBars(Time::Delta(), time);
}

void FightProgram::OnFixedStep() {
    luaFixedUpdate(Time::GetFixedDelta());
}

void FightProgram::OnDestroy() {
    luaUpdate.Clear();
    luaFixedUpdate.Clear();
    luaLateUpdate.Clear();
    // The camera triggers' script callback and camera must not outlive the fight.
    CameraRotateFarTrigger::s_SetGameCameraRotate.Clear();
    CameraRotateFarTrigger::s_GameCamera = nullptr;
    // The monitor is shared and outlives this driver, so its listeners have to be dropped here.
    FDeltaFPS::Instance().onEvent.Clear();
}

}  // namespace xgame::fight
