#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/world/Component.h"
#include "engine/world/LogMessages.h"

namespace engine {
class Text;
}

namespace xgame {

namespace XGUI {
class ListItemRenderer;
class XListView;
class XScrollRect;
}  // namespace XGUI

/// The profiler's log console. What it shows is collected by the type itself, from the moment
/// `EnableLogger` hooks the log, whether or not a page exists; a page only shows and filters it.
class XProfilerLoggerPage : public engine::Component {
public:
    /// One collected message.
    struct LoggerInfo : engine::SharedObject {
        static void Describe(engine::TypeBuilder<LoggerInfo>& type);
        int GetLogType() const { return static_cast<int>(logType); }

        std::string message;
        std::string stackTrace;
        engine::LogType logType = engine::LogType::Log;
    };
    using Records = std::vector<std::shared_ptr<LoggerInfo>>;

    static void Describe(engine::TypeBuilder<XProfilerLoggerPage>& type);

    /// Starts collecting the main thread's log messages.
    static void EnableLogger();
    /// Stops collecting, if it ever started; only a new profiler starts it again.
    static void DisabledLogger();

    /// 0 all, 1 logs, 2 warnings, 3 errors, asserts and exceptions; any other value none.
    void OnClickFilter(int filterIndex);
    void ScrollTop();
    void ScrollBottom();
    void ClearList();

    /// The collected records, oldest first, and those that pass the filter.
    static const Records& GetRecordLogs();
    static const Records& GetShowRecordLogs();
    static int GetFilterIndex();

    /// The most records kept; the oldest goes first.
    static constexpr int kMaxLogNum = 999;
    /// A longer message keeps only its first `kKeptLength` UTF-16 units.
    static constexpr int kMaxLength = 2000;
    static constexpr int kKeptLength = 1999;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnUpdateRenderer(XGUI::ListItemRenderer& item);

    engine::Ref<XGUI::XListView> m_LogList;
    engine::Ref<engine::Text> m_DetailsText;
    engine::Ref<XGUI::XScrollRect> m_XScroll;
};

}  // namespace xgame
