#pragma once

#include <array>
#include <string>
#include <vector>

#include "devtools/profiler/ProfilerTable.h"
#include "engine/script/LuaValue.h"

namespace xgame {

/// A table of Lua's memory, one record per row with the fields "name", "size", "type" (1 to 4),
/// "pointer" and "used_in". The page reads no records itself: a script that fills `m_ListDatas`
/// and calls `UpdateSort` shows them.
class XProfilerLuaMemoryPage : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XProfilerLuaMemoryPage>& type);

    XProfilerLuaMemoryPage();

    /// Only checks that Lua is there; it adds no records.
    void Refresh();
    /// Sorts the records and shows them again.
    void UpdateSort();

    /// The text of a record's "type", empty outside 1 to 4.
    static std::string TypeName(std::int64_t type);
    /// "used_in" without the folder of the loose scripts, cut short when very long.
    static std::string UsedIn(const std::string& text);

    static constexpr std::array<std::string_view, 4> kTypeName = {"GLOBAL", "REGISTRY", "UPVALUE",
                                                                  "LOCAL"};
    /// A longer "used_in" shows only its first `kShownLength` UTF-16 units.
    static constexpr int kMaxUsedInLength = 1000;
    static constexpr int kShownLength = 100;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnRow(XGUI::ListItemRenderer& item);

    std::vector<engine::LuaTable> m_ListDatas;
    /// What the list shows: the records as last sorted.
    ProfilerTable<engine::LuaTable> m_List;
    bool m_HasStarted = false;
};

}  // namespace xgame
