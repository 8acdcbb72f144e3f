/*
 * Places the open rows one after another, gives row objects to those in view, and carries out
 * scroll and selection requests. The layout pass walks the ordered keys, adds up sizes and writes
 * each row's position; the visibility pass compares those positions with the view rect, so it
 * depends on the layout being current. Rows that leave are pooled by layer and reused before a
 * template is cloned. Work for a later step is marked in the m_Invalid fields.
 */
#include <algorithm>

#include "engine/world/SceneNode.h"
#include "ui/views/XScrollRect.h"
#include "ui/views/lists/ListRange.h"
#include "ui/views/tree/TreeItem.h"
#include "ui/views/tree/TreeItemInfo.h"
#include "ui/views/tree/XListTreeView.h"

namespace xgame::XGUI {

using engine::Vector2;

namespace {

constexpr float kScrollToSeconds = 0.1f;
/// A scroll that moved the content this far is a drag, whose rows show without their effects.
constexpr float kDragOffset = 0.35f;
const Vector2 kTopLeft{0, 1};

}  // namespace

// Only open rows take up space, in the order of m_CountKeys. In a vertical tree with top 10, rows
// 40 high and gap 5, the first two rows land at y -10 and -55, and the running height reaches 100,
// the last gap included, before bottom is added.
void XListTreeView::CountAbsoluteCoordinates() {
    m_TotalSize = {left, top};
    for (const std::string& key : m_CountKeys) {
        const Item item = GetTreeItem(key);
        if (!item || !item->isOpen) continue;
        const Vector2 was = item->fPosition;
        if (layout == Layout::Vertical) {
            item->fPosition = {0, -m_TotalSize.y};
            m_TotalSize.x = std::max(m_TotalSize.x, item->GetWith() + left);
            m_TotalSize.y += item->GetHeight() + item->gap.y;
        } else {
            item->fPosition = {m_TotalSize.x, 0};
            m_TotalSize.x += item->GetWith() + item->gap.x;
            m_TotalSize.y = std::max(m_TotalSize.y, item->GetHeight() + top);
        }
        item->ApplyPos();
        // Rows that moved may have left the view, or come into it.
        if (item->fPosition != was) m_InvalidView = true;
    }
    m_TotalSize += Vector2(right, bottom);
    if (content) content->SetSizeDelta(m_TotalSize);
}

void XListTreeView::Visualise() {
    if (!content) return;
    // A copy, since the listeners are scripts'.
    std::vector<std::string> keys = m_CountKeys;
    if (m_DragYType != 1) std::ranges::reverse(keys);
    for (const std::string& key : keys) {
        const Item item = GetTreeItem(key);
        if (!item || !content) continue;
        if (!item->isOpen) {
            if (!item->sceneNode) continue;
            const int id = item->sceneNode->GetInstanceID();
            // ParkRow needs the row object, so it runs before Hide; the id is read earlier still
            // because the callback comes last.
            ParkRow(*item);
            item->Hide();
            onCircleItem(id);
            continue;
        }
        if (!IsInView(*item)) {
            if (!item->sceneNode) continue;
            onCircleItem(item->sceneNode->GetInstanceID());
            ParkRow(*item);
            item->Hide();
            continue;
        }
        if (item->sceneNode) {
            // A row that already has its object is skipped unless marked for refresh, which also
            // keeps onShowItem from firing again for it.
            if (!item->needFresh) continue;
            item->needFresh = false;
            item->sceneNode->SetName("Item-" + key);
            item->Refresh();
        } else {
            const auto node = TakeRow(LayerOf(*item));
            if (!node) continue;
            node->SetName("Item-" + key);
            item->Show(*node, *content, false, m_ViewRect, m_ScrollDrag);
            item->onClick = {this, &XListTreeView::OnItemClick};
        }
        onShowItem(key);
        if (item->IsSelected()) {
            CallSelectedFun(*item, true);
            if (scrollToSelect) m_InvalidScrollToItm = key;
        }
        // Only rows shown or refreshed in this pass get here, so a pass that merely parks rows
        // leaves the flag alone.
        m_InvalidDraw = true;
    }
}

bool XListTreeView::IsInView(const TreeItem& item) const {
    // With the content scrolled to y 100, a row at -120 gives p.y = -20, so it starts 20 below the
    // view's top edge. The view height is stored negative and is turned round for the test.
    const Vector2 p = content->GetAnchoredPosition() + item.fPosition;
    return ListRange::IsSpanVisible(p.x, item.GetWith(), m_ViewRect.width) &&
           ListRange::IsSpanVisible(-p.y, item.GetHeight(), -m_ViewRect.height);
}

engine::Ref<engine::SceneNode> XListTreeView::TakeRow(int layer) {
    auto& pool = m_Loops[layer];
    // A parked node may have been destroyed meanwhile, so empty references are dropped until a
    // live one turns up.
    while (!pool.empty()) {
        auto node = std::move(pool.front());
        pool.pop_front();
        if (node) return node;
    }
    ListTreeObj* row = GetTemplate(layer);
    if (!row || !row->templateNode) return nullptr;
    const auto node = row->templateNode->Clone();
    engine::Transform& rect = node->GetTransform().EnsureRect();
    // Row positions count from the content's top left corner with y falling, so anchors and pivot
    // must lie there whatever the template uses.
    rect.SetAnchorMin(kTopLeft);
    rect.SetAnchorMax(kTopLeft);
    rect.SetPivot(kTopLeft);
    return node;
}

// The item still refers to the node afterwards, so callers follow with Hide; TakeRow may hand the
// node to another item.
void XListTreeView::ParkRow(TreeItem& item) {
    if (!item.sceneNode) return;
    item.sceneNode->SetActive(false);
    m_Loops[LayerOf(item)].push_back(item.sceneNode);
}

void XListTreeView::OnScroll(Vector2 position) {
    if (m_TotalItem.empty()) return;
    UpdateViewRect();
    // An unchanged y, as in a purely sideways scroll, counts as backward.
    m_DragYType = position.y > m_OlddelateY ? 1 : 2;
    m_OlddelateY = position.y;
    m_InvalidView = true;
    m_ScrollDrag = scrollRect && scrollRect->positionOffset >= kDragOffset;
}

void XListTreeView::UpdateViewRect() {
    const Vector2 size = GetTransform().EnsureRect().GetSizeDelta();
    // Rows run downwards, so the area reaches from 0 down to minus the height.
    m_ViewRect = {0, 0, size.x, -size.y};
}

void XListTreeView::MoveContent(Vector2 position) {
    if (!content) return;
    content->SetAnchoredPosition(position);
    // No scroll rect reports the move, so the rows in view are looked at anew here.
    m_InvalidView = true;
}

void XListTreeView::RunRequests() {
    const float w = m_ViewRect.width;
    const float h = -m_ViewRect.height;
    // At most one scroll request is carried out per run: an item first, then the top, then the
    // bottom. The others are dropped with it below.
    if (!m_InvalidScrollToItm.empty()) {
        const Item item = GetTreeItem(m_InvalidScrollToItm);
        // An item that has a row object is already in view and needs no scroll.
        if (item && !item->sceneNode) {
            // Half the view height puts the row near the middle: a row at y -500 in a view 200
            // high gives 400, which leaves it 100 below the top edge.
            const Vector2 target(item->fPosition.x, -(item->fPosition.y + h * 0.5f));
            if (scrollRect) {
                scrollRect->ScrollToPosition(target, kScrollToSeconds);
            } else {
                MoveContent(target);
            }
        }
    } else if (m_InvalidScrollTop) {
        if (scrollRect) {
            scrollRect->ScrollToTop(m_SmoothTime);
        } else {
            MoveContent({0, 0});
        }
    } else if (m_InvalidScrollBottom) {
        if (scrollRect) {
            scrollRect->ScrollToBottom(m_SmoothTime);
        } else {
            MoveContent({m_TotalSize.x - w, m_TotalSize.y - h});
        }
    }
    // Cleared before the selection steps, since those may ask for a scroll that has to last until
    // the next run.
    m_InvalidScrollToItm.clear();
    m_InvalidScrollTop = m_InvalidScrollBottom = false;

    // Step two stands before step one, so a key that step one hands over is selected in the next
    // run, not in this one.
    if (const std::string key = std::exchange(m_InvalidSeleIndexStep2, {}); !key.empty()) {
        if (const Item item = GetTreeItem(key)) OnSelected(item, true, true);
        if (scrollToSelect) m_InvalidScrollToItm = key;
    }
    const std::string key = std::exchange(m_InvalidSeleIndexStep1, {});
    const Item item = key.empty() ? nullptr : GetTreeItem(key);
    if (!item) return;
    item->isOpen = true;
    // For "1_0_2" this selects "1_0" and then "1", each of which opens its children. Ancestors
    // already selected stay so, because the call is forced.
    for (Info parent = item->GetInfo() ? item->GetInfo()->GetParent() : nullptr;
         parent && parent->key != kTopKey; parent = parent->GetParent()) {
        if (const Item row = GetTreeItem(parent->key)) OnSelected(row, true, true);
    }
    m_InvalidSeleIndexStep2 = key;
}

}  // namespace xgame::XGUI
