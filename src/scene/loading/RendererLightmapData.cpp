/*
 * Copies a stored lightmap index and scale-offset onto the renderer of the same node at start. The
 * copy is made once, so later changes to these fields do not reach the renderer.
 */
#include "scene/loading/RendererLightmapData.h"

#include "engine/render/components/Renderer.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {

void RendererLightmapData::Describe(engine::TypeBuilder<RendererLightmapData>& type) {
    type.StoredField<&RendererLightmapData::lightmapIndex>("lightmapIndex")
        .StoredField<&RendererLightmapData::lightmapScaleOffset>("lightmapScaleOffset");
}

void RendererLightmapData::OnStart() {
    auto* renderer = GetNode().GetComponent<engine::Renderer>();
    // A node without a renderer is left as it is.
    if (!renderer) return;
    renderer->lightmapIndex = lightmapIndex;
    renderer->lightmapScaleOffset = lightmapScaleOffset;
}

}  // namespace xgame
