/*
 * Finds or creates the scene node that carries a service, and marks it to outlast scene loads.
 */
#include "core/Service.h"

namespace xgame {

using engine::Ref;
using engine::SceneNode;

constexpr std::string_view kRootName = "xgame";

Ref<SceneNode> ServiceNode::Make() const {
    // Without `adoptsExisting`, a node that already has the name is ignored and another is
    // created.
    Ref<SceneNode> node = adoptsExisting ? SceneNode::Find(name) : nullptr;
    if (!node) node = SceneNode::Create(std::string(name));
    node->KeepAcrossLoads();
    // A missing root is no error; the node then keeps the place it has.
    if (const Ref<SceneNode> root = isUnderRoot ? SceneNode::Find(kRootName) : nullptr) {
        node->GetTransform().SetParent(&root->GetTransform());
    }
    return node;
}

}  // namespace xgame
