/*
 * Builds a column of tabs from a template and opens one at a time by sliding the later tabs down
 * to make room for a child list. BuildTabs fills three position lists parallel to m_ItemList:
 * where a tab rests, where the child list goes under it, and where the tab stands when one above
 * it is open. OpenExpanded and CloseExpanded only move tabs between these places, so the tabs must
 * have been built first. Building and updating wait for OnFrame, which acts when m_Recalculate is
 * set.
 */
#include "ui/views/tabs/XTabListView.h"

#include "engine/script/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/SceneNode.h"

namespace xgame::XGUI {

namespace {

constexpr float kSlideSeconds = 0.2f;

}  // namespace

using Tab = XTabListView::Tab;

void XTabListView::XTabItemRenderer::Describe(engine::TypeBuilder<XTabItemRenderer>& type) {
    using R = XTabItemRenderer;
    type.Property<&R::GetIndex>("index")
        .Property<&R::GetInstanceID>("instanceID")
        .Property<&R::GetSceneNode>("sceneNode")
        .Property<&R::GetTransform>("transform")
        .Method<&R::SetData>("SetData(index, sceneNode)")
        .Method<&R::MoveAnim>("MoveAnim(targetPos, callback)")
        .Method<&R::DoKillAnim>("DoKillAnim")
        .Method<&R::Destroy>("Destroy");
}

void XTabListView::XTabItemRenderer::SetData(int index, engine::SceneNode& node) {
    m_Index = index;
    m_InstanceID = node.GetInstanceID();
    m_SceneNode = &node;
    m_Transform = &node.GetTransform().EnsureRect();
}

// The earlier slide is killed first, or two tweens would drive the same transform. Without a
// transform nothing starts and onDone is not called.
void XTabListView::XTabItemRenderer::MoveAnim(engine::Vector2 targetPos,
                                              const engine::Callback<void()>& onDone) {
    if (!m_Transform) return;
    DoKillAnim();
    engine::TransformTweens::AnchoredMove(*m_Transform, targetPos, kSlideSeconds)
        ->OnComplete(onDone);
}

void XTabListView::XTabItemRenderer::DoKillAnim() {
    if (m_Transform) engine::Tweens::Kill(m_Transform);
}

// The slide has to end before its target node is destroyed.
void XTabListView::XTabItemRenderer::Destroy() {
    DoKillAnim();
    if (m_SceneNode) engine::Destroy(m_SceneNode);
}

void XTabListView::Describe(engine::TypeBuilder<XTabListView>& type) {
    using V = XTabListView;
    type.Stored<&V::m_TemplateItem>("m_templateItem")
        .Stored<&V::m_ListViewRect>("m_listViewRect")
        .Property<&V::GetOriginPosList>("originPosList")
        .Property<&V::GetListViewPosList>("listViewPosList")
        .Property<&V::GetAnimPosList>("animPosList")
        .Field<&V::onCreateRenderer>("onCreateRenderer")
        .Field<&V::onUpdateRendererLua>("onUpdateRendererLua")
        .Field<&V::onRefresh>("onRefresh")
        .Property<&V::GetTotalCount, &V::SetTotalCount>("totalCount")
        .Method<&V::ForceRefresh>("ForceRefresh")
        .Method<&V::OpenExpanded>("OpenExpanded(index)")
        .Method<&V::CloseExpanded>("CloseExpanded")
        .Method<&V::DoKillAnim>("DoKillAnim");
}

void XTabListView::OpenExpanded(int index) {
    // An index without a tab has no place for the child list.
    if (index < 0 || index >= static_cast<int>(m_ItemList.size())) return;
    // Lets the first slide that ends place the list again; AnimCompleteRefresh ignores the others.
    m_HasRefresh = false;
    SetListScale(0);
    for (std::size_t i = 0; i < m_ItemList.size(); ++i) {
        if (m_ItemList[i]->GetTransform()) {
            m_ItemList[i]->GetTransform()->SetAnchoredPosition(m_OriginPosList[i]);
        }
    }
    // The last tab has none after it to slide, so no tween would report completion.
    if (index + 1 == static_cast<int>(m_ItemList.size())) return AnimCompleteRefresh(index);
    for (std::size_t i = index + 1; i < m_ItemList.size(); ++i) {
        m_ItemList[i]->MoveAnim(m_AnimPosList[i],
                                {this, [this, index] { AnimCompleteRefresh(index); }});
    }
}

void XTabListView::CloseExpanded() {
    SetListScale(0);
    for (std::size_t i = 0; i < m_ItemList.size(); ++i) {
        // The empty callback means that closing does not raise onRefresh.
        m_ItemList[i]->MoveAnim(m_OriginPosList[i], {});
    }
}

void XTabListView::DoKillAnim() {
    for (const auto& tab : m_ItemList) tab->DoKillAnim();
}

void XTabListView::OnDestroy() {
    XView::OnDestroy();
    // The list is emptied before the tabs are destroyed, so code that runs meanwhile finds none of
    // them in it.
    for (const auto& tab : std::exchange(m_ItemList, {})) tab->Destroy();
    m_TempGo = nullptr;
}

void XTabListView::OnFrame() {
    // Cleared before the work, so a request made by a listener during it is kept for the next
    // frame.
    if (std::exchange(m_Recalculate, false)) RecalculateView();
}

// Tabs are built only while there are none; after that the existing ones are updated. A total of 6
// with 4 tabs updates 4, and a negative total updates none, as max raises it to 0 before it
// becomes unsigned.
void XTabListView::RecalculateView() {
    if (m_ItemList.empty()) return BuildTabs();
    // A copy, since the listeners are scripts'.
    const auto tabs = m_ItemList;
    const std::size_t count = std::min<std::size_t>(std::max(m_TotalCount, 0), tabs.size());
    for (std::size_t i = 0; i < count; ++i) onUpdateRendererLua(tabs[i]->GetInstanceID());
}

void XTabListView::BuildTabs() {
    const int n = m_TotalCount;
    if (n <= 0 || !m_TemplateItem) return;
    const float h = m_TemplateItem->GetTransform().EnsureRect().GetRect().height;
    const float room = GetTransform().EnsureRect().GetRect().height;
    m_ItemHeight = h;
    if (m_ListViewRect) {
        // The child list gets the height that the tabs leave over: 500 of room and four tabs of 50
        // give it 300.
        m_ListViewRect->SetSizeDelta(
            {m_ListViewRect->GetSizeDelta().x, room - h * static_cast<float>(n)});
    }
    for (int i = 0; i < n && m_TemplateItem; ++i) {
        const auto k = static_cast<float>(i);
        m_OriginPosList.emplace_back(0, -k * h);
        m_ListViewPosList.emplace_back(0, -(k + 1) * h);
        // Stacks the tabs against the bottom edge. With 500 of room and four tabs of 50, tab 1
        // rests at -50 and slides to 150 - 500 = -350; with tab 0 open, the list 300 high fills
        // exactly -50 to -350.
        m_AnimPosList.emplace_back(0, h * static_cast<float>(n - i) - room);
        const auto copy = m_TemplateItem->Clone(&GetTransform());
        copy->SetActive(true);
        m_TempGo = std::make_shared<XTabItemRenderer>();
        m_TempGo->SetData(i, *copy);
        m_TempGo->GetTransform()->SetAnchoredPosition(m_OriginPosList.back());
        // Stored before the listeners run, so they find the new tab in the list. The local copy
        // below keeps it alive even if they cause m_TempGo and the list to be cleared.
        m_ItemList.push_back(m_TempGo);
        const Tab tab = m_TempGo;
        onCreateRenderer(tab);
        onUpdateRendererLua(tab->GetInstanceID());
    }
}

void XTabListView::AnimCompleteRefresh(int listIndex) {
    // Several slides end; the first places the child list.
    if (m_HasRefresh) return;
    SetListScale(1);
    if (m_ListViewRect && listIndex < static_cast<int>(m_ListViewPosList.size())) {
        m_ListViewRect->SetAnchoredPosition(m_ListViewPosList[listIndex]);
    }
    // Set before the event, so that a listener that opens another tab keeps the reset made by
    // OpenExpanded.
    m_HasRefresh = true;
    onRefresh();
}

// Scale 0 hides the child list without deactivating its node.
void XTabListView::SetListScale(float scale) {
    if (m_ListViewRect) m_ListViewRect->SetLocalScale({scale, scale, scale});
}

}  // namespace xgame::XGUI
