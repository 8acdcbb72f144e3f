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
        .Stored<&G::m_count>("m_count")
        .Field<&G::onLuaEnableItem>("onLuaEnableItem")
        .Field<&G::onLuaDisableItem>("onLuaDisableItem")
        .Method<&G::Count>("Count(num)")
        .Method<&G::GetCount>("GetCount")
        .Method<&G::GetObjByIndx>("GetObjByIndx(index)");
}

void XListHorizontalLayoutGroup::Count(int num) {
    m_count = num;
    // The callbacks are scripts', which may call Count again: each pass looks afresh.
    while (static_cast<int>(totals.size()) < num && m_Template) {
        const LHItemData item = GetItem(static_cast<int>(totals.size()));
        totals.push_back(item);
        onLuaEnableItem(item.index);
        if (m_count != num) return;
    }
    while (static_cast<int>(totals.size()) > std::max(num, 0)) {
        const LHItemData item = totals[std::max(num, 0)];
        totals.erase(totals.begin() + std::max(num, 0));
        PushItem(item);
        if (m_count != num) return;
    }
}

engine::Ref<engine::SceneNode> XListHorizontalLayoutGroup::GetObjByIndx(int index) const {
    if (index < 0 || index >= static_cast<int>(totals.size())) return nullptr;
    return totals[index].sceneNode;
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
    if (loops.empty()) {
        item.sceneNode = m_Template->Clone();
        item.sceneNode->SetName("Item" + std::to_string(++instanceNum));
        EngineExtension::SetParentOEx(item.sceneNode->GetTransform(), &GetTransform());
    } else {
        item = loops.front();
        loops.erase(loops.begin());
    }
    item.index = index;
    if (item.sceneNode) item.sceneNode->SetActive(true);
    return item;
}

void XListHorizontalLayoutGroup::PushItem(const LHItemData& item) {
    if (item.sceneNode) item.sceneNode->SetActive(false);
    loops.push_back(item);
    onLuaDisableItem(item.index);
}

}  // namespace xgame::XGUI
