/*
 * Shows a long list or grid through a small set of item objects. Most setters only raise
 * m_Recalculate; the next OnFrame then measures the template, sizes the content and binds the rows
 * in view. Between layouts a scroll event goes straight to UpdateView, which recycles items that
 * left the view and then fills the rows that entered it. A row takes a pooled object first;
 * failing that, one is cloned at once or, under a creation budget, queued for DrainWaitCreateList.
 * Listeners run in the middle of these passes and may call back into the list, so passes compare
 * m_Generation with the value they started from.
 */
#include "ui/views/lists/XListView.h"

#include <algorithm>

#include "assets/AssetUtility.h"
#include "core/nodes/EngineExtension.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "ui/views/XScrollRect.h"
#include "ui/views/lists/ListRange.h"

namespace xgame::XGUI {

using AssetManagement::AssetCache;
using AssetManagement::AssetUtility;
using engine::Vector2;

namespace {

/// Hands a scratch list back to its owner however a pass ends, so that a nested pass gets its own.
class Scratch {
public:
    explicit Scratch(std::vector<int>& home) : m_Home(home), m_List(std::exchange(home, {})) {
        // The moved list still holds the rows of the last pass; clearing drops them but keeps the
        // storage for reuse.
        m_List.clear();
    }
    Scratch(const Scratch&) = delete;
    // When passes nest, the outermost one ends last, so its list is the one that stays in the
    // home.
    ~Scratch() { m_Home = std::move(m_List); }
    std::vector<int>& operator*() { return m_List; }

private:
    std::vector<int>& m_Home;
    std::vector<int> m_List;
};

}  // namespace

void XListView::Describe(engine::TypeBuilder<XListView>& type) {
    using L = XListView;
    // The strings are separate from the member names, as "m_customLayout" and "Update" for OnFrame
    // show, so renaming a member leaves its string alone.
    type.Stored<&L::xScrollRect>("m_ScrollRect")
        .Stored<&L::m_GridConstraint>("m_GridConstraint")
        .Stored<&L::m_GridConstraintCount>("m_GridConstraintCount")
        .Stored<&L::m_ListLayout>("m_ListLayout")
        .Stored<&L::m_CustomLayout>("m_customLayout")
        .Stored<&L::m_ControllChildSize>("m_ControllChildSize")
        .Stored<&L::m_CellSize>("m_CellSize")
        .Stored<&L::m_DataCount>("m_DataCount")
        .Stored<&L::m_WaitCreateCount>("m_WaitCreateCount")
        .Stored<&L::m_IsCacheItem>("m_IsCacheItem")
        .Stored<&L::m_RecycleDeActive>("m_RecycleDeActive")
        .Stored<&L::m_Spacing>("m_Spacing")
        .Stored<&L::m_Template>("m_Template")
        .Stored<&L::m_TemplateAsset>("m_TemplateAsset")
        .Stored<&L::m_IsBatch>("m_IsBatch")
        .Field<&L::xScrollRect>("xScrollRect")
        .Property<&L::GetTemplate, &L::SetTemplate>("template")
        .Property<&L::GetTemplateAsset, &L::SetTemplateAsset>("templateAsset")
        .Property<&L::GetLayout, &L::SetLayout>("layout")
        .Property<&L::GetHorizontalSpacing, &L::SetHorizontalSpacing>("horizontalSpacing")
        .Property<&L::GetVerticalSpacing, &L::SetVerticalSpacing>("verticalSpacing")
        .Property<&L::GetDataCount, &L::SetDataCount>("dataCount")
        .Property<&L::GetVelocity, &L::SetVelocity>("velocity")
        .Field<&L::s_GlobalFrameCreateCount>("GloablFrameCreateCount")
        .Property<&L::GetListItems>("listItems")
        .Property<&L::GetScrollOffset>("scrollOffset")
        .Property<&L::GetContent>("content")
        .Property<&L::GetViewRect>("viewRect")
        .Field<&L::onCreateRenderer>("onCreateRenderer")
        .Field<&L::onUpdateRenderer>("onUpdateRenderer")
        .Field<&L::onUpdateRendererLua>("onUpdateRendererLua")
        .Field<&L::onRecycleRenderer>("onRecycleRenderer")
        .Field<&L::onRecycleRendererLua>("onRecycleRendererLua")
        .Field<&L::onUpdatePost>("onUpdatePost")
        .Method<&L::OnFrame>("Update")
        .Method<&L::GetItemRenderer>("GetItemRenderer(index)")
        .Method<&L::GetItemByInstanceId>("GetItemByInstanceId(instanceID)")
        .Method<&L::GetItemPositionByIndex>("GetItemPositionByIndex(index)")
        .Method<&L::ScrollToIndex>("ScrollToIndex(index, smoothTime, center)")
        .Method<&L::LoadTemplateAsset>("LoadTemplateAsset")
        .Method<&L::ForceRefresh>("ForceRefresh")
        .Method<&L::ClearAll>("ClearAll");
}

void XListView::SetDataCount(int count) {
    // The exchange stores the new count and yields the old one: 20 over 20 asks for no layout, 21
    // over 20 does.
    if (std::exchange(m_DataCount, count) != count) m_Recalculate = true;
}

void XListView::SetLayout(ListLayout layout) {
    if (std::exchange(m_ListLayout, layout) != layout) m_Recalculate = true;
}

void XListView::SetHorizontalSpacing(float spacing) {
    if (std::exchange(m_Spacing.x, spacing) != spacing) m_Recalculate = true;
}

void XListView::SetVerticalSpacing(float spacing) {
    if (std::exchange(m_Spacing.y, spacing) != spacing) m_Recalculate = true;
}

void XListView::SetTemplate(const engine::Ref<engine::SceneNode>& sceneNode) {
    if (sceneNode == m_Template) return;
    // Rows still in the wait list have no clone yet; MakeItemObject makes theirs later, from the
    // new template.
    ClearAll();
    m_Template = sceneNode;
}

Vector2 XListView::GetVelocity() const {
    return xScrollRect ? xScrollRect->velocity : Vector2();
}

void XListView::SetVelocity(Vector2 velocity) {
    if (xScrollRect) xScrollRect->velocity = velocity;
}

std::shared_ptr<ListItemRenderer> XListView::GetItemRenderer(int index) const {
    const auto found = m_ListItems.find(index);
    return found != m_ListItems.end() ? found->second : nullptr;
}

std::shared_ptr<ListItemRenderer> XListView::GetItemByInstanceId(int instanceID) const {
    for (const auto& [index, item] : m_ListItems) {
        if (item->GetInstanceID() == instanceID) return item;
    }
    return nullptr;
}

void XListView::OnWake() {
    XView::OnWake();
    if (m_Template && !m_TemplateAsset.empty()) {
        engine::LogWarning(engine::Format("同时含有m_Template和m_TemplateAsset请检查你的模板件 {0}",
                                          m_TemplateAsset));
    }
    // The shared budget is read here, at wake, and only by a list whose own is 0: with 5 shared,
    // an own 0 becomes 5 and an own 3 stays 3.
    if (s_GlobalFrameCreateCount > 0 && m_WaitCreateCount == 0) {
        m_WaitCreateCount = s_GlobalFrameCreateCount;
    }
    if (!m_Template) return;
    // The template is a pattern and not a row, so it is hidden. The name has to be tested before
    // the next line empties it.
    if (m_TemplateAsset.empty()) m_Template->SetActive(false);
    // A template set directly wins over the asset: with the name gone, Initialize starts no load.
    m_TemplateAsset.clear();
    CalculateItemSize();
}

void XListView::OnStart() {
    XView::OnStart();
    Initialize();
}

void XListView::Initialize() {
    if (!xScrollRect) xScrollRect = GetNode().GetComponent<XScrollRect>();
    if (xScrollRect) {
        m_Viewport = &xScrollRect->GetViewRect();
        m_Content = xScrollRect->content;
        // Scripts may run the start step again; the list still listens once.
        xScrollRect->onValueChanged.Remove(this, &XListView::OnScrollValueChanged);
        xScrollRect->onValueChanged.Add(this, &XListView::OnScrollValueChanged);
    } else {
        // Without a scroll rect the list's own area is the view. No scroll event arrives then, so
        // rows are placed by layouts alone.
        m_Viewport = &GetTransform();
        m_Content = GetTransform().Find("Content");
    }
    if (m_Content && !m_IsBatch) EngineExtension::SetLayer(*m_Content, "UI", false);
    // Row i of a custom layout goes under the i-th child not named "Ignore": with children A,
    // Ignore and B, row 0 goes under A and row 1 under B. The list is rebuilt from empty because
    // this step can run more than once.
    if (m_ListLayout == ListLayout::Custom && m_Content) {
        m_ContentLayoutGroup = m_Content->GetNode().GetComponent<engine::LayoutGroup>();
        m_CustomParents.clear();
        for (const auto& child : m_Content->GetChildren()) {
            if (child->GetNode().GetName() != "Ignore") m_CustomParents.push_back(child);
        }
    }
    // The stored rows show in the first frame.
    m_Recalculate = true;
    if (!m_TemplateAsset.empty()) LoadTemplateAsset();
}

void XListView::LoadTemplateAsset() {
    if (m_TemplateAsset.empty()) return;
    // The older load stops reporting here, so it can't finish late and put its template over the
    // one asked for last.
    if (m_Loader) m_Loader->onComplete.Remove(this, &XListView::LoadDone);
    m_Loader = AssetUtility::LoadAsset<engine::SceneNode>(m_TemplateAsset, false);
    if (m_Loader) m_Loader->onComplete.Add(this, &XListView::LoadDone);
}

void XListView::LoadDone(AssetManagement::AssetInternalLoader& loader) {
    if (loader.GetError().empty()) {
        // Each load takes a reference; the template that it replaces gives its own back.
        const auto loaded = loader.GetRawObject<engine::SceneNode>();
        // Only a template that the asset cache holds is given back; another kind, such as an
        // object of the scene, is merely replaced.
        if (m_Template && AssetCache::ContainsRawObject(*m_Template)) {
            AssetUtility::DestroyAsset(m_Template);
        }
        m_Template = loaded;
    }
    // This runs after a failed load too: the previous template, if there is one, stays in use and
    // is laid out again.
    CalculateItemSize();
    m_Recalculate = true;
}

void XListView::OnFrame() {
    // While the template is still loading, m_Recalculate stays raised, so the layout asked for at
    // start runs in the first frame that has a template.
    if (!m_Template) return;
    if (m_Recalculate) {
        // Lowered before the layout runs, so that a setter called from one of its events raises it
        // again for the next frame.
        m_Recalculate = false;
        RecalculateView();
        // m_IsRecalculating is down again by now, so a listener's ScrollToIndex acts at once
        // unless a setter has asked for another layout.
        GuardListEvent([&] { onUpdatePost(0); });
    }
    // Draining follows the layout, so rows it has just queued can get their first objects in the
    // same frame.
    if (!m_WaitCreateList.IsEmpty()) DrainWaitCreateList();
}

void XListView::RecalculateView() {
    m_IsRecalculating = true;
    // A destructor lowers the flag because an error from a recycle event may leave the layout
    // early. Left raised, it would make each scroll bind the rows in view again and ScrollToIndex
    // put off its request.
    struct Finish {
        XListView& list;
        ~Finish() { list.m_IsRecalculating = false; }
    } finish{*this};
    // The order matters: the item size feeds the content size and the visible range, and a delayed
    // scroll needs the content already sized.
    CalculateItemSize();
    CalculateContentSize();
    UpdateView();
    DelayScroll();
}

void XListView::OnScrollValueChanged(Vector2) {
    // A custom layout keeps an item for each row wherever the content stands, so scrolling changes
    // nothing there.
    if (m_ListLayout != ListLayout::Custom) UpdateView();
}

void XListView::ScrollToIndex(int index, float smoothTime, bool center) {
    if (!xScrollRect) return;
    Vector2 position = GetItemPositionByIndex(index);
    if (center && m_Viewport) {
        const Vector2 factor = m_ListLayout == ListLayout::Horizontal ? Vector2(1, 0)
                               : m_ListLayout == ListLayout::Vertical ? Vector2(0, 1)
                               : m_ListLayout == ListLayout::Grid     ? Vector2(1, 1)
                                                                      : Vector2();
        // Half the room left beside the item: in a view 500 high, an item of 100 leaves 200, so a
        // target y of 1000 becomes 800. On x the content moves the other way, so -1000 becomes
        // -800.
        const Vector2 margin = (ViewSize() - m_ItemSize) * 0.5f;
        position.x += factor.x * margin.x;
        position.y -= factor.y * margin.y;
    }
    m_ScrollPos = position;
    m_ScrollTime = smoothTime;
    // While a layout is pending or running, the content may have the wrong size, so the request
    // waits for DelayScroll; a later one replaces it. SetDataCount(50) followed by
    // ScrollToIndex(49) scrolls after the next layout.
    m_IsScroll = m_Recalculate || m_IsRecalculating;
    if (!m_IsScroll) xScrollRect->ScrollToPosition(m_ScrollPos, m_ScrollTime);
}

void XListView::DelayScroll() {
    // The request is used up even when no scroll rect is left, so it can't fire after some later
    // layout.
    if (!std::exchange(m_IsScroll, false) || !xScrollRect) return;
    xScrollRect->ScrollToPosition(m_ScrollPos, m_ScrollTime);
}

void XListView::ClearAll() {
    // Raised before anything is destroyed: if a listener called this, the pass that fired the
    // event stops at its next check.
    ++m_Generation;
    for (const auto& item : m_RecyclePool.TakeAll()) item->Destroy();
    // The map is emptied before the first Destroy, so whatever that sets off finds no
    // half-destroyed row.
    for (const auto& [index, item] : std::exchange(m_ListItems, {})) item->Destroy();
}

void XListView::ClearEvent() {
    XView::ClearEvent();
    // An event added to the class has to be listed here too, or its listeners stay attached after
    // teardown.
    for (engine::CallbackBase* event : std::initializer_list<engine::CallbackBase*>{
             &onCreateRenderer, &onRecycleRenderer, &onRecycleRendererLua, &onUpdateRenderer,
             &onUpdateRendererLua, &onUpdatePost}) {
        event->Clear();
    }
}

void XListView::OnDestroy() {
    // A load that completes after this point must not call into a destroyed list.
    if (const auto loader = std::exchange(m_Loader, nullptr)) {
        loader->onComplete.Remove(this, &XListView::LoadDone);
    }
    if (m_Template && AssetCache::ContainsRawObject(*m_Template)) {
        AssetUtility::DestroyAsset(std::exchange(m_Template, nullptr));
        m_TemplateAsset.clear();
    }
    XView::OnDestroy();
    ClearAll();
    // ClearAll leaves queued rows alone, so they are dropped separately.
    m_WaitCreateList.Clear();
    ClearEvent();
}

// Making, binding, pooling and recycling items.

std::shared_ptr<ListItemRenderer> XListView::UpdateVisibleItem(int index, Vector2 offset) {
    // A row already shown keeps its object. During a scroll that costs one lookup and fires
    // nothing; during a layout it is placed and bound again, since its size, place or data may
    // have changed.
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
            // Custom rows can have a parent each, so a pooled object has to move from its former
            // row's parent to this one's.
            item->GetTransform()->SetParent(&GetCreateItemParent(index), true);
        }
        // The item enters m_ListItems before its event fires, so a listener that asks for this row
        // finds it.
        OnItemRendererCreate(offset, item);
        InvokeUpdateEvent(*item, true);
        return item;
    }
    // The queued item is returned before MakeItemObject has run for it and isn't in m_ListItems,
    // so callers must not count on a transform.
    if (m_WaitCreateCount > 0) return m_WaitCreateList.Add(index, offset);
    // A fresh item fires the create event and then onUpdateRenderer alone; a pooled one fires both
    // update events and no create event.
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
    // A row without a parent of its own falls back to the content: with three custom parents, row
    // 5 goes there. The content must exist, which UpdateView and IsPassStale check before a row is
    // made.
    if (m_ListLayout == ListLayout::Custom && index >= 0 &&
        index < static_cast<int>(m_CustomParents.size()) && m_CustomParents[index]) {
        return *m_CustomParents[index];
    }
    return *m_Content;
}

