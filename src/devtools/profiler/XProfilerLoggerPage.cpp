/*
 * Collects log messages in one static console and shows them through a list, a filter and a
 * details text. OnMessage is the way in: it evicts old records, fills a pooled one, appends it
 * and, if the filter lets it through, appends it to the shown list as well. Changes only raise
 * isChange; OnFrame then passes the new count to the list, which calls back OnUpdateRenderer for
 * its rows. Messages arrive only after EnableLogger has hooked the log, and destroying a page
 * unhooks it again.
 */
#include "devtools/profiler/XProfilerLoggerPage.h"

#include <algorithm>

#include "core/nodes/EngineExtension.h"
#include "core/pools/ObjectPool.h"
#include "engine/base/Format.h"
#include "engine/base/Utf16.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Text.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "ui/views/XScrollRect.h"
#include "ui/views/buttons/XButton.h"
#include "ui/views/lists/XListView.h"

namespace xgame {
namespace {

using engine::LogType;
using LoggerInfo = XProfilerLoggerPage::LoggerInfo;
using Records = XProfilerLoggerPage::Records;

constexpr float kScrollSmoothTime = 0.1f;
constexpr int kFilterCount = 4;
constexpr std::string_view kErrorColor = "FF0000";
constexpr std::string_view kWarningColor = "FFEB04";
constexpr std::string_view kPlainColor = "FFFFFF";

/// The part of the console that outlives its pages.
struct Console {
    ObjectPool<LoggerInfo> pool;
    Records recordLogs;
    // Filled with pointers taken from recordLogs, in the same order, so no text is stored twice.
    Records showRecordLogs;
    // Raised when showRecordLogs changes and lowered by OnFrame once the list has the new count.
    bool isChange = false;
    bool isEnableLogger = false;
    int filterIndex = 0;
};

Console& TheConsole() {
    // Built on first use, so messages can be collected and filtered before a page exists.
    static Console s_Console;
    return s_Console;
}

bool Passes(const LoggerInfo& record, int filter) {
    switch (filter) {
        case 0: return true;
        case 1: return record.logType == LogType::Log;
        case 2: return record.logType == LogType::Warning;
        case 3:
            return record.logType == LogType::Error || record.logType == LogType::Assert ||
                   record.logType == LogType::Exception;
        default: return false;
    }
}

std::string_view ColorOf(LogType type) {
    switch (type) {
        case LogType::Error:
        case LogType::Assert:
        case LogType::Exception: return kErrorColor;
        case LogType::Warning: return kWarningColor;
        case LogType::Log: break;
    }
    return kPlainColor;
}

/// A shown record may be evicted too; then the shown list has changed.
void EvictOldest(Console& console) {
    // Holds a reference of its own, since the erase below destroys the one in the vector and the
    // pool still needs the record.
    const std::shared_ptr<LoggerInfo> oldest = console.recordLogs.front();
    console.recordLogs.erase(console.recordLogs.begin());
    if (std::erase(console.showRecordLogs, oldest) > 0) console.isChange = true;
    console.pool.Release(oldest);
}

void OnMessage(const std::string& condition, const std::string& stackTrace, LogType type) {
    // Eviction runs before the append, so recordLogs does not grow past kMaxLogNum: at 999 records
    // the oldest goes and the new one becomes the 999th.
    Console& console = TheConsole();
    while (std::ssize(console.recordLogs) >= XProfilerLoggerPage::kMaxLogNum) EvictOldest(console);
    // A pooled record may have served an earlier message, so all three of its fields are
    // overwritten below.
    const std::shared_ptr<LoggerInfo> record = console.pool.Get();
    // A message of 2000 UTF-16 units is kept whole, while one of 2001 is cut to 1999. The stack
    // trace has no such limit.
    record->message =
        engine::Utf16Length(condition) > XProfilerLoggerPage::kMaxLength
            ? std::string(engine::Utf16Substring(condition, 0, XProfilerLoggerPage::kKeptLength))
            : condition;
    record->stackTrace = stackTrace;
    record->logType = type;
    console.recordLogs.push_back(record);
    // A record that fails the filter stays in recordLogs, where FilterLog can find it after the
    // filter changes, and the list needs no update for it.
    if (!Passes(*record, console.filterIndex)) return;
    console.showRecordLogs.push_back(record);
    console.isChange = true;
}

// Rebuilds the shown list from every kept record, so going from filter 3 back to 0 brings the
// hidden records back in their old places.
void FilterLog() {
    Console& console = TheConsole();
    console.showRecordLogs.clear();
    for (const auto& record : console.recordLogs) {
        if (Passes(*record, console.filterIndex)) console.showRecordLogs.push_back(record);
    }
    console.isChange = true;
}

}  // namespace

void XProfilerLoggerPage::LoggerInfo::Describe(engine::TypeBuilder<LoggerInfo>& type) {
    type.Property<&LoggerInfo::message>("p_Message")
        .Property<&LoggerInfo::stackTrace>("p_StackTrace")
        .Property<&LoggerInfo::GetLogType>("p_LogType");
}

void XProfilerLoggerPage::Describe(engine::TypeBuilder<XProfilerLoggerPage>& type) {
    type.Function<&EnableLogger>("EnableLogger")
        .Property<&GetRecordLogs>("s_RecordLogs")
        .Property<&GetShowRecordLogs>("s_ShowRecordLogs")
        .Function<&DisabledLogger>("DisabledLogger")
        .Property<&GetFilterIndex>("m_FilterIndex")
        .Method<&XProfilerLoggerPage::OnClickFilter>("OnClickFilter(filterIndex)")
        .Method<&XProfilerLoggerPage::ScrollTop>("ScrollTop")
        .Method<&XProfilerLoggerPage::ScrollBottom>("ScrollBottom")
        .Method<&XProfilerLoggerPage::ClearList>("ClearList");
}

void XProfilerLoggerPage::EnableLogger() {
    TheConsole().isEnableLogger = true;
    engine::LogMessages::OnMessage().Add(&OnMessage);
}

void XProfilerLoggerPage::DisabledLogger() {
    if (TheConsole().isEnableLogger) engine::LogMessages::OnMessage().Remove(&OnMessage);
}

const Records& XProfilerLoggerPage::GetRecordLogs() {
    return TheConsole().recordLogs;
}

const Records& XProfilerLoggerPage::GetShowRecordLogs() {
    return TheConsole().showRecordLogs;
}

int XProfilerLoggerPage::GetFilterIndex() {
    return TheConsole().filterIndex;
}

void XProfilerLoggerPage::OnClickFilter(int filterIndex) {
    // Stored before FilterLog runs, because that reads the filter from the console. OnMessage
    // tests later messages against it too, and the choice outlives the page.
    TheConsole().filterIndex = filterIndex;
    FilterLog();
}

void XProfilerLoggerPage::ScrollTop() {
    if (m_XScroll) m_XScroll->ScrollToTop(kScrollSmoothTime);
}

void XProfilerLoggerPage::ScrollBottom() {
    if (m_XScroll) m_XScroll->ScrollToBottom(kScrollSmoothTime);
}

/// The records go back to the pool; a row that still shows one keeps its own copy.
void XProfilerLoggerPage::ClearList() {
    Console& console = TheConsole();
    console.showRecordLogs.clear();
    // The exchange empties recordLogs before the first release, so the console no longer lists a
    // record that is already back in the pool.
    for (const auto& record : std::exchange(console.recordLogs, {})) console.pool.Release(record);
    console.isChange = true;
}

void XProfilerLoggerPage::OnStart() {
    engine::Transform& page = GetTransform();
    m_LogList = EngineExtension::FindComponent<XGUI::XListView>(page, "Horizontal Layout/ListView");
    m_XScroll =
        EngineExtension::FindComponent<XGUI::XScrollRect>(page, "Horizontal Layout/ListView");
    if (m_LogList) m_LogList->onUpdateRenderer.Add(this, &XProfilerLoggerPage::OnUpdateRenderer);
    m_DetailsText = EngineExtension::FindComponent<engine::Text>(
        page, "Horizontal Layout/Scroll View/Viewport/Content");
    // A path without a button is passed over, and the other buttons still get their actions.
    const auto onClick = [&](std::string_view path, void (XProfilerLoggerPage::*action)()) {
        if (auto* button = EngineExtension::FindComponent<XGUI::XButton>(page, path)) {
            button->onClick.Add(this, action);
        }
    };
    onClick("Horizontal Layout/Buttons/top", &XProfilerLoggerPage::ScrollTop);
    onClick("Horizontal Layout/Buttons/bottom", &XProfilerLoggerPage::ScrollBottom);
    onClick("Horizontal Layout/Buttons/clear", &XProfilerLoggerPage::ClearList);
    XGUI::XButton* first = nullptr;
    for (int filter = 0; filter < kFilterCount; ++filter) {
        auto* button = EngineExtension::FindComponent<XGUI::XButton>(
            page, engine::Format("Horizontal Layout/Buttons/btn{0}", filter));
        if (!button) continue;
        // Captures filter by value, since the loop is long over when a button is selected: btn2
        // calls OnClickFilter(2), which shows the warnings.
        button->onSelect.Add(this, [this, filter] { OnClickFilter(filter); });
        if (!first) first = button;
    }
    // The lowest-numbered button that was found starts selected; with btn0 missing that is btn1.
    if (first) first->SetIsSelected(true);
}

void XProfilerLoggerPage::OnFrame() {
    Console& console = TheConsole();
    // However many messages a frame brings, the list is updated once. Without a list the flag
    // simply stays raised.
    if (!console.isChange || !m_LogList) return;
    m_LogList->SetDataCount(static_cast<int>(console.showRecordLogs.size()));
    console.isChange = false;
}

void XProfilerLoggerPage::OnDestroy() {
    Console& console = TheConsole();
    console.recordLogs.clear();
    console.pool.ClearAll();
    // The hook belongs to the type, so this ends collecting altogether and not just for this page.
    engine::LogMessages::OnMessage().Remove(&OnMessage);
}

void XProfilerLoggerPage::OnUpdateRenderer(XGUI::ListItemRenderer& item) {
    const Records& shown = TheConsole().showRecordLogs;
    const int index = item.GetIndex();
    engine::SceneNode* node = item.GetSceneNode() ? &*item.GetSceneNode() : nullptr;
    // Between a change and the next frame's count the list may ask for a row that is gone.
    if (!node || index < 0 || index >= std::ssize(shown)) return;
    // An evicted record can be filled with a newer message while its row is still on screen. The
    // copy keeps the details text in step with what the row shows.
    const LoggerInfo record = *shown[index];
    if (auto* text = EngineExtension::FindComponent<engine::Text>(node->GetTransform(), "Text")) {
        text->SetText(
            engine::Format("<color=#{0}>{1}</color>", ColorOf(record.logType), record.message));
    }
    auto* toggle = node->GetComponent<engine::Toggle>();
    if (!toggle) return;
    // Assigned rather than added: when the row is drawn again for another record, the new handler
    // takes the place of the old one instead of joining it.
    toggle->onValueChanged = {this, [this, record](bool isOn) {
                                  if (isOn && m_DetailsText) {
                                      m_DetailsText->SetText(engine::Format(
                                          "{0}\n\n{1}", record.message, record.stackTrace));
                                  }
                              }};
}

}  // namespace xgame
