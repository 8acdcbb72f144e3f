/*
 * Counts a caption down from a given number of seconds, then calls the finish callback or clicks
 * the button. The timer only prompts a refresh; the time left is read from the stopwatch, so late
 * ticks do not stretch the countdown.
 */
#include "ui/views/buttons/XButtonTime.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/script/TypeBuilder.h"

namespace xgame::XGUI {

void XButtonTime::Describe(engine::TypeBuilder<XButtonTime>& type) {
    type.StoredField<&XButtonTime::autoClick>("m_AutoClick")
        .Field<&XButtonTime::onTimeFinish>("onTimeFinish")
        .Property<&XButtonTime::m_FormatStr>("formatStr")
        .Property<&XButtonTime::m_TimeCount>("timeCount")
        .Method<&XButtonTime::SetTime>("SetTime(format, time)")
        .Method<&XButtonTime::ClearTimer>("ClearTimer");
}

void XButtonTime::SetTime(const std::string& format, int time) {
    SetLabel(engine::Format(format, time));
    m_FormatStr = format;
    m_TimeCount = time;
    m_Stopwatch.Restart();
    // The former timer has to go before its id is overwritten, or it could no longer be deleted.
    ClearTimer();
    m_TimeId = TimerManager::AddTimer({this, &XButtonTime::Tick}, 1, time, 0, true);
}

void XButtonTime::ClearTimer() {
    TimerManager::DelTimer(std::exchange(m_TimeId, TimerManager::kNoTimer));
}

void XButtonTime::OnDisable() {
    XButton::OnDisable();
    // Nothing here resumes the countdown on enabling, so both SetTime and the finish callback are
    // needed again.
    ClearTimer();
    onTimeFinish.Clear();
}

void XButtonTime::OnDestroy() {
    ClearTimer();
    XButton::OnDestroy();
}

void XButtonTime::Tick() {
    // A deleted timer can still tick in the pass that deleted it.
    if (m_TimeId == TimerManager::kNoTimer) return;
    // With a count of 10, 4 elapsed seconds leave 6, and a late tick at 12 gives 0 instead of -2.
    const auto remaining = std::max<std::int64_t>(m_TimeCount - m_Stopwatch.WholeSeconds(), 0);
    SetLabel(engine::Format(m_FormatStr, remaining));
    if (remaining > 0) return;
    if (onTimeFinish) {
        onTimeFinish();
    } else if (autoClick) {
        onClick();
    }
}

}  // namespace xgame::XGUI
