/*
 * Two pages that list pools in a first table and, in a second, what the pool picked by a row's
 * toggle holds. Each OnStart attaches both tables and calls Refresh, which rebuilds the first
 * table only; the second is refilled when a row's toggle goes on. The Quix page copies its figures
 * into the rows during Refresh, while the GOP page keeps the pools in its rows and asks them when
 * a row is drawn or toggled.
 */
#include "devtools/profiler/XProfilerPoolPages.h"

#include "assets/pools/GopManager.h"
#include "assets/pools/SceneNodePool.h"
#include "core/pools/ObjectPoolStatic.h"
#include "engine/base/Format.h"

namespace xgame {
namespace {

using Key = std::variant<std::monostate, std::string, double>;

constexpr std::string_view kListPath = "Horizontal Layout/ListView";
constexpr std::string_view kSecondListPath = "Horizontal Layout/ListView_2";
constexpr std::string_view kPoolColumns[] = {"name", "type", "num"};
constexpr std::string_view kGopColumns[] = {"name", "num"};
constexpr std::string_view kPoolClass = "ObjectPool";

/// The name without its namespaces or template arguments.
std::string ShortName(std::string_view full) {
    // The template arguments go first, since they may hold a "::" of their own: "a::Box<b::Item>"
    // becomes "a::Box" and then "Box". Searching the full text from the end would find the one
    // before Item. Without a '<' the whole name is kept.
    const std::string_view bare = full.substr(0, full.find('<'));
    const auto scope = bare.rfind("::");
    return std::string(scope == std::string_view::npos ? bare : bare.substr(scope + 2));
}

Key PoolKey(const XProfilerObjectPoolQuixPage::PoolRow& row, int sortIndex) {
    switch (sortIndex) {
        case 0: return ShortName(row.poolType);
        case 1: return ShortName(row.objectType);
        // The row shows active and inactive counts, but only the second one sorts: "3/12" is
        // placed by 12.
        case 2: return static_cast<double>(row.countInactive);
        default: return {};
    }
}

Key GopKey(const XProfilerObjectPoolGOPPage::PoolRow& row, int sortIndex) {
    if (!row.second) return {};
    switch (sortIndex) {
        case 0: return row.first;
        case 1: return static_cast<double>(row.second->GetTypeCount());
        default: return {};
    }
}

// Gives null both for an item without a node and for a node without a toggle; the callers then
// leave the row as text that cannot be picked.
engine::Toggle* RowToggle(const XGUI::ListItemRenderer& item) {
    return item.GetSceneNode() ? item.GetSceneNode()->GetComponent<engine::Toggle>() : nullptr;
}

}  // namespace

XProfilerObjectPoolQuixPage::XProfilerObjectPoolQuixPage() : m_AllPool(PoolKey) {}

void XProfilerObjectPoolQuixPage::OnStart() {
    m_AllPool.Attach(*this, kListPath, kPoolColumns, &XProfilerObjectPoolQuixPage::OnPoolRow,
                     &XProfilerObjectPoolQuixPage::Refresh);
    m_Objects.Attach(*this, kSecondListPath, {}, &XProfilerObjectPoolQuixPage::OnObjectRow,
                     &XProfilerObjectPoolQuixPage::Refresh);
    Refresh();
}

void XProfilerObjectPoolQuixPage::Refresh() {
    m_AllPool.rows.clear();
    // The rows take the pool's figures and not its pointer, so they show the state at this Refresh
    // until the next one.
    for (const PoolInterface* pool : ObjectPoolStatic::AllObjectPool()) {
        // Serves twice below, as the type column and inside the pool's name: objects of type Item
        // give "ObjectPool<Item>".
        const std::string objectType = pool->GetObjectType();
        m_AllPool.rows.push_back({.poolType = engine::Format("{0}<{1}>", kPoolClass, objectType),
                                  .objectType = objectType,
                                  .countActive = pool->GetCountActive(),
                                  .countInactive = pool->GetCountInactive(),
                                  .collection = pool->GetCollection()});
    }
    m_AllPool.Show();
}

void XProfilerObjectPoolQuixPage::RefreshPoolObjectList(
    const std::vector<std::string>& collection) {
    m_Objects.rows = collection;
    m_Objects.Show();
}

void XProfilerObjectPoolQuixPage::OnPoolRow(XGUI::ListItemRenderer& item) {
    const PoolRow* row = m_AllPool.At(item.GetIndex());
    if (!row) return;
    SetRowText(item, "Horizontal Layout/Text_name", row->poolType);
    SetRowText(item, "Horizontal Layout/Text_num",
               engine::Format("{0}/{1}", row->countActive, row->countInactive));
    SetRowText(item, "Horizontal Layout/Text_type", row->objectType);
    auto* toggle = RowToggle(item);
    if (!toggle) return;
    // Captures a copy of the collection, because the next Refresh clears the rows and would leave
    // the row pointer dangling. The second list thus shows the objects as they were when the row
    // was filled, and switching the toggle off leaves that list as it is.
    toggle->onValueChanged = {this, [this, collection = row->collection](bool isOn) {
                                  if (isOn) RefreshPoolObjectList(collection);
                              }};
}

void XProfilerObjectPoolQuixPage::OnObjectRow(XGUI::ListItemRenderer& item) {
    if (const std::string* row = m_Objects.At(item.GetIndex())) {
        SetRowText(item, "Horizontal Layout/Text_name", *row);
    }
}

XProfilerObjectPoolGOPPage::XProfilerObjectPoolGOPPage() : m_AllPool(GopKey) {}

void XProfilerObjectPoolGOPPage::OnStart() {
    m_AllPool.Attach(*this, kListPath, kGopColumns, &XProfilerObjectPoolGOPPage::OnPoolRow,
                     &XProfilerObjectPoolGOPPage::Refresh);
    m_ObjectTypes.Attach(*this, kSecondListPath, {}, &XProfilerObjectPoolGOPPage::OnTypeRow,
                         &XProfilerObjectPoolGOPPage::Refresh);
    Refresh();
}

void XProfilerObjectPoolGOPPage::Refresh() {
    GopManager* registry = GopManager::Instance();
    // Returns before the clear, so without a registry the rows of the last Refresh stay.
    if (!registry) return;
    m_AllPool.rows.clear();
    for (const auto& [name, pool] : registry->GetAllPool()) m_AllPool.rows.emplace_back(name, pool);
    m_AllPool.Show();
}

void XProfilerObjectPoolGOPPage::RefreshPoolTypeList(const SceneNodePool& pool) {
    m_ObjectTypes.rows.clear();
    for (const auto& [name, queue] : pool.GetPoolMap()) {
        // A name without a queue still gets its row, with a count of 0.
        m_ObjectTypes.rows.emplace_back(name, queue ? static_cast<int>(queue->size()) : 0);
    }
    m_ObjectTypes.Show();
}

void XProfilerObjectPoolGOPPage::OnPoolRow(XGUI::ListItemRenderer& item) {
    const PoolRow* row = m_AllPool.At(item.GetIndex());
    if (!row || !row->second) return;
    SetRowText(item, "Horizontal Layout/Text_name", row->first);
    // Asked of the pool at drawing time, so the number can be newer than the last Refresh.
    SetRowText(item, "Horizontal Layout/Text_num", std::to_string(row->second->GetTypeCount()));
    auto* toggle = RowToggle(item);
    if (!toggle) return;
    // Captures the pool and not the row, which the next Refresh replaces. The types are counted
    // when the toggle goes on, so the second list matches the pool at that moment.
    toggle->onValueChanged = {this, [this, pool = row->second](bool isOn) {
                                  if (isOn && pool) RefreshPoolTypeList(*pool);
                              }};
}

void XProfilerObjectPoolGOPPage::OnTypeRow(XGUI::ListItemRenderer& item) {
    const TypeRow* row = m_ObjectTypes.At(item.GetIndex());
    if (!row) return;
    SetRowText(item, "Horizontal Layout/Text_name", row->first);
    SetRowText(item, "Horizontal Layout/Text_num", std::to_string(row->second));
}

}  // namespace xgame
