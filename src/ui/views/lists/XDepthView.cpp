/*
 * Keeps one clone of a template for each row index and reuses none for another row. OnWake finds
 * the content and its slots, ForceRefresh adds missing rows and then announces the existing ones,
 * and ScrollToIndex finds a row through the parent it sits in. Changing the data count has no
 * effect on the rows until ForceRefresh runs.
 */
#include "ui/views/lists/XDepthView.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "ui/views/XScrollRect.h"

namespace xgame::XGUI {

using engine::Vector2;

void XDepthView::Describe(engine::TypeBuilder<XDepthView>& type) {
    using D = XDepthView;
    type.StoredField<&D::xScrollRect>("m_ScrollRect")
        .Stored<&D::m_DataCount>("m_DataCount")
        .Stored<&D::m_Template>("m_Template")
        .Stored<&D::m_TemplateParentName>("m_Template_ParentName")
        .Field<&D::xScrollRect>("xScrollRect")
        .Property<&D::GetContent>("content")
        .Property<&D::GetDataCount, &D::SetDataCount>("dataCount")
        .Property<&D::GetTemplateParentName, &D::SetTemplateParentName>("templateParentName")
        .Property<&D::GetTemplateParents>("templateParents")
        .Property<&D::GetListItems>("listItems")
        .Field<&D::onCreateRenderer>("onCreateRenderer")
        .Field<&D::onUpdateRendererLua>("onUpdateRendererLua")
        .Method<&D::ForceRefresh>("ForceRefresh")
        .Method<&D::ScrollToIndex>("ScrollToIndex(index, smoothTime)")
        .Method<&D::ClearAll>("ClearAll");
}

void XDepthView::OnWake() {
    if (!xScrollRect) xScrollRect = GetNode().GetComponent<XScrollRect>();
    if (xScrollRect) m_Content = xScrollRect->content;
    // Every name contains the empty fragment, so without this check all children would become
    // slots.
    if (!m_TemplateParentName.empty() && m_Content) {
        for (const auto& child : m_Content->GetChildren()) {
            if (child->GetNode().GetName().find(m_TemplateParentName) != std::string::npos) {
                m_TemplateParents.push_back(child);
            }
        }
    }
    if (m_Template && m_Template->IsActiveSelf()) m_Template->SetActive(false);
}

void XDepthView::ForceRefresh() {
    CreateItem();
    UpdateShown();
}

void XDepthView::CreateItem() {
    // Lowering the count removes nothing: with 5 copies and a count of 3, this returns and all 5
    // stay.
    if (static_cast<int>(m_ListItems.size()) >= m_DataCount) return;
    for (int index = 0; index < m_DataCount; ++index) {
        if (!m_ListItems.contains(index)) CreateItemRenderer(index);
    }
}

void XDepthView::CreateItemRenderer(int index) {
    engine::Transform* parent = GetCreateItemParent(index);
    if (!m_Template || !parent) return;
    const auto item = std::make_shared<ListItemRenderer>();
    item->SetData(index, m_Template->Clone(parent));
    m_ListItems.insert_or_assign(index, item);
    item->GetTransform()->SetLocalPosition({});
    if (!item->GetSceneNode()->IsActiveSelf()) item->GetSceneNode()->SetActive(true);
    GuardListEvent([&] { onCreateRenderer(*item); });
}

// Row i takes slot i in child order; rows beyond the slots share the content as their parent.
engine::Transform* XDepthView::GetCreateItemParent(int index) const {
    if (index >= 0 && index < static_cast<int>(m_TemplateParents.size()) &&
        m_TemplateParents[index]) {
        return &*m_TemplateParents[index];
    }
    return m_Content ? &*m_Content : nullptr;
}

void XDepthView::UpdateShown() {
    // Ids are copied first because a listener may add or remove rows, which would disturb a loop
    // over the map.
    std::vector<int> ids;
    for (const auto& [index, item] : m_ListItems) ids.push_back(item->GetInstanceID());
    for (const int id : ids) GuardListEvent([&] { onUpdateRendererLua(id); });
}

Vector2 XDepthView::GetItemPositionByIndex(int index) const {
    const auto found = m_ListItems.find(index);
    if (found == m_ListItems.end() || !found->second->GetTransform() || !xScrollRect) return {};
    const engine::Transform* parent = found->second->GetTransform()->GetParent();
    // The item is created at its parent's origin, so the parent's place stands for the row. For a
    // scroll rect 600 high and a slot at (50, -900) the result is (50, 600).
    const engine::Vector3 place = parent ? parent->GetLocalPosition() : engine::Vector3();
    const float height = xScrollRect->GetTransform().GetSizeDelta().y;
    return {place.x, -(height * 0.5f + place.y)};
}

void XDepthView::ScrollToIndex(int index, float smoothTime) {
    if (xScrollRect) xScrollRect->ScrollToPosition(GetItemPositionByIndex(index), smoothTime);
}

void XDepthView::ClearAll() {
    m_TemplateParents.clear();
    // The map is emptied before the first Destroy, so code reached from it sees no half-destroyed
    // list.
    for (const auto& [index, item] : std::exchange(m_ListItems, {})) item->Destroy();
}

void XDepthView::OnDestroy() {
    m_InjectLuaTable = {};
    ClearAll();
    onCreateRenderer.Clear();
    onUpdateRendererLua.Clear();
}

}  // namespace xgame::XGUI
