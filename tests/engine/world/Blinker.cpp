/*
 * Switches a target node off and on from a routine, and describes the component's stored fields
 * and script members.
 */
#include "Blinker.h"

#include "engine/world/SceneNode.h"
#include "engine/world/WorldMarshal.h"

namespace test {

void Blinker::Describe(engine::TypeBuilder<Blinker>& type) {
    type.Stored<&Blinker::m_Target>("m_Target")
        .Stored<&Blinker::m_Interval>("m_Interval")
        .Field<&Blinker::m_Target>("target")
        .Field<&Blinker::onFinish>("onFinish")
        .Property<&Blinker::GetInterval, &Blinker::SetInterval>("interval")
        .Property<&Blinker::IsPlaying>("isPlaying")
        .Method<&Blinker::Play>("Play(times)", 1);
}

engine::Routine Blinker::Play(int times) {
    // Without this the old routine would go on switching the same target beside the new one.
    m_Blinking.Stop();
    m_Blinking = Blink(times);
    return StartRoutine(m_Blinking);
}

void Blinker::SetInterval(float seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0)) throw std::invalid_argument("the interval must be positive");
    m_Interval = seconds;
}

// Reads the interval at each wait, so a change counts from the next one. With no blinks to do,
// onFinish runs at once.
engine::Routine Blinker::Blink(int times) {
    for (int blink = 0; blink < times; ++blink) {
        for (const bool isShown : {false, true}) {
            if (m_Target) m_Target->SetActive(isShown);
            co_await engine::Seconds(m_Interval);
        }
    }
    onFinish();
}

}  // namespace test