void XListView::OnItemRendererCreate(Vector2 offset,
                                     const std::shared_ptr<ListItemRenderer>& item) {
    // The key is the item's own index, so SetData has to run before this method.
    m_ListItems.insert_or_assign(item->GetIndex(), item);
    m_HasShownItems = true;
    engine::Transform& transform = *item->GetTransform();
    // With pivot and anchors at the top left corner, an anchored position is the distance from the
    // content's top left, which is how row offsets are counted. Custom rows keep the anchors of
    // their template.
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
    // Offsets grow downwards while the transform's y grows upwards: with a pitch of 110, row 3 has
    // offset 330 and stands at y -330.
    transform.SetAnchoredPosition({offset.x, -offset.y});
    if (transform.GetRect().Size() != m_ItemSize) {
        transform.SetSize(0, m_ItemSize.x);
        transform.SetSize(1, m_ItemSize.y);
    }
    // A clone of a hidden template or a pooled object may arrive switched off.
    if (!item.GetSceneNode()->IsActiveSelf()) item.GetSceneNode()->SetActive(true);
}

void XListView::InvokeUpdateEvent(ListItemRenderer& item, bool withLua) {
    // Both events share one guarded call, so an error in the first one skips the second.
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
    // A copy of the pointer keeps the item alive once the erase below has dropped the map's own.
    const std::shared_ptr<ListItemRenderer> item = found->second;
    m_ListItems.erase(found);
    // Pooled before the events fire: a listener sees the row as gone, and a pass it starts may
    // already take this very object.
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
    // A frame step run from inside an event drains into a list of its own.
    auto drained = std::exchange(m_Draining, {});
    // At least one row is asked for even with a budget of 0, so a queue that still holds rows goes
    // on emptying.
    m_WaitCreateList.Take(std::max(1, m_WaitCreateCount), drained);
    for (const auto& item : drained) {
        if (IsPassStale(generation)) break;
        // A row that is gone, or that another item shows by now, needs no object.
        const int index = item->GetIndex();
        // If the count fell from 20 to 10 while row 15 was waiting, that row is skipped here.
        if (index < 0 || index >= m_DataCount || GetItemRenderer(index)) continue;
        item->SetData(index, MakeItemObject(index));
        OnItemRendererCreate(item->offset, item);
        InvokeCreateEvent(*item);
    }
    // Clearing releases the items but keeps the storage, which goes back for the next frame.
    drained.clear();
    m_Draining = std::move(drained);
}

