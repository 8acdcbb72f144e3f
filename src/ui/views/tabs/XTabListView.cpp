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

void XTabListView::XTabItemRenderer::Destroy() {
    DoKillAnim();
    if (m_SceneNode) engine::Destroy(m_SceneNode);
}

void XTabListView::Describe(engine::TypeBuilder<XTabListView>& type) {
    using V = XTabListView;
    type.Stored<&V::m_templateItem>("m_templateItem")
        .Stored<&V::m_listViewRect>("m_listViewRect")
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
    if (index < 0 || index >= static_cast<int>(m_itemList.size())) return;
    m_HasRefresh = false;
    SetListScale(0);
    for (std::size_t i = 0; i < m_itemList.size(); ++i) {
        if (m_itemList[i]->GetTransform()) {
            m_itemList[i]->GetTransform()->SetAnchoredPosition(m_originPosList[i]);
        }
    }
    if (index + 1 == static_cast<int>(m_itemList.size())) return AnimCompleteRefresh(index);
    for (std::size_t i = index + 1; i < m_itemList.size(); ++i) {
        m_itemList[i]->MoveAnim(m_animPosList[i],
                                {this, [this, index] { AnimCompleteRefresh(index); }});
    }
}

void XTabListView::CloseExpanded() {
    SetListScale(0);
    for (std::size_t i = 0; i < m_itemList.size(); ++i) {
        m_itemList[i]->MoveAnim(m_originPosList[i], {});
    }
}

void XTabListView::DoKillAnim() {
    for (const auto& tab : m_itemList) tab->DoKillAnim();
}

void XTabListView::OnDestroy() {
    XView::OnDestroy();
    for (const auto& tab : std::exchange(m_itemList, {})) tab->Destroy();
    tempGo = nullptr;
}

void XTabListView::OnFrame() {
    if (std::exchange(m_Recalculate, false)) RecalculateView();
}

void XTabListView::RecalculateView() {
    if (m_itemList.empty()) return BuildTabs();
    // A copy, since the listeners are scripts'.
    const auto tabs = m_itemList;
    const std::size_t count = std::min<std::size_t>(std::max(totalCount, 0), tabs.size());
    for (std::size_t i = 0; i < count; ++i) onUpdateRendererLua(tabs[i]->GetInstanceID());
}

void XTabListView::BuildTabs() {
    const int n = totalCount;
    if (n <= 0 || !m_templateItem) return;
    const float h = m_templateItem->GetTransform().EnsureRect().GetRect().height;
    const float room = GetTransform().EnsureRect().GetRect().height;
    itemHeight = h;
    if (m_listViewRect) {
        m_listViewRect->SetSizeDelta(
            {m_listViewRect->GetSizeDelta().x, room - h * static_cast<float>(n)});
    }
    for (int i = 0; i < n && m_templateItem; ++i) {
        const auto k = static_cast<float>(i);
        m_originPosList.emplace_back(0, -k * h);
        m_listViewPosList.emplace_back(0, -(k + 1) * h);
        m_animPosList.emplace_back(0, h * static_cast<float>(n - i) - room);
        const auto copy = m_templateItem->Clone(&GetTransform());
        copy->SetActive(true);
        tempGo = std::make_shared<XTabItemRenderer>();
        tempGo->SetData(i, *copy);
        tempGo->GetTransform()->SetAnchoredPosition(m_originPosList.back());
        m_itemList.push_back(tempGo);
        const Tab tab = tempGo;
        onCreateRenderer(tab);
        onUpdateRendererLua(tab->GetInstanceID());
    }
}

void XTabListView::AnimCompleteRefresh(int listIndex) {
    // Several slides end; the first places the child list.
    if (m_HasRefresh) return;
    SetListScale(1);
    if (m_listViewRect && listIndex < static_cast<int>(m_listViewPosList.size())) {
        m_listViewRect->SetAnchoredPosition(m_listViewPosList[listIndex]);
    }
    m_HasRefresh = true;
    onRefresh();
}

void XTabListView::SetListScale(float scale) {
    if (m_listViewRect) m_listViewRect->SetLocalScale({scale, scale, scale});
}

}  // namespace xgame::XGUI
