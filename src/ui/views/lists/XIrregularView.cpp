/*
 * Lays out rows whose sizes come from several templates, and shows pooled copies for the rows in
 * view. SetFormat turns text into a template index per row, and ForceRefresh computes the
 * rectangles from it and requests a pass. Scrolling requests passes too, and OnFrame runs at most
 * one per frame through Visualise. The rect pass calls back into TakeRenderer and GiveBack, which
 * move items between a live and an idle pool, both keyed by template index. After a change of
 * count or format, call ForceRefresh so that rectangles and pools match the rows again.
 */
#include "ui/views/lists/XIrregularView.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "ui/views/XScrollRect.h"

namespace xgame::XGUI {

using engine::Vector2;

void XIrregularView::Describe(engine::TypeBuilder<XIrregularView>& type) {
    using V = XIrregularView;
    // The strings are the outside names and differ from the members in places, such as
    // "m_Template" for templates. Setting totalCount only stores the number; the rows change at
    // the next ForceRefresh.
    type.StoredField<&V::templates>("m_Template")
        .Stored<&V::m_TotalCount>("m_totalCount")
        .Stored<&V::m_PresetIndices>("presetIndexs")
        .Stored<&V::m_XSpace>("xSpace")
        .Stored<&V::m_YSpace>("ySpace")
        .Stored<&V::m_ListLayout>("m_ListLayout")
        .StoredField<&V::scrollRect>("scrollRect")
        .Property<&V::GetTotalCount, &V::SetTotalCount>("totalCount")
        .Field<&V::onCreateRenderer>("onCreateRenderer")
        .Field<&V::onUpdateRendererLua>("onUpdateRendererLua")
        .Field<&V::onRecycleRendererLua>("onRecycleRendererLua")
        .Field<&V::onCompleteLua>("onCompleteLua")
        .Method<&V::Init>("Init")
        .Method<&V::ForceRefresh>("ForceRefresh")
        .Method<&V::CalcRect>("CalcRect")
        .Method<&V::SetFormat>("SetFormat(format)")
        .Method<&V::ClearAll>("ClearAll");
}

void XIrregularView::OnWake() {
    CalcRect();
    // The scroll rect must be known before Init, because it decides which parent gets pinned.
    if (!scrollRect) scrollRect = GetNode().GetComponent<XScrollRect>();
    Init();
    if (!scrollRect) return;
    scrollRect->onValueChanged.Add(this, &XIrregularView::OnScroll);
    if (!scrollRect->content) return;
    const Vector2 view = GetTransform().GetSizeDelta();
    // The content starts with no length along the scroll axis; the layout sets it later.
    scrollRect->content->SetSizeDelta(IsHorizontal() ? Vector2(0, view.y) : Vector2(view.x, 0));
    m_CurScrollPos = scrollRect->content->GetAnchoredPosition();
}

void XIrregularView::CalcRect() {
    m_Transform = &GetTransform();
    const Vector2 size = GetTransform().GetSizeDelta();
    m_ViewRect = engine::Rect::FromMinMax({0, 0}, {size.x, -size.y});
}

void XIrregularView::Init() {
    // With anchors and pivot at the top left, a layout position is simply the offset from that
    // corner, right being positive and down negative. The reset position also returns the content
    // to its start.
    const auto pin = [](engine::Transform& transform) {
        const Vector2 topLeft(0, 1);
        transform.SetAnchorMin(topLeft);
        transform.SetAnchorMax(topLeft);
        transform.SetPivot(topLeft);
        transform.SetAnchoredPosition({});
    };
    if (engine::Transform* parent = GetCreateItemParent()) pin(*parent);
    for (const auto& preset : templates) {
        if (!preset) continue;
        // Copies of a hidden template can stay hidden until TakeRenderer places them.
        preset->SetActive(false);
        pin(preset->GetTransform());
    }
}

bool XIrregularView::IsHorizontal() const {
    return scrollRect && scrollRect->horizontal;
}

// With a scroll rect only its content counts, even if it is null; the "Content" child is looked
// up, and then kept, only without one. On null no items are made.
engine::Transform* XIrregularView::GetCreateItemParent() {
    if (scrollRect) return scrollRect->content ? &*scrollRect->content : nullptr;
    if (!m_OtherContent) m_OtherContent = GetTransform().Find("Content");
    return m_OtherContent ? &*m_OtherContent : nullptr;
}

// "2,1,0" becomes 1, 0, -1, and the row with -1 gets no template. Text that is no number throws,
// leaving that entry and the later ones at 0, the first template. The clamp comes before the
// subtraction, so the smallest int cannot overflow.
void XIrregularView::SetFormat(const std::optional<std::string>& format) {
    if (!format || format->empty()) return;
    const auto parts = engine::Split(*format, ',');
    m_PresetIndices.assign(parts.size(), 0);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto number = engine::ParseInt<int>(parts[i]);
        if (!number) throw std::invalid_argument("not a template number: " + std::string(parts[i]));
        // Numbers count from 1; one below that names no template.
        m_PresetIndices[i] = std::max(*number, 0) - 1;
    }
}

