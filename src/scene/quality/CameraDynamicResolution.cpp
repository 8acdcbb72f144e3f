/*
 * Keeps a requested scale factor and passes it to the engine's buffers late in the frame, so
 * several requests within one frame end in a single resize with the last value.
 */
#include "scene/quality/CameraDynamicResolution.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {

void CameraDynamicResolution::Describe(engine::TypeBuilder<CameraDynamicResolution>& type) {
    using C = CameraDynamicResolution;
    type.Property<&C::GetScaleFactor>("scaleFactor")
        .Method<&C::SetResolution>("SetResolution(scaleFactor)");
}

void CameraDynamicResolution::SetResolution(float scaleFactor) {
    m_ScaleFactor = std::clamp(scaleFactor, 0.0f, 1.0f);
}

void CameraDynamicResolution::OnWake() {
    m_Camera = GetNode().GetComponent<engine::Camera>();
    if (m_Camera) m_Camera->allowDynamicResolution = true;
}

void CameraDynamicResolution::OnLateFrame() {
    // Both factors start at 1, so nothing is resized until a different one is requested.
    if (m_ScaleFactor == m_OldScaleFactor) return;
    engine::QualitySettings::ResizeBuffers(m_ScaleFactor, m_ScaleFactor);
    m_OldScaleFactor = m_ScaleFactor;
}

}  // namespace xgame
