/*
 * Remembers the renderer's material at start, then lets content switch between that one and a
 * configured replacement. Both switches go through the renderer found by OnStart and do nothing
 * when the node has none.
 */
#include "scene/dressing/SceneMaterialSet.h"

#include "engine/render/Material.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {

void SceneMaterialSet::Describe(engine::TypeBuilder<SceneMaterialSet>& type) {
    type.Stored<&SceneMaterialSet::m_NewMaterial>("newMaterial")
        .Stored<&SceneMaterialSet::m_OldMaterial>("oldMaterial")
        .Stored<&SceneMaterialSet::m_MeshRenderer>("meshRenderer")
        .Method<&SceneMaterialSet::SetMaterial>("SetMaterial(index)")
        .Method<&SceneMaterialSet::ResetMaterial>("ResetMaterial")
        .Message<&SceneMaterialSet::ResetMaterial>("ResetMaterial");
}

void SceneMaterialSet::OnStart() {
    m_MeshRenderer = GetNode().GetComponent<engine::MeshRenderer>();
    // Taken once, so repeated swaps do not lose it: SetMaterial changes the renderer and leaves
    // this member alone.
    if (m_MeshRenderer) m_OldMaterial = m_MeshRenderer->GetMaterial();
}

void SceneMaterialSet::SetMaterial(int) {
    if (m_MeshRenderer) m_MeshRenderer->SetMaterial(m_NewMaterial);
}

void SceneMaterialSet::ResetMaterial() {
    if (m_MeshRenderer) m_MeshRenderer->SetMaterial(m_OldMaterial);
}

}  // namespace xgame
