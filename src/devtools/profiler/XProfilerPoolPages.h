#pragma once

#include <string>
#include <utility>
#include <vector>

#include "devtools/profiler/ProfilerTable.h"

namespace xgame {

class SceneNodePool;

/// The object pools, and the objects stored in the one last picked.
class XProfilerObjectPoolQuixPage : public XProfilerTimedPage {
public:
    /// A copy of a pool's figures, since a pool may end before its row.
    struct PoolRow {
        std::string poolType;
        std::string objectType;
        int countActive = 0;
        int countInactive = 0;
        std::vector<std::string> collection;
    };

    static void Describe(engine::TypeBuilder<XProfilerObjectPoolQuixPage>&) {}

    XProfilerObjectPoolQuixPage();

    void Refresh() override;
    /// Shows the stored objects of a pool.
    void RefreshPoolObjectList(const std::vector<std::string>& collection);

private:
    void OnStart() override;
    void OnPoolRow(XGUI::ListItemRenderer& item);
    void OnObjectRow(XGUI::ListItemRenderer& item);

    ProfilerTable<PoolRow> m_AllPool;
    ProfilerTable<std::string> m_Objects;
};

/// The scene-object pools, and the object names parked in the one last picked.
class XProfilerObjectPoolGOPPage : public XProfilerTimedPage {
public:
    using PoolRow = std::pair<std::string, engine::Ref<SceneNodePool>>;
    /// An object name and how many are parked.
    using TypeRow = std::pair<std::string, int>;

    static void Describe(engine::TypeBuilder<XProfilerObjectPoolGOPPage>&) {}

    XProfilerObjectPoolGOPPage();

    void Refresh() override;
    void RefreshPoolTypeList(const SceneNodePool& pool);

private:
    void OnStart() override;
    void OnPoolRow(XGUI::ListItemRenderer& item);
    void OnTypeRow(XGUI::ListItemRenderer& item);

    ProfilerTable<PoolRow> m_AllPool;
    ProfilerTable<TypeRow> m_ObjectTypes;
};

}  // namespace xgame
