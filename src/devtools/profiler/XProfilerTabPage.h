#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/world/Component.h"

namespace xgame::XGUI {
class ListItemRenderer;
class XListView;
class XViewport;
}  // namespace xgame::XGUI

namespace xgame {

/// A row of tabs over a viewport: each tab opens the page of its view name. The tab buttons share
/// one button group in the template, so the first page opens once the tabs are laid out.
class XProfilerTabPage : public engine::Component {
public:
    /// Label and view name.
    using Menu = std::vector<std::pair<std::string, std::string>>;

    static void Describe(engine::TypeBuilder<XProfilerTabPage>& type);

    void OnTabClick(XGUI::ListItemRenderer& renderer);

    const Menu& GetMenuList() const { return m_MenuList; }

protected:
    XProfilerTabPage(Menu menu, std::string listPath)
        : m_MenuList(std::move(menu)), m_ListPath(std::move(listPath)) {}

private:
    void OnStart() override;
    void OnUpdateRenderer(XGUI::ListItemRenderer& renderer);

    Menu m_MenuList;
    std::string m_ListPath;
    engine::Ref<XGUI::XListView> m_ListView;
    engine::Ref<XGUI::XViewport> m_Viewport;
};

/// The overlay's own tabs, one per page.
class XProfilerMainView : public XProfilerTabPage {
public:
    static void Describe(engine::TypeBuilder<XProfilerMainView>&) {}
    XProfilerMainView();
};

/// The asset cache and the loaded bundles.
class XProfilerAssetPage : public XProfilerTabPage {
public:
    static void Describe(engine::TypeBuilder<XProfilerAssetPage>&) {}
    XProfilerAssetPage();
};

/// The object pools and the scene-object pools.
class XProfilerObjectPoolPage : public XProfilerTabPage {
public:
    static void Describe(engine::TypeBuilder<XProfilerObjectPoolPage>&) {}
    XProfilerObjectPoolPage();
};

/// Lua's memory.
class XProfilerLuaPage : public XProfilerTabPage {
public:
    static void Describe(engine::TypeBuilder<XProfilerLuaPage>&) {}
    XProfilerLuaPage();
};

}  // namespace xgame
