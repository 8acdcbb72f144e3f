/*
 * Grows or shrinks a row of cloned items to a requested number. Count appends items from GetItem,
 * which reuses a parked copy before it clones the template, and hands surplus ones to PushItem,
 * which switches them off and parks them. Both lists are up to date before a script callback runs,
 * since that callback may call Count itself.
 */
#include "ui/views/loaders/XListHorizontalLayoutGroup.h"

#include "core/nodes/EngineExtension.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame::XGUI {

using LHItemData = XListHorizontalLayoutGroup::LHItemData;

void LHItemData::Describe(engine::TypeBuilder<LHItemData>& type) {
    type.Field<&LHItemData::sceneNode>("sceneNode").Field<&LHItemData::index>("index");
}

void XListHorizontalLayoutGroup::Describe(engine::TypeBuilder<XListHorizontalLayoutGroup>& type) {
    using G = XListHorizontalLayoutGroup;
    type.Stored<&G::m_Template>("m_Template")
        .Stored<&G::m_Count>("m_count")
        .Field<&G::onLuaEnableItem>("onLuaEnableItem")
        .Field<&G::onLuaDisableItem>("onLuaDisableItem")
        .Method<&G::Count>("Count(num)")
        .Method<&G::GetCount>("GetCount")
        .Method<&G::GetObjByIndx>("GetObjByIndx(index)");
}

void XListHorizontalLayoutGroup::Count(int num) {
    m_Count = num;
    // The callbacks are scripts', which may call Count again: each pass looks afresh.
    while (static_cast<int>(m_Totals.size()) < num && m_Template) {
        const LHItemData item = GetItem(static_cast<int>(m_Totals.size()));
        m_Totals.push_back(item);
        onLuaEnableItem(item.index);
        // A nested call with another number has already done its work; going on would undo it.
        if (m_Count != num) return;
    }
    while (static_cast<int>(m_Totals.size()) > std::max(num, 0)) {
        // Taken out at position num, not from the end: going from 5 to 2 parks 2, 3 and 4 in that
        // order. A negative num counts as 0 here. This is a copy, because erase invalidates a
        // reference.
        const LHItemData item = m_Totals[std::max(num, 0)];
        m_Totals.erase(m_Totals.begin() + std::max(num, 0));
        PushItem(item);
        if (m_Count != num) return;
    }
}

engine::Ref<engine::SceneNode> XListHorizontalLayoutGroup::GetObjByIndx(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Totals.size())) return nullptr;
    return m_Totals[index].sceneNode;
}

void XListHorizontalLayoutGroup::OnWake() {
    HorizontalLayoutGroup::OnWake();
    if (m_Template) m_Template->SetActive(false);
}

void XListHorizontalLayoutGroup::OnDestroy() {
    HorizontalLayoutGroup::OnDestroy();
    onLuaEnableItem.Clear();
    onLuaDisableItem.Clear();
}

LHItemData XListHorizontalLayoutGroup::GetItem(int index) {
    LHItemData item;
    if (m_Loops.empty()) {
        item.sceneNode = m_Template->Clone();
        item.sceneNode->SetName("Item" + std::to_string(++m_InstanceNum));
        EngineExtension::SetParentOEx(item.sceneNode->GetTransform(), &GetTransform());
    } else {
        item = m_Loops.front();
        m_Loops.erase(m_Loops.begin());
    }
    // A parked copy may return at another position: after counts of 5, 4, 2 and then 3, the copy
    // that was index 4 becomes index 2.
    item.index = index;
    if (item.sceneNode) item.sceneNode->SetActive(true);
    return item;
}

void XListHorizontalLayoutGroup::PushItem(const LHItemData& item) {
    if (item.sceneNode) item.sceneNode->SetActive(false);
    m_Loops.push_back(item);
    onLuaDisableItem(item.index);
}

}  // namespace xgame::XGUI
