#pragma once

#include "engine/script/Describable.h"

namespace xgame {

/// The in-game profiler: its shell, tab pages, state bar and pages, and their templates.
void RegisterProfilerTypes(engine::TypeRegistry& types);

}  // namespace xgame
