/*
 * Refreshes an active statistics page by Unix time, on the first frame at least six seconds after
 * construction or the last timed refresh.
 */
#include "devtools/profiler/ProfilerTable.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"

namespace xgame {

void XProfilerTimedPage::Describe(engine::TypeBuilder<XProfilerTimedPage>& type) {
    type.Method<&XProfilerTimedPage::Refresh>("Refresh");
}

XProfilerTimedPage::XProfilerTimedPage() : m_LastTime(engine::Time::UnixNow()) {}

void XProfilerTimedPage::OnFrame() {
    const double now = engine::Time::UnixNow();
    if (now - m_LastTime < kInterval) return;
    Refresh();
    // Only this path restarts the interval; a direct call to Refresh does not.
    m_LastTime = now;
}

}  // namespace xgame