// Rows past the end of the format use the first template, as do all rows when no format was set.
int XIrregularView::GetPresetIndex(int index) const {
    return index >= 0 && index < static_cast<int>(m_PresetIndices.size()) ? m_PresetIndices[index]
                                                                          : 0;
}

// Null covers an index of -1, one past the end and an empty slot. The result points into
// templates, so do not keep it across a change of that vector.
const engine::Ref<engine::SceneNode>* XIrregularView::FindTemplate(int preset) const {
    if (preset < 0 || preset >= static_cast<int>(templates.size()) || !templates[preset]) {
        return nullptr;
    }
    return &templates[preset];
}

void XIrregularView::ForceRefresh() {
    m_ItemRects.Clear();
    // Items keep the template index they were taken under, so they return to the right idle pool
    // even if the format has changed since. No recycle event is raised for them.
    for (auto& [preset, renderers] : std::exchange(m_LifeChildPool, {})) {
        for (const auto& item : renderers) {
            m_DieChildPool[preset].push_back(item);
            item->Park(false, kParking);
        }
    }
    switch (m_ListLayout) {
        case ListLayout::Grid: LayOutGrid(); break;
        case ListLayout::Vertical: LayOutLine(1); break;
        case ListLayout::Horizontal: LayOutLine(0); break;
        case ListLayout::Custom: break;
    }
    if (m_TotalCount > 0) m_Recalculate = true;
}

// Axis 0 runs to the right and axis 1 down. Heights of 50 and 30 with a space of 10 give positions
// 0 and -60 and a length of 90, as no space follows the last row.
void XIrregularView::LayOutLine(int axis) {
    const float space = axis == 0 ? m_XSpace : m_YSpace;
    float length = 0;
    for (int i = 0; i < m_TotalCount; ++i) {
        const auto* preset = FindTemplate(GetPresetIndex(i));
        if (!preset) continue;
        ItemRect rect{.size = (*preset)->GetTransform().GetRect().Size()};
        rect.pos = axis == 0 ? Vector2(length, 0) : Vector2(0, -length);
        length += rect.size[axis] + (i == m_TotalCount - 1 ? 0 : space);
        m_ItemRects.Add(rect);
    }
    const Vector2 view = GetTransform().GetSizeDelta();
    engine::Transform* parent = GetCreateItemParent();
    if (parent) parent->SetSizeDelta(axis == 0 ? Vector2(length, view.y) : Vector2(view.x, length));
}

// With a width of 300, items of 120 by 50 and spaces of 10 and 5, the first two go to x 0 and 130.
// The third would end at 380, so it wraps to (0, -55), and the content becomes 105 high.
void XIrregularView::LayOutGrid() {
    // Rows flow across the view, or columns down it when the list scrolls sideways.
    const int across = IsHorizontal() ? 1 : 0;
    const int along = 1 - across;
    const float acrossSpace = across == 0 ? m_XSpace : m_YSpace;
    const float alongSpace = across == 0 ? m_YSpace : m_XSpace;
    const float limit = GetTransform().GetSizeDelta()[across];
    float cursor = 0, line = 0, thickest = 0;
    // Layout counts down as positive, while positions need a negative y.
    const auto toPos = [&](float acrossAt, float alongAt) {
        Vector2 pos;
        pos[across] = acrossAt;
        pos[along] = alongAt;
        return Vector2(pos.x, -pos.y);
    };
    for (int i = 0; i < m_TotalCount; ++i) {
        const auto* preset = FindTemplate(GetPresetIndex(i));
        if (!preset) continue;
        ItemRect rect{.size = (*preset)->GetTransform().GetRect().Size()};
        rect.pos = toPos(cursor, line);
        cursor += rect.size[across];
        if (cursor > limit) {
            line += thickest + alongSpace;
            rect.pos = toPos(0, line);
            // Reset before the wrapped item is measured, so the new line's thickness comes from
            // its own items.
            thickest = 0;
            cursor = rect.size[across];
        }
        thickest = std::max(thickest, rect.size[along]);
        // The space is added after the limit test, so an item that ends exactly at the limit stays
        // on its line.
        cursor += acrossSpace;
        if (i == m_TotalCount - 1) line += thickest;
        m_ItemRects.Add(rect);
    }
    Vector2 size;
    size[across] = limit;
    size[along] = line;
    if (engine::Transform* parent = GetCreateItemParent()) parent->SetSizeDelta(size);
}

