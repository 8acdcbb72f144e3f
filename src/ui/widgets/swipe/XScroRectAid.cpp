/*
 * Scales list items by their distance from the middle of the view and can restack them around the
 * middle one. OnWake finds the list on the same node, and OnFrame measures each item, eases its
 * target child towards a scale and, for the middle item, restacks the neighbours on both sides.
 * Without a list the frame step does nothing.
 */
#include "ui/widgets/swipe/XScroRectAid.h"

#include <cmath>
#include <vector>

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "ui/views/XScrollRect.h"
#include "ui/views/lists/XListView.h"

namespace xgame {
namespace {

/// Items nearer the middle than this, in the view's units, are the middle one.
constexpr float kMiddle = 10;
/// The share of the way to its target scale that an item goes each frame.
constexpr float kApproach = 0.2f;
/// How much smaller than the fall-off the items beside the middle are.
constexpr float kBufferGap = 0.1f;

}  // namespace

void XScroRectAid::Describe(engine::TypeBuilder<XScroRectAid>& type) {
    type.StoredField<&XScroRectAid::target>("Target")
        .StoredField<&XScroRectAid::isOverlay>("IsOverlay")
        .StoredField<&XScroRectAid::isBuffer>("IsBuffer")
        .StoredField<&XScroRectAid::multiple>("mulriple")
        .Field<&XScroRectAid::onBeginDragHandler>("onBeginDragHandler")
        .Field<&XScroRectAid::onEndDragHandler>("onEndDragHandler")
        .Method<&XScroRectAid::SetSiblingRight>("SetSiblingRight(idx, key)")
        .Method<&XScroRectAid::SetSiblingLeft>("SetSiblingLeft(idx, key)")
        .Method<&XScroRectAid::OnBeginDrag>("OnBeginDrag(event)")
        .Method<&XScroRectAid::OnEndDrag>("OnEndDrag(event)");
}

void XScroRectAid::OnWake() {
    m_XListView = GetNode().GetComponent<XGUI::XListView>();
    m_XScrollRect = GetNode().GetComponent<XGUI::XScrollRect>();
    if (m_XScrollRect) m_XScrollRect->checkScrollValid = true;
}

void XScroRectAid::OnFrame() {
    if (!m_XListView || !m_XListView->GetViewRect()) return;
    engine::Transform& view = *m_XListView->GetViewRect();
    const float half = view.GetRect().width / 2;
    // `half` is a divisor below; written this way, the test also turns away NaN.
    if (!(half > 0)) return;
    std::vector<std::shared_ptr<XGUI::ListItemRenderer>> items;
    // Works on a copy that shares ownership, so the items stay alive while the loop reorders their
    // transforms.
    for (const auto& [index, item] : m_XListView->GetListItems()) items.push_back(item);
    for (const auto& item : items) {
        const engine::Ref<engine::Transform> place = item->GetTransform();
        if (!place) continue;
        const engine::Rect& rect = place->GetRect();
        const engine::Vector3 corner = place->TransformPoint({rect.width / 2, rect.height / 2, 0});
        // Taken in the view's own space, where the middle is at x = `half` when the origin is at
        // the left edge.
        const float distance = std::abs(view.InverseTransformPoint(corner).x - half);
        const bool isMiddle = distance < kMiddle;
        engine::Transform* found = place->Find(target);
        if (!found) continue;
        float scale = isMiddle ? multiple : 1;
        // For a view 600 wide and `multiple` 1.5, an item 150 from the middle gets 1.5 - 150 * 0.5
        // / 300 - 0.1 = 1.15, and one at the edge gets 0.9.
        if (isBuffer && !isMiddle) scale = multiple - distance * (multiple - 1) / half - kBufferGap;
        // Each frame covers a fifth of what remains: from 1 towards 1.5 the scale goes to 1.1,
        // then 1.18.
        found->SetLocalScale(engine::Vector3::Lerp(
            found->GetLocalScale(), engine::Vector3(scale, scale, scale), kApproach));
        if (isOverlay && isMiddle) {
            place->SetAsLastSibling();
            // Read after the move to the front, because both neighbour chains count down from this
            // index.
            const int sibling = place->GetSiblingIndex();
            SetSiblingRight(sibling, item->GetIndex());
            SetSiblingLeft(sibling, item->GetIndex());
        }
    }
}

void XScroRectAid::SetSiblingRight(int idx, int key) {
    // Walks towards smaller row numbers: from `key` 5 it visits 4, 3 and so on.
    SetSiblings(idx, key, -1);
}

void XScroRectAid::SetSiblingLeft(int idx, int key) {
    SetSiblings(idx, key, 1);
}

void XScroRectAid::SetSiblings(int idx, int key, int step) {
    if (!m_XListView) return;
    // Ends at the first row without a renderer or transform, so rows beyond a gap are not moved.
    for (int row = key + step;; row += step) {
        const auto item = m_XListView->GetItemRenderer(row);
        if (!item || !item->GetTransform()) return;
        item->GetTransform()->SetSiblingIndex(idx - 1);
        // Reads back where the item really landed, so the next one goes just behind it. From 4,
        // the first neighbour is sent to 3 and, if it lands there, the next to 2.
        idx = item->GetTransform()->GetSiblingIndex();
    }
}

void XScroRectAid::OnDestroy() {
    onBeginDragHandler.Clear();
    onEndDragHandler.Clear();
}

}  // namespace xgame
