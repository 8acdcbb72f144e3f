/*
 * Shows a vertical list of rows with differing heights while reusing a pool of template copies.
 * ForceRefresh has scripts fill the template itself with the data of each row to measure it, and
 * stacks the resulting rectangles; OnFrame then runs a pass that gives copies to rows and takes
 * them back. Init has to come before ForceRefresh, or rows are measured as zero size. Scrolling,
 * CalcRect and ForceRefresh do not draw directly but set m_Recalculate, so several requests in one
 * frame cost a single pass.
 */
#include "ui/views/lists/XFlexView.h"

#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "ui/views/XScrollRect.h"

namespace xgame::XGUI {

using engine::Vector2;

namespace {

/// The size that the item's layout gives it, each axis as its fitter asks.
Vector2 GetPreferredSize(FlexItemRenderer& item) {
    engine::Transform& transform = *item.GetTransform();
    engine::Layout::RebuildNow(transform);
    if (!item.contentSizeFitter) {
        item.contentSizeFitter = item.GetSceneNode()->GetComponent<engine::ContentSizeFitter>();
    }
    Vector2 size;
    for (const int axis : {0, 1}) {
        const auto* fitter = item.contentSizeFitter ? &*item.contentSizeFitter : nullptr;
        // Without a fitter both axes take the preferred size; a fitter set to MinSize on one axis
        // changes that axis alone.
        const auto mode = !fitter     ? engine::FitMode::Unconstrained
                          : axis == 0 ? fitter->GetHorizontalFit()
                                      : fitter->GetVerticalFit();
        size[axis] = mode == engine::FitMode::MinSize
                         ? engine::Layout::GetMinSize(transform, axis)
                         : engine::Layout::GetPreferredSize(transform, axis);
    }
    return size;
}

}  // namespace

void XFlexView::Describe(engine::TypeBuilder<XFlexView>& type) {
    type.StoredField<&XFlexView::templateNode>("m_Template")
        .StoredField<&XFlexView::totalCount>("totalCount")
        .StoredField<&XFlexView::rowSpace>("rowSpace")
        .StoredField<&XFlexView::scrollRect>("scrollRect")
        .Field<&XFlexView::onCreateRenderer>("onCreateRenderer")
        .Field<&XFlexView::onUpdateRendererLua>("onUpdateRendererLua")
        .Field<&XFlexView::onRecycleRendererLua>("onRecycleRendererLua")
        .Field<&XFlexView::onRefreshRendererLua>("onRefreshRendererLua")
        .Field<&XFlexView::onCompleteLua>("onCompleteLua")
        .Method<&XFlexView::Init>("Init")
        .Method<&XFlexView::ForceRefresh>("ForceRefresh")
        .Method<&XFlexView::CalcRect>("CalcRect")
        .Method<&XFlexView::ClearAll>("ClearAll");
}

void XFlexView::OnWake() {
    if (!scrollRect) scrollRect = GetNode().GetComponent<XScrollRect>();
    if (scrollRect) scrollRect->onValueChanged.Add(this, &XFlexView::OnScroll);
    m_Transform = &GetTransform();
    CalcRect();
    if (scrollRect && scrollRect->content)
        m_CurScrollPos = scrollRect->content->GetAnchoredPosition();
}

void XFlexView::CalcRect() {
    const Vector2 size = GetTransform().GetSizeDelta();
    m_ViewRect = engine::Rect::FromMinMax({0, 0}, {size.x, -size.y});
    m_Recalculate = true;
}

void XFlexView::Init() {
    if (templateNode) templateNode->SetActive(false);
    if (m_ContentRenderer || !templateNode) return;
    m_ContentRenderer = std::make_shared<FlexItemRenderer>();
    // The template itself, not a clone, becomes the measuring row. Index -1 keeps it apart from
    // real rows, and its create event lets scripts bind to it before Measure sends its id.
    m_ContentRenderer->SetData(-1, templateNode);
    onCreateRenderer(*m_ContentRenderer);
}

void XFlexView::ForceRefresh() {
    Measure();
    m_Recalculate = true;
}

void XFlexView::Measure() {
    m_ItemRects.Clear();
    const unsigned generation = m_ItemRects.GetGeneration();
    // Rebuilt from the list of all copies, so those on show return too and none is queued twice.
    m_ChildPool = {};
    for (std::size_t i = 0; i < m_ChildAllPool.size(); ++i) {
        const auto& copy = m_ChildAllPool[i];
        // Copies that the rows may still need stay active while parked.
        if (static_cast<int>(i) >= totalCount && copy->GetSceneNode()) {
            copy->GetSceneNode()->SetActive(false);
        }
        copy->Park(false, kParking);
        m_ChildPool.Push(copy);
    }
    const auto& content = scrollRect ? scrollRect->content : nullptr;
    Vector2 running(content ? content->GetSizeDelta().x : 0, 0);
    // Held locally, so a listener that resets the member cannot free the renderer during the loop.
    const auto measurer = m_ContentRenderer;
    const bool canMeasure = measurer && measurer->GetSceneNode();
    if (canMeasure) measurer->GetSceneNode()->SetActive(true);
    for (int i = 0; i < totalCount; ++i) {
        Vector2 size;
        if (canMeasure) {
            onRefreshRendererLua(measurer->GetInstanceID(), i);
            // A listener may have started a measurement of its own; that one has filled the list
            // and set the content size, and going on here would append surplus rows.
            if (generation != m_ItemRects.GetGeneration()) return;
            if (measurer->GetSceneNode()) size = GetPreferredSize(*measurer);
        }
        // Heights 100 and 50 with a rowSpace of 10 place rows at y 0 and -110 and make the content
        // 170 high, as the last row has its gap too. A row that could not be measured is still
        // added with zero size, which keeps list positions equal to row indices.
        m_ItemRects.Add({.size = size, .pos = {running.x, -running.y}});
        running.y += size.y + rowSpace;
    }
    if (content) content->SetSizeDelta(running);
    if (canMeasure && measurer->GetSceneNode()) measurer->GetSceneNode()->SetActive(false);
}

void XFlexView::OnScroll(Vector2 position) {
    if (totalCount > 0 && position.y != 0 && position.y != 1) m_Recalculate = true;
}

void XFlexView::OnFrame() {
    if (!templateNode || !m_Recalculate) return;
    // A listener may ask for another pass; an error leaves this one to be tried again.
    m_Recalculate = false;
    try {
        Visualise();
    } catch (...) {
        m_Recalculate = true;
        throw;
    }
}

void XFlexView::Visualise() {
    if (!scrollRect || !scrollRect->content) return;
    const Vector2 position = scrollRect->content->GetAnchoredPosition();
    // The exchange stores the new position while yielding the old one: moving from y 100 to 120 is
    // ascending, and so is no movement.
    const ItemRectPassBase::View view{
        .position = position,
        .size = GetTransform().GetSizeDelta(),
        .isAscending = position.y - std::exchange(m_CurScrollPos, position).y >= 0};
    m_ItemRects.Run(
        totalCount, view, [this](int index, Vector2 pos) { return TakeRenderer(index, pos); },
        [this](int, const std::shared_ptr<FlexItemRenderer>& item) {
            GiveBack(*item);
            onRecycleRendererLua(item->GetInstanceID());
        },
        [this](FlexItemRenderer& item) { onUpdateRendererLua(item.GetInstanceID()); });
}

std::shared_ptr<FlexItemRenderer> XFlexView::TakeRenderer(int index, Vector2 position) {
    // Copies whose scene object was destroyed are dropped here until a usable one is found or the
    // pool runs out.
    auto item = m_ChildPool.Take();
    while (item && !item->GetSceneNode()) item = m_ChildPool.Take();
    if (!item) {
        item = std::make_shared<FlexItemRenderer>();
        item->SetData(index, templateNode->Clone(&*scrollRect->content));
        const unsigned generation = m_ItemRects.GetGeneration();
        onCreateRenderer(*item);
        // Listed only after the event: a Measure run inside it pools all listed copies, so an
        // earlier entry would be pooled a second time by the Push below.
        m_ChildAllPool.push_back(item);
        if (!item->GetSceneNode()) return nullptr;
        // Rows measured anew from inside the event have no place for it yet.
        if (generation != m_ItemRects.GetGeneration()) {
            m_ChildPool.Push(item);
            return nullptr;
        }
    }
    item->GetSceneNode()->SetActive(true);
    item->SetPos(position, index);
    return item;
}

void XFlexView::GiveBack(FlexItemRenderer& item) {
    if (item.GetSceneNode()) item.GetSceneNode()->SetActive(false);
    m_ChildPool.Push(engine::Share(item));
}

void XFlexView::ClearEvent() {
    XView::ClearEvent();
    onCreateRenderer.Clear();
    onUpdateRendererLua.Clear();
    onRefreshRendererLua.Clear();
    onRecycleRendererLua.Clear();
    onDestroy.Clear();
    onCompleteLua.Clear();
}

void XFlexView::OnDestroy() {
    // Events go first, so the clean-up in ClearAll finds no listeners on them.
    ClearEvent();
    ClearAll();
    XView::OnDestroy();
}

}  // namespace xgame::XGUI
