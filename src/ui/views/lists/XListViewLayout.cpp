/*
 * Works out how large the content is and which rows lie in the view. UpdateView turns the
 * content's position into m_ScrollOffset, and UpdateItems picks the pass for the layout. The line
 * and grid passes recycle what has left the view and then ask UpdateVisibleItem for each row
 * inside it, while the custom pass rebuilds every row. Recycling and showing items run listeners
 * that may change the list, so the passes keep the generation they began with and stop when
 * IsPassStale finds it outdated.
 */
#include <algorithm>

#include "engine/canvas/layout/Layout.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "ui/views/lists/ListRange.h"
#include "ui/views/lists/XListView.h"

// How an XListView sizes its content and decides which rows are in view.
namespace xgame::XGUI {

using engine::Vector2;

namespace {

/// Hands a scratch list back to its owner however a pass ends, so that a nested pass gets its own.
class Scratch {
public:
    // Taking the list leaves the member empty, so a nested pass starts with an empty one. The
    // storage goes back in the destructor, which spares an allocation per pass.
    explicit Scratch(std::vector<int>& home) : m_Home(home), m_List(std::exchange(home, {})) {
        m_List.clear();
    }
    Scratch(const Scratch&) = delete;
    ~Scratch() { m_Home = std::move(m_List); }
    std::vector<int>& operator*() { return m_List; }

private:
    std::vector<int>& m_Home;
    std::vector<int> m_List;
};

}  // namespace

Vector2 XListView::ViewSize() const {
    return m_Viewport ? m_Viewport->GetRect().Size() : Vector2();
}

std::pair<int, int> XListView::GetGridLineCount() const {
    const int perLine = GridCount();
    const int lines = ListRange::CountLines(m_DataCount, perLine);
    // The width never falls below a full line: two items with four cells per line still count as
    // at least four cells.
    return {lines, std::max(perLine, ListRange::CountLines(m_DataCount, lines))};
}

Vector2 XListView::GetGridOffset(int index) const {
    const int lineAxis = GridLineAxis();
    const int line = index / GridCount();
    const int cell = index % GridCount();
    Vector2 offset;
    offset[lineAxis] = static_cast<float>(line) * Pitch()[lineAxis];
    offset[1 - lineAxis] = static_cast<float>(cell) * Pitch()[1 - lineAxis];
    return offset;
}

void XListView::CalculateItemSize() {
    if (!m_Template) return;
    const Vector2 size = m_Template->GetTransform().GetRect().Size();
    for (int axis : {0, 1}) {
        // An axis on which the template has no size yet keeps the former item size instead of
        // dropping to 0.
        if (size[axis] > 0) m_ItemSize[axis] = size[axis];
    }
}

void XListView::CalculateContentSize() {
    if (!m_Content) return;
    if (m_DataCount <= 0) return m_Content->SetSizeDelta({});
    // A custom layout's size does not follow from a fixed pitch, so it is left alone here.
    if (m_ListLayout == ListLayout::Custom) return;
    // There is one gap fewer than there are items: five of 100 with a spacing of 10 take 500 + 40
    // = 540.
    const auto span = [](int count, float size, float spacing) {
        return static_cast<float>(count) * size +
               static_cast<float>(std::max(0, count - 1)) * spacing;
    };
    Vector2 size;
    if (m_ListLayout == ListLayout::Grid) {
        const auto [lines, cells] = GetGridLineCount();
        const int lineAxis = GridLineAxis();
        size[lineAxis] = span(lines, m_ItemSize[lineAxis], m_Spacing[lineAxis]);
        size[1 - lineAxis] = span(cells, m_ItemSize[1 - lineAxis], m_Spacing[1 - lineAxis]);
    } else {
        const int axis = m_ListLayout == ListLayout::Horizontal ? 0 : 1;
        size = m_ItemSize;
        size[axis] = span(m_DataCount, m_ItemSize[axis], m_Spacing[axis]);
    }
    m_ContentSize = {size.x, size.y, 0};
    const Vector2 topLeft(0, 1);
    m_Content->SetPivot(topLeft);
    m_Content->SetAnchorMin(topLeft);
    m_Content->SetAnchorMax(topLeft);
    m_Content->SetAnchoredPosition(m_Content->GetAnchoredPosition());
    m_Content->SetSizeDelta(size);
}

// Gives the content position that brings a row to the start of the view. The content moves left or
// up for this, so x is negative and y positive: at a pitch of 110, row 3 gives (-330, 0) or (0,
// 330). In a grid the whole line counts, and an index out of range gives zero.
Vector2 XListView::GetItemPositionByIndex(int index) const {
    if (index < 0 || index >= m_DataCount) return {};
    const Vector2 pitch = Pitch();
    const auto along = [&](int axis, int steps) {
        const float distance = static_cast<float>(steps) * pitch[axis];
        return axis == 0 ? Vector2(-distance, 0) : Vector2(0, distance);
    };
    switch (m_ListLayout) {
        case ListLayout::Horizontal: return along(0, index);
        case ListLayout::Vertical: return along(1, index);
        case ListLayout::Custom:
            return along(m_CustomLayout == CustomLayout::Horizontal ? 0 : 1, index);
        case ListLayout::Grid: return along(GridLineAxis(), index / GridCount());
    }
    return {};
}

void XListView::UpdateView() {
    if (!m_Template || !m_Content || !m_Viewport) return;
    const Vector2 position = m_Content->GetAnchoredPosition();
    // With y flipped, both axes fall below 0 as the list scrolls on, and a row's offset plus this
    // one is its distance from the view's start. A content y of 330 becomes -330, which puts a row
    // at offset 330 at 0.
    m_ScrollOffset = {position.x, -position.y};
    UpdateItems();
}

void XListView::UpdateItems() {
    // A recalculation goes on even with no data, so that items left from before are recycled.
    if (m_DataCount <= 0 && !m_Recalculate && !m_IsRecalculating) return;
    switch (m_ListLayout) {
        case ListLayout::Horizontal: return UpdateHorizontalOrVertical(0);
        case ListLayout::Vertical: return UpdateHorizontalOrVertical(1);
        case ListLayout::Grid: return UpdateHorizontalAndVertical();
        case ListLayout::Custom:
            UpdateCustomLayout();
            if (m_ContentLayoutGroup && m_Content) engine::Layout::MarkDirty(*m_Content);
            return;
    }
}

bool XListView::IsPassStale(unsigned generation) const {
    return generation != m_Generation || !m_Template || !m_Content;
}

template <class Predicate>
void XListView::RecycleUnless(Predicate isShown) {
    // The rows are gathered first because Recycle erases from m_ListItems, which must not change
    // while it is walked.
    Scratch rows(m_Temp);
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
    const float pitch = Pitch()[axis];
    const float view = ViewSize()[axis];
    const float scroll = m_ScrollOffset[axis];
    // With m_IsCacheItem set, items stay in place after they leave the view, and later passes find
    // them again by index.
    if (!m_IsCacheItem) {
        RecycleUnless([&](const ListItemRenderer& item) {
            const float place = static_cast<float>(item.GetIndex()) * pitch + scroll;
            return ListRange::IsSpanVisible(place, m_ItemSize[axis], view) &&
                   item.GetIndex() < m_DataCount;
        });
    }
    if (m_DataCount <= 0 || IsPassStale(generation)) return;
    const IndexRange rows = ListRange::GetVisibleIndexRange(-scroll, pitch, view, m_DataCount);
    for (int i = rows.first; i <= rows.last && i < m_DataCount; ++i) {
        Vector2 offset;
        offset[axis] = static_cast<float>(i) * pitch;
        // The range counts in pitches, gap included, so the item itself is tested too. With items
        // of 100 every 110 and a scroll of -105, row 0 spans -105 to -5: only its gap is in view.
        if (!ListRange::IsSpanVisible(offset[axis] + scroll, m_ItemSize[axis], view)) continue;
        UpdateVisibleItem(i, offset);
        if (IsPassStale(generation)) return;
    }
}

void XListView::UpdateHorizontalAndVertical() {
    const unsigned generation = m_Generation;
    const Vector2 view = ViewSize();
    const auto isInView = [&](Vector2 offset) {
        const Vector2 place = offset + m_ScrollOffset;
        return ListRange::IsSpanVisible(place.x, m_ItemSize.x, view.x) &&
               ListRange::IsSpanVisible(place.y, m_ItemSize.y, view.y);
    };
    if (!m_IsCacheItem) {
        RecycleUnless([&](const ListItemRenderer& item) {
            return isInView(GetGridOffset(item.GetIndex())) && item.GetIndex() < m_DataCount;
        });
    }
    if (m_DataCount <= 0 || IsPassStale(generation)) return;
    const int lineAxis = GridLineAxis();
    const int cellAxis = 1 - lineAxis;
    const auto [lineCount, cellCount] = GetGridLineCount();
    const Vector2 pitch = Pitch();
    const IndexRange lines = ListRange::GetVisibleIndexRange(
        -m_ScrollOffset[lineAxis], pitch[lineAxis], view[lineAxis], lineCount);
    const IndexRange cells = ListRange::GetVisibleIndexRange(
        -m_ScrollOffset[cellAxis], pitch[cellAxis], view[cellAxis], cellCount);
    for (int line = lines.first; line <= lines.last; ++line) {
        // The loop runs to the end of the line, and isInView passes over the cells beyond the
        // view.
        for (int cell = cells.first; cell < GridCount(); ++cell) {
            // The product is formed in 64 bits, so it cannot overflow before it is compared with
            // the row count.
            const long long index = static_cast<long long>(line) * GridCount() + cell;
            // Indices only rise through both loops, so the first one past the data ends the whole
            // pass.
            if (index >= m_DataCount) return;
            const Vector2 offset = GetGridOffset(static_cast<int>(index));
            if (!isInView(offset)) continue;
            UpdateVisibleItem(static_cast<int>(index), offset);
            if (IsPassStale(generation)) return;
        }
    }
}

void XListView::UpdateCustomLayout() {
    const unsigned generation = m_Generation;
    {
        // This scope returns the scratch list before any row is shown. Every item is recycled,
        // since this layout has no view test and shows all rows afresh.
        Scratch rows(m_Temp);
        for (const auto& [index, item] : m_ListItems) (*rows).push_back(index);
        std::sort((*rows).begin(), (*rows).end());
        for (const int index : *rows) {
            if (IsPassStale(generation)) return;
            Recycle(index);
        }
    }
    for (int i = 0; i < m_DataCount && !IsPassStale(generation); ++i) {
        const auto item = UpdateVisibleItem(i, {});
        // Moving each item to the end in index order makes the sibling order match the row order,
        // whichever pooled object a row received. A waiting row has no transform yet.
        if (item && item->GetTransform()) item->GetTransform()->SetAsLastSibling();
    }
}

}  // namespace xgame::XGUI
