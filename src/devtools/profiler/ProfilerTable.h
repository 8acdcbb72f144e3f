#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/nodes/EngineExtension.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Text.h"
#include "engine/world/Component.h"
#include "engine/world/SceneNode.h"
#include "ui/views/lists/XListView.h"

namespace xgame {

/// One table of a statistics page: a snapshot of rows, sorted by the column whose header toggle is
/// on, every key largest or last first, shown through a list. Main thread only.
template <class Row>
class ProfilerTable {
public:
    /// None for a row that has no key, such as one whose object is gone: it sorts last.
    using Key = std::variant<std::monostate, std::string, double>;
    using KeyOf = std::function<Key(const Row& row, int sortIndex)>;

    explicit ProfilerTable(KeyOf keyOf = {}) : m_KeyOf(std::move(keyOf)) {}

    /// Finds the list at `listPath` under the page, gives it the row handler, and gives each header
    /// toggle "<listPath>/Head/Button_<column>" a listener that sorts by it when it turns on.
    template <class Page>
    void Attach(Page& page, std::string_view listPath, std::span<const std::string_view> columns,
                void (Page::*onRow)(XGUI::ListItemRenderer&), void (Page::*onSort)()) {
        engine::Transform& root = page.GetTransform();
        list = EngineExtension::FindComponent<XGUI::XListView>(root, listPath);
        if (list) list->onUpdateRenderer.Add(&page, onRow);
        for (int column = 0; column < std::ssize(columns); ++column) {
            const std::string path =
                std::string(listPath) + "/Head/Button_" + std::string(columns[column]);
            auto* toggle = EngineExtension::FindComponent<engine::Toggle>(root, path);
            if (!toggle) continue;
            toggle->onValueChanged.Add(&page, [this, &page, onSort, column](bool isOn) {
                if (!isOn) return;
                sortIndex = column;
                (page.*onSort)();
            });
        }
    }

    /// Sorts the rows, and has the list bind every row again. Ties keep no particular order.
    void Show() {
        if (m_KeyOf)
            std::ranges::sort(rows, [this](const Row& a, const Row& b) {
                return Precedes(m_KeyOf(a, sortIndex), m_KeyOf(b, sortIndex));
            });
        if (!list) return;
        list->SetDataCount(static_cast<int>(rows.size()));
        list->ForceRefresh();
    }

    /// Null for an index past the rows, which a list may ask for before its count catches up.
    const Row* At(int index) const {
        return index >= 0 && index < std::ssize(rows) ? &rows[index] : nullptr;
    }

    std::vector<Row> rows;
    int sortIndex = 0;
    engine::Ref<XGUI::XListView> list;

private:
    static bool Precedes(const Key& a, const Key& b) {
        if (std::holds_alternative<std::monostate>(a)) return false;
        if (std::holds_alternative<std::monostate>(b)) return true;
        return b < a;
    }

    KeyOf m_KeyOf;
};

/// Sets the text at `path` under a list item, when it has one.
inline void SetRowText(const XGUI::ListItemRenderer& item, std::string_view path,
                       const std::string& text) {
    if (!item.GetSceneNode()) return;
    auto* label =
        EngineExtension::FindComponent<engine::Text>(item.GetSceneNode()->GetTransform(), path);
    if (label) label->SetText(text);
}

/// A statistics page that reads its sources anew every few seconds while it is active.
class XProfilerTimedPage : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XProfilerTimedPage>& type);

    XProfilerTimedPage();

    /// Reads the sources, sorts and shows.
    virtual void Refresh() = 0;

    static constexpr double kInterval = 6;

private:
    void OnFrame() override;

    double m_LastTime = 0;
};

}  // namespace xgame
