#pragma once

#include "engine/script/Describable.h"

namespace xgame {

/// The developer tools: the profiler overlay, the remote scene profiling, the editor helpers.
void RegisterDevtoolsTypes(engine::TypeRegistry& types);

}  // namespace xgame
