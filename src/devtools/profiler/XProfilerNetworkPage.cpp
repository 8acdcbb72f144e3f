/*
 * Fills two tables, one of requests and one of calls, from the static NetworkProfiler and shows
 * its byte totals. OnStart hooks the toggle, attaches both tables and ends with the first Refresh.
 * Refresh replaces the rows of both tables and then shows them; OnInvokeRow and OnCallRow turn a
 * row into text, and the key functions supply the value to sort by. A row whose info is null gets
 * an empty key and no text.
 */
#include "devtools/profiler/XProfilerNetworkPage.h"

#include "core/helpers/XUtility.h"
#include "engine/base/Format.h"

namespace xgame {
namespace {

using Network::NetworkProfiler;
using Key = std::variant<std::monostate, std::string, double>;

// The order matches the cases in InvokeKey and CallKey: time is third here and case 2 there, so a
// column that moves must move in all three.
constexpr std::string_view kColumns[] = {"name", "num", "time", "bytes"};

Key InvokeKey(const XProfilerNetworkPage::InvokeRow& row, int sortIndex) {
    if (!row.second) return {};
    const auto& info = *row.second;
    switch (sortIndex) {
        case 0: return info.msgName;
        case 1: return static_cast<double>(info.callNum);
        // The row shows two times and sorts by the second: "0.50 / 1.20" is placed by 1.20, and
        // netTotalTime plays no part.
        case 2: return static_cast<double>(info.totalTime);
        // Only the received bytes count here; reqSize is shown in the row but does not affect the
        // order.
        case 3: return static_cast<double>(info.receiverSize);
        default: return {};
    }
}

Key CallKey(const XProfilerNetworkPage::CallRow& row, int sortIndex) {
    if (!row.second) return {};
    const auto& info = *row.second;
    switch (sortIndex) {
        case 0: return info.msgName;
        case 1: return static_cast<double>(info.callNum);
        case 2: return static_cast<double>(info.totalTime);
        case 3: return static_cast<double>(info.totalReceiverSize);
        default: return {};
    }
}

}  // namespace

XProfilerNetworkPage::XProfilerNetworkPage() : m_Invoke(InvokeKey), m_Call(CallKey) {}

void XProfilerNetworkPage::OnStart() {
    m_EnableNetworkProfiler =
        EngineExtension::FindComponent<engine::Toggle>(GetTransform(), "Toggle");
    if (m_EnableNetworkProfiler) {
        // Added before SetIsOn below, so that switching the toggle on can reach it. The flag is
        // static and outlives the page, which writes it only through this handler.
        m_EnableNetworkProfiler->onValueChanged.Add(
            this, [](bool isOn) { NetworkProfiler::s_Enabled = isOn; });
        m_EnableNetworkProfiler->SetIsOn(true);
    }
    m_TotalText = EngineExtension::FindComponent<engine::Text>(GetTransform(), "TotalText");
    m_Invoke.Attach(*this, "Horizontal Layout/ListView", kColumns,
                    &XProfilerNetworkPage::OnInvokeRow, &XProfilerNetworkPage::Refresh);
    m_Call.Attach(*this, "Horizontal Layout/ListView_call", kColumns,
                  &XProfilerNetworkPage::OnCallRow, &XProfilerNetworkPage::Refresh);
    Refresh();
}

void XProfilerNetworkPage::Refresh() {
    const auto& invokes = NetworkProfiler::GetAllInvokeInfo();
    // Assigning drops the old rows, so repeated refreshes do not pile up duplicates.
    m_Invoke.rows.assign(invokes.begin(), invokes.end());
    const auto& calls = NetworkProfiler::GetAllCallInfo();
    m_Call.rows.assign(calls.begin(), calls.end());
    m_Invoke.Show();
    m_Call.Show();
    if (m_TotalText) {
        // The totals are loaded one after the other, so traffic in between may show in the second
        // figure and not in the first.
        m_TotalText->SetText(
            engine::Format("Total Sender/Receiver：{0} / {1}",
                           XUtility::FormatBytes(NetworkProfiler::s_TotalSenderBytes.load()),
                           XUtility::FormatBytes(NetworkProfiler::s_TotalReceiverBytes.load())));
    }
}

void XProfilerNetworkPage::OnInvokeRow(XGUI::ListItemRenderer& item) {
    const InvokeRow* row = m_Invoke.At(item.GetIndex());
    if (!row || !row->second) return;
    const auto& info = *row->second;
    SetRowText(item, "Horizontal Layout/Text_name", info.msgName);
    SetRowText(item, "Horizontal Layout/Text_num", std::to_string(info.callNum));
    SetRowText(item, "Horizontal Layout/Text_time",
               engine::Format("{0:F2} / {1:F2}", info.netTotalTime, info.totalTime));
    // The braces widen the sizes to 64 bits and would not compile for a type that could lose a
    // value.
    SetRowText(item, "Horizontal Layout/Text_bytes",
               engine::Format("{0} / {1}", XUtility::FormatBytes(std::int64_t{info.reqSize}),
                              XUtility::FormatBytes(std::int64_t{info.receiverSize})));
}

void XProfilerNetworkPage::OnCallRow(XGUI::ListItemRenderer& item) {
    const CallRow* row = m_Call.At(item.GetIndex());
    if (!row || !row->second) return;
    const auto& info = *row->second;
    // The id in row->first is not shown; the name comes from the info.
    SetRowText(item, "Horizontal Layout/Text_name", info.msgName);
    SetRowText(item, "Horizontal Layout/Text_num", std::to_string(info.callNum));
    SetRowText(item, "Horizontal Layout/Text_time", engine::Format("{0:F2}", info.totalTime));
    SetRowText(item, "Horizontal Layout/Text_bytes",
               XUtility::FormatBytes(std::int64_t{info.totalReceiverSize}));
}

}  // namespace xgame
