/*
 * Copies the component's stored colour and distances into the engine's global fog settings on each
 * frame, overwriting whatever was set there since the last one.
 */
#include "scene/story/XSRenderFog.h"

#include "engine/render/Fog.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {

void XSRenderFog::Describe(engine::TypeBuilder<XSRenderFog>& type) {
    type.Stored<&XSRenderFog::m_Color>("color")
        .Stored<&XSRenderFog::m_Start>("start")
        .Stored<&XSRenderFog::m_End>("end");
}

void XSRenderFog::OnFrame() {
    engine::Fog::s_Color = m_Color;
    engine::Fog::s_StartDistance = m_Start;
    engine::Fog::s_EndDistance = m_End;
}

}  // namespace xgame
