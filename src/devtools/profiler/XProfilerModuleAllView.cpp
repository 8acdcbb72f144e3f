/*
 * Lists the text keys of a Lua table as rows, narrows them by a search text and opens or closes
 * the tapped view through Lua functions. OnStart hooks the list and the search field, then reads
 * the names once, so a view registered later does not appear. m_AllView keeps the full sorted set,
 * while the rows index m_SearchResult, which is therefore filled before the list is told its
 * count.
 */
#include "devtools/profiler/XProfilerModuleAllView.h"

#include <algorithm>

#include "core/lua/LuaEnvironment.h"
#include "core/nodes/EngineExtension.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/input/InputField.h"
#include "engine/canvas/text/Text.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "ui/views/lists/XListView.h"

namespace xgame {
namespace {

// A starting capacity that saves regrowth, not a limit on the number of views.
constexpr std::size_t kViewCapacity = 50;

/// A global function by its dotted path; nil when any step is missing.
engine::LuaFunction GlobalFunction(engine::LuaVm& lua, std::string_view path) {
    engine::LuaTable table = lua.Globals();
    const auto steps = engine::Split(path, '.');
    // Walks every step but the last, which names the function itself: "GUIManager.getView" reads
    // the table GUIManager here and getView from it below. A missing table ends the walk early.
    for (std::size_t i = 0; i + 1 < steps.size() && table; ++i) {
        table = table.Get<engine::LuaTable>(steps[i]);
    }
    return table ? table.Get<engine::LuaFunction>(steps.back()) : engine::LuaFunction();
}

}  // namespace

void XProfilerModuleAllView::Describe(engine::TypeBuilder<XProfilerModuleAllView>& type) {
    type.Method<&XProfilerModuleAllView::OnSearchChange>("OnSearchChange(text)")
        .Method<&XProfilerModuleAllView::OnClickView>("OnClickView(viewName)")
        .Property<&XProfilerModuleAllView::m_AllView>("m_AllView")
        .Property<&XProfilerModuleAllView::m_SearchResult>("m_SearchResult")
        .Property<&XProfilerModuleAllView::m_ListView>("m_ListView");
}

void XProfilerModuleAllView::OnStart() {
    m_AllView.clear();
    m_AllView.reserve(kViewCapacity);
    engine::Transform& page = GetTransform();
    m_ListView = EngineExtension::FindComponent<XGUI::XListView>(page, "ListView");
    if (m_ListView) {
        // Hooked before ReadViewNames sets the count, so the first rows already find their
        // handler.
        m_ListView->onUpdateRenderer.Add(this, &XProfilerModuleAllView::OnUpdateRenderer);
    }
    m_NumText = EngineExtension::FindComponent<engine::Text>(page, "Count_Text");
    m_SearchText = EngineExtension::FindComponent<engine::InputField>(page, "InputField");
    if (m_SearchText) {
        m_SearchText->onValueChanged.Add(this, &XProfilerModuleAllView::OnSearchChange);
    }
    if (LuaEnvironment::Instance()) ReadViewNames();
    if (m_NumText) m_NumText->SetText(engine::Format("Views Count：{0}", m_AllView.size()));
}

void XProfilerModuleAllView::ReadViewNames() {
    engine::LuaVm* lua = LuaEnvironment::LuaEnv();
    if (!lua) return;
    const auto context =
        lua->Run("return require( 'game.framework.Context' )", "chunk").As<engine::LuaTable>();
    const auto views = context ? context.Get<engine::LuaTable>("__allView") : engine::LuaTable();
    if (!views) return;
    for (const auto& [key, value] : views.Pairs()) {
        // Numeric keys are passed over, and the values are not looked at.
        if (key.GetType() == engine::LuaValue::Type::Text)
            m_AllView.push_back(key.As<std::string>());
    }
    // Lua hands out pairs in no fixed order. The sort compares bytes, so "Zoo" comes before "bag".
    std::ranges::sort(m_AllView);
    m_SearchResult = m_AllView;
    if (m_ListView) m_ListView->SetDataCount(static_cast<int>(m_SearchResult.size()));
}

void XProfilerModuleAllView::OnSearchChange(const std::string& text) {
    m_SearchResult.clear();
    // Both sides are lowered, so "bag" finds "MainBagView"; the matches keep the sorted order of
    // m_AllView.
    const std::string wanted = engine::ToLower(text);
    for (const std::string& name : m_AllView) {
        if (engine::Contains(engine::ToLower(name), wanted)) m_SearchResult.push_back(name);
    }
    if (!m_ListView) return;
    m_ListView->SetDataCount(static_cast<int>(m_SearchResult.size()));
    // Two searches can find equally many names, so the count alone does not tell that the rows now
    // differ.
    m_ListView->ForceRefresh();
}

void XProfilerModuleAllView::OnUpdateRenderer(XGUI::ListItemRenderer& item) {
    const int index = item.GetIndex();
    if (!item.GetSceneNode() || index < 0 || index >= std::ssize(m_SearchResult)) return;
    engine::SceneNode& row = *item.GetSceneNode();
    // Copied for the click handler: the next search refills m_SearchResult, and the same index may
    // then mean another view.
    const std::string name = m_SearchResult[index];
    if (auto* text = EngineExtension::FindComponent<engine::Text>(row.GetTransform(), "Text")) {
        text->SetText(name);
    }
    if (auto* button = row.GetComponent<engine::Button>()) {
        // Replaces the handler from the row's earlier name, so one tap acts on one view.
        button->onClick = {this, [this, name] { OnClickView(name); }};
    }
}

void XProfilerModuleAllView::OnClickView(const std::string& viewName) {
    engine::LuaVm* lua = LuaEnvironment::Instance() ? LuaEnvironment::LuaEnv() : nullptr;
    if (!lua) return;
    const auto view = GlobalFunction(*lua, "GUIManager.getView").Call<engine::LuaTable>(viewName);
    // The state is asked for at each tap and not remembered. A view that getView does not return
    // counts as closed and is opened.
    const bool isOpen = view && view.Get<bool>("is_open");
    const char* action = isOpen ? "GUIManager.closeView" : "GUIManager.openView";
    GlobalFunction(*lua, action).Call<engine::LuaValue>(viewName);
}

}  // namespace xgame
