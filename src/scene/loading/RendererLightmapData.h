#pragma once

#include "engine/math/Vector4.h"
#include "engine/world/Component.h"

namespace xgame {

/// Gives its node's renderer the baked lightmap index and scale-offset stored with the scene, when
/// it starts; an additively loaded scene may change the index before that.
class RendererLightmapData : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RendererLightmapData>& type);

    int lightmapIndex = -1;
    engine::Vector4 lightmapScaleOffset{1, 1, 0, 0};

protected:
    void OnStart() override;
};

}  // namespace xgame
