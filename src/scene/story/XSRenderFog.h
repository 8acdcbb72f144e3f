#pragma once

#include "engine/math/Color.h"
#include "engine/world/Component.h"

namespace xgame {

/// Holds the scene's fog at its own values, every frame, while a cut-scene shows.
class XSRenderFog : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XSRenderFog>& type);

private:
    void OnFrame() override;

    engine::Color m_Color;
    float m_Start = 0;
    float m_End = 0;
};

}  // namespace xgame
