#pragma once

#include <memory>
#include <string>
#include <utility>

#include "devtools/profiler/ProfilerTable.h"
#include "net/game/NetworkProfiler.h"

namespace xgame {

/// The game protocol's statistics: requests by name, pushes by message id, and the byte totals.
/// Opening the page switches the statistics on; its toggle switches them off again.
class XProfilerNetworkPage : public XProfilerTimedPage {
public:
    using InvokeRow = std::pair<std::string, std::shared_ptr<Network::NetworkProfiler::InvokeInfo>>;
    using CallRow = std::pair<int, std::shared_ptr<Network::NetworkProfiler::CallInfo>>;

    static void Describe(engine::TypeBuilder<XProfilerNetworkPage>&) {}

    XProfilerNetworkPage();

    void Refresh() override;

private:
    void OnStart() override;
    void OnInvokeRow(XGUI::ListItemRenderer& item);
    void OnCallRow(XGUI::ListItemRenderer& item);

    ProfilerTable<InvokeRow> m_Invoke;
    ProfilerTable<CallRow> m_Call;
    engine::Ref<engine::Toggle> m_EnableNetworkProfiler;
    engine::Ref<engine::Text> m_TotalText;
};

}  // namespace xgame
