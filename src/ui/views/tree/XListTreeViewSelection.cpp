/*
 * Keeps track of which rows are selected and opens or closes their descendants to match. A click
 * is reported first and then passed to OnSelected, where the parent's data decides whether one row
 * per layer, several siblings or a single sibling may be selected. Open states change here only as
 * flags; layout and row objects follow later through m_InvalidDraw. Scripts are called in the
 * middle of this work, so data is looked up again or copied around those calls.
 */
#include <algorithm>

#include "engine/world/SceneNode.h"
#include "ui/views/buttons/XButton.h"
#include "ui/views/tree/TreeItem.h"
#include "ui/views/tree/TreeItemInfo.h"
#include "ui/views/tree/XListTreeView.h"

namespace xgame::XGUI {

void XListTreeView::CancelPass() {
    const Item root = GetTreeItem(kTopKey);
    if (!root) return;
    root->selectIndex.clear();
    for (const auto& item : m_Loops2) {
        item->selectIndex.clear();
        item->SetSelected(false);
    }
    // The keys are copied because the listener called in this loop may change the list.
    for (const std::string& key : std::vector(m_CountKeys)) {
        const Item item = GetTreeItem(key);
        if (!item) continue;
        // Reset before the report, so the listener gets false as the old value too.
        item->oldSelected = false;
        item->selectIndex.clear();
        item->SetSelected(false);
        // Rows of layer 1 or lower keep their open state; deeper ones fold away.
        if (LayerOf(*item) > 1) item->isOpen = false;
        CallSelectedFun(*item, false);
    }
}

void XListTreeView::OnSelected(const Item& item, bool forced, bool report) {
    const Item parent = item ? FindParent(*item) : nullptr;
    if (!parent || !parent->GetInfo()) return;
    const auto parentInfo = parent->GetInfo();
    const bool wasSelected = item->IsSelected();
    // A forced call only ever selects, so repeating it for a selected row changes nothing. Without
    // force, a second call deselects, unless the parent forbids that.
    if (wasSelected && (parentInfo->notclickCancel || forced)) return;

    const int index = item->GetInfo()->index;
    auto& siblings = parent->selectIndex;
    if (parentInfo->layerSele) {
        // One key is remembered per layer for the whole tree, so selecting a row can deselect one
        // under a different parent. The parent's selectIndex is not used in this mode.
        const int layer = LayerOf(*item);
        if (wasSelected) {
            item->SetSelected(false);
            CloseSubtree(item);
            m_LayerSeleMap[layer].clear();
        } else {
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
        // Siblings do not affect each other here: with 0 and 2 selected, choosing 2 again leaves
        // just 0.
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
        // The new index is stored before the old rows are reported. Going from 1 to 3, the list
        // already holds 3 while row 1 is deselected and its subtree closed. Indexes that do not
        // fit the list are passed over.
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
    // Reported after the children have been opened or closed, so the listener meets the final
    // state.
    if (report) CallSelectedFun(*item, item->IsSelected());
    if (scrollToSelect && item->IsSelected() && item->GetInfo()) {
        m_InvalidScrollToItm = item->GetInfo()->key;
    }
    m_InvalidDraw = true;
}

void XListTreeView::CallSelectedFun(TreeItem& item, bool value) {
    // Without a row object there is no id to report, and oldSelected stays at the last reported
    // value. Visualise reports a selected row once it is shown.
    if (!onItemSelected || !item.sceneNode) return;
    const int id = item.sceneNode->GetInstanceID();
    const bool old = std::exchange(item.oldSelected, value);
    onItemSelected(id, value, old);
}

// Closes and deselects all descendants without reporting them. The item itself stays open, since
// its own visibility depends on its parent.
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

// Opens one level only; grandchildren wait until their own parent is selected.
void XListTreeView::OpenChildren(const Item& item) {
    if (!item->GetInfo()) return;
    for (const Info& child : item->GetInfo()->list) {
        if (const Item row = GetTreeItem(child->key)) row->isOpen = true;
    }
}

void XListTreeView::OnItemClick(const Item& item) {
    if (!item->sceneNode || !item->GetInfo()) return;
    onItemClick(item->sceneNode->GetInstanceID());
    // The click listener may have replaced the data, so the info is checked a second time.
    if (!item->GetInfo()) return;
    // A layer is blocked by being in the map, whatever value is stored. Its clicks are still
    // reported above.
    if (item->GetEnableSelect() && !m_LayerNotClickMap.contains(LayerOf(*item))) {
        OnSelected(item, false, true);
    }
    // The button selects itself when clicked; the row's own state is the one that holds.
    if (item->button) item->button->SetSelected(item->IsSelected(), false);
    if (!autoSelFirst || !item->IsSelected()) return;
    const Info leaf = item->GetLastFirstInfo();
    const Item leafRow = leaf ? GetTreeItem(leaf->key) : nullptr;
    // Left to RunRequests, which selects the leaf's ancestors first and the leaf itself one run
    // later.
    if (leafRow && !leafRow->IsSelected()) m_InvalidSeleIndexStep1 = leaf->key;
}

// Gives null for an item without data or without a parent, and OnSelected then does nothing.
XListTreeView::Item XListTreeView::FindParent(const TreeItem& item) const {
    const Info info = item.GetInfo();
    const Info parent = info ? info->GetParent() : nullptr;
    return parent ? GetTreeItem(parent->key) : nullptr;
}

}  // namespace xgame::XGUI
