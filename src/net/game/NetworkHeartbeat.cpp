/*
 * Runs the keep-alive loop one delayed call at a time: Reset schedules NetSend, and NetSend
 * schedules itself again after each request it sends, until it returns early.
 */
#include "net/game/NetworkHeartbeat.h"

#include "core/XLogger.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {

constexpr float kBeatSeconds = 1;

void NetworkHeartbeat::Describe(engine::TypeBuilder<NetworkHeartbeat>& type) {
    type.Method<&NetworkHeartbeat::Reset>("Reset")
        .Method<&NetworkHeartbeat::Stop>("Stop")
        .Method<&NetworkHeartbeat::NetSend>("NetSend")
        .Method<&NetworkHeartbeat::OnKeepActive>("OnKeepActive");
}

void NetworkHeartbeat::Reset() {
    m_Silence.Restart();
    m_IsAwaitingAnswer = false;
    LoopInvoke();
}

void NetworkHeartbeat::NetSend() {
    if (!m_Link.hasConnection()) return;
    // The comparison is strict and in whole seconds, so a silence equal to the limit still sends
    // another request.
    if (const int64_t silence = m_Silence.WholeSeconds(); silence > m_Timeout) {
        XLogger::ErrorFormat("NetworkHeartbeat::NetSend() timeout={0}  out={1}", m_Timeout,
                             silence);
        return m_Link.onTimeout();
    }
    m_Link.sendKeepActive();
    m_IsAwaitingAnswer = true;
    LoopInvoke();
}

void NetworkHeartbeat::LoopInvoke() {
    // Replaces the pending beat, so repeated calls of Reset do not leave two loops running.
    CancelCalls();
    CallAfter(kBeatSeconds, {this, &NetworkHeartbeat::NetSend});
}

}  // namespace xgame
