/*
 * Finds a node through the game interface when the component is enabled and sets its active state;
 * with no interface or no such node it does nothing.
 */
#include "scene/story/XSSceneObjectActive.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "scene/story/XSInterface.h"

namespace xgame {

void XSSceneObjectActive::Describe(engine::TypeBuilder<XSSceneObjectActive>& type) {
    type.Stored<&XSSceneObjectActive::m_ObjectRelative>("objectRelative")
        .Stored<&XSSceneObjectActive::m_Type>("activeType");
}

void XSSceneObjectActive::OnEnable() {
    const auto& game = XSInterface::s_GameInterface;
    if (!game) return;
    const engine::Ref<engine::SceneNode> node =
        game->FindXSceneObject<engine::SceneNode>(m_ObjectRelative);
    if (!node) return;
    // Revert goes on to the next line, where it counts as not Inactive, so the node ends up
    // active.
    if (m_Type == ActiveType::Revert) node->SetActive(false);
    if (node) node->SetActive(m_Type != ActiveType::Inactive);
}

}  // namespace xgame
