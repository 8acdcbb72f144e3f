/*
 * Switches the global fog flag off just before its camera renders and puts the former value back
 * just after. OnEnable hooks both steps to the camera on the same node, if there is one, and
 * OnDisable unhooks them.
 */
#include "ui/startup/CameraNotFog.h"

#include "engine/render/Camera.h"
#include "engine/render/Fog.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {

void CameraNotFog::Describe(engine::TypeBuilder<CameraNotFog>&) {}

void CameraNotFog::OnEnable() {
    if (auto* camera = GetNode().GetComponent<engine::Camera>()) {
        camera->onBeforeRender.Add(this, &CameraNotFog::BeforeRender);
        camera->onAfterRender.Add(this, &CameraNotFog::AfterRender);
    }
}

void CameraNotFog::OnDisable() {
    if (auto* camera = GetNode().GetComponent<engine::Camera>()) {
        camera->onBeforeRender.Remove(this, &CameraNotFog::BeforeRender);
        camera->onAfterRender.Remove(this, &CameraNotFog::AfterRender);
    }
}

void CameraNotFog::BeforeRender() {
    // Read anew before each render, so a fog setting changed between frames is kept.
    m_RevertFogState = engine::Fog::s_Enabled;
    engine::Fog::s_Enabled = false;
}

void CameraNotFog::AfterRender() {
    engine::Fog::s_Enabled = m_RevertFogState;
}

}  // namespace xgame
