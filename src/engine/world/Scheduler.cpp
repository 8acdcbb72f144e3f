/*
 * Runs component steps, routines and delayed calls when the frame loop asks for them. A subscribed
 * component stores its index in each step's list, and that index must keep matching the list.
 * Unsubscribing leaves a null there; the next walk of the step runs pending starts, closes the
 * gaps and then calls the components. Steps, routines and calls are guarded one by one.
 */
#include "engine/world/Scheduler.h"

#include <limits>

#include "engine/base/Immortal.h"
#include "engine/world/Time.h"

namespace engine {

Scheduler& Scheduler::Get() {
    return Immortal<Scheduler>();
}

void Scheduler::RunStarts() {
    // By index: a start step may enable further components, which start in this pass too.
    for (std::size_t i = 0; i < m_Unstarted.size(); ++i) {
        if (Component* component = m_Unstarted[i].Get()) component->RunStart();
    }
    m_Unstarted.clear();
}

void Scheduler::Subscribe(Component& component) {
    for (int step = 0; step < Component::kStepCount; ++step) {
        // A step that already has a slot keeps it, so subscribing twice does not call a component
        // twice.
        if (component.m_StepSlots[step] != Component::kUnsubscribed) continue;
        component.m_StepSlots[step] = static_cast<int>(m_Steps[step].components.size());
        m_Steps[step].components.push_back(&component);
    }
}

void Scheduler::Unsubscribe(Component& component, Component::Step step) {
    int& slot = component.m_StepSlots[step];
    if (slot < 0) return;
    // Erasing the entry here would shift the others under a running walk and make their stored
    // slots wrong.
    m_Steps[step].components[std::exchange(slot, Component::kUnsubscribed)] = nullptr;
    m_Steps[step].hasGaps = true;
}

void Scheduler::RunFixedSteps() {
    Walk<&Component::OnFixedStep>(Component::kFixedStep);
}

void Scheduler::RunFrameSteps() {
    Walk<&Component::OnFrame>(Component::kFrameStep);
}

void Scheduler::RunLateSteps() {
    Walk<&Component::OnLateFrame>(Component::kLateStep);
}

void Scheduler::RunGuiSteps() {
    Walk<&Component::OnGui>(Component::kGuiStep);
}

template <void (Component::*kMethod)()>
void Scheduler::Walk(Component::Step step) {
    RunStarts();
    CloseGaps(step);
    const std::vector<Component*>& components = m_Steps[step].components;
    // The count is taken beforehand, so a component that subscribes during the walk waits for the
    // next one. Indexing still works if the list reallocates meanwhile.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i];
        if (!component) continue;
        if (step == Component::kGuiStep) ++m_GuiStepsBegun;
        Guarded([&] { (component->*kMethod)(); });
    }
}

void Scheduler::CloseGaps(Component::Step step) {
    StepList& list = m_Steps[step];
    if (!std::exchange(list.hasGaps, false)) return;
    std::erase(list.components, nullptr);
    // In a list of A, null, C, the slot of C goes from 2 to 1.
    for (int slot = 0; Component * component : list.components)
        component->m_StepSlots[step] = slot++;
}

void Scheduler::RunRoutines(bool atEndOfFrame) {
    for (const auto routine : m_Routines) {
        Guarded([&] {
            if (!routine->Advance(atEndOfFrame)) routine->RethrowError();
        });
    }
}

int Scheduler::AddCall(const Owner& owner, float delay, float interval, Callback<void()> call) {
    // Ids run from 1 to the largest int and then start at 1 again. They skip 0, which means all
    // calls in `CancelCalls`.
    m_LastCallId = m_LastCallId % std::numeric_limits<int>::max() + 1;
    m_Calls.Add(std::make_shared<DelayedCall>(m_LastCallId, owner, Time::Now() + delay, interval,
                                              std::move(call)));
    return m_LastCallId;
}

void Scheduler::CancelCalls(const Owner& owner, int id) {
    m_Calls.RemoveIf(
        [&](auto& call) { return call->owner == owner && (id == 0 || call->id == id); });
}

void Scheduler::RunCalls() {
    for (const auto call : m_Calls) {
        if (call->owner.IsGone() || Time::Now() + Time::kTolerance < call->dueTime) continue;
        if (call->interval > 0) {
            // Counted from the due time rather than from now, so lateness does not add up: a call
            // due at 1.0 with interval 0.5 that runs at 1.1 is next due at 1.5.
            call->dueTime += call->interval;
        } else {
            // Taken off the list before it runs; the loop's own shared pointer keeps it alive
            // until it returns.
            m_Calls.Remove(call);
        }
        Guarded(call->call);
    }
}

void Scheduler::DropEnded() {
    // Parts that have ended are stopped first, so that the pending test below sees the result.
    for (const auto routine : m_Routines) routine->StopEndedParts();
    m_Routines.RemoveIf([](const auto& routine) { return !routine->IsPending(); });
    m_Calls.RemoveIf([](const auto& call) { return call->owner.IsGone(); });
}

}  // namespace engine
