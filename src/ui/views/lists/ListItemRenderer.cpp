/*
 * Ties a data row to the object that shows it. SetData caches the transform and instance id
 * together with the node, so the three must change together, and the same item can be given
 * another row later.
 */
#include "ui/views/lists/ListItemRenderer.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace xgame::XGUI {

void ListItemRenderer::Describe(engine::TypeBuilder<ListItemRenderer>& type) {
    type.Constructor<>()
        .Property<&ListItemRenderer::GetIndex>("index")
        .Property<&ListItemRenderer::GetInstanceID>("instanceID")
        .Property<&ListItemRenderer::GetSceneNode>("sceneNode")
        .Property<&ListItemRenderer::GetTransform>("transform")
        .Field<&ListItemRenderer::offset>("offset")
        .Method<&ListItemRenderer::SetData>("SetData(index, sceneNode)")
        .Method<&ListItemRenderer::Destroy>("Destroy");
}

void ListItemRenderer::SetData(int index, const engine::Ref<engine::SceneNode>& sceneNode) {
    m_Index = index;
    m_SceneNode = sceneNode;
    // A null node is allowed and leaves a null transform and id 0, as for a row that still waits
    // for its object.
    m_Transform = sceneNode ? &sceneNode->GetTransform() : nullptr;
    m_InstanceID = sceneNode ? sceneNode->GetInstanceID() : 0;
}

void ListItemRenderer::Destroy() {
    engine::Destroy(m_SceneNode);
}

// Either way the object and row data are kept; only the object's active state or its position
// changes.
void ListItemRenderer::Park(bool deactivate, engine::Vector3 parking) {
    if (!m_SceneNode) return;
    if (deactivate) {
        m_SceneNode->SetActive(false);
    } else {
        m_SceneNode->GetTransform().SetLocalPosition(parking);
    }
}

}  // namespace xgame::XGUI
