#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/base/Owner.h"
#include "engine/base/Waitable.h"
#include "engine/script/Describable.h"

namespace engine {

class Component;
class Routine;

struct NextFrame {};

/// After the frame has been drawn.
struct EndOfFrame {};

/// On the scaled clock; at least until the next frame.
struct Seconds {
    explicit Seconds(float length) : length(length) {}
    float length;
};

/// Anything that a routine can `co_await`. A null `Waitable` stands for the next frame.
struct Wait {
    Wait(NextFrame = {}) {}
    Wait(EndOfFrame) : isForEndOfFrame(true) {}
    Wait(Seconds wait) : seconds(wait.length) {}
    template <std::derived_from<Waitable> T>
    Wait(std::shared_ptr<T> waitable) : work(std::move(waitable)) {}
    /// A routine that has not been started runs as a part of the one that waits for it.
    Wait(const Routine& routine);

    bool isForEndOfFrame = false;
    float seconds = 0;
    std::shared_ptr<Waitable> work;
};

/// The state behind a `Routine`, and what scripts hold.
class RoutineState final : public Waitable {
public:
    static void Describe(TypeBuilder<RoutineState>& type);

    ~RoutineState() override;

    bool IsPending() override;
    void Stop();

    /// Runs it to its first wait. False when it has been started before.
    bool Begin(Component& host);
    /// Resumes it if its wait is over. Returns whether it is still pending.
    bool Advance(bool atEndOfFrame);
    /// Frees the locals of this routine, or of one running within it, if that has ended.
    void StopEndedParts();
    /// Throws the error that ended it, once.
    void RethrowError();

private:
    friend class Routine;

    /// Returns whether the routine has to be suspended.
    bool BeginWait(Wait wait);
    bool IsWaitOver(bool atEndOfFrame);
    void Resume();

    std::coroutine_handle<> m_Frame;
    /// The object whose method it is. It may run on another component than that.
    Owner m_Subject;
    std::shared_ptr<const SharedObject> m_SharedSubject;
    Ref<Component> m_Host;
    unsigned m_HostEpoch = 0;

    Wait m_Wait;
    std::shared_ptr<RoutineState> m_Nested;
    double m_WakeTime = 0;
    int m_WaitFrame = 0;

    std::exception_ptr m_Error;
    bool m_HasBegun = false;
    bool m_IsRunning = false;
    bool m_HasEnded = false;
};

/// Work spread over frames: a coroutine that does nothing until `Component::StartRoutine`, or
/// another routine's `co_await`, starts it. It ends with that component or on its deactivation.
///
/// Parameters are taken by value, and objects as `Ref`. Hold no raw pointer across a wait.
class Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(std::shared_ptr<RoutineState> state) : m_State(std::move(state)) {}

    /// True too for a handle to no routine.
    bool IsDone() const { return !m_State || !m_State->IsPending(); }
    /// From inside the routine, this takes effect at its next wait.
    void Stop() const {
        if (m_State) m_State->Stop();
    }
    const std::shared_ptr<RoutineState>& GetState() const { return m_State; }

private:
    struct Awaiter {
        bool await_ready() { return !state.BeginWait(std::move(wait)); }
        void await_suspend(std::coroutine_handle<>) {}
        void await_resume() { state.RethrowError(); }

        RoutineState& state;
        Wait wait;
    };

    std::shared_ptr<RoutineState> m_State;
};

struct Routine::promise_type {
    promise_type() = default;

    template <class First, class... Rest>
    promise_type(First& first, Rest&...) {
        if constexpr (std::derived_from<First, Object>) subject = &first;
        if constexpr (std::derived_from<First, SharedObject>) shared = first.shared_from_this();
    }

    Routine get_return_object();
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { state->m_Error = std::current_exception(); }
    Awaiter await_transform(Wait wait) { return {*state, std::move(wait)}; }

    RoutineState* state = nullptr;
    Owner subject;
    std::shared_ptr<const SharedObject> shared;
};

inline Wait::Wait(const Routine& routine) : work(routine.GetState()) {}

}  // namespace engine

template <class First, class... Rest>
struct std::coroutine_traits<engine::Routine, First, Rest...> {
    static_assert(
        ((!is_reference_v<Rest> && !is_pointer_v<Rest> && !is_same_v<Rest, string_view>) && ...),
        "a routine outlives its call: take parameters by value, and objects as Ref");
    using promise_type = engine::Routine::promise_type;
};
