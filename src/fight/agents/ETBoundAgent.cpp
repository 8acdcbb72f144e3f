/*
 * Compares an entity's distance from the shared focus target with a threshold and calls the script
 * when the answer changes. Each agent keeps its own `inScreen`, while the target, the period flag
 * and the pause are static and shared by all agents. An entity coming in sets the period flag,
 * which holds back the ordinary agents until OpenPeriod clears it through the fight driver's hook.
 */
#include "fight/agents/ETBoundAgent.h"

#include "core/nodes/XCamera.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"
#include "fight/frame/FightProgram.h"
#include "scene/SceneUtil.h"

namespace xgame::fight {
namespace {

constexpr int kSmallMemory = 1024;

}  // namespace

void ETBoundAgent::Describe(engine::TypeBuilder<ETBoundAgent>& type) {
    type.Field<&ETBoundAgent::s_FocusTarget>("focusTarget")
        .Field<&ETBoundAgent::s_Iphone6Dis>("iphone6Dis")
        .Field<&ETBoundAgent::s_Distance>("distance")
        .Field<&ETBoundAgent::s_Istriggered>("istriggered")
        .Field<&ETBoundAgent::s_PauseBound>("pauseBound")
        .Field<&ETBoundAgent::luaScreenChange>("LuaScreenChange")
        .Field<&ETBoundAgent::offDistance>("offDistance")
        .Field<&ETBoundAgent::boundOffset>("boundOffset")
        .Field<&ETBoundAgent::inScreen>("m_inScreen")
        .Field<&ETBoundAgent::callTime>("callTime")
        .Field<&ETBoundAgent::entityType>("entityType")
        .Field<&ETBoundAgent::fierce>("fierce")
        .Field<&ETBoundAgent::bCameraView>("b_cameraView")
        .Function<&ETBoundAgent::SetFocusTarget>("SetFouceTarget(trans)")
        .Method<&ETBoundAgent::SetLimit>("SetLimit(bol)")
        .Method<&ETBoundAgent::Update>("Update")
        .Method<&ETBoundAgent::Reset>("Reset")
        .Method<&ETBoundAgent::Clean>("Clean");
}

ETBoundAgent::ETBoundAgent(engine::Transform* trans, int eType)
    : entityType(eType), m_Transform(trans) {
    // Every agent installs the same static function, so repeating this changes nothing and the
    // hook does not depend on any one agent staying alive.
    FightProgram::GetHooks().retestBounds = &ETBoundAgent::OpenPeriod;
}

void ETBoundAgent::SetFocusTarget(engine::Transform* trans) {
    s_FocusTarget = trans;
}

void ETBoundAgent::SetLimit(bool bol) {
    m_Blimit = bol;
    // Clearing the state silently means that an entity still near when the limit is lifted is
    // reported as coming in again.
    if (bol) inScreen = false;
}

// Small-memory devices use one fixed distance and ignore the camera and both per-entity offsets.
// Elsewhere, with the defaults and an `offDistance` of 5, an entity in view counts as near up to
// 20 + 5 = 25, and one out of view up to 10. Without a main camera it counts as out of view.
float ETBoundAgent::Threshold() const {
    if (engine::Device::Get().memorySize <= kSmallMemory) return s_Iphone6Dis;
    if (!bCameraView) return s_Distance + offDistance;
    const engine::Ref<engine::Camera> camera = XCamera::GetMainCamera();
    const bool inView =
        camera && XGame::Scene::SceneUtil::IsAPointInACamera(*camera, m_Transform->GetPosition());
    return inView ? s_Distance + offDistance : boundOffset;
}

void ETBoundAgent::Update() {
    // Ordinary agents skip leaving as well as entering here, so their last reported state stands
    // until the tests resume.
    if (!fierce && (s_Istriggered || s_PauseBound)) return;
    if (m_Blimit || entityType == 0) return;
    if (!m_Transform || !s_FocusTarget || !luaScreenChange) return;
    const float apart =
        engine::Vector3::Distance(s_FocusTarget->GetPosition(), m_Transform->GetPosition());
    const bool inside = apart <= Threshold();
    if (inside == inScreen) return;
    // A fierce entity coming in sets the flag too, and so also holds back the ordinary ones.
    // Leaving does not clear it.
    if (inside) s_Istriggered = true;
    // Stored before the call, so a script that reads the state or calls Update from its callback
    // sees the new value and is not told twice.
    inScreen = inside;
    luaScreenChange(inside);
}

void ETBoundAgent::Reset() {
    m_Blimit = false;
    inScreen = false;
    luaScreenChange = nullptr;
}

void ETBoundAgent::Clean() {
    Reset();
    m_Transform = nullptr;
}

}  // namespace xgame::fight