// Sizing the content and deciding which rows are in view.

Vector2 XListView::ViewSize() const {
    return m_Viewport ? m_Viewport->GetRect().Size() : Vector2();
}

ListGeometry XListView::GetGeometry() const {
    return {.layout = m_ListLayout,
            .itemSize = m_ItemSize,
            .spacing = m_Spacing,
            .isCountOfColumns = m_GridConstraint == GridConstraint::ColumnCount,
            .gridCount = m_GridConstraintCount,
            .isCustomHorizontal = m_CustomLayout == CustomLayout::Horizontal,
            .dataCount = m_DataCount};
}

void XListView::CalculateItemSize() {
    if (!m_Template) return;
    const Vector2 size = m_Template->GetTransform().GetRect().Size();
    for (int axis : {0, 1}) {
        // An axis that measures 0 keeps its last known size: a template of 200 by 0 after one of
        // 150 by 80 gives 200 by 80.
        if (size[axis] > 0) m_ItemSize[axis] = size[axis];
    }
}

void XListView::CalculateContentSize() {
    if (!m_Content) return;
    const std::optional<Vector2> size = GetGeometry().GetContentSize();
    if (!size) return;
    // An empty list shrinks its content, so no scroll range is left over from earlier rows.
    if (m_DataCount <= 0) return m_Content->SetSizeDelta({});
    m_ContentSize = {size->x, size->y, 0};
    const Vector2 topLeft(0, 1);
    // Pinned at the top left, the content grows right and down, and position 0 stays the start of
    // row 0.
    m_Content->SetPivot(topLeft);
    m_Content->SetAnchorMin(topLeft);
    m_Content->SetAnchorMax(topLeft);
    m_Content->SetAnchoredPosition(m_Content->GetAnchoredPosition());
    m_Content->SetSizeDelta(*size);
}

