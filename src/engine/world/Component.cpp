#include "engine/world/Component.h"

#include "engine/world/SceneNode.h"
#include "engine/world/Scheduler.h"
#include "engine/world/WorldMarshal.h"

namespace engine {

void Component::Describe(TypeBuilder<Component>& type) {
    type.StoredProperty<&Component::m_Enabled, &Component::IsEnabled, &Component::SetEnabled>(
            "enabled")
        .Property<&Component::IsActiveAndEnabled>("isActiveAndEnabled")
        .Property<&Component::GetNode>("sceneNode")
        .Property<&Component::GetTransform>("transform")
        .Method<[](Component& self, const TypeInfo& wanted) {
            return self.GetNode().GetComponent(wanted);
        }>("GetComponent(type)")
        .Method<&Component::StartRoutine>("StartRoutine(routine)")
        .Method<&Component::StopAllRoutines>("StopAllRoutines")
        .Method<&Component::CallAfter>("CallAfter(delay, call, interval)", 0)
        .Method<&Component::CancelCall>("CancelCall(id)")
        .Method<&Component::CancelCalls>("CancelCalls");
}

const std::string& Component::GetName() const {
    return m_Node->GetName();
}

void Component::SetName(std::string name) {
    m_Node->SetName(std::move(name));
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_Enabled, enabled) != enabled && m_Phase != Phase::Asleep) Reconcile();
}

Routine Component::StartRoutine(Routine routine) {
    if (routine.IsDone()) return routine;
    if (!m_Node->IsActiveInHierarchy() || IsBeingDestroyed()) {
        LogWarning("A routine cannot start on '" + GetName() + "', which is inactive");
        routine.Stop();
    } else if (const auto& state = routine.GetState(); state->Begin(*this)) {
        Scheduler::Get().AddRoutine(state);
        Guarded([&] { state->RethrowError(); });
    }
    return routine;
}

int Component::CallAfter(float delay, Callback<void()> call, float interval) {
    return Scheduler::Get().AddCall(this, delay, interval, std::move(call));
}

void Component::CancelCall(int id) {
    if (id != 0) Scheduler::Get().CancelCalls(this, id);
}

void Component::CancelCalls() {
    Scheduler::Get().CancelCalls(this, 0);
}

void Component::TearDown() {
    RunDestroyStep();
    ForgoMoves();
    m_Node->m_Components.Remove(this);
}

void Component::Forgo(Step step) {
    Scheduler::Get().Unsubscribe(*this, step);
    m_StepSlots[step] = kNotOverridden;
}

void Component::ForgoMoves() {
    if (std::exchange(m_TakesMoves, false)) GetTransform().CountMoveTakers(-1);
}

void Component::Reconcile() {
    const auto isActive = [this] { return m_Node->IsActiveInHierarchy() && !IsBeingDestroyed(); };
    if (m_Phase == Phase::Asleep && isActive()) {
        m_Phase = Phase::Waking;
        Guarded([this] { OnWake(); });
        m_Phase = Phase::Awake;
    }
    if (!isActive()) StopAllRoutines();

    const bool shouldRun = m_Enabled && isActive() && m_Phase != Phase::Waking;
    if (std::exchange(m_IsRunning, shouldRun) == shouldRun) return;
    Scheduler& scheduler = Scheduler::Get();
    if (shouldRun) {
        m_Phase == Phase::Started ? scheduler.Subscribe(*this) : scheduler.QueueStart(*this);
        Guarded([this] { OnEnable(); });
    } else {
        for (int step = 0; step < kStepCount; ++step) {
            scheduler.Unsubscribe(*this, static_cast<Step>(step));
        }
        Guarded([this] { OnDisable(); });
    }
}

void Component::RunStart() {
    if (!m_IsRunning || m_Phase == Phase::Started) return;
    m_Phase = Phase::Started;
    Scheduler::Get().Subscribe(*this);
    Guarded([this] { OnStart(); });
}

void Component::RunDestroyStep() {
    MarkAsEnding();
    Reconcile();
    if (!m_Node->IsTemplate()) Object::TearDown();
}

}  // namespace engine
