#include "devtools/debug/XProfilerLongClick.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"

namespace xgame {

void XProfilerLongClick::Describe(engine::TypeBuilder<XProfilerLongClick>& type) {
    type.StoredField<&XProfilerLongClick::triggerTime>("triggerTime")
        .Field<&XProfilerLongClick::onLongFrameTrigger>("onLongFrameTrigger")
        .Method<&XProfilerLongClick::OnPointerDown>("OnPointerDown(eventData)")
        .Method<&XProfilerLongClick::OnPointerUp>("OnPointerUp(eventData)");
}

void XProfilerLongClick::OnPointerDown(engine::PointerEvent&) {
    m_Press.Stop();
    m_Press = StartRoutine(Repeat());
}

void XProfilerLongClick::OnPointerUp(engine::PointerEvent&) {
    m_Press.Stop();
}

engine::Routine XProfilerLongClick::Repeat() {
    const auto pressTime = static_cast<float>(engine::Time::Now());
    co_await engine::Seconds(triggerTime);
    co_await engine::NextFrame();
    for (;;) {
        onLongFrameTrigger(pressTime);
        co_await engine::NextFrame();
    }
}

}  // namespace xgame
