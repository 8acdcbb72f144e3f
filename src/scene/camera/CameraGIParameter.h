#pragma once

#include "engine/math/Color.h"
#include "engine/world/Component.h"

namespace xgame {

/// Lights its camera's drawing with a flat ambient colour, without fog, and with or without
/// shadows; the scene's light and fog come back after it. The shadow setting stays as it left it.
class CameraGIParameter : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CameraGIParameter>& type);

    engine::Color ambientLightColor = engine::Color::White();
    bool shadowsEnabled = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BeforeRender();
    void AfterRender();

    engine::Color m_LastAmbientLightColor;
    bool m_LastFogState = false;
};

}  // namespace xgame