Vector2 XListView::GetItemPositionByIndex(int index) const {
    return GetGeometry().GetItemPositionByIndex(index);
}

void XListView::UpdateView() {
    if (!m_Template || !m_Content || !m_Viewport) return;
    const Vector2 position = m_Content->GetAnchoredPosition();
    // The sign of y is turned so that a row's offset plus this value is its place in the view on
    // both axes: with the content at y 250, a row at offset 200 starts at -50, just above the
    // view.
    m_ScrollOffset = {position.x, -position.y};
    UpdateItems();
}

void XListView::UpdateItems() {
    // With no rows a scroll has nothing to do, but a layout must go on, because it recycles the
    // items left from before the count fell to 0.
    if (m_DataCount <= 0 && !m_Recalculate && !m_IsRecalculating) return;
    switch (m_ListLayout) {
        case ListLayout::Horizontal: return UpdateHorizontalOrVertical(0);
        case ListLayout::Vertical: return UpdateHorizontalOrVertical(1);
        case ListLayout::Grid: return UpdateHorizontalAndVertical();
        case ListLayout::Custom:
            UpdateCustomLayout();
            // Items have changed parents or order under the content, so its layout group has to
            // arrange them again.
            if (m_ContentLayoutGroup && m_Content) engine::Layout::MarkDirty(*m_Content);
            return;
    }
}

