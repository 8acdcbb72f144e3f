/*
 * Keeps a component's own list of routines and advances them when that component calls for it.
 * Starting refuses an inactive or dying host, and stepping drops the routines that are no longer
 * pending.
 */
#include "engine/world/SteppedRoutines.h"

#include "engine/base/Log.h"
#include "engine/world/Component.h"
#include "engine/world/SceneNode.h"

namespace engine {

Routine SteppedRoutines::Start(Component& host, Routine routine) {
    if (routine.IsDone()) return routine;
    if (!host.GetNode().IsActiveInHierarchy() || host.IsBeingDestroyed()) {
        LogWarning("A routine cannot start on '" + host.GetName() + "', which is inactive");
        routine.Stop();
    } else if (const auto& state = routine.GetState(); state->Begin(host)) {
        m_Routines.Add(state);
        Guarded([&] { state->RethrowError(); });
    }
    return routine;
}

void SteppedRoutines::Step() {
    // Held by value, so the state outlives its own step.
    for (const auto routine : m_Routines) {
        Guarded([&] {
            if (!routine->Advance(false)) routine->RethrowError();
        });
    }
    // Runs after all have advanced and before the pending test, which depends on it.
    for (const auto routine : m_Routines) routine->StopEndedParts();
    m_Routines.RemoveIf([](const auto& routine) { return !routine->IsPending(); });
}

}  // namespace engine
