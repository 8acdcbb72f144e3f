/*
 * Swaps global render settings around the drawing of one camera. While the component is enabled,
 * BeforeRender saves the ambient colour and the fog switch and sets its own, and AfterRender
 * writes the saved ones back. The two must alternate: a second BeforeRender without an AfterRender
 * between them would save the override as if it were the scene's value.
 */
#include "scene/camera/CameraGIParameter.h"

#include "engine/render/Camera.h"
#include "engine/render/Fog.h"
#include "engine/render/Lighting.h"
#include "engine/render/QualitySettings.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {

void CameraGIParameter::Describe(engine::TypeBuilder<CameraGIParameter>& type) {
    type.StoredField<&CameraGIParameter::ambientLightColor>("ambientLightColor")
        .StoredField<&CameraGIParameter::shadowsEnabled>("shadowsEnabled");
}

void CameraGIParameter::OnEnable() {
    if (auto* camera = GetNode().GetComponent<engine::Camera>()) {
        camera->onBeforeRender.Add(this, &CameraGIParameter::BeforeRender);
        camera->onAfterRender.Add(this, &CameraGIParameter::AfterRender);
    }
}

void CameraGIParameter::OnDisable() {
    // Takes off the same object and method pairs that OnEnable added, so enabling again does not
    // leave the callbacks registered twice.
    if (auto* camera = GetNode().GetComponent<engine::Camera>()) {
        camera->onBeforeRender.Remove(this, &CameraGIParameter::BeforeRender);
        camera->onAfterRender.Remove(this, &CameraGIParameter::AfterRender);
    }
}

void CameraGIParameter::BeforeRender() {
    // The engine's ambient light is always flat, so there is no mode to save.
    m_LastAmbientLightColor = engine::Lighting::s_AmbientColor;
    engine::Lighting::s_AmbientColor = ambientLightColor;
    m_LastFogState = engine::Fog::s_Enabled;
    engine::Fog::s_Enabled = false;
    // The resolution is written only along with hard shadows; the other branch leaves it as it
    // was.
    if (shadowsEnabled) {
        engine::QualitySettings::s_Shadows = engine::ShadowQuality::HardOnly;
        engine::QualitySettings::s_ShadowResolution = engine::ShadowResolution::High;
    } else {
        engine::QualitySettings::s_Shadows = engine::ShadowQuality::Disable;
    }
}

void CameraGIParameter::AfterRender() {
    engine::Lighting::s_AmbientColor = m_LastAmbientLightColor;
    engine::Fog::s_Enabled = m_LastFogState;
}

}  // namespace xgame