bool XListView::IsPassStale(unsigned generation) const {
    // Making a row dereferences both the template and the content, and an event may have led to
    // the loss of either.
    return generation != m_Generation || !m_Template || !m_Content;
}

template <class Predicate>
void XListView::RecycleUnless(Predicate isShown) {
    Scratch rows(m_Temp);
    // Recycle erases from this map and its events may change it further, so the loop only notes
    // indexes. A row that a listener removes in the meantime is simply not found by Recycle.
    for (const auto& [index, item] : m_ListItems) {
        if (!isShown(*item)) (*rows).push_back(index);
    }
    const unsigned generation = m_Generation;
    for (const int index : *rows) {
        if (IsPassStale(generation)) return;
        Recycle(index);
    }
}

void XListView::UpdateHorizontalOrVertical(int axis) {
    const unsigned generation = m_Generation;
    const float pitch = GetGeometry().Pitch()[axis];
    const float view = ViewSize()[axis];
    const float scroll = m_ScrollOffset[axis];
    if (!m_IsCacheItem) {
        // Recycling comes first, so that rows entering the view can reuse these objects. With a
        // pitch of 110, items of 100 and a scroll of -250, row 1 spans -140 to -40 and goes, while
        // row 2 spans -30 to 70 and stays.
        RecycleUnless([&](const ListItemRenderer& item) {
            const float place = static_cast<float>(item.GetIndex()) * pitch + scroll;
            return ListRange::IsSpanVisible(place, m_ItemSize[axis], view) &&
                   item.GetIndex() < m_DataCount;
        });
    }
    if (m_DataCount <= 0 || IsPassStale(generation)) return;
    const IndexRange rows = ListRange::GetVisibleIndexRange(-scroll, pitch, view, m_DataCount);
    // The count is read again on each turn, since an update listener may lower it.
    for (int i = rows.first; i <= rows.last && i < m_DataCount; ++i) {
        Vector2 offset;
        offset[axis] = static_cast<float>(i) * pitch;
        // The same test as in recycling has the last word, so a row at the edge isn't made by one
        // pass and recycled by the next.
        if (!ListRange::IsSpanVisible(offset[axis] + scroll, m_ItemSize[axis], view)) continue;
        UpdateVisibleItem(i, offset);
        if (IsPassStale(generation)) return;
    }
}

