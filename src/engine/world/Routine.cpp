/*
 * Drives a coroutine from wait to wait. `Begin` binds it to a host and runs it, each `co_await`
 * lands in `BeginWait`, and `Advance` resumes it once `IsWaitOver` agrees. An unstarted routine
 * that is awaited becomes `m_Nested` and is advanced through its parent.
 */
#include "engine/world/Routine.h"

#include "engine/world/Component.h"
#include "engine/world/Time.h"
#include "engine/world/WorldMarshal.h"

namespace engine {

void RoutineState::Describe(TypeBuilder<RoutineState>& type) {
    type.Method<&RoutineState::Stop>("Stop");
}

RoutineState::~RoutineState() {
    Stop();
}

bool RoutineState::IsPending() {
    if (m_HasEnded || m_Subject.IsGone()) return false;
    // Once begun, it lives only while the host exists with the same epoch. Changing a component's
    // epoch thus ends its routines without visiting them.
    return !m_HasBegun || (m_Host && m_Host->m_RoutineEpoch == m_HostEpoch);
}

void RoutineState::Stop() {
    m_HasEnded = true;
    if (const auto nested = std::exchange(m_Nested, nullptr)) nested->Stop();
    // A running coroutine must not be destroyed. `Resume` calls `Stop` again once the body has
    // suspended.
    if (m_IsRunning) return;
    // Letting go of these can end whoever holds this state, so they are let go of last.
    const auto subject = std::exchange(m_SharedSubject, nullptr);
    const Wait wait = std::exchange(m_Wait, {});
    if (const auto frame = std::exchange(m_Frame, nullptr)) frame.destroy();
}

bool RoutineState::Begin(Component& host) {
    if (m_HasBegun || !IsPending()) return false;
    m_HasBegun = true;
    m_Host = host;
    m_HostEpoch = host.m_RoutineEpoch;
    Resume();
    return true;
}

bool RoutineState::Advance(bool atEndOfFrame) {
    // Asked twice, because checking the wait can run a nested routine that stops this one.
    if (IsPending() && IsWaitOver(atEndOfFrame) && IsPending()) Resume();
    if (!IsPending()) Stop();
    return !m_HasEnded;
}

void RoutineState::StopEndedParts() {
    if (!IsPending()) return Stop();
    if (const auto nested = m_Nested) nested->StopEndedParts();
}

void RoutineState::RethrowError() {
    if (m_Error) std::rethrow_exception(std::exchange(m_Error, nullptr));
}

bool RoutineState::BeginWait(Wait wait) {
    if (!IsPending()) return true;
    if (const auto routine = std::dynamic_pointer_cast<RoutineState>(wait.work)) {
        if (!routine->m_HasBegun) {
            m_Nested = routine;
            routine->Begin(*m_Host);
            // A nested routine that finishes without waiting lets this one carry on at once,
            // unless it ended this one meanwhile.
            return !IsWaitOver(false) || !IsPending();
        }
    }
    m_WakeTime = Time::Now() + wait.seconds;
    m_WaitFrame = Time::FrameCount();
    m_Wait = std::move(wait);
    return true;
}

bool RoutineState::IsWaitOver(bool atEndOfFrame) {
    if (const auto nested = m_Nested) {
        // Inside `BeginWait` it has only just run, and must not take a second step.
        if (m_IsRunning ? nested->IsPending() : nested->Advance(atEndOfFrame)) return false;
        // Handed up so that the `co_await` in this routine rethrows it.
        m_Error = std::exchange(nested->m_Error, nullptr);
        m_Nested = nullptr;
        return true;
    }
    if (m_Wait.isForEndOfFrame || atEndOfFrame) return m_Wait.isForEndOfFrame && atEndOfFrame;
    if (const auto work = m_Wait.work) return !work->IsPending();
    // Even `Seconds(0)` waits for another frame. A wait of 0.5 begun at 2.0 ends in the first
    // later frame whose time, plus the tolerance, reaches 2.5.
    return Time::FrameCount() != m_WaitFrame && !(Time::Now() + Time::kTolerance < m_WakeTime);
}

void RoutineState::Resume() {
    // The body may drop the last other reference to this state.
    const auto self = shared_from_this();
    m_Wait = {};
    m_IsRunning = true;
    m_Frame.resume();
    m_IsRunning = false;
    if (m_Frame.done() || !IsPending()) Stop();
}

Routine Routine::promise_type::get_return_object() {
    auto made = std::make_shared<RoutineState>();
    made->m_Frame = std::coroutine_handle<promise_type>::from_promise(*this);
    made->m_Subject = subject;
    // Moved out of the promise so that `Stop` can release it after the frame is destroyed.
    made->m_SharedSubject = std::move(shared);
    state = made.get();
    return made;
}

}  // namespace engine
