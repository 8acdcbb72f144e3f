/*
 * Builds a list of template copies and tells listeners about each. A change of count, a refresh or
 * a finished load goes through ApplyChange, which either marks the next Update or calls
 * RecalculateView at once. A rebuild parks the live copies in m_RecyclePool, then Build takes them
 * back by position and clones the template where the pool has none. Listeners may call back into
 * the loader, so m_Generation ends an outdated build and m_IsBuilding holds off a nested one.
 */
#include "ui/views/loaders/XLayoutLoader.h"

#include "assets/AssetCache.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "ui/views/lists/ListEvents.h"

namespace xgame::XGUI {

using engine::SceneNode;
using Item = XLayoutLoader::Item;

void XLayoutLoader::LayoutItemRenderer::Describe(engine::TypeBuilder<LayoutItemRenderer>& type) {
    type.Property<&LayoutItemRenderer::GetIndex>("index")
        .Property<&LayoutItemRenderer::GetInstanceID>("instanceID")
        .Property<&LayoutItemRenderer::GetSceneNode>("sceneNode")
        .Property<&LayoutItemRenderer::GetTransform>("transform")
        .Method<&LayoutItemRenderer::SetData>("SetData(index, sceneNode)")
        .Method<&LayoutItemRenderer::Active>("Active")
        .Method<&LayoutItemRenderer::Recycle>("Recycle")
        .Method<&LayoutItemRenderer::Destroy>("Destroy");
}

void XLayoutLoader::LayoutItemRenderer::SetData(int index, SceneNode& node) {
    m_Index = index;
    m_InstanceID = node.GetInstanceID();
    m_SceneNode = &node;
    m_Transform = &node.GetTransform();
}

void XLayoutLoader::LayoutItemRenderer::Active() {
    if (m_SceneNode) m_SceneNode->SetActive(true);
}

void XLayoutLoader::LayoutItemRenderer::Recycle() {
    if (m_SceneNode) m_SceneNode->SetActive(false);
}

void XLayoutLoader::LayoutItemRenderer::Destroy() {
    if (m_SceneNode) engine::Destroy(m_SceneNode);
}

void XLayoutLoader::Describe(engine::TypeBuilder<XLayoutLoader>& type) {
    type.Stored<&XLayoutLoader::m_DataCount>("m_DataCount")
        .Stored<&XLayoutLoader::isNextFrameCreate>("isNextFrameCreate")
        .Field<&XLayoutLoader::onCreateRenderer>("onCreateRenderer")
        .Field<&XLayoutLoader::onUpdateRendererLua>("onUpdateRendererLua")
        .Field<&XLayoutLoader::onCompleteLua>("onCompleteLua")
        .Field<&XLayoutLoader::updateContentSize>("UpdateContentSize")
        .Property<&XLayoutLoader::GetDataCount, &XLayoutLoader::SetDataCount>("dataCount")
        .Method<&XLayoutLoader::Update>("Update")
        .Method<&XLayoutLoader::Recycle>("Recycle");
}

void XLayoutLoader::StartLoad() {
    // A template that is not a cached raw object is switched off, so that only its copies show.
    // The base then finds m_Template set and loads nothing, so no OnLoadComplete follows to start
    // a build.
    if (m_Template && !AssetManagement::AssetCache::ContainsRawObject(*m_Template)) {
        m_Template->SetActive(false);
    }
    XLoader::StartLoad();
}

void XLayoutLoader::ForceRefresh() {
    ApplyChange();
}

void XLayoutLoader::Recycle() {
    ++m_Generation;
    for (std::size_t i = 0; i < m_ListItems.size(); ++i) {
        m_ListItems[i]->Recycle();
        // Live copies are listed in order of position, so i is also the pool key. Going from five
        // copies to three parks 0 to 4; the rebuild takes back 0 to 2, while 3 and 4 stay
        // inactive.
        m_RecyclePool[static_cast<int>(i)] = m_ListItems[i];
    }
    m_ListItems.clear();
}

void XLayoutLoader::ClearEvent() {
    // The base clears its own onCreateRenderer and onUpdateRendererLua, which the fields of the
    // same name here hide, so both sets need clearing.
    XLoader::ClearEvent();
    onCreateRenderer.Clear();
    onUpdateRendererLua.Clear();
    onDestroy.Clear();
    onCompleteLua.Clear();
    updateContentSize.Clear();
}

void XLayoutLoader::SetDataCount(int count) {
    if (std::exchange(m_DataCount, count) != count) ApplyChange();
}

void XLayoutLoader::Update() {
    if (!m_Template || !m_Recalculate) return;
    // Cleared before the rebuild: a listener's request during it sets the flag again, and clearing
    // afterwards would lose that request.
    m_Recalculate = false;
    RecalculateView();
}

void XLayoutLoader::RecalculateView() {
    // A listener that asks for another rebuild while one runs gets it in the next frame.
    if (m_IsBuilding) {
        m_Recalculate = true;
        return;
    }
    Recycle();
    if (m_DataCount > 0 && m_Template) Build();
}

void XLayoutLoader::AdjustAnchors(LayoutItemRenderer&) {}

void XLayoutLoader::ClearAll() {
    ++m_Generation;
    for (const auto& [index, item] : std::exchange(m_RecyclePool, {})) item->Destroy();
    for (const auto& item : std::exchange(m_ListItems, {})) item->Destroy();
}

void XLayoutLoader::OnLoadComplete() {
    // The load stays, so that another StartLoad does not load the template again.
    ApplyChange();
}

void XLayoutLoader::OnDestroy() {
    ClearEvent();
    ClearAll();
    XLoader::OnDestroy();
}

void XLayoutLoader::ApplyChange() {
    if (isNextFrameCreate) {
        m_Recalculate = true;
    } else {
        RecalculateView();
    }
}

void XLayoutLoader::Build() {
    m_IsBuilding = true;
    const unsigned generation = m_Generation;
    for (int index = 0; index < m_DataCount && IsBuilding(generation); ++index) {
        const Item item = TakeItem(index);
        if (!item || !IsBuilding(generation)) break;
        item->Active();
        GuardListEvent([&] { onUpdateRendererLua(item->GetInstanceID()); });
        // The listener may have recycled or cleared the items; going on would put a copy from an
        // ended build into the emptied list.
        if (!IsBuilding(generation)) break;
        AdjustAnchors(*item);
        m_ListItems.push_back(item);
    }
    // Reset before onCompleteLua, so that a change made there can rebuild directly instead of
    // waiting for Update.
    m_IsBuilding = false;
    if (IsBuilding(generation)) GuardListEvent([&] { onCompleteLua(); });
}

Item XLayoutLoader::TakeItem(int index) {
    if (const auto parked = m_RecyclePool.find(index); parked != m_RecyclePool.end()) {
        return parked->second;
    }
    if (!m_Template) return nullptr;
    engine::Transform* parent = m_Content ? &*m_Content : &GetTransform();
    const auto instance = m_Template->Clone(parent);
    auto item = std::make_shared<LayoutItemRenderer>();
    item->SetData(index, *instance);
    // Runs once per copy, after SetData so that the listener can read index and node; a copy from
    // the pool does not come through here.
    GuardListEvent([&] { onCreateRenderer(item); });
    return item;
}

}  // namespace xgame::XGUI