void XListView::UpdateHorizontalAndVertical() {
    const unsigned generation = m_Generation;
    const ListGeometry geometry = GetGeometry();
    const Vector2 view = ViewSize();
    const auto isInView = [&](Vector2 offset) {
        const Vector2 place = offset + m_ScrollOffset;
        return ListRange::IsSpanVisible(place.x, m_ItemSize.x, view.x) &&
               ListRange::IsSpanVisible(place.y, m_ItemSize.y, view.y);
    };
    if (!m_IsCacheItem) {
        // A cell has to overlap the view on both axes to keep its object.
        RecycleUnless([&](const ListItemRenderer& item) {
            return isInView(geometry.GetGridOffset(item.GetIndex())) &&
                   item.GetIndex() < m_DataCount;
        });
    }
    if (m_DataCount <= 0 || IsPassStale(generation)) return;
    const int lineAxis = geometry.GridLineAxis();
    const int cellAxis = 1 - lineAxis;
    const auto [lineCount, cellCount] = geometry.GetGridLineCount();
    const Vector2 pitch = geometry.Pitch();
    const IndexRange lines = ListRange::GetVisibleIndexRange(
        -m_ScrollOffset[lineAxis], pitch[lineAxis], view[lineAxis], lineCount);
    const IndexRange cells = ListRange::GetVisibleIndexRange(
        -m_ScrollOffset[cellAxis], pitch[cellAxis], view[cellAxis], cellCount);
    for (int line = lines.first; line <= lines.last; ++line) {
        // The loop runs to the end of the line, and isInView turns away the cells beyond the view.
        for (int cell = cells.first; cell < geometry.GridCount(); ++cell) {
            // The product is taken in 64 bits, so a large line number can't overflow before the
            // comparison with the count.
            const long long index = static_cast<long long>(line) * geometry.GridCount() + cell;
            if (index >= m_DataCount) return;
            const Vector2 offset = geometry.GetGridOffset(static_cast<int>(index));
            if (!isInView(offset)) continue;
            UpdateVisibleItem(static_cast<int>(index), offset);
            if (IsPassStale(generation)) return;
        }
    }
}

void XListView::UpdateCustomLayout() {
    const unsigned generation = m_Generation;
    {
        // The inner block hands the scratch list back before any row is made, as the events of new
        // rows may start a pass that needs it.
        Scratch rows(m_Temp);
        for (const auto& [index, item] : m_ListItems) (*rows).push_back(index);
        // Sorting makes the recycle events fire in row order, whatever order the map yields.
        std::sort((*rows).begin(), (*rows).end());
        for (const int index : *rows) {
            if (IsPassStale(generation)) return;
            Recycle(index);
        }
    }
    for (int i = 0; i < m_DataCount && !IsPassStale(generation); ++i) {
        const auto item = UpdateVisibleItem(i, {});
        // Pooled objects come back in no promised order; moving each to the end in turn makes
        // sibling order match row order. An item that is only queued may have no transform yet.
        if (item && item->GetTransform()) item->GetTransform()->SetAsLastSibling();
    }
}

}  // namespace xgame::XGUI
