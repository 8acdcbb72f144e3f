/*
 * Builds a row of tabs from pairs of label and view name, and switches a viewport to the view of
 * the selected tab. The derived pages differ only in their pairs and in the path of their list
 * node. OnStart gives the list its item count, OnUpdateRenderer fills a row, and the row's button
 * leads to OnTabClick, which finds the view name by the row's index.
 */
#include "devtools/profiler/XProfilerTabPage.h"

#include "core/nodes/EngineExtension.h"
#include "engine/canvas/text/Text.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "ui/views/buttons/XButton.h"
#include "ui/views/lists/XListView.h"
#include "ui/views/panels/XViewport.h"

namespace xgame {

void XProfilerTabPage::Describe(engine::TypeBuilder<XProfilerTabPage>& type) {
    type.Method<&XProfilerTabPage::OnTabClick>("OnTabClick(renderer)");
}

XProfilerMainView::XProfilerMainView()
    : XProfilerTabPage({{"设备信息", "DeviceInfo"},
                        {"功能视图", "ModuleAllView"},
                        {"日志", "LoggerPage"},
                        {"网络", "NetworkPage"},
                        {"资源", "AssetPage"},
                        {"对象池", "ObjectPoolPage"},
                        {"LUA", "LuaPage"},
                        {"调试", "DebugPage"}},
                       "ListView") {}

XProfilerAssetPage::XProfilerAssetPage()
    : XProfilerTabPage({{"AssetCache", "AssetCachePage"}, {"AssetBundle", "AssetBundlePage"}},
                       "Tabs") {}

XProfilerObjectPoolPage::XProfilerObjectPoolPage()
    : XProfilerTabPage({{"QuixPool", "ObjectPoolQuixPage"}, {"GOP", "ObjectPoolGOPPage"}}, "Tabs") {
}

XProfilerLuaPage::XProfilerLuaPage() : XProfilerTabPage({{"Memory", "LuaMemoryPage"}}, "Tabs") {}

void XProfilerTabPage::OnStart() {
    m_ListView = EngineExtension::FindComponent<XGUI::XListView>(GetTransform(), m_ListPath);
    m_Viewport = EngineExtension::FindComponent<XGUI::XViewport>(GetTransform(), "Viewport");
    if (!m_ListView) return;
    // Added before the count is set, so the handler is in place when the list begins to ask for
    // rows.
    m_ListView->onUpdateRenderer.Add(this, &XProfilerTabPage::OnUpdateRenderer);
    m_ListView->SetDataCount(static_cast<int>(m_MenuList.size()));
}

void XProfilerTabPage::OnUpdateRenderer(XGUI::ListItemRenderer& renderer) {
    const int index = renderer.GetIndex();
    if (!renderer.GetSceneNode() || index < 0 || index >= std::ssize(m_MenuList)) return;
    engine::SceneNode& tab = *renderer.GetSceneNode();
    if (auto* text = EngineExtension::FindComponent<engine::Text>(tab.GetTransform(), "Text")) {
        text->SetText(m_MenuList[index].first);
    }
    auto* button = tab.GetComponent<XGUI::XButton>();
    if (!button) return;
    // Assigned, not added, so a row that is filled again has one handler. The closure holds its
    // own handle to the renderer, and OnTabClick reads the index at the time of the click.
    button->onSelect = {this, [this, shared = Share(renderer)] { OnTabClick(*shared); }};
    // Comes after the handler is set, since selecting the first tab is what opens its page.
    if (index == 0) button->SetIsSelected(true);
}

void XProfilerTabPage::OnTabClick(XGUI::ListItemRenderer& renderer) {
    const int index = renderer.GetIndex();
    if (index < 0 || index >= std::ssize(m_MenuList) || !m_Viewport) return;
    m_Viewport->SetActiveView(m_MenuList[index].second);
}

}  // namespace xgame
