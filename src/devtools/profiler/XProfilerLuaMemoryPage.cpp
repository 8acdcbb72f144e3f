/*
 * Shows the Lua memory records that a script puts in m_ListDatas as a sortable table. OnStart
 * attaches the table with OnRow to fill its rows and UpdateSort as its other callback. UpdateSort
 * lends the records to the table and takes them back in the order shown, while TypeName and UsedIn
 * turn raw fields into row text.
 */
#include "devtools/profiler/XProfilerLuaMemoryPage.h"

#include "assets/LuaLoader.h"
#include "core/lua/LuaEnvironment.h"
#include "engine/base/Text.h"
#include "engine/base/Utf16.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {
namespace {

using Key = std::variant<std::monostate, std::string, double>;

constexpr std::string_view kColumns[] = {"1", "2", "3", "4", "5"};

Key RecordKey(const engine::LuaTable& record, int sortIndex) {
    if (!record) return {};
    // Size and type are compared as numbers; every index other than 1 and 2 sorts by name.
    switch (sortIndex) {
        case 1: return static_cast<double>(record.Get<std::int64_t>("size"));
        case 2: return static_cast<double>(record.Get<std::int64_t>("type"));
        default: return record.Get<std::string>("name");
    }
}

}  // namespace

void XProfilerLuaMemoryPage::Describe(engine::TypeBuilder<XProfilerLuaMemoryPage>& type) {
    type.Method<&XProfilerLuaMemoryPage::Refresh>("Refresh")
        .Method<&XProfilerLuaMemoryPage::UpdateSort>("UpdateSort")
        .Field<&XProfilerLuaMemoryPage::m_ListDatas>("m_ListDatas");
}

XProfilerLuaMemoryPage::XProfilerLuaMemoryPage() : m_List(RecordKey) {}

std::string XProfilerLuaMemoryPage::TypeName(std::int64_t type) {
    // Types count from 1 and the array from 0: 1 gives GLOBAL, 4 gives LOCAL, and 0 or 5 gives an
    // empty text.
    return type >= 1 && type <= std::ssize(kTypeName) ? std::string(kTypeName[type - 1]) : "";
}

std::string XProfilerLuaMemoryPage::UsedIn(const std::string& text) {
    std::string usedIn =
        LuaLoader::LuaPath().empty() ? text : engine::Replace(text, LuaLoader::LuaPath(), "");
    // Measured after the folder is taken out: 1000 units stay whole, 1001 shrink to 100.
    if (engine::Utf16Length(usedIn) <= kMaxUsedInLength) return usedIn;
    return std::string(engine::Utf16Substring(usedIn, 0, kShownLength));
}

void XProfilerLuaMemoryPage::OnStart() {
    m_List.Attach(*this, "Horizontal Layout/ListView", kColumns, &XProfilerLuaMemoryPage::OnRow,
                  &XProfilerLuaMemoryPage::UpdateSort);
    m_HasStarted = true;
    Refresh();
}

void XProfilerLuaMemoryPage::OnEnable() {
    // Passes over an enable that comes before OnStart has attached the list.
    if (m_HasStarted) Refresh();
}

void XProfilerLuaMemoryPage::Refresh() {
    if (!LuaEnvironment::Instance()) return;
}

void XProfilerLuaMemoryPage::UpdateSort() {
    m_List.rows = std::move(m_ListDatas);
    m_List.Show();
    // The move above took the records out of m_ListDatas. Copying them back lets the script see
    // the shown order and gives the next sort something to work on.
    m_ListDatas = m_List.rows;
}

void XProfilerLuaMemoryPage::OnRow(XGUI::ListItemRenderer& item) {
    const engine::LuaTable* record = m_List.At(item.GetIndex());
    if (!record || !*record) return;
    SetRowText(item, "Horizontal Layout/Text_1", record->Get<std::string>("name"));
    SetRowText(item, "Horizontal Layout/Text_2", std::to_string(record->Get<std::int64_t>("size")));
    SetRowText(item, "Horizontal Layout/Text_3", TypeName(record->Get<std::int64_t>("type")));
    SetRowText(item, "Horizontal Layout/Text_4", record->Get<std::string>("pointer"));
    SetRowText(item, "Horizontal Layout/Text_5", UsedIn(record->Get<std::string>("used_in")));
}

}  // namespace xgame
