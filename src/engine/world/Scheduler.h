#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/WalkList.h"
#include "engine/world/Component.h"

namespace engine {

/// Runs the components' steps, routines and delayed calls for the frame loop.
class Scheduler {
public:
    static Scheduler& Get();

    void QueueStart(Component& component) { m_Unstarted.emplace_back(component); }
    void RunStarts();

    void Subscribe(Component& component);
    void Unsubscribe(Component& component, Component::Step step);
    void RunFixedSteps();
    void RunFrameSteps();
    void RunLateSteps();
    void RunGuiSteps();
    /// Counts the GUI steps begun, so that the immediate-mode GUI knows when a new one starts.
    long GetGuiStepsBegun() const { return m_GuiStepsBegun; }

    void AddRoutine(const std::shared_ptr<RoutineState>& routine) { m_Routines.Add(routine); }
    void RunRoutines(bool atEndOfFrame);

    /// An `interval` of 0 calls once. Returns an id for `CancelCalls`.
    int AddCall(const Owner& owner, float delay, float interval, Callback<void()> call);
    /// Id 0 cancels all calls of the owner.
    void CancelCalls(const Owner& owner, int id);
    void RunCalls();

    /// Lets go of the routines and calls whose owners have ended, while their memory is valid.
    void DropEnded();

private:
    struct DelayedCall {
        int id;
        Owner owner;
        double dueTime;
        float interval;
        Callback<void()> call;
    };

    /// Each component knows its place in here, and leaves a null behind when it unsubscribes.
    struct StepList {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    template <void (Component::*kMethod)()>
    void Walk(Component::Step step);
    void CloseGaps(Component::Step step);

    std::vector<Ref<Component>> m_Unstarted;
    std::array<StepList, Component::kStepCount> m_Steps;
    WalkList<std::shared_ptr<RoutineState>> m_Routines;
    WalkList<std::shared_ptr<DelayedCall>> m_Calls;
    int m_LastCallId = 0;
    long m_GuiStepsBegun = 0;
};

}  // namespace engine
