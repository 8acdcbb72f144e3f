/*
 * Turns a row index into an item on screen and takes it back later. UpdateVisibleItem returns the
 * item already shown for a row, or has CreateItemRenderer reuse a pooled one, queue a placeholder
 * or clone the template. OnItemRendererCreate enters an item in m_ListItems and places it, and
 * Recycle moves it from there to m_RecyclePool. Placeholders wait in m_WaitCreateList until
 * DrainWaitCreateList gives them their objects.
 */
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "ui/views/lists/XListView.h"

// How an XListView makes, binds, pools and recycles its items.
namespace xgame::XGUI {

using engine::Vector2;

std::shared_ptr<ListItemRenderer> XListView::UpdateVisibleItem(int index, Vector2 offset) {
    if (const auto item = GetItemRenderer(index)) {
        // Outside a layout an item in view moves with the content.
        if (m_IsRecalculating) {
            UpdateItemPosition(offset, *item);
            InvokeUpdateEvent(*item, true);
        }
        return item;
    }
    return CreateItemRenderer(index, offset);
}

std::shared_ptr<ListItemRenderer> XListView::CreateItemRenderer(int index, Vector2 offset) {
    while (const auto item = m_RecyclePool.Take()) {
        // A script may have destroyed a pooled object; such an item is dropped.
        if (!item->GetSceneNode()) continue;
        item->SetData(index, item->GetSceneNode());
        if (m_ListLayout == ListLayout::Custom) {
            // In a custom layout the parent depends on the row, so a reused item may have to move
            // to another one.
            item->GetTransform()->SetParent(&GetCreateItemParent(index), true);
        }
        // The item is listed and placed before the event, so a listener that looks up this row
        // finds it.
        OnItemRendererCreate(offset, item);
        InvokeUpdateEvent(*item, true);
        return item;
    }
    // With a wait count, cloning is put off. The placeholder has an index and an offset but no
    // object, and is not in m_ListItems yet; a second request for the same row gets null. Callers
    // must therefore check both the item and its transform.
    if (m_WaitCreateCount > 0) {
        if (m_WaitCreateList.contains(index)) return nullptr;
        auto placeholder = std::make_shared<ListItemRenderer>();
        placeholder->SetData(index, nullptr);
        placeholder->offset = offset;
        m_WaitCreateList.insert_or_assign(index, placeholder);
        return placeholder;
    }
    auto item = std::make_shared<ListItemRenderer>();
    item->SetData(index, MakeItemObject(index));
    OnItemRendererCreate(offset, item);
    InvokeCreateEvent(*item);
    GuardListEvent([&] { onUpdateRenderer(*item); });
    return item;
}

engine::Ref<engine::SceneNode> XListView::MakeItemObject(int index) {
    return m_Template->Clone(&GetCreateItemParent(index));
}

engine::Transform& XListView::GetCreateItemParent(int index) const {
    // A row with no parent of its own, because the list is too short or its entry is null, goes
    // straight into the content.
    if (m_ListLayout == ListLayout::Custom && index >= 0 &&
        index < static_cast<int>(m_CustomParents.size()) && m_CustomParents[index]) {
        return *m_CustomParents[index];
    }
    return *m_Content;
}

void XListView::OnItemRendererCreate(Vector2 offset,
                                     const std::shared_ptr<ListItemRenderer>& item) {
    m_ListItems.insert_or_assign(item->GetIndex(), item);
    m_HasShownItems = true;
    engine::Transform& transform = *item->GetTransform();
    // With pivot and anchors at the top left, positions count from the content's top left corner.
    // A custom layout keeps the template's own anchoring.
    if (m_ListLayout != ListLayout::Custom) {
        const Vector2 topLeft(0, 1);
        transform.SetPivot(topLeft);
        transform.SetAnchorMin(topLeft);
        transform.SetAnchorMax(topLeft);
        transform.SetAnchoredPosition({});
    }
    if (m_ControllChildSize) {
        const Vector2 own = transform.GetRect().Size();
        const Vector2 view = ViewSize();
        const Vector2 size = m_ListLayout == ListLayout::Horizontal ? Vector2(own.x, view.y)
                             : m_ListLayout == ListLayout::Vertical ? Vector2(view.x, own.y)
                                                                    : m_CellSize;
        transform.SetSize(0, size.x);
        transform.SetSize(1, size.y);
    }
    UpdateItemPosition(offset, *item);
}

void XListView::UpdateItemPosition(Vector2 offset, ListItemRenderer& item) {
    if (!item.GetTransform()) return;
    engine::Transform& transform = *item.GetTransform();
    // Offsets grow downwards but anchored positions grow upwards: an offset of (0, 240) becomes
    // (0, -240).
    transform.SetAnchoredPosition({offset.x, -offset.y});
    if (transform.GetRect().Size() != m_ItemSize) {
        transform.SetSize(0, m_ItemSize.x);
        transform.SetSize(1, m_ItemSize.y);
    }
    // An inactive item is switched on last, once it has its place and size.
    if (!item.GetSceneNode()->IsActiveSelf()) item.GetSceneNode()->SetActive(true);
}

void XListView::InvokeUpdateEvent(ListItemRenderer& item, bool withLua) {
    // Both listeners share one guard, so an error thrown by the first also skips the Lua one.
    GuardListEvent([&] {
        onUpdateRenderer(item);
        if (withLua) onUpdateRendererLua(item.GetInstanceID());
    });
}

void XListView::InvokeCreateEvent(ListItemRenderer& item) {
    GuardListEvent([&] { onCreateRenderer(item); });
}

void XListView::Recycle(int index) {
    const auto found = m_ListItems.find(index);
    if (found == m_ListItems.end()) return;
    const std::shared_ptr<ListItemRenderer> item = found->second;
    m_ListItems.erase(found);
    // The item is in the pool before the listeners run, so one that shows another row can take it
    // at once.
    m_RecyclePool.Push(item);
    // Unguarded: scripts rely on an error here leaving the pass.
    onRecycleRenderer(*item);
    onRecycleRendererLua(item->GetInstanceID());
    // A listener may have had the item reused already.
    if (GetItemRenderer(item->GetIndex()) == item) return;
    item->Park(m_RecycleDeActive, kParking);
}

void XListView::DrainWaitCreateList() {
    const unsigned generation = m_Generation;
    m_Draining.clear();
    // At least one placeholder is served per call, so the queue still empties after the count was
    // set to 0. With a count of 3, ten placeholders take four calls: 3, 3, 3 and 1.
    const int budget = std::max(1, m_WaitCreateCount);
    for (auto entry = m_WaitCreateList.begin();
         entry != m_WaitCreateList.end() && static_cast<int>(m_Draining.size()) < budget; ++entry) {
        m_Draining.push_back(entry->second);
    }
    for (const auto& placeholder : m_Draining) m_WaitCreateList.erase(placeholder->GetIndex());
    // The batch is moved out of the member, so a nested call fills a list of its own; its storage
    // is handed back at the end for reuse.
    auto drained = std::exchange(m_Draining, {});
    for (const auto& item : drained) {
        // Creating an item runs listeners that may change the list, so the rest of the batch is
        // dropped once the pass is stale.
        if (IsPassStale(generation)) break;
        // A row that is gone, or that another item shows by now, needs no object.
        const int index = item->GetIndex();
        if (index < 0 || index >= m_DataCount || GetItemRenderer(index)) continue;
        item->SetData(index, MakeItemObject(index));
        OnItemRendererCreate(item->offset, item);
        InvokeCreateEvent(*item);
    }
    drained.clear();
    m_Draining = std::move(drained);
}

}  // namespace xgame::XGUI
