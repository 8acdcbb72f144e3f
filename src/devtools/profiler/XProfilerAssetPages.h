#pragma once

#include <memory>
#include <string>
#include <utility>

#include "assets/AssetCache.h"
#include "devtools/profiler/ProfilerTable.h"

namespace xgame {

/// The loaded bundles, with their reference counts and unload times.
class XProfilerAssetBundlePage : public XProfilerTimedPage {
public:
    using Row = std::pair<std::string, std::shared_ptr<AssetManagement::XAssetBundle>>;

    static void Describe(engine::TypeBuilder<XProfilerAssetBundlePage>& type);

    XProfilerAssetBundlePage();

    /// Does nothing while there is no asset service.
    void Refresh() override;

private:
    void OnStart() override;
    void OnRow(XGUI::ListItemRenderer& item);

    ProfilerTable<Row> m_AssetBundle;
};

/// The asset cache: the raw assets and the instances made from them.
class XProfilerAssetCachePage : public XProfilerTimedPage {
public:
    using RawRow =
        std::pair<std::string, std::shared_ptr<AssetManagement::AssetCache::RawObjectInfo>>;
    using InstanceRow = std::pair<AssetManagement::AssetCache::Object,
                                  AssetManagement::AssetCache::InstanceObjectInfo>;

    static void Describe(engine::TypeBuilder<XProfilerAssetCachePage>& type);

    XProfilerAssetCachePage();

    void Refresh() override;

private:
    void OnStart() override;
    void OnRawRow(XGUI::ListItemRenderer& item);
    void OnInstanceRow(XGUI::ListItemRenderer& item);

    ProfilerTable<RawRow> m_RawObject;
    ProfilerTable<InstanceRow> m_InstanceObject;
};

}  // namespace xgame
