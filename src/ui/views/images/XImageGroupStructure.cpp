/*
 * Describes the stored list of a group's images and finds the node that belongs to an entry. An
 * entry may hold the node itself or just an image, from which the node is looked up on first use.
 */
#include "ui/views/images/XImageGroupStructure.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "ui/views/XImage.h"
#include "ui/views/images/XImageNode.h"

namespace xgame {

void XImageGroupStructure::EngineObject::Describe(engine::TypeBuilder<EngineObject>& type) {
    type.Stored<&EngineObject::name>("m_Name")
        .Stored<&EngineObject::target>("m_Target")
        .Stored<&EngineObject::node>("m_Node")
        .Property<&EngineObject::name>("name")
        .Field<&EngineObject::target>("target")
        .Property<&EngineObject::GetNode>("node");
}

XGUI::XImageNode* XImageGroupStructure::EngineObject::GetNode() {
    // Only a successful lookup is kept; an entry without a node searches again at each call.
    if (!node) {
        if (const auto image = target.As<XGUI::XImage>()) {
            node = image->GetNode().GetComponent<XGUI::XImageNode>();
        }
    }
    return node ? &*node : nullptr;
}

void XImageGroupStructure::Describe(engine::TypeBuilder<XImageGroupStructure>& type) {
    type.Stored<&XImageGroupStructure::engineObjects>("m_EngineObjects")
        .Field<&XImageGroupStructure::engineObjects>("engineObjects");
}

}  // namespace xgame
