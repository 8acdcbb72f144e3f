#pragma once

#include "engine/canvas/geometry/VertexBuilder.h"
#include "engine/world/Component.h"

namespace engine {

class Graphic;

/// Rewrites the mesh of the graphic on its node at each rebuild. The enabled effects of a node run
/// in component order.
class MeshEffect : public Component {
public:
    static void Describe(TypeBuilder<MeshEffect>& type);

    Ref<Graphic> GetGraphic() const;

    virtual void ModifyMesh(VertexBuilder& mesh) = 0;

protected:
    void OnEnable() override { RebuildGraphic(); }
    void OnDisable() override { RebuildGraphic(); }

    void RebuildGraphic();
};

}  // namespace engine
