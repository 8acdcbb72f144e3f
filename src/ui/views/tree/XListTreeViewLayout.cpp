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

void XListTreeView::CountAbsoluteCoordinates() {
    total_size = {m_left, m_top};
    for (const std::string& key : n_countKeys) {
        const Item item = GetTreeItem(key);
        if (!item || !item->isOpen) continue;
        const Vector2 was = item->fPosition;
        if (layout == Layout::Vertical) {
            item->fPosition = {0, -total_size.y};
            total_size.x = std::max(total_size.x, item->GetWith() + m_left);
            total_size.y += item->GetHeight() + item->gap.y;
        } else {
            item->fPosition = {total_size.x, 0};
            total_size.x += item->GetWith() + item->gap.x;
            total_size.y = std::max(total_size.y, item->GetHeight() + m_top);
        }
        item->ApplyPos();
        // Rows that moved may have left the view, or come into it.
        if (item->fPosition != was) invalidView = true;
    }
    total_size += Vector2(m_right, m_botton);
    if (m_content) m_content->SetSizeDelta(total_size);
}

void XListTreeView::Visualise() {
    if (!m_content) return;
    // A copy, since the listeners are scripts'.
    std::vector<std::string> keys = n_countKeys;
    if (dragYType != 1) std::ranges::reverse(keys);
    for (const std::string& key : keys) {
        const Item item = GetTreeItem(key);
        if (!item || !m_content) continue;
        if (!item->isOpen) {
            if (!item->sceneNode) continue;
            const int id = item->sceneNode->GetInstanceID();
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
            if (!item->needFresh) continue;
            item->needFresh = false;
            item->sceneNode->SetName("Item-" + key);
            item->Refresh();
        } else {
            const auto node = TakeRow(LayerOf(*item));
            if (!node) continue;
            node->SetName("Item-" + key);
            item->Show(*node, *m_content, false, s_viewRect, scrollDrag);
            item->onClick = {this, &XListTreeView::OnItemClick};
        }
        onShowItem(key);
        if (item->IsSelected()) {
            CallSelectedFun(*item, true);
            if (m_scrollToSelect) invaild_scrollToItm = key;
        }
        invalidDraw = true;
    }
}

bool XListTreeView::IsInView(const TreeItem& item) const {
    const Vector2 p = m_content->GetAnchoredPosition() + item.fPosition;
    return ListRange::IsSpanVisible(p.x, item.GetWith(), s_viewRect.width) &&
           ListRange::IsSpanVisible(-p.y, item.GetHeight(), -s_viewRect.height);
}

engine::Ref<engine::SceneNode> XListTreeView::TakeRow(int layer) {
    auto& pool = loops[layer];
    while (!pool.empty()) {
        auto node = std::move(pool.front());
        pool.pop_front();
        if (node) return node;
    }
    ListTreeObj* row = GetTemplate(layer);
    if (!row || !row->template_) return nullptr;
    const auto node = row->template_->Clone();
    engine::Transform& rect = node->GetTransform().EnsureRect();
    rect.SetAnchorMin(kTopLeft);
    rect.SetAnchorMax(kTopLeft);
    rect.SetPivot(kTopLeft);
    return node;
}

void XListTreeView::ParkRow(TreeItem& item) {
    if (!item.sceneNode) return;
    item.sceneNode->SetActive(false);
    loops[LayerOf(item)].push_back(item.sceneNode);
}

void XListTreeView::OnScroll(Vector2 position) {
    if (n_totalItem.empty()) return;
    UpdateViewRect();
    dragYType = position.y > olddelateY ? 1 : 2;
    olddelateY = position.y;
    invalidView = true;
    scrollDrag = m_scrollRect && m_scrollRect->PostionOffes >= kDragOffset;
}

void XListTreeView::UpdateViewRect() {
    const Vector2 size = GetTransform().EnsureRect().GetSizeDelta();
    // Rows run downwards, so the area reaches from 0 down to minus the height.
    s_viewRect = {0, 0, size.x, -size.y};
}

void XListTreeView::MoveContent(Vector2 position) {
    if (!m_content) return;
    m_content->SetAnchoredPosition(position);
    // No scroll rect reports the move, so the rows in view are looked at anew here.
    invalidView = true;
}

void XListTreeView::RunRequests() {
    const float w = s_viewRect.width;
    const float h = -s_viewRect.height;
    if (!invaild_scrollToItm.empty()) {
        const Item item = GetTreeItem(invaild_scrollToItm);
        if (item && !item->sceneNode) {
            const Vector2 target(item->fPosition.x, -(item->fPosition.y + h * 0.5f));
            if (m_scrollRect) {
                m_scrollRect->ScrollToPosition(target, kScrollToSeconds);
            } else {
                MoveContent(target);
            }
        }
    } else if (invaild_scrollTop) {
        if (m_scrollRect) {
            m_scrollRect->ScrollToTop(smoothTime);
        } else {
            MoveContent({0, 0});
        }
    } else if (invaild_scrollBotton) {
        if (m_scrollRect) {
            m_scrollRect->ScrollToBottom(smoothTime);
        } else {
            MoveContent({total_size.x - w, total_size.y - h});
        }
    }
    invaild_scrollToItm.clear();
    invaild_scrollTop = invaild_scrollBotton = false;

    if (const std::string key = std::exchange(invalid_seleIndex_step2, {}); !key.empty()) {
        if (const Item item = GetTreeItem(key)) OnSelected(item, true, true);
        if (m_scrollToSelect) invaild_scrollToItm = key;
    }
    const std::string key = std::exchange(invalid_seleIndex_step1, {});
    const Item item = key.empty() ? nullptr : GetTreeItem(key);
    if (!item) return;
    item->isOpen = true;
    for (Info parent = item->GetInfo() ? item->GetInfo()->GetParent() : nullptr;
         parent && parent->key != topKey; parent = parent->GetParent()) {
        if (const Item row = GetTreeItem(parent->key)) OnSelected(row, true, true);
    }
    invalid_seleIndex_step2 = key;
}

}  // namespace xgame::XGUI
