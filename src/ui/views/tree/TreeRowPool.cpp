/*
 * Hands out row objects per layer, the longest parked first, and copies the layer's template when
 * the pool has none left.
 */
#include "ui/views/tree/TreeRowPool.h"

#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "ui/views/tree/ListTreeObj.h"

namespace xgame::XGUI {

engine::Ref<engine::SceneNode> TreeRowPool::Take(int layer, const ListTreeObj* row) {
    auto& pool = m_Pools[layer];
    while (!pool.empty()) {
        auto node = std::move(pool.front());
        pool.pop_front();
        // A script may have destroyed a pooled object.
        if (node) return node;
    }
    if (!row || !row->templateNode) return nullptr;
    const auto node = row->templateNode->Clone();
    engine::Transform& rect = node->GetTransform().EnsureRect();
    // With anchors and pivot in this corner, a row's anchored position counts from the content's
    // top left, as the layout in XListTreeView expects.
    const engine::Vector2 topLeft(0, 1);
    rect.SetAnchorMin(topLeft);
    rect.SetAnchorMax(topLeft);
    rect.SetPivot(topLeft);
    return node;
}

void TreeRowPool::Give(int layer, const engine::Ref<engine::SceneNode>& node) {
    if (!node) return;
    node->SetActive(false);
    m_Pools[layer].push_back(node);
}

}  // namespace xgame::XGUI
