/*
 * Turns a mesh into draw items, one for each material slot, so a renderer without materials draws
 * nothing.
 */
#include "engine/render/components/MeshRenderer.h"

#include <algorithm>

#include "engine/script/TypeBuilder.h"

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.StoredField<&MeshRenderer::mesh>("mesh");
}

void MeshRenderer::AddItems(DrawList& list, DrawItem item) const {
    if (!mesh || mesh->GetSubMeshes().empty()) return;
    const auto subMeshes = mesh->GetSubMeshes();
    const Materials& materials = GetSharedMaterials();
    item.mesh = mesh.Get();
    for (std::size_t i = 0; i < materials.size(); ++i) {
        // Two sub-meshes and three materials give ranges 0, 1, 1. The early return keeps `size() -
        // 1` from wrapping.
        item.range = subMeshes[std::min(i, subMeshes.size() - 1)];
        AddItem(list, item, materials[i]);
    }
}

}  // namespace engine
