#pragma once

#include <memory>

#include "engine/base/WalkList.h"
#include "engine/world/Routine.h"

namespace engine {

/// Routines that their component advances in one of its own steps, in the order of their start,
/// rather than with all routines after the frame steps. Whatever waits for their work in this
/// frame's routines then finds it done.
///
///     void AssetManager::OnFrame() { m_Loads.Step(); }
class SteppedRoutines {
public:
    /// Runs it to its first wait, as `Component::StartRoutine` does. It ends with `host`.
    Routine Start(Component& host, Routine routine);
    /// Advances each whose wait is over. One that is started meanwhile waits for the next step.
    void Step();

private:
    WalkList<std::shared_ptr<RoutineState>> m_Routines;
};

}  // namespace engine