// Only marks the pass, so several scroll events in a frame cost one. A value of exactly 0 or 1
// requests none.
void XIrregularView::OnScroll(Vector2 position) {
    const float value = IsHorizontal() ? position.x : position.y;
    if (m_TotalCount > 0 && value != 0 && value != 1) m_Recalculate = true;
}

void XIrregularView::OnFrame() {
    // While there are no templates the request stays pending.
    if (templates.empty() || !m_Recalculate) return;
    // A listener may ask for another pass; an error leaves this one to be tried again.
    m_Recalculate = false;
    try {
        Visualise();
    } catch (...) {
        m_Recalculate = true;
        throw;
    }
}

void XIrregularView::Visualise() {
    engine::Transform* parent = GetCreateItemParent();
    if (!parent) return;
    const Vector2 position = parent->GetAnchoredPosition();
    // Content moving up, or left in a horizontal list, means going on to later rows: y from 100 to
    // 140 is ascending. No movement counts as ascending too, as in a refresh without scrolling.
    const Vector2 moved = position - std::exchange(m_CurScrollPos, position);
    const bool isHorizontal = IsHorizontal();
    const ItemRectPassBase::View view{.position = position,
                                      .size = GetTransform().GetSizeDelta(),
                                      .isHorizontal = isHorizontal,
                                      .isAscending = isHorizontal ? moved.x <= 0 : moved.y >= 0};
    m_ItemRects.Run(
        m_TotalCount, view, [this](int index, Vector2 pos) { return TakeRenderer(index, pos); },
        [this](int index, const std::shared_ptr<IrregularItemRenderer>& item) {
            // Pooled before the event, so the item is already idle if a listener asks for a
            // refresh.
            GiveBack(index, item);
            onRecycleRendererLua(item->GetInstanceID());
        },
        [this](IrregularItemRenderer& item) { onUpdateRendererLua(item.GetInstanceID()); });
}

// Takes the item that has been idle longest for this row's template, after dropping those whose
// node is gone. A null result means the row gets no item in this call.
std::shared_ptr<IrregularItemRenderer> XIrregularView::TakeRenderer(int index, Vector2 position) {
    const int preset = GetPresetIndex(index);
    Renderers& idle = m_DieChildPool[preset];
    std::erase_if(idle, [](const auto& item) { return !item->GetSceneNode(); });
    std::shared_ptr<IrregularItemRenderer> item;
    if (!idle.empty()) {
        item = idle.front();
        idle.erase(idle.begin());
    } else {
        const auto* source = FindTemplate(preset);
        engine::Transform* parent = GetCreateItemParent();
        if (!source || !parent) return nullptr;
        item = std::make_shared<IrregularItemRenderer>();
        item->SetData(index, (*source)->Clone(parent));
        const unsigned generation = m_ItemRects.GetGeneration();
        // Listeners get the number as written in the format, from 1. The item is in neither pool
        // yet, so a ForceRefresh from inside the event does not touch it.
        onCreateRenderer(*item, preset + 1);
        if (!item->GetSceneNode()) return nullptr;
        // Rows laid out anew from inside the event have no place for it yet.
        if (generation != m_ItemRects.GetGeneration()) {
            m_DieChildPool[preset].push_back(item);
            return nullptr;
        }
    }
    item->GetSceneNode()->SetActive(true);
    item->SetPos(position, index);
    m_LifeChildPool[preset].push_back(item);
    return item;
}

// The pool is chosen by the row's current template index, so a new format needs a ForceRefresh
// before the next pass, or the item would be filed under another template.
void XIrregularView::GiveBack(int index, const std::shared_ptr<IrregularItemRenderer>& item) {
    const int preset = GetPresetIndex(index);
    if (item->GetSceneNode()) item->GetSceneNode()->SetActive(false);
    m_DieChildPool[preset].push_back(item);
    std::erase(m_LifeChildPool[preset], item);
}

void XIrregularView::ClearEvent() {
    XView::ClearEvent();
    onCreateRenderer.Clear();
    onUpdateRendererLua.Clear();
    onRecycleRendererLua.Clear();
    onDestroy.Clear();
    onCompleteLua.Clear();
}

void XIrregularView::OnDestroy() {
    // Events go first, so scripts hear nothing of the teardown.
    ClearEvent();
    ClearAll();
    XView::OnDestroy();
}

}  // namespace xgame::XGUI
