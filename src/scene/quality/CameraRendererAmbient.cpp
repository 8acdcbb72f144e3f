/*
 * Swaps the global shadow and anti-aliasing settings around the drawing of one camera. The two
 * render callbacks work as a pair: the first saves the global values and overrides them, the
 * second writes them back. They are attached on enabling and detached on disabling, through the
 * camera found on enabling.
 */
#include "scene/quality/CameraRendererAmbient.h"

#include "core/helpers/UIAdpat.h"
#include "core/quality/QualityManager.h"
#include "engine/render/Camera.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {

using engine::QualitySettings;

void CameraRendererAmbient::Describe(engine::TypeBuilder<CameraRendererAmbient>& type) {
    using C = CameraRendererAmbient;
    type.Field<&C::s_UseShadows>("s_useShadows").StoredField<&C::adaptsToScreen>("isAdpat");
}

void CameraRendererAmbient::OnEnable() {
    m_Camera = GetNode().GetComponent<engine::Camera>();
    if (!m_Camera) return;
    m_Camera->onBeforeRender.Add(this, &CameraRendererAmbient::BeforeRender);
    m_Camera->onAfterRender.Add(this, &CameraRendererAmbient::AfterRender);
}

void CameraRendererAmbient::OnStart() {
    // The division changes the camera's own field of view in place, so a second run would scale it
    // again.
    if (m_Camera && adaptsToScreen && UIAdpat::IsCanAdpScale())
        m_Camera->fieldOfView /= UIAdpat::GetAdpTargetScale();
}

void CameraRendererAmbient::OnDisable() {
    if (!m_Camera) return;
    m_Camera->onBeforeRender.Remove(this, &CameraRendererAmbient::BeforeRender);
    m_Camera->onAfterRender.Remove(this, &CameraRendererAmbient::AfterRender);
}

void CameraRendererAmbient::BeforeRender() {
    m_AntiAliasing = QualitySettings::s_AntiAliasing;
    m_ShadowQuality = QualitySettings::s_Shadows;
    // Below Middle shadows go off whatever `s_UseShadows` says; from Middle up with the flag off,
    // the current shadow setting stays.
    if (QualityManager::GetCurrentLevel() < QualityManager::QualityLevel::Middle) {
        QualitySettings::s_Shadows = engine::ShadowQuality::Disable;
    } else if (s_UseShadows) {
        QualitySettings::s_Shadows = engine::ShadowQuality::HardOnly;
        QualitySettings::s_ShadowResolution = engine::ShadowResolution::High;
    }
    QualitySettings::s_AntiAliasing = kAntiAliasing;
}

void CameraRendererAmbient::AfterRender() {
    // The shadow resolution stays as the camera left it.
    QualitySettings::s_Shadows = m_ShadowQuality;
    QualitySettings::s_AntiAliasing = m_AntiAliasing;
}

}  // namespace xgame
