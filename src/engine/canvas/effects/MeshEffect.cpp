/*
 * Marks the vertices of the graphic on the effect's own node as dirty when the effect changes, and
 * does nothing on a node without a graphic.
 */
#include "engine/canvas/effects/MeshEffect.h"

#include "engine/canvas/graphics/Graphic.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace engine {

void MeshEffect::Describe(TypeBuilder<MeshEffect>& type) {
    type.Property<&MeshEffect::GetGraphic>("graphic");
}

Ref<Graphic> MeshEffect::GetGraphic() const {
    return GetNode().GetComponent<Graphic>();
}

void MeshEffect::RebuildGraphic() {
    if (const Ref<Graphic> graphic = GetGraphic()) graphic->SetVerticesDirty();
}

}  // namespace engine
