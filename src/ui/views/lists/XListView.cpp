#include "ui/views/lists/XListView.h"

#include "assets/AssetUtility.h"
#include "core/nodes/EngineExtension.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "ui/views/XScrollRect.h"

namespace xgame::XGUI {

using AssetManagement::AssetCache;
using AssetManagement::AssetUtility;
using engine::Vector2;

void XListView::Describe(engine::TypeBuilder<XListView>& type) {
    using L = XListView;
    type.Stored<&L::xScrollRect>("m_ScrollRect")
        .Stored<&L::m_GridConstraint>("m_GridConstraint")
        .Stored<&L::m_GridConstraintCount>("m_GridConstraintCount")
        .Stored<&L::m_ListLayout>("m_ListLayout")
        .Stored<&L::m_CustomLayout>("m_customLayout")
        .Stored<&L::m_ControllChildSize>("m_ControllChildSize")
        .Stored<&L::m_CellSize>("m_CellSize")
        .Stored<&L::m_DataCount>("m_DataCount")
        .Stored<&L::m_WaitCreateCount>("m_WaitCreateCount")
        .Stored<&L::m_IsCacheItem>("m_IsCacheItem")
        .Stored<&L::m_RecycleDeActive>("m_RecycleDeActive")
        .Stored<&L::m_Spacing>("m_Spacing")
        .Stored<&L::m_Template>("m_Template")
        .Stored<&L::m_TemplateAsset>("m_TemplateAsset")
        .Stored<&L::m_IsBatch>("m_IsBatch")
        .Field<&L::xScrollRect>("xScrollRect")
        .Property<&L::GetTemplate, &L::SetTemplate>("template")
        .Property<&L::GetTemplateAsset, &L::SetTemplateAsset>("templateAsset")
        .Property<&L::GetLayout, &L::SetLayout>("layout")
        .Property<&L::GetHorizontalSpacing, &L::SetHorizontalSpacing>("horizontalSpacing")
        .Property<&L::GetVerticalSpacing, &L::SetVerticalSpacing>("verticalSpacing")
        .Property<&L::GetDataCount, &L::SetDataCount>("dataCount")
        .Property<&L::GetVelocity, &L::SetVelocity>("velocity")
        .Field<&L::s_GlobalFrameCreateCount>("GloablFrameCreateCount")
        .Property<&L::GetListItems>("listItems")
        .Property<&L::GetScrollOffset>("scrollOffset")
        .Property<&L::GetContent>("content")
        .Property<&L::GetViewRect>("viewRect")
        .Field<&L::onCreateRenderer>("onCreateRenderer")
        .Field<&L::onUpdateRenderer>("onUpdateRenderer")
        .Field<&L::onUpdateRendererLua>("onUpdateRendererLua")
        .Field<&L::onRecycleRenderer>("onRecycleRenderer")
        .Field<&L::onRecycleRendererLua>("onRecycleRendererLua")
        .Field<&L::onUpdatePost>("onUpdatePost")
        .Method<&L::OnFrame>("Update")
        .Method<&L::GetItemRenderer>("GetItemRenderer(index)")
        .Method<&L::GetItemByInstanceId>("GetItemByInstanceId(instanceID)")
        .Method<&L::GetItemPositionByIndex>("GetItemPositionByIndex(index)")
        .Method<&L::ScrollToIndex>("ScrollToIndex(index, smoothTime, center)")
        .Method<&L::LoadTemplateAsset>("LoadTemplateAsset")
        .Method<&L::ForceRefresh>("ForceRefresh")
        .Method<&L::ClearAll>("ClearAll");
}

void XListView::SetDataCount(int count) {
    if (std::exchange(m_DataCount, count) != count) m_Recalculate = true;
}

void XListView::SetLayout(ListLayout layout) {
    if (std::exchange(m_ListLayout, layout) != layout) m_Recalculate = true;
}

void XListView::SetHorizontalSpacing(float spacing) {
    if (std::exchange(m_Spacing.x, spacing) != spacing) m_Recalculate = true;
}

void XListView::SetVerticalSpacing(float spacing) {
    if (std::exchange(m_Spacing.y, spacing) != spacing) m_Recalculate = true;
}

void XListView::SetTemplate(const engine::Ref<engine::SceneNode>& sceneNode) {
    if (sceneNode == m_Template) return;
    ClearAll();
    m_Template = sceneNode;
}

Vector2 XListView::GetVelocity() const {
    return xScrollRect ? xScrollRect->velocity : Vector2();
}

void XListView::SetVelocity(Vector2 velocity) {
    if (xScrollRect) xScrollRect->velocity = velocity;
}

std::shared_ptr<ListItemRenderer> XListView::GetItemRenderer(int index) const {
    const auto found = m_ListItems.find(index);
    return found != m_ListItems.end() ? found->second : nullptr;
}

std::shared_ptr<ListItemRenderer> XListView::GetItemByInstanceId(int instanceID) const {
    for (const auto& [index, item] : m_ListItems) {
        if (item->GetInstanceID() == instanceID) return item;
    }
    return nullptr;
}

void XListView::OnWake() {
    XView::OnWake();
    if (m_Template && !m_TemplateAsset.empty()) {
        engine::LogWarning(engine::Format("同时含有m_Template和m_TemplateAsset请检查你的模板件 {0}",
                                          m_TemplateAsset));
    }
    if (s_GlobalFrameCreateCount > 0 && m_WaitCreateCount == 0) {
        m_WaitCreateCount = s_GlobalFrameCreateCount;
    }
    if (!m_Template) return;
    if (m_TemplateAsset.empty()) m_Template->SetActive(false);
    m_TemplateAsset.clear();
    CalculateItemSize();
}

void XListView::OnStart() {
    XView::OnStart();
    Initialize();
}

void XListView::Initialize() {
    if (!xScrollRect) xScrollRect = GetNode().GetComponent<XScrollRect>();
    if (xScrollRect) {
        m_Viewport = &xScrollRect->GetViewRect();
        m_Content = xScrollRect->content;
        // Scripts may run the start step again; the list still listens once.
        xScrollRect->onValueChanged.Remove(this, &XListView::OnScrollValueChanged);
        xScrollRect->onValueChanged.Add(this, &XListView::OnScrollValueChanged);
    } else {
        m_Viewport = &GetTransform();
        m_Content = GetTransform().Find("Content");
    }
    if (m_Content && !m_IsBatch) EngineExtension::SetLayer(*m_Content, "UI", false);
    if (m_ListLayout == ListLayout::Custom && m_Content) {
        m_ContentLayoutGroup = m_Content->GetNode().GetComponent<engine::LayoutGroup>();
        m_CustomParents.clear();
        for (const auto& child : m_Content->GetChildren()) {
            if (child->GetNode().GetName() != "Ignore") m_CustomParents.push_back(child);
        }
    }
    // The stored rows show in the first frame.
    m_Recalculate = true;
    if (!m_TemplateAsset.empty()) LoadTemplateAsset();
}

void XListView::LoadTemplateAsset() {
    if (m_TemplateAsset.empty()) return;
    if (m_Loader) m_Loader->onComplete.Remove(this, &XListView::LoadDone);
    m_Loader = AssetUtility::LoadAsset<engine::SceneNode>(m_TemplateAsset, false);
    if (m_Loader) m_Loader->onComplete.Add(this, &XListView::LoadDone);
}

void XListView::LoadDone(AssetManagement::AssetInternalLoader& loader) {
    if (loader.GetError().empty()) {
        // Each load takes a reference; the template that it replaces gives its own back.
        const auto loaded = loader.GetRawObject<engine::SceneNode>();
        if (m_Template && AssetCache::ContainsRawObject(*m_Template)) {
            AssetUtility::DestroyAsset(m_Template);
        }
        m_Template = loaded;
    }
    CalculateItemSize();
    m_Recalculate = true;
}

void XListView::OnFrame() {
    if (!m_Template) return;
    if (m_Recalculate) {
        m_Recalculate = false;
        RecalculateView();
        GuardListEvent([&] { onUpdatePost(0); });
    }
    if (!m_WaitCreateList.empty()) DrainWaitCreateList();
}

void XListView::RecalculateView() {
    m_IsRecalculating = true;
    struct Finish {
        XListView& list;
        ~Finish() { list.m_IsRecalculating = false; }
    } finish{*this};
    CalculateItemSize();
    CalculateContentSize();
    UpdateView();
    DelayScroll();
}

void XListView::OnScrollValueChanged(Vector2) {
    if (m_ListLayout != ListLayout::Custom) UpdateView();
}

void XListView::ScrollToIndex(int index, float smoothTime, bool center) {
    if (!xScrollRect) return;
    Vector2 position = GetItemPositionByIndex(index);
    if (center && m_Viewport) {
        const Vector2 factor = m_ListLayout == ListLayout::Horizontal ? Vector2(1, 0)
                               : m_ListLayout == ListLayout::Vertical ? Vector2(0, 1)
                               : m_ListLayout == ListLayout::Grid     ? Vector2(1, 1)
                                                                      : Vector2();
        const Vector2 margin = (ViewSize() - m_ItemSize) * 0.5f;
        position.x += factor.x * margin.x;
        position.y -= factor.y * margin.y;
    }
    m_ScrollPos = position;
    m_ScrollTime = smoothTime;
    m_IsScroll = m_Recalculate || m_IsRecalculating;
    if (!m_IsScroll) xScrollRect->ScrollToPosition(m_ScrollPos, m_ScrollTime);
}

void XListView::DelayScroll() {
    if (!std::exchange(m_IsScroll, false) || !xScrollRect) return;
    xScrollRect->ScrollToPosition(m_ScrollPos, m_ScrollTime);
}

void XListView::ClearAll() {
    ++m_Generation;
    for (const auto& item : m_RecyclePool.TakeAll()) item->Destroy();
    for (const auto& [index, item] : std::exchange(m_ListItems, {})) item->Destroy();
}

void XListView::ClearEvent() {
    XView::ClearEvent();
    for (engine::CallbackBase* event : std::initializer_list<engine::CallbackBase*>{
             &onCreateRenderer, &onRecycleRenderer, &onRecycleRendererLua, &onUpdateRenderer,
             &onUpdateRendererLua, &onUpdatePost}) {
        event->Clear();
    }
}

void XListView::OnDestroy() {
    if (const auto loader = std::exchange(m_Loader, nullptr)) {
        loader->onComplete.Remove(this, &XListView::LoadDone);
    }
    if (m_Template && AssetCache::ContainsRawObject(*m_Template)) {
        AssetUtility::DestroyAsset(std::exchange(m_Template, nullptr));
        m_TemplateAsset.clear();
    }
    XView::OnDestroy();
    ClearAll();
    m_WaitCreateList.clear();
    ClearEvent();
}

}  // namespace xgame::XGUI
