#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/world/Component.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace xgame {

namespace XGUI {
class ListItemRenderer;
class XListView;
}  // namespace XGUI

/// The profiler's list of the game's Lua views: a tap opens a closed view and closes an open one.
/// The names come from the scripts' module "game.framework.Context", whose table "__allView" holds
/// one key per view; "GUIManager.getView", "openView" and "closeView" do the rest.
class XProfilerModuleAllView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XProfilerModuleAllView>& type);

    /// Shows the names that hold the text, ignoring case; all for an empty text.
    void OnSearchChange(const std::string& text);
    void OnClickView(const std::string& viewName);

    const std::vector<std::string>& GetAllView() const { return m_AllView; }
    const std::vector<std::string>& GetSearchResult() const { return m_SearchResult; }

private:
    void OnStart() override;
    void ReadViewNames();
    void OnUpdateRenderer(XGUI::ListItemRenderer& item);

    engine::Ref<XGUI::XListView> m_ListView;
    std::vector<std::string> m_AllView;
    std::vector<std::string> m_SearchResult;
    engine::Ref<engine::Text> m_NumText;
    engine::Ref<engine::InputField> m_SearchText;
};

}  // namespace xgame
