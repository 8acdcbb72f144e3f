/*
 * Shows a tree that a script sends as JSON as one scrolling list, with row objects for the open
 * rows in view. Public calls and scrolling mostly set flags, and OnFrame works them off in a fixed
 * order: data, cancelled selection, rows in view, layout, then scroll and selection requests.
 * m_CountKeys holds the row keys in display order and m_TotalItem the state for each key, so the
 * state outlasts the row objects. Row objects circulate through m_Loops, and states whose key is
 * gone wait in m_Loops2 for reuse.
 */
#include "ui/views/tree/XListTreeView.h"

#include <algorithm>

#include "core/XLogger.h"
#include "core/nodes/EngineExtension.h"
#include "engine/canvas/containers/RectMask.h"
#include "engine/script/Stored.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "ui/views/XScrollRect.h"
#include "ui/views/buttons/XButton.h"
#include "ui/views/lists/ListRange.h"
#include "ui/views/tree/TreeItem.h"
#include "ui/views/tree/TreeItemInfo.h"

namespace xgame::XGUI {

using engine::Vector2;

namespace {

constexpr float kScrollToSeconds = 0.1f;
/// A scroll that moved the content this far is a drag, whose rows show without their effects.
constexpr float kDragOffset = 0.35f;

const Vector2 kCentre{0.5f, 0.5f};
// Anchors and pivots count y upwards, so (0, 1) is the top left and the rows below it have
// negative y positions.
const Vector2 kTopLeft{0, 1};
const Vector2 kDefaultTemplateSize{200, 20};

engine::Transform& MakeChild(const char* name, engine::Transform& parent) {
    const auto node = engine::SceneNode::Create(name);
    EngineExtension::SetParentOEx(node->GetTransform(), &parent);
    return node->GetTransform().EnsureRect();
}

/// Takes the root's own fields from `from`, which holds the newly read tree.
void Adopt(TreeItemInfo& root, TreeItemInfo& from) {
    root.title = std::move(from.title);
    root.multiple = from.multiple;
    root.layerSele = from.layerSele;
    root.notclickCancel = from.notclickCancel;
    root.list = std::move(from.list);
}

}  // namespace

// Scripts and stored data find the members by these strings, which differ from the C++ names in
// places: "m_botton" is `bottom` and "Start" is Setup. Changing one breaks whatever uses it.
void XListTreeView::Describe(engine::TypeBuilder<XListTreeView>& type) {
    using V = XListTreeView;
    type.StoredField<&V::templates>("templates")
        .StoredField<&V::scrollRect>("m_scrollRect")
        .StoredField<&V::content>("m_content")
        .StoredField<&V::viewPort>("m_viewPort")
        .StoredField<&V::layout>("layout")
        .StoredField<&V::top>("m_top")
        .StoredField<&V::bottom>("m_botton")
        .StoredField<&V::right>("m_right")
        .StoredField<&V::left>("m_left")
        .StoredField<&V::autoSelFirst>("m_autoSelFirst")
        .StoredField<&V::scrollToSelect>("m_scrollToSelect")
        .Field<&V::onItemClick>("onItemClick")
        .Field<&V::onItemSelected>("onItemSelected")
        .Field<&V::onItemPlayTween>("onItemPlayTween")
        .Field<&V::onShowItem>("onShowItem")
        .Field<&V::onCircleItem>("onCircleItem")
        .Method<&V::SetData>("SetData(listJson)")
        .Method<&V::GetTreeItem>("GetTreeItem(key)")
        .Method<&V::SetSeleIndex>("SetSeleIndex(key)")
        .Method<&V::CancelSelected>("CancelSelected")
        .Method<&V::LayerNotClick>("LayerNotClick(layer, sele)")
        .Method<&V::ForceCountLayer>("ForceCountLayer")
        .Method<&V::OnScrollToItem>("OnScrollToItem(key)")
        .Method<&V::ScrollToTop>("ScrollToTop(smothTime)")
        .Method<&V::ScrollToBottom>("ScrollToBottom(smothTime)")
        .Method<&V::ClearItems>("ClearItems")
        .Method<&V::Setup>("Start");
}

XListTreeView::XListTreeView() = default;

void XListTreeView::SetData(const std::optional<std::string>& listJson) {
    if (!listJson) return;
    m_InvalidDraw = true;
    // The same text needs no new parse. The shown rows are marked for a refresh instead, and keep
    // their open and selected state.
    if (*listJson == m_TreeJson) {
        m_InvalidUpdate = true;
        return;
    }
    m_TreeJson = *listJson;
    m_InvalidDatas = true;
}

XListTreeView::Item XListTreeView::GetTreeItem(const std::string& key) const {
    const auto found = m_TotalItem.find(key);
    return found == m_TotalItem.end() ? nullptr : found->second;
}

// Only notes the key; a later call before the request runs replaces it. RunRequests then selects
// the row in two steps, in different frames.
void XListTreeView::SetSeleIndex(const std::optional<std::string>& key) {
    if (key && !key->empty()) m_InvalidSeleIndexStep1 = *key;
}

void XListTreeView::CancelSelected() {
    m_InvalidCancelSele = true;
    m_LayerNotClickMap.clear();
    m_InvalidSeleIndexStep1.clear();
    m_InvalidSeleIndexStep2.clear();
    m_InvalidDraw = true;
}

void XListTreeView::LayerNotClick(int layer, bool sele) {
    m_LayerNotClickMap.try_emplace(layer, sele);
}

void XListTreeView::OnScrollToItem(const std::optional<std::string>& key) {
    if (key && !key->empty()) m_InvalidScrollToItem = *key;
}

void XListTreeView::ScrollToTop(float smothTime) {
    m_InvalidScrollTop = true;
    m_SmoothTime = smothTime;
}

void XListTreeView::ScrollToBottom(float smothTime) {
    m_InvalidScrollBottom = true;
    m_SmoothTime = smothTime;
}

void XListTreeView::ClearEvent() {
    XView::ClearEvent();
    // Only its own listener: the scroll rect may serve others too.
    if (scrollRect) scrollRect->onValueChanged.RemoveAll(this);
    onItemClick = nullptr;
    onItemSelected = nullptr;
    onItemPlayTween = nullptr;
    onShowItem = nullptr;
    onCircleItem = nullptr;
}

// Makes whatever the owner has not supplied. The viewport has to exist before the content, which
// is created under it.
void XListTreeView::Setup() {
    engine::Transform& self = GetTransform().EnsureRect();
    if (templates.empty()) {
        engine::Transform& row = MakeChild("template", self);
        row.GetNode().AddComponent<XButton>();
        row.SetSizeDelta(kDefaultTemplateSize);
        // It only serves to be copied.
        row.GetNode().SetActive(false);
        templates.emplace_back().templateNode = &row.GetNode();
    }
    if (!viewPort) {
        viewPort = &MakeChild("ViewPort", self);
        viewPort->GetNode().AddComponent<engine::RectMask>();
        viewPort->SetAnchorMin({0, 0});
        viewPort->SetAnchorMax({1, 1});
        viewPort->SetPivot(kTopLeft);
        viewPort->SetSizeDelta({0, 0});
    }
    if (!content) {
        content = &MakeChild("Content", *viewPort);
        content->SetAnchorMin(kTopLeft);
        content->SetAnchorMax(kTopLeft);
        content->SetPivot(kTopLeft);
        content->SetAnchoredPosition({0, 0});
    }
    if (scrollRect) {
        // Setup can be called again by scripts, and without the removal each scroll would then be
        // handled twice.
        scrollRect->onValueChanged.RemoveAll(this);
        scrollRect->onValueChanged.Add(this, &XListTreeView::OnScroll);
    }
    UpdateViewRect();
}

void XListTreeView::OnWake() {
    XView::OnWake();
    m_Transform = &GetTransform().EnsureRect();
    // With both anchors on one point the size delta is the full size of the view, which is how
    // UpdateViewRect reads it.
    m_Transform->SetAnchorMin(kCentre);
    m_Transform->SetAnchorMax(kCentre);
    m_Transform->SetPivot(kCentre);
}

void XListTreeView::OnDestroy() {
    XView::OnDestroy();
    viewPort = nullptr;
    scrollRect = nullptr;
    content = nullptr;
    templates.clear();
}

// One frame step. A frame that draws ends after the layout, so scroll and selection requests wait
// for a frame with nothing to draw and then work with settled positions.
void XListTreeView::OnFrame() {
    // Laid out at once, so that the rows are tested for view where they will stand.
    if (std::exchange(m_InvalidDatas, false) && DataPass()) CountAbsoluteCoordinates();
    if (std::exchange(m_InvalidCancelSele, false)) CancelPass();
    if (std::exchange(m_InvalidUpdate, false)) {
        for (const auto& [key, item] : m_TotalItem) {
            if (item->isOpen && item->sceneNode) item->needFresh = true;
        }
    }
    // Runs before the layout, because newly shown rows bring their real sizes and set
    // m_InvalidDraw. If the layout then moves a row, it sets m_InvalidView and the next frame
    // looks again, until nothing moves.
    if (std::exchange(m_InvalidView, false) || m_InvalidDraw) Visualise();
    if (std::exchange(m_InvalidDraw, false)) {
        CountAbsoluteCoordinates();
        onItemPlayTween();
        return;
    }
    RunRequests();
}

// Reads the text into a separate tree, so that a failure leaves the present tree and rows
// untouched. On success it numbers the nodes anew and retires the states whose keys are gone.
bool XListTreeView::DataPass() {
    auto read = std::make_shared<TreeItemInfo>();
    if (m_TreeData) {
        // Adopt copies these four back whether or not the text names them, so the scratch root
        // starts from their present values.
        read->title = m_TreeData->title;
        read->multiple = m_TreeData->multiple;
        read->layerSele = m_TreeData->layerSele;
        read->notclickCancel = m_TreeData->notclickCancel;
    }
    try {
        engine::Store<TreeItemInfo>::Read(*read, engine::Json::Parse(m_TreeJson), {});
    } catch (const std::exception& error) {
        // Once for each text; the rows stay as they were.
        XLogger::ERROR(std::string("XListTreeView.SetData: ") + error.what());
        return false;
    }
    if (!m_TreeData) m_TreeData = std::make_shared<TreeItemInfo>();
    Adopt(*m_TreeData, *read);

    m_Count = 0;
    m_TotalKeys.clear();
    m_CountKeys.clear();
    Analyse(m_TreeData, 0, kTopKey, 0, nullptr, nullptr);

    // The keys are collected first, since erasing from the map while looping over it would
    // invalidate the iterator.
    std::vector<std::string> stale;
    for (const auto& [key, item] : m_TotalItem) {
        if (!m_TotalKeys.contains(key)) stale.push_back(key);
    }
    // In order of key, so that rows go back to their pools the same way each run.
    std::ranges::sort(stale);
    for (const std::string& key : stale) {
        // A copy of the pointer, not a reference: it has to outlive the erase below.
        const Item item = m_TotalItem.at(key);
        item->SetSelected(false);
        item->isOpen = false;
        m_TotalItem.erase(key);
        Retire(item);
    }
    // A layer's selection that left with its row would otherwise name no row.
    std::erase_if(m_LayerSeleMap, [this](const auto& entry) {
        return !entry.second.empty() && !m_TotalItem.contains(entry.second);
    });
    return true;
}

// Walks the tree depth first, parents before children, which gives the display order. Two top
// nodes, the first with two children, yield the keys "0", "0_0", "0_1", "1" with counts 1 to 4 and
// layers 1, 2, 2, 1. A key names a place in the tree, so after new data a state stays with its
// place even if another node now stands there. The root gets a state but no entry in m_CountKeys,
// as it is no row.
void XListTreeView::Analyse(const Info& info, int index, const std::string& key, int layer,
                            const Info& parent, const Item& parentItem) {
    if (key != kTopKey) {
        ++m_Count;
        m_CountKeys.push_back(key);
    }
    info->key = key;
    info->count = m_Count;
    info->layer = layer;
    info->parent = parent;
    info->index = index;
    if (parentItem) info->parentItem = parentItem;
    m_TotalKeys.insert(key);

    Item& item = m_TotalItem[key];
    if (!item) {
        if (m_Loops2.empty()) {
            item = std::make_shared<TreeItem>();
        } else {
            item = m_Loops2.front();
            m_Loops2.pop_front();
        }
        // The template's size lets the layout place rows that have no row object yet.
        if (ListTreeObj* row = key != kTopKey ? GetTemplate(layer) : nullptr) {
            item->defaultSize = row->GetSize();
            item->gap = row->gap;
        }
    }
    const Item self = item;
    // The root and the first layer are open from the start. Deeper rows keep the state they had,
    // and new ones stay closed until a row above them is selected.
    if (layer <= 1) self->isOpen = true;
    self->needFresh = true;
    self->SetInfo(info);

    // Empty entries go before the children are numbered, so that index, key and place in the list
    // agree.
    std::erase(info->list, nullptr);
    const auto children = static_cast<int>(info->list.size());
    // Keeps the selected indices valid for the new children. With three children, {1, 4} becomes
    // {1} where several may be selected; otherwise {4} and {0, 2} are both cleared, as exactly one
    // valid index is allowed.
    auto& selected = self->selectIndex;
    if (children == 0) {
        selected.clear();
    } else if (info->multiple) {
        std::erase_if(selected, [children](int at) { return at < 0 || at >= children; });
    } else if (selected.size() != 1 || selected[0] < 0 || selected[0] >= children) {
        selected.clear();
    }
    for (int i = 0; i < children; ++i) {
        const std::string childKey =
            key == kTopKey ? std::to_string(i) : key + "_" + std::to_string(i);
        Analyse(info->list[i], i, childKey, layer + 1, info, self);
    }
}

// The order matters: Hide drops the row object, so it is parked before that, and the pool is
// chosen by the info's layer, so the info goes last.
void XListTreeView::Retire(const Item& item) {
    if (item->sceneNode) ParkRow(*item);
    item->Hide();
    item->SetInfo(nullptr);
    m_Loops2.push_back(item);
}

// With two templates, layers 1, 2 and 3 use the first, second and second. The pointer leads into
// `templates` and is valid until that vector changes.
ListTreeObj* XListTreeView::GetTemplate(int layer) {
    if (templates.empty()) return nullptr;
    // Layers below the list use its last template.
    const std::size_t at = layer < 1 ? 0 : static_cast<std::size_t>(layer - 1);
    return &templates[std::min(at, templates.size() - 1)];
}

int XListTreeView::LayerOf(const TreeItem& item) const {
    return item.GetInfo() ? item.GetInfo()->layer : 0;
}

// Selection.

void XListTreeView::CancelPass() {
    const Item root = GetTreeItem(kTopKey);
    if (!root) return;
    root->selectIndex.clear();
    // Retire leaves selectIndex on the states it stores, so they are cleared here before Analyse
    // hands them out again.
    for (const auto& item : m_Loops2) {
        item->selectIndex.clear();
        item->SetSelected(false);
    }
    // The keys change only in the frame step's data pass, which no script can run from here.
    for (const std::string& key : m_CountKeys) {
        const Item item = GetTreeItem(key);
        if (!item) continue;
        // Reset by hand because CallSelectedFun returns early for a row without a row object. A
        // shown row is thus reported with false as both its new and its old value.
        item->oldSelected = false;
        item->selectIndex.clear();
        item->SetSelected(false);
        if (LayerOf(*item) > 1) item->isOpen = false;
        CallSelectedFun(*item, false);
    }
}

// Toggles a row by the rules of its parent's flags, where layerSele comes before multiple. With
// `forced`, a selected row stays selected instead of being switched off, which is what requests by
// key need. A row without a parent, such as the root, is ignored.
void XListTreeView::OnSelected(const Item& item, bool forced, bool report) {
    const Item parent = item ? FindParent(*item) : nullptr;
    if (!parent || !parent->GetInfo()) return;
    const auto parentInfo = parent->GetInfo();
    const bool wasSelected = item->IsSelected();
    if (wasSelected && (parentInfo->notclickCancel || forced)) return;

    const int index = item->GetInfo()->index;
    auto& siblings = parent->selectIndex;
    if (parentInfo->layerSele) {
        const int layer = LayerOf(*item);
        if (wasSelected) {
            item->SetSelected(false);
            CloseSubtree(item);
            m_LayerSeleMap[layer].clear();
        } else {
            // The layer's earlier selection may sit under another parent, so it is found by key
            // and not through `siblings`.
            const Item previous = GetTreeItem(m_LayerSeleMap[layer]);
            if (previous) {
                previous->SetSelected(false);
                CloseSubtree(previous);
                if (report) CallSelectedFun(*previous, false);
            }
            item->SetSelected(true);
            m_LayerSeleMap[layer] = item->GetInfo()->key;
        }
    } else if (parentInfo->multiple) {
        if (wasSelected) {
            if (const auto at = std::ranges::find(siblings, index); at != siblings.end()) {
                siblings.erase(at);
            }
            item->SetSelected(false);
        } else {
            siblings.push_back(index);
            item->SetSelected(true);
        }
    } else if (wasSelected) {
        item->SetSelected(false);
        siblings.clear();
    } else {
        // The new index is stored before the old ones are visited, so a listener called in the
        // loop already finds it. With {0} selected and child 2 chosen, the list becomes {2} and
        // the loop deselects child 0. The chosen row is selected after the loop, so an old list
        // that held its index cannot undo it.
        for (const int at : std::exchange(siblings, {index})) {
            if (at < 0 || at >= static_cast<int>(parentInfo->list.size())) continue;
            const Item sibling = GetTreeItem(parentInfo->list[at]->key);
            if (!sibling) continue;
            sibling->SetSelected(false);
            CloseSubtree(sibling);
            if (report) CallSelectedFun(*sibling, false);
        }
        item->SetSelected(true);
    }

    if (item->IsSelected()) {
        OpenChildren(item);
    } else {
        CloseSubtree(item);
    }
    if (report) CallSelectedFun(*item, item->IsSelected());
    // The info is tested again because scripts can write it, and a listener has just run.
    if (scrollToSelect && item->IsSelected() && item->GetInfo()) {
        m_InvalidScrollToItem = item->GetInfo()->key;
    }
    m_InvalidDraw = true;
}

// Reports the new value with the one last reported: a first selection gives true and false, and
// showing the same row again later gives true and true. A row without a row object has no id to
// report, and its old value is left alone.
void XListTreeView::CallSelectedFun(TreeItem& item, bool value) {
    if (!onItemSelected || !item.sceneNode) return;
    const int id = item.sceneNode->GetInstanceID();
    const bool old = std::exchange(item.oldSelected, value);
    onItemSelected(id, value, old);
}

// Closes and deselects everything below the row, at any depth, without reports to scripts. The row
// itself is left as it is.
void XListTreeView::CloseSubtree(const Item& item) {
    // Without recursion: a script's tree may be deep.
    std::vector<Info> open;
    if (item->GetInfo()) open.push_back(item->GetInfo());
    while (!open.empty()) {
        const Info info = std::move(open.back());
        open.pop_back();
        for (const Info& child : info->list) {
            if (const Item row = GetTreeItem(child->key)) {
                row->isOpen = false;
                row->SetSelected(false);
            }
            open.push_back(child);
        }
    }
}

// Opens the direct children alone; deeper rows wait until their own parent is selected.
void XListTreeView::OpenChildren(const Item& item) {
    if (!item->GetInfo()) return;
    for (const Info& child : item->GetInfo()->list) {
        if (const Item row = GetTreeItem(child->key)) row->isOpen = true;
    }
}

// Tells scripts of the click first and changes the selection afterwards. The listener may alter
// the row, so its info is tested again before use. Rows of a layer in m_LayerNotClickMap still
// report the click but keep their selection.
void XListTreeView::OnItemClick(const Item& item) {
    if (!item->sceneNode || !item->GetInfo()) return;
    onItemClick(item->sceneNode->GetInstanceID());
    if (!item->GetInfo()) return;
    if (item->GetEnableSelect() && !m_LayerNotClickMap.contains(LayerOf(*item))) {
        OnSelected(item, false, true);
    }
    // The button selects itself when clicked; the row's own state is the one that holds.
    if (item->button) item->button->SetSelected(item->IsSelected(), false);
    if (!autoSelFirst || !item->IsSelected()) return;
    // Selecting "1" goes on to its first leaf, say "1_0_0", as a request by key that selects "1_0"
    // on the way. A clicked leaf finds itself, already selected, and queues nothing.
    const Info leaf = item->GetLastFirstInfo();
    const Item leafRow = leaf ? GetTreeItem(leaf->key) : nullptr;
    if (leafRow && !leafRow->IsSelected()) m_InvalidSeleIndexStep1 = leaf->key;
}

// For a first-layer row this is the root's state, which holds that layer's selected indices.
XListTreeView::Item XListTreeView::FindParent(const TreeItem& item) const {
    const Info info = item.GetInfo();
    const Info parent = info ? info->GetParent() : nullptr;
    return parent ? GetTreeItem(parent->key) : nullptr;
}

// Layout, and the rows in view.

void XListTreeView::CountAbsoluteCoordinates() {
    // Closed rows take no space. In a vertical list with `top` 10, heights of 50 and gaps of 5,
    // two rows stand at y -10 and -65, and the height reaches 120 before `bottom` is added.
    m_TotalSize = {left, top};
    for (const std::string& key : m_CountKeys) {
        const Item item = GetTreeItem(key);
        if (!item || !item->isOpen) continue;
        const Vector2 was = item->fPosition;
        if (layout == Layout::Vertical) {
            item->fPosition = {0, -m_TotalSize.y};
            m_TotalSize.x = std::max(m_TotalSize.x, item->GetWidth() + left);
            m_TotalSize.y += item->GetHeight() + item->gap.y;
        } else {
            item->fPosition = {m_TotalSize.x, 0};
            m_TotalSize.x += item->GetWidth() + item->gap.x;
            m_TotalSize.y = std::max(m_TotalSize.y, item->GetHeight() + top);
        }
        // A row without a row object just keeps the position, and is placed there when it is
        // shown.
        item->ApplyPos();
        // Rows that moved may have left the view, or come into it.
        if (item->fPosition != was) m_InvalidView = true;
    }
    m_TotalSize += Vector2(right, bottom);
    if (content) content->SetSizeDelta(m_TotalSize);
}

// Gives row objects to open rows in view and takes them from closed rows and rows out of view. An
// object parked in one step can serve a later row of the same layer in the same walk.
void XListTreeView::Visualise() {
    if (!content) return;
    // The listeners are scripts', but the keys change only in the frame step's data pass, which
    // they cannot run; each step still looks its key up by place.
    const bool isForward = m_DragYType == 1;
    for (std::size_t step = 0; step < m_CountKeys.size(); ++step) {
        const std::string key = m_CountKeys[isForward ? step : m_CountKeys.size() - 1 - step];
        const Item item = GetTreeItem(key);
        // A listener may have destroyed the view, and OnDestroy clears `content`.
        if (!item || !content) continue;
        if (!item->isOpen) {
            if (!item->sceneNode) continue;
            // Read before Hide, which drops the row object and with it the id.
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
            item->Show(*node, *content, false, m_ViewRect, m_ScrollDrag);
            // Hide empties onClick, so it has to be set again each time the row is shown.
            item->onClick = {this, &XListTreeView::OnItemClick};
        }
        onShowItem(key);
        if (item->IsSelected()) {
            CallSelectedFun(*item, true);
            if (scrollToSelect) m_InvalidScrollToItem = key;
        }
        // The row's real size may differ from the template's, so the rows after it must be laid
        // out again.
        m_InvalidDraw = true;
    }
}

// Adds the content's offset to the row's and flips y, as rows run downwards. With the content at y
// 100 and the row at -120, the row begins 20 below the top of the view.
bool XListTreeView::IsInView(const TreeItem& item) const {
    const Vector2 p = content->GetAnchoredPosition() + item.fPosition;
    return ListRange::IsSpanVisible(p.x, item.GetWidth(), m_ViewRect.width) &&
           ListRange::IsSpanVisible(-p.y, item.GetHeight(), -m_ViewRect.height);
}

engine::Ref<engine::SceneNode> XListTreeView::TakeRow(int layer) {
    return m_Loops.Take(layer, GetTemplate(layer));
}

// Needs the row's info and row object, so it has to be called before Hide and before the info is
// cleared.
void XListTreeView::ParkRow(TreeItem& item) {
    m_Loops.Give(LayerOf(item), item.sceneNode);
}

// Only takes notes; the rows in view change in the next frame step. m_ScrollDrag keeps its value
// until the next scroll and tells Show whether to leave out the fade.
void XListTreeView::OnScroll(Vector2 position) {
    if (m_TotalItem.empty()) return;
    UpdateViewRect();
    m_DragYType = position.y > m_OldDeltaY ? 1 : 2;
    m_OldDeltaY = position.y;
    m_InvalidView = true;
    m_ScrollDrag = scrollRect && scrollRect->positionOffset >= kDragOffset;
}

// A view of 400 by 300 gives {0, 0, 400, -300}, so y plus height is the lower edge, which
// PlayShowEffect relies on.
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

// Performs at most one scroll, a row before the top before the bottom, and then the selection by
// key.
void XListTreeView::RunRequests() {
    const float w = m_ViewRect.width;
    const float h = -m_ViewRect.height;
    if (!m_InvalidScrollToItem.empty()) {
        const Item item = GetTreeItem(m_InvalidScrollToItem);
        // A row that has a row object is already in view and needs no scroll. Otherwise its top
        // goes to the middle: a row at y -800 in a view 300 high gives 650, which puts it 150
        // below the upper edge.
        if (item && !item->sceneNode) {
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
    // Dropped before the selection steps, because those may queue a scroll to the selected row for
    // a later frame.
    m_InvalidScrollToItem.clear();
    m_InvalidScrollTop = m_InvalidScrollBottom = false;

    // The second step stands before the first, so a key queued further down waits for a later
    // frame, when the rows opened for it can be laid out and shown.
    if (const std::string key = std::exchange(m_InvalidSeleIndexStep2, {}); !key.empty()) {
        if (const Item item = GetTreeItem(key)) OnSelected(item, true, true);
        if (scrollToSelect) m_InvalidScrollToItem = key;
    }
    // Taken out even if no row has the key, so a request for an unknown key is dropped and not
    // tried again.
    const std::string key = std::exchange(m_InvalidSeleIndexStep1, {});
    const Item item = key.empty() ? nullptr : GetTreeItem(key);
    if (!item) return;
    // For "2_0_1" this opens the row and selects "2_0" and then "2"; the row itself is selected in
    // a later frame. Ancestors that are selected already stay so, as the calls are forced.
    item->isOpen = true;
    for (Info parent = item->GetInfo() ? item->GetInfo()->GetParent() : nullptr;
         parent && parent->key != kTopKey; parent = parent->GetParent()) {
        if (const Item row = GetTreeItem(parent->key)) OnSelected(row, true, true);
    }
    m_InvalidSeleIndexStep2 = key;
}

}  // namespace xgame::XGUI
