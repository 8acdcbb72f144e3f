#pragma once

#include "engine/world/Component.h"

namespace xgame {

/// Draws its camera without the scene's fog, which other cameras keep.
class CameraNotFog : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CameraNotFog>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BeforeRender();
    void AfterRender();

    bool m_RevertFogState = false;
};

}  // namespace xgame
