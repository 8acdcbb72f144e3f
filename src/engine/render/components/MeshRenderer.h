#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/components/Renderer.h"

namespace engine {

/// Draws a mesh, one sub-mesh for each material. Further materials draw the last sub-mesh again.
class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    Ref<Mesh> mesh;

private:
    Bounds GetLocalBounds() const override { return mesh ? mesh->GetBounds() : Bounds(); }
    void AddItems(DrawList& list, DrawItem item) const override;
};

}  // namespace engine
