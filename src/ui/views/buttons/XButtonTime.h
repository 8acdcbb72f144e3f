#pragma once

#include "core/timers/Stopwatch.h"
#include "ui/views/buttons/XButton.h"

namespace xgame::XGUI {

/// A button whose caption counts real seconds down, and which then clicks itself.
class XButtonTime : public XButton {
public:
    static void Describe(engine::TypeBuilder<XButtonTime>& type);

    /// `format` gets the seconds left as {0}. A time of 0 finishes every second until cleared.
    void SetTime(const std::string& format, int time);
    void ClearTimer();

    /// Takes the place of the click. It is dropped when the button is disabled.
    engine::Callback<void()> onTimeFinish;
    bool autoClick = true;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Tick();

    std::string m_FormatStr;
    int m_TimeCount = 0;
    int m_TimeId = TimerManager::kNoTimer;
    Stopwatch m_Stopwatch;
};

}  // namespace xgame::XGUI
