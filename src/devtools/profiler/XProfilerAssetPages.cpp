/*
 * Fills the asset tables of the profiler from the bundle manager and the asset cache. OnStart
 * attaches each table to its list, columns, row callback and Refresh, then loads it once; Refresh
 * copies the live maps into the table's rows and calls Show. After that the row callbacks read the
 * copied rows by index, and the key functions give the value to sort a row by. Attach has to come
 * before the first Refresh, which shows the tables.
 */
#include "devtools/profiler/XProfilerAssetPages.h"

#include "assets/AssetManager.h"
#include "core/Service.h"
#include "engine/base/Format.h"
#include "engine/base/TypeName.h"

namespace xgame {
namespace {

using AssetManagement::AssetCache;
using Key = std::variant<std::monostate, std::string, double>;

constexpr std::string_view kListPath = "Horizontal Layout/ListView";
constexpr std::string_view kInstanceListPath = "Horizontal Layout/ListView_2";
// The order of the names in these arrays is the numbering the key functions switch on: here 0 is
// name, 1 is num and 2 is time. Moving a column means moving its case too.
constexpr std::string_view kBundleColumns[] = {"name", "num", "time"};
constexpr std::string_view kRawColumns[] = {"name", "num", "type", "owner"};
constexpr std::string_view kInstanceColumns[] = {"name", "id"};

std::string TypeNameOf(const AssetCache::Object& object) {
    if (!object) return {};
    // typeid is applied to the object behind the handle, so for a polymorphic type it yields the
    // class of the asset itself and not that of the handle.
    const engine::Object& asset = *object;
    return engine::ShortTypeName(typeid(asset));
}

std::string OwnerText(const AssetCache::RawObjectInfo& info) {
    return info.owner ? "AssetBundle" : "Local";
}

Key BundleKey(const XProfilerAssetBundlePage::Row& row, int sortIndex) {
    if (!row.second) return {};
    switch (sortIndex) {
        case 0: return row.first;
        // Counts become doubles so that they compare as numbers: 9 ranks below 10, while as text
        // "10" would come before "9". The cell shows two counts, but only the first takes part in
        // sorting.
        case 1: return static_cast<double>(row.second->referenceCount);
        case 2: return static_cast<double>(row.second->beginDestroyTime);
        default: return {};
    }
}

Key RawKey(const XProfilerAssetCachePage::RawRow& row, int sortIndex) {
    if (!row.second) return {};
    switch (sortIndex) {
        case 0: return row.first;
        case 1: return static_cast<double>(row.second->referenceCount);
        // These two columns sort by the very text their cells show, so equal types or owners fall
        // together.
        case 2: return TypeNameOf(row.second->rawObject);
        case 3: return OwnerText(*row.second);
        default: return {};
    }
}

/// A destroyed instance has no key, and goes last.
Key InstanceKey(const XProfilerAssetCachePage::InstanceRow& row, int sortIndex) {
    if (!row.first) return {};
    switch (sortIndex) {
        case 0: return row.first->GetName();
        case 1: return static_cast<double>(row.first->GetInstanceID());
        default: return {};
    }
}

}  // namespace

void XProfilerAssetBundlePage::Describe(engine::TypeBuilder<XProfilerAssetBundlePage>&) {}

XProfilerAssetBundlePage::XProfilerAssetBundlePage() : m_AssetBundle(BundleKey) {}

void XProfilerAssetBundlePage::OnStart() {
    m_AssetBundle.Attach(*this, kListPath, kBundleColumns, &XProfilerAssetBundlePage::OnRow,
                         &XProfilerAssetBundlePage::Refresh);
    Refresh();
}

void XProfilerAssetBundlePage::Refresh() {
    // The test comes before the clear, so without the service the rows of the last refresh remain.
    const auto assets = Service<AssetManagement::AssetManager>::Find();
    if (!assets) return;
    m_AssetBundle.rows.clear();
    for (const auto& [name, bundle] : assets->GetBundleManager().GetXAssetBundleMap()) {
        // The row holds a shared pointer, so a bundle record dropped by the manager stays readable
        // until the rows are next rebuilt.
        m_AssetBundle.rows.emplace_back(name, bundle);
    }
    m_AssetBundle.Show();
}

void XProfilerAssetBundlePage::OnRow(XGUI::ListItemRenderer& item) {
    const Row* row = m_AssetBundle.At(item.GetIndex());
    if (!row || !row->second) return;
    const auto& bundle = *row->second;
    SetRowText(item, "Horizontal Layout/Text_name", row->first);
    SetRowText(item, "Horizontal Layout/Text_num",
               engine::Format("{0} / {1}", bundle.referenceCount, bundle.rawReferenceCount));
    SetRowText(item, "Horizontal Layout/Text_time",
               engine::Format("{0} / {1}", bundle.beginDestroyTime, bundle.destroyTime));
}

void XProfilerAssetCachePage::Describe(engine::TypeBuilder<XProfilerAssetCachePage>&) {}

XProfilerAssetCachePage::XProfilerAssetCachePage()
    : m_RawObject(RawKey), m_InstanceObject(InstanceKey) {}

void XProfilerAssetCachePage::OnStart() {
    m_RawObject.Attach(*this, kListPath, kRawColumns, &XProfilerAssetCachePage::OnRawRow,
                       &XProfilerAssetCachePage::Refresh);
    // Both tables are given the same Refresh, so a refresh asked for by one of them reloads both
    // from the same state of the cache.
    m_InstanceObject.Attach(*this, kInstanceListPath, kInstanceColumns,
                            &XProfilerAssetCachePage::OnInstanceRow,
                            &XProfilerAssetCachePage::Refresh);
    Refresh();
}

void XProfilerAssetCachePage::Refresh() {
    const AssetCache::Maps& maps = AssetCache::GetMaps();
    // assign replaces the former rows with a snapshot; later changes to the cache appear at the
    // next Refresh.
    m_RawObject.rows.assign(maps.rawObjectNameMap.begin(), maps.rawObjectNameMap.end());
    m_InstanceObject.rows.assign(maps.instanceObjectMap.begin(), maps.instanceObjectMap.end());
    m_RawObject.Show();
    m_InstanceObject.Show();
}

void XProfilerAssetCachePage::OnRawRow(XGUI::ListItemRenderer& item) {
    const RawRow* row = m_RawObject.At(item.GetIndex());
    if (!row || !row->second) return;
    SetRowText(item, "Horizontal Layout/Text_name", row->first);
    SetRowText(item, "Horizontal Layout/Text_num", std::to_string(row->second->referenceCount));
    SetRowText(item, "Horizontal Layout/Text_type", TypeNameOf(row->second->rawObject));
    SetRowText(item, "Horizontal Layout/Text_owner", OwnerText(*row->second));
}

void XProfilerAssetCachePage::OnInstanceRow(XGUI::ListItemRenderer& item) {
    const InstanceRow* row = m_InstanceObject.At(item.GetIndex());
    // The instance may have been destroyed since the snapshot was taken, so the handle is tested
    // again before its name and id are read.
    if (!row || !row->first) return;
    SetRowText(item, "Horizontal Layout/Text_name", row->first->GetName());
    SetRowText(item, "Horizontal Layout/Text_id", std::to_string(row->first->GetInstanceID()));
}

}  // namespace xgame
